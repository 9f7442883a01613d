#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/MainThreadQueue.h"
#include "scenes/ElementIds.h"

namespace fry {

class InputField;
class Runtime;
class ServerGameServices;
class SettingPopupScript;
class GameObject;

// The settings' "Cloud save" rows, shown when the game keeps its cloud copy on a
// game-services server: who the device is signed in as, a button that shows a one-time
// transfer code for another device, and a field to enter one from another device. Entering
// one asks first, since the game here is then replaced by the account's cloud copy.
class CloudSaveRow : public Component {
  public:
#define FRYSHOP_CLOUD_SAVE_ELEMENTS(X) \
    X(CloudLabel)                      \
    X(CloudStatus)                     \
    X(ShowCodeButton)                  \
    X(CodeText)                        \
    X(CodeInput)                       \
    X(UseCodeButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_CLOUD_SAVE_ELEMENTS)

    // A settings row builder (SettingRow): the row is hidden, and has no height, without a server.
    static float Build(Runtime& rt, GameObject* row, SettingPopupScript& popup);

    void Update() override;
    void OnShowCode();
    void OnUseCode();
    // The player said yes: the code signs this device in, then the cloud copy is restored.
    void Transfer();

  private:
    // Shows the term on the code line, with the code when it is one.
    void SayOnCodeLine(const std::string& term, const std::string& code = {});
    // Runs on the main thread, in Update, and not at all once this row is gone.
    template <class F>
    auto Later(F work);

    std::shared_ptr<ServerGameServices> services_;
    GameObject* status_ = nullptr;
    GameObject* codeLine_ = nullptr;
    InputField* input_ = nullptr;
    std::string shownStatus_;
    std::string pendingCode_;
    bool busy_ = false;
    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
};

}  // namespace fry
