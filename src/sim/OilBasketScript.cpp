/*
 * Turns raw chicken into fried, one batch at a time, on two clocks that run in Update: the
 * player's, which advances while the basket is touched or Space is held, and the employees', which
 * advances by itself unless the shop is paused. Each clock counts frames in the save record, and a
 * full one calls its Add method, which moves chicken from raw to fried, sends up flying pieces and
 * regrades the oil. Without a view the accounts run on and only the picture is left out.
 */
#include "sim/OilBasketScript.h"

#include <algorithm>
#include <cmath>

#include "audio/EffectSoundManager.h"
#include "core/ObjectPooler.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Localize.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "sim/ProgressBarScript.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {
constexpr int kMaxPiecesShown = 3;

void SetBars(double player, double employees, bool withEmployees) {
    if (ProgressBarScript* bars = ProgressBarScript::instance) {
        bars->SetProgressBar(player);
        if (withEmployees) {
            bars->SetEmployeeProgressBar(employees);
        }
    }
}

void StopFryingSound() {
    if (EffectSoundManager::instance != nullptr) {
        EffectSoundManager::instance->StopFryingSound();
    }
}
}  // namespace

const char* OilBasketScript::OilTerm(int grade) {
    switch (grade) {
        case 4:
            return "\xec\xb5\x9c\xec\x83\x81";  // 최상
        case 3:
            return "\xec\x83\x81";  // 상
        case 2:
            return "\xec\xa4\x91";  // 중
        case 1:
            return "\xed\x95\x98";  // 하
        default:
            return "\xec\xb5\x9c\xed\x95\x98";  // 최하
    }
}

void OilBasketScript::Awake() {
    Runtime::RegisterStaticReset(&OilBasketScript::ResetStatics);
    instance = this;
    if (PopupManager* popups = PopupManager::instance) {
        popups->PauseEvent.Add(MakeAction(&OilBasketScript::EmployeePause));
        popups->ResumeEvent.Add(MakeAction(&OilBasketScript::EmployeeResume));
    }
    UpdateOilStatus();
}

void OilBasketScript::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void OilBasketScript::ResetStatics() {
    instance = nullptr;
}

void OilBasketScript::ShowBubble(bool shown) {
    if (oilBubble != nullptr) {
        const float s = shown ? 1.0f : 0.0f;
        oilBubble->localScale = Vec3(s, s, s);
    }
}

Vec3 OilBasketScript::TouchPoint() {
    const Vec3 mouse = Input::mousePosition();
    return Camera::WorldFromScreen(Vec3(mouse.x, mouse.y, kTouchDepth));
}

void OilBasketScript::OnTouched() {
    if (SaveManager::PlayerData().rawChicken <= 0.0) {
        return;
    }
    isTouched = true;
    if (EffectSoundManager::instance != nullptr) {
        EffectSoundManager::instance->StartFryingSound();
    }
    ShowBubble(true);
}

void OilBasketScript::OnReleased() {
    // With the stock gone this does nothing: isTouched stays set, and that is what makes Update's
    // empty-stock branch reset the bars and stop the sound.
    if (SaveManager::PlayerData().rawChicken <= 0.0) {
        return;
    }
    isTouched = false;
    StopFryingSound();
    ShowBubble(false);
}

void OilBasketScript::OnPointerExit() {
    OnReleased();
}

void OilBasketScript::EmployeePause() {
    isGamePaused = true;
}

void OilBasketScript::EmployeeResume() {
    isGamePaused = false;
}

