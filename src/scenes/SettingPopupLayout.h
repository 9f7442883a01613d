#pragma once

#include <string>

#include "engine/LanguageInfo.h"
#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class Runtime;

// The settings popup in its slot: the music and sound volumes and the choice of language.
class SettingPopupLayout {
  public:
    // The rows of the settings list.
#define FRYSHOP_SETTING_MUSIC_ELEMENTS(X) \
    X(BgmLabel)                           \
    X(BgmSlider)
    FRYSHOP_ELEMENT_IDS(Music, FRYSHOP_SETTING_MUSIC_ELEMENTS)
#define FRYSHOP_SETTING_EFFECTS_ELEMENTS(X) \
    X(SfxLabel)                             \
    X(SfxSlider)
    FRYSHOP_ELEMENT_IDS(Effects, FRYSHOP_SETTING_EFFECTS_ELEMENTS)
#define FRYSHOP_SETTING_LANGUAGE_ELEMENTS(X) X(LanguageLabel)
    FRYSHOP_ELEMENT_IDS(Language, FRYSHOP_SETTING_LANGUAGE_ELEMENTS)
    // Below its label, one button per language of the content, named after the language in
    // English (ButtonName); those of the languages the game ships are declared here, and a
    // language a translator adds is named the same way (ControlNames accepts it).
#define FRYSHOP_SETTING_LANGUAGE_BUTTONS(X) \
    X(KoreanButton)                         \
    X(EnglishButton)
    FRYSHOP_ELEMENT_IDS(LanguageButton, FRYSHOP_SETTING_LANGUAGE_BUTTONS)

    // The name of a language's button: its English name without spaces, then "Button".
    static std::string ButtonName(const LanguageInfo& language);
    static void Build(Runtime& rt, GameObject* slot);
};

}  // namespace fry
