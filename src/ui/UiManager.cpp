/*
 * Mirrors the player's record in the top bar by two paths. Update polls the record and formats a
 * counter again only when its value has changed, while single changes arrive through
 * MainSave::deltaEffectSink and become floating figures in CreateDeltaEffectPrefab. Those figures
 * come from the ObjectPooler and go back to it when their move ends. Buff icons follow neither
 * path and are refreshed only by a call to UpdateBuffs, which Awake makes once.
 */
#include "ui/UiManager.h"

#include <cmath>

#include "core/ObjectPooler.h"
#include "core/ToStringWithUnit.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WeakRef.h"
#include "state/SaveManager.h"

namespace fry {

void UiManager::Awake() {
    Runtime::RegisterStaticReset(&UiManager::ResetStatics);
    instance = this;
    // The change figures are only seen: without a view the record's changes go nowhere.
    if (gameObject()->runtime().showsView()) {
        // The lambda captures nothing and looks up instance at each call, so it never holds a
        // pointer to a destroyed manager.
        MainSave::deltaEffectSink = [](int kind, double quantity) {
            if (instance != nullptr) {
                instance->CreateDeltaEffectPrefab(kind, quantity);
            }
        };
    } else {
        MainSave::deltaEffectSink = nullptr;
    }
    UpdateBuffs();
    const int width = Screen::width();
    // The division is between integers: 1080x1920 gives 1 and stays put, 1080x2160 gives 2 and
    // shifts. Testing the width first keeps a zero from being divided by.
    if (width > 0 && Screen::height() / width >= 2 && topUi != nullptr) {
        topUi->localPosition = topUi->localPosition + Vec3(0.0f, kTallScreenShift, 0.0f);
    }
}

void UiManager::OnDestroy() {
    // A manager that a newer one has replaced must leave both statics alone, as they now serve the
    // newer one.
    if (instance == this) {
        instance = nullptr;
        MainSave::deltaEffectSink = nullptr;
    }
}

void UiManager::ResetStatics() {
    instance = nullptr;
    MainSave::deltaEffectSink = nullptr;
}

void UiManager::Update() {
    const MainSave& record = SaveManager::PlayerData();
    if (shownGold_.Changed(record.gold)) {
        const std::string gold = ToStringWithUnit::GetValueForIndicator(shownGold_.value);
        if (goldText != nullptr) {
            goldText->text = gold;
        }
        if (realGoldText != nullptr) {
            realGoldText->text = gold;
        }
    }
    // Changed stands first because it also stores the value; with the null test in front, a
    // missing text would keep the value from being recorded.
    if (shownCrystal_.Changed(static_cast<std::int32_t>(record.crystal)) && crystalText != nullptr) {
        crystalText->text = ToStringWithUnit::GetValueWithUnit(shownCrystal_.value);
    }
    if (shownFried_.Changed(record.friedChicken) && friedChickenText != nullptr) {
        friedChickenText->text = ToStringWithUnit::GetValueWithUnit(shownFried_.value);
    }
    if (shownRaw_.Changed(record.rawChicken) && rawChickenText != nullptr) {
        rawChickenText->text = ToStringWithUnit::GetValueWithUnit(shownRaw_.value);
    }
    if (shownLike_.Changed(static_cast<std::int32_t>(record.likePoint)) && likeText != nullptr) {
        likeText->text = ToStringWithUnit::GetValueWithUnit(shownLike_.value);
    }
    // The search is repeated each frame until it finds the text, and the name is first written on
    // the frame after that.
    if (shopName == nullptr) {
        if (GameObject* named = gameObject()->runtime().Find("UserName")) {
            shopName = named->GetComponent<Text>();
        }
    } else {
        std::string name = record.shopName;
        if (name != shopName->text) {
            shopName->text = std::move(name);
        }
    }
}

void UiManager::UpdateBuffs() {
    const MainSave& record = SaveManager::PlayerData();
    const int count = record.buffCount;
    for (int i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (slot >= buffObjects.size()) {
            break;
        }
        GameObject* icon = buffObjects[slot];
        // A slot without an entry in buffLeftDays counts as 0 days, so its icon is hidden. Icons
        // at or beyond buffCount keep the state they had.
        const int days = slot < record.buffLeftDays.size() ? static_cast<int>(record.buffLeftDays[slot]) : 0;
        if (icon == nullptr) {
            continue;
        }
        if (days <= 0) {
            icon->SetActive(false);
            continue;
        }
        icon->SetActive(true);
        if (slot < buffTexts.size() && buffTexts[slot] != nullptr) {
            buffTexts[slot]->text = std::to_string(days);
        }
    }
}

std::string UiManager::DeltaText(double quantity) {
    if (std::fabs(quantity) >= kDeltaUnitFrom) {
        // The sign is written here and only the magnitude is formatted, so -2000000 gets a single
        // minus.
        return (quantity < 0.0 ? "-" : "+") + ToStringWithUnit::GetValueWithUnit(std::fabs(quantity));
    }
    std::string text = ToStringWithUnit::GetValueForIndicator(quantity);
    if (text.empty() || text.front() != '-') {
        text.insert(text.begin(), '+');
    }
    return text;
}

void UiManager::CreateDeltaEffectPrefab(int index, double quantity) {
    if (index < 0 || index >= kDeltaKinds) {
        Log::Error("UiManager: no delta effect of kind " + std::to_string(index));
        return;
    }
    ObjectPooler* pool = ObjectPooler::instance;
    Runtime& rt = gameObject()->runtime();
    if (pool == nullptr || !rt.showsView()) {
        return;
    }
    Figure& newest = newest_[static_cast<std::size_t>(index)];
    // The window runs from the figure's start and joining does not extend it: a figure started at
    // 10.0 takes a change at 10.4, but one at 10.5 gets its own. The sum is signed, so +3 followed
    // by -1 reads as 2. The activity test rules out a figure already switched off.
    if (GameObject* shown = newest.effect.get();
        shown != nullptr && shown->activeInHierarchy() && rt.time() - newest.since < kDeltaJoinSeconds) {
        newest.sum += quantity;
        if (newest.label != nullptr) {
            newest.label->text = DeltaText(newest.sum);
        }
        ++joinedDeltas_;
        return;
    }
    GameObject* effect = pool->Instantiate("UiPrefab", gameObject());
    if (effect == nullptr) {
        return;
    }
    // A pooled object may still carry its last use, whose tweens left it moved and fully clear, so
    // scale, position, sprite, colours and text are all set again.
    effect->localScale = Vec3(1.0f, 1.0f, 1.0f);
    effect->localPosition = Vec3(kDeltaX[static_cast<std::size_t>(index)], kDeltaStartY, 0.0f);

    auto* icon = effect->GetComponent<Image>();
    Text* label = effect->childCount() > 0 ? effect->GetChild(0)->GetComponent<Text>() : nullptr;
    if (icon != nullptr) {
        icon->sprite = effectSprites[static_cast<std::size_t>(index)];
        icon->color = Color::White();
        Tweens::ColorTo(icon, Color::Clear(), kDeltaSeconds, Ease::Linear);
    }
    if (label != nullptr) {
        label->text = DeltaText(quantity);
        label->color = Color::White();
        Tweens::ColorTo(label, Color::Clear(), kDeltaSeconds, Ease::Linear);
    }
    // From here on, later changes join this figure; the previous one of its kind finishes its
    // flight with the sum it had.
    newest = Figure{effect, label, quantity, rt.time()};
    // The move lasts as long as the fade, so the figure goes back to the pool once it is
    // invisible. The weak handle and the pool are checked at that moment because either may be
    // gone within the second.
    WeakRef<GameObject> handle(effect);
    Tweens::LocalMoveY(effect, kDeltaEndY, kDeltaSeconds, Ease::Linear).OnComplete([handle] {
        if (GameObject* o = handle.get(); o != nullptr && ObjectPooler::instance != nullptr) {
            ObjectPooler::instance->ReturnThePrefab(o);
        }
    });
}

}  // namespace fry