void OilBasketScript::Update() {
    if (Input::GetKeyDown(KeyCode::Space) && !isTouched &&
        (PopupManager::instance == nullptr || PopupManager::instance->PopupActiveCount() == 0)) {
        // Remembers that the key began this touch; without it, a finger's touch would end at once
        // because the key is not down.
        spaceHeld_ = true;
        OnTouched();
    }
    if (spaceHeld_ && !Input::GetKey(KeyCode::Space)) {
        spaceHeld_ = false;
        OnReleased();
    }
    MainSave& save = SaveManager::PlayerData();
    const bool employees = save.employeeCount >= 1;
    if (save.rawChicken <= 0.0) {
        if (!isTouched) {
            return;
        }
        // The stock ran out under the finger.
        isTouched = false;
        save.chickenMake = 0.0f;
        save.employeeChickenMake = 0.0f;
        SetBars(0.0, 0.0, employees);
        StopFryingSound();
        ShowBubble(false);
        return;
    }
    // The bubble under the finger and the bars only show what happens: without a view
    // they are left as they are.
    const bool seen = gameObject()->runtime().showsView();
    if (isTouched) {
        if (oilBubble != nullptr && seen) {
            oilBubble->SetPosition(TouchPoint());
        }
        const float batch = kBatchFrames / static_cast<float>(save.chickenMakeLevel.Get());
        // The test comes before the count: with a batch of 10, ten frames fill it and the eleventh
        // fries. The buff counts 2 a frame, so five frames fill it. Letting go does not reset the
        // progress.
        if (save.chickenMake < batch) {
            save.chickenMake += 1.0f;
            if (RecordSlots::BuffDays(save, RecordSlots::kFryingBuff) > 0) {
                save.chickenMake += 1.0f;
            }
        } else {
            AddChicken();
            save.chickenMake = 0.0f;
        }
        if (ProgressBarScript* bars = ProgressBarScript::instance; bars != nullptr && seen) {
            bars->SetProgressBar(static_cast<double>(save.chickenMake / batch));
        }
    }
    // The pause holds back the employees alone; the player's part above has already run.
    if (!employees || isGamePaused) {
        return;
    }
    if (save.rawChicken > 0.0) {
        const float batch = kBatchFrames / static_cast<float>(save.employeeLevel.Get());
        if (save.employeeChickenMake < batch) {
            save.employeeChickenMake += 1.0f;
            if (RecordSlots::BuffDays(save, RecordSlots::kEmployeeFryingBuff) > 0) {
                save.employeeChickenMake += 1.0f;
            }
        } else {
            AddEmployeeChicken();
            save.employeeChickenMake = 0.0f;
        }
        if (ProgressBarScript* bars = ProgressBarScript::instance; bars != nullptr && seen) {
            bars->SetEmployeeProgressBar(static_cast<double>(save.employeeChickenMake / batch));
        }
    } else {
        // The player's batch used the last raw chicken.
        save.employeeChickenMake = 0.0f;
        // isTouched is left as it is; the next frame finds the stock empty and then ends the sound
        // and the bubble.
        save.chickenMake = 0.0f;
        SetBars(0.0, 0.0, true);
    }
}

GameObject* OilBasketScript::TakePiece() {
    ObjectPooler* pool = ObjectPooler::instance;
    if (pool == nullptr || !gameObject()->runtime().showsView()) {
        return nullptr;
    }
    // Pieces already back in the pool are forgotten first, so the cap counts just those still
    // flying.
    std::erase_if(inFlight_, [pool](const WeakRef<GameObject>& p) { return !pool->IsOut(p.get()); });
    if (inFlight_.size() >= kMostPiecesInFlight) {
        // Over the cap just the picture is dropped: the callers book the chicken with or without a
        // piece.
        ++piecesNotShown_;
        return nullptr;
    }
    GameObject* piece = pool->Instantiate("ChickenPrefab", gameObject()->parent());
    if (piece == nullptr) {
        return nullptr;
    }
    inFlight_.emplace_back(piece);
    piece->localScale = Vec3(1.0f, 1.0f, 1.0f);
    return piece;
}

void OilBasketScript::AddChicken() {
    MainSave& save = SaveManager::PlayerData();
    // Level 120 gives 2 per batch, level 60 and below give 1.
    float b = std::max(1.0f, static_cast<float>(save.chickenMakeLevel.Get()) / 60.0f);
    // The buff already doubles the speed in Update; above level 60 it doubles the amount as well,
    // so level 120 yields 4.
    if (b > 1.0f && RecordSlots::BuffDays(save, RecordSlots::kFryingBuff) >= 1) {
        b *= 2.0f;
    }
    // The last batch takes what is left, so it cannot use more raw chicken than there is.
    const double n = std::min(static_cast<double>(save.rawChicken), static_cast<double>(b));
    if (GameObject* piece = TakePiece()) {
        piece->SetPosition(TouchPoint());
    }
    save.AddFriedChicken(n);
    save.AddRawChicken(-n);
    RecordSlots::AddQuestProgress(save, QuestIndexEnum::FryingChickenCount, n);
    UpdateOilStatus();
}

