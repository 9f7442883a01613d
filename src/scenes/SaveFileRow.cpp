/*
 * Fills one row of the settings with the state of the save and the buttons that export and import
 * it. Build either wires the row to a SaveFileRow component or hides it; the component then polls
 * the platform and changes the text when the answer differs. Export goes straight to the platform,
 * while import passes through a question first.
 */
#include "scenes/SaveFileRow.h"

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Localize.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum SaveFileRow::Element;

// Offsets run downward from the row's origin: the buttons end at -265 - 50 = -315, within the 340
// that Build reports as the height. They are 390 wide at -205 and 205, which leaves a gap of 20
// between them.
constexpr LayoutElement kSaveFile[] = {
    {Kind::Term, SaveLabel, {0.0f, -60.0f}, {700.0f, 80.0f}, "", "settingsSaveLabel"},
    {Kind::Term, KeepingText, {0.0f, -150.0f}, {800.0f, 100.0f}, "", "settingsSaveMayBeCleared", 36},
    {Kind::Button,
     ExportSaveButton,
     {-205.0f, -265.0f},
     {390.0f, 100.0f},
     PanelKit::kButtonEnabled,
     "settingsExportSave"},
    {Kind::Button,
     ImportSaveButton,
     {205.0f, -265.0f},
     {390.0f, 100.0f},
     PanelKit::kButtonEnabled,
     "settingsImportSave"},
};
static_assert(RowsFollowIds<SaveFileRow::Element>(kSaveFile));
constexpr float kSaveFileHeight = 340.0f;

// OnDisk shares the cautious text with MayBeCleared. That is also the term the table starts with,
// so the text already agrees with the initial `shown_` and needs no change until another state
// comes.
const char* TermOf(SaveKeeping keeping) {
    switch (keeping) {
        case SaveKeeping::Kept:
            return "settingsSaveKept";
        case SaveKeeping::NotKept:
            return "settingsSaveNotKept";
        case SaveKeeping::OnDisk:
        case SaveKeeping::MayBeCleared:
            break;
    }
    return "settingsSaveMayBeCleared";
}

}  // namespace

float SaveFileRow::Build(Runtime& rt, GameObject* row, SettingPopupScript&) {
    const LayoutElements e = LayoutElements::Build(rt, row, kSaveFile);
    if (!Application::offersSaveFile()) {
        // The save is a file of the device's already: the rows stay out of sight.
        row->SetActive(false);
        return 0.0f;
    }
    auto* self = row->AddComponent<SaveFileRow>();
    self->keeping_ = e.Object(KeepingText);
    PanelKit::Bind(e.Get<Button>(ExportSaveButton), self, &SaveFileRow::OnExport);
    PanelKit::Bind(e.Get<Button>(ImportSaveButton), self, &SaveFileRow::OnImport);
    return kSaveFileHeight;
}

// Needs `keeping_`, which only Build sets. The term is set on a change alone, not on each update.
void SaveFileRow::Update() {
    const SaveKeeping now = Application::saveKeeping();
    if (now != shown_) {
        shown_ = now;
        keeping_->GetComponent<Localize>()->SetTerm(TermOf(now));
    }
}

void SaveFileRow::OnExport() {
    Application::ExportSave();
}

void SaveFileRow::OnImport() {
    // Without a popup manager nothing happens, so the save is never replaced unasked. Only the
    // first action leads on to PickFile; the second is empty.
    if (PopupManager* popups = PopupManager::instance) {
        popups->Popup(objectIndex::selectAlertPopup, {"importSaveTitle", "importSaveContent"}, true,
                      MakeAction(&SaveFileRow::PickFile), Action());
    }
}

void SaveFileRow::PickFile() {
    Application::ImportSave();
}

}  // namespace fry
