/*
 * Fills the cloud save rows of the settings and carries out the two transfer code requests. A
 * request goes to ServerGameServices, and its answer is queued by Later until Update drains the
 * queue, so the row's fields and texts change on the main thread. busy_ is set from a request
 * until its answer and shuts out a second request of either sort. pendingCode_ carries the typed
 * code from the question to the player's yes.
 */
#include "scenes/CloudSaveRow.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "online/ServerGameServices.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "state/GPGSSystem.h"
#include "state/MainSave.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/SettingPopupScript.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum CloudSaveRow::Element;

// The code field spans -390 to 130 and its button 150 to 390, a centred pair with a gap of 20.
constexpr LayoutElement kCloud[] = {
    {Kind::Term, CloudLabel, {0.0f, -60.0f}, {700.0f, 80.0f}, "", "cloudSaveLabel"},
    {Kind::Term, CloudStatus, {0.0f, -140.0f}, {780.0f, 60.0f}, "", "cloudSignedOut", 38},
    {Kind::Button,
     ShowCodeButton,
     {0.0f, -240.0f},
     {560.0f, 100.0f},
     PanelKit::kButtonEnabled,
     "cloudShowCode"},
    {Kind::Term, CodeText, {0.0f, -335.0f}, {800.0f, 70.0f}, "", "", 36},
    {Kind::InputField, CodeInput, {-130.0f, -440.0f}, {520.0f, 100.0f}, "", "cloudCodePlaceholder"},
    {Kind::Button,
     UseCodeButton,
     {270.0f, -440.0f},
     {240.0f, 100.0f},
     PanelKit::kButtonEnabled,
     "cloudUseCode"},
};
static_assert(RowsFollowIds<CloudSaveRow::Element>(kCloud));
// Height given back to the settings list. The lowest elements end at -490, which leaves 30 free;
// anything placed lower needs a larger value here.
constexpr float kCloudHeight = 520.0f;

void SetTerm(GameObject* text, const std::string& term, const char* parameter = nullptr,
             const std::string& value = {}) {
    // The parameter goes in before the term, so the text is set with the new value already there.
    // The text must carry a Localize, and a LocalizationParams as well when a parameter is named.
    if (parameter != nullptr) {
        text->GetComponent<LocalizationParams>()->SetParameterValue(parameter, value, false);
    }
    text->GetComponent<Localize>()->SetTerm(term);
}

// Failed leaves the switch and shares the last return with any value not listed. The text for Done
// speaks of a finished transfer, so OnShowCode handles its own Done before coming here.
const char* TermOf(ServerGameServices::CodeResult result) {
    switch (result) {
        case ServerGameServices::CodeResult::Done:
            return "cloudTransferDone";
        case ServerGameServices::CodeResult::Offline:
            return "cloudOffline";
        case ServerGameServices::CodeResult::TooMany:
            return "cloudCodeTooMany";
        case ServerGameServices::CodeResult::Refused:
            return "cloudCodeWrong";
        case ServerGameServices::CodeResult::Failed:
            break;
    }
    return "cloudFailed";
}

}  // namespace

float CloudSaveRow::Build(Runtime& rt, GameObject* row, SettingPopupScript&) {
    const LayoutElements e = LayoutElements::Build(rt, row, kCloud);
    // The cast gives null both when there are no services and when they are of another kind;
    // either way the rows are hidden.
    auto services = std::dynamic_pointer_cast<ServerGameServices>(GPGSSystem::Services());
    if (!services) {
        // Without a server the rows stay out of sight, and take no room in the list.
        row->SetActive(false);
        return 0.0f;
    }
    auto* self = row->AddComponent<CloudSaveRow>();
    self->services_ = std::move(services);
    self->status_ = e.Object(CloudStatus);
    self->codeLine_ = e.Object(CodeText);
    self->input_ = e.Get<InputField>(CodeInput);
    // Codes are eight letters; a dash and spaces may come with them.
    self->input_->characterLimit = 12;
    PanelKit::Bind(e.Get<Button>(ShowCodeButton), self, &CloudSaveRow::OnShowCode);
    PanelKit::Bind(e.Get<Button>(UseCodeButton), self, &CloudSaveRow::OnUseCode);
    return kCloudHeight;
}

