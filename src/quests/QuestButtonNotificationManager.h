#pragma once

#include "engine/Component.h"

namespace fry {

class GameObject;

// The mark on the shop screen's quest button: shown exactly while the current quest's reward
// is waiting, checked every fixed step whether the quest popup is open or not. Keep it on an
// object that stays active (not on the mark itself).
class QuestButtonNotificationManager : public Component {
  public:
    GameObject* notificationObject = nullptr;
    // Makes the first fixed step do nothing, so that the chain and the record are ready.
    bool oneFrameStop = true;

    void FixedUpdate() override;
};

}  // namespace fry
