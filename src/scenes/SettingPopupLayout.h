#pragma once

namespace fry {

class GameObject;
class Runtime;

// The settings popup in its slot: the music and sound volumes and the choice of language.
class SettingPopupLayout {
  public:
    static void Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