void OilBasketScript::AddEmployeeChicken() {
    MainSave& save = SaveManager::PlayerData();
    float b = std::max(1.0f, static_cast<float>(save.employeeLevel.Get()) / 60.0f) *
              static_cast<float>(save.employeeCount.Get());
    // The amount doubles from 60 on: 80 becomes 160, while 59 stays 59 and gains only from
    // Update's faster count.
    if (b >= 60.0f && RecordSlots::BuffDays(save, RecordSlots::kEmployeeFryingBuff) >= 1) {
        b *= 2.0f;
    }
    const double n = std::min(static_cast<double>(save.rawChicken), static_cast<double>(b));
    const double shown = std::min(static_cast<double>(kMaxPiecesShown), n);
    // One piece for each chicken begun, up to three: an n of 1.5 shows two.
    for (int i = 0; i < kMaxPiecesShown && static_cast<double>(i) < shown; ++i) {
        GameObject* piece = TakePiece();
        // Drawn even when no piece came, so that the random sequence is the same with and without
        // a view.
        const float x = Random::Game().Range(-2.0f, 0.0f);
        const float y = Random::Game().Range(-4.3f, -3.5f);
        if (piece != nullptr) {
            piece->SetPosition(Vec3(x, y, 0.0f));
        }
    }
    UpdateOilStatus();
    save.AddFriedChicken(n);
    save.AddRawChicken(-n);
    RecordSlots::AddQuestProgress(save, QuestIndexEnum::FryingChickenCount, n);
}

void OilBasketScript::ShowOilGrade(int grade) {
    // Every batch asks; the record is written only when the grade changes.
    if (Obscured<std::int16_t>& status = SaveManager::PlayerData().oilStatus; status != grade) {
        status = static_cast<std::int16_t>(grade);
    }
    // The display changes only with the grade (every batch asks); unseen, not at all.
    if (grade == shownGrade_ || !gameObject()->runtime().showsView()) {
        return;
    }
    // Set only when the grade is really shown, so one that changed unseen is caught up by the
    // first call with a view.
    shownGrade_ = grade;
    // Best grade first: grade 4 takes index 0 and grade 0 index 4, so the list needs five colors
    // and grade must stay within 0 to 4.
    const Color color = oilColors[static_cast<std::size_t>(4 - grade)];
    if (oilStatusText != nullptr) {
        if (auto* localize = oilStatusText->GetComponent<Localize>()) {
            localize->SetTerm(OilTerm(grade));
        }
        if (auto* text = oilStatusText->GetComponent<Text>()) {
            text->color = color;
        }
    }
    if (oilImage != nullptr) {
        oilImage->color = color;
    }
}

void OilBasketScript::UpdateOilStatus() {
    const MainSave& save = SaveManager::PlayerData();
    const double c = save.fryingChickenCountForOil;
    const double best = save.fryingChickenBestForOil;
    // The last threshold passed gives the grade.
    int grade = 4;
    // With best = 100, a count of 99 stays at 4, 100 gives 3, 200 gives 2, 250 gives 1 and 300
    // gives 0. The tests must run in rising order, since a later one overwrites an earlier.
    if (c >= best) {
        grade = 3;
    }
    if (c >= 2.0 * best) {
        grade = 2;
    }
    if (c >= 2.5 * best) {
        grade = 1;
    }
    if (c >= 3.0 * best) {
        grade = 0;
    }
    ShowOilGrade(grade);
}

void OilBasketScript::RequestChangeOil() {
    // Reading the oil notice is the step the oil quest asks for.
    RecordSlots::AddQuestProgress(SaveManager::PlayerData(), QuestIndexEnum::ChangeOil, 1.0);
    // The quest step above counts even when there is no popup manager to show the notice.
    if (PopupManager* popups = PopupManager::instance) {
        popups->PopupWithPause(objectIndex::alertPopup,
                               {"oilAutoManagementTitle", "oilAutoManagementContent"}, true);
    }
}

}  // namespace fry
