#include "scenes/NewGameRow.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/StartScript.h"
#include "ui/TransitionManager.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using enum NewGameRow::Element;

constexpr LayoutElement kNewGame[] = {
    {Kind::Term, NewGameLabel, {0.0f, -70.0f}, {700.0f, 80.0f}, "", "newGameLabel"},
    {Kind::Button,
     NewGameButton,
     {0.0f, -190.0f},
     {560.0f, 100.0f},
     PanelKit::kButtonEnabled,
     "newGameButton"},
};
static_assert(RowsFollowIds<NewGameRow::Element>(kNewGame));
constexpr float kNewGameHeight = 270.0f;

// Both questions use the two-way popup, so the second waits for the first to be gone.
constexpr objectIndex kQuestion = objectIndex::selectAlertPopup;

}  // namespace

float NewGameRow::Build(Runtime& rt, GameObject* row, SettingPopupScript&) {
    const LayoutElements e = LayoutElements::Build(rt, row, kNewGame);
    auto* self = row->AddComponent<NewGameRow>();
    PanelKit::Bind(e.Get<Button>(NewGameButton), self, &NewGameRow::Ask);
    return kNewGameHeight;
}

void NewGameRow::Ask() {
    if (PopupManager* popups = PopupManager::instance) {
        popups->Popup(kQuestion, {"newGameTitle", "newGameContent"}, true, MakeAction(&NewGameRow::AskAgain),
                      Action());
    }
}

void NewGameRow::AskAgain() {
    StartRoutine(AskOnceClosed());
}

Routine NewGameRow::AskOnceClosed() {
    // The first question closes after its answer has run, and then shrinks away.
    for (;;) {
        co_await NextFrame();
        const PopupManager* popups = PopupManager::instance;
        if (popups == nullptr) {
            co_return;
        }
        const auto& shrinking = popups->destroyTargetIndex;
        if (!popups->IsOpen(kQuestion) &&
            std::find(shrinking.begin(), shrinking.end(), static_cast<int>(kQuestion)) == shrinking.end()) {
            break;
        }
    }
    PopupManager::instance->Popup(kQuestion, {"newGameSureTitle", "newGameSureContent"}, true,
                                  MakeAction(&NewGameRow::StartNewGame), Action());
}

void NewGameRow::StartNewGame() {
    if (!SaveManager::StartNewGame()) {
        if (PopupManager* popups = PopupManager::instance) {
            popups->Popup(
                objectIndex::alertPopup,
                {"saveUnwritableTitle", PopupManager::SaveProblemTerm(SaveManager::lastSaveProblem())}, true,
                Action(), Action());
        }
        return;
    }
    // The shop starts again from the new record: the name, then the tutorial. The popups stay
    // as they are, the shop paused under them, until the new scene replaces them.
    TransitionManager* transitions = TransitionManager::instance;
    if (transitions != nullptr && !transitions->isInTransition) {
        transitions->ChangeScene(StartScript::kShopScene, SceneTransition::fadeOutIn, Ease::OutQuart);
    } else {
        gameObject()->runtime().LoadScene(StartScript::kShopScene);
    }
}

}  // namespace fry