template <class F>
auto CloudSaveRow::Later(F work) {
    std::weak_ptr<MainThreadQueue> queue = queue_;
    // Only a weak pointer to the queue is held, so once the row and its queue are gone the answer
    // is dropped and the `this` inside work is never touched. The arguments are taken by value: a
    // code passed by reference is copied and stays valid until Update runs.
    return [queue, work = std::move(work)](auto... args) {
        if (auto q = queue.lock()) {
            q->Post([work, args...] { work(args...); });
        }
    };
}

void CloudSaveRow::Update() {
    queue_->Drain();
    const bool signedIn = services_->IsSignedIn();
    std::string name = signedIn ? services_->DisplayName() : std::string();
    if (signedIn && name.empty()) {
        name = static_cast<std::string>(SaveManager::PlayerData().shopName);
    }
    // The prefix keeps the two states apart: a player named "out" gives "in:out", not "out".
    // shownStatus_ starts empty, which matches neither, so the first Update sets the text.
    const std::string shown = signedIn ? "in:" + name : "out";
    if (shown != shownStatus_) {
        shownStatus_ = shown;
        if (signedIn) {
            SetTerm(status_, "cloudSignedIn", "name", name);
        } else {
            SetTerm(status_, "cloudSignedOut");
        }
    }
}

void CloudSaveRow::SayOnCodeLine(const std::string& term, const std::string& code) {
    // Without a code the parameter is overwritten with an empty string, so an earlier code does
    // not linger.
    SetTerm(codeLine_, term, "code", code);
}

void CloudSaveRow::OnShowCode() {
    if (busy_) {
        return;
    }
    busy_ = true;
    SayOnCodeLine("cloudWorking");
    services_->MakeTransferCode(Later([this](ServerGameServices::CodeResult result, const std::string& code) {
        busy_ = false;
        if (result == ServerGameServices::CodeResult::Done) {
            SayOnCodeLine("cloudCodeShown", code);
        } else {
            // A plain failure while signed out is told as being offline; other results keep their
            // own text.
            SayOnCodeLine(result == ServerGameServices::CodeResult::Failed && !services_->IsSignedIn()
                              ? "cloudOffline"
                              : TermOf(result));
        }
    }));
}

void CloudSaveRow::OnUseCode() {
    if (busy_ || input_->text().empty()) {
        return;
    }
    // A copy is kept, so the code sent is the one the question was asked about, even if the field
    // changes meanwhile.
    pendingCode_ = input_->text();
    if (PopupManager* popups = PopupManager::instance) {
        popups->Popup(objectIndex::selectAlertPopup, {"cloudTransferTitle", "cloudTransferContent"}, true,
                      MakeAction(&CloudSaveRow::Transfer), Action());
    }
}

void CloudSaveRow::Transfer() {
    // Checked again, since time passes between the question and the yes.
    if (busy_ || pendingCode_.empty()) {
        return;
    }
    busy_ = true;
    SayOnCodeLine("cloudWorking");
    services_->EnterTransferCode(pendingCode_, Later([this](ServerGameServices::CodeResult result) {
                                     // Cleared before the early return, so a refused code leaves
                                     // both buttons usable.
                                     busy_ = false;
                                     SayOnCodeLine(TermOf(result));
                                     if (result != ServerGameServices::CodeResult::Done) {
                                         return;
                                     }
                                     input_->SetText("");
                                     pendingCode_.clear();
                                     // The account's cloud copy takes the place of the game here.
                                     if (GPGSSystem* system = GPGSSystem::instance) {
                                         system->RequestLoadGame();
                                     }
                                 }));
}

}  // namespace fry
