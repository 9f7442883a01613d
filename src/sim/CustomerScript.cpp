/*
 * Runs a figure's life between two trips to the pool and does the shop's sales accounting. Being
 * enabled joins the crowd, draws a look and takes a bubble; the manager then sets the speed, which
 * relies on the style just drawn. From the counter on, Update hands over to PastTheCounter, where
 * Buy decides how many of the represented customers buy, Sale books gold, stock and quests, and
 * the oil grade steers the like points and the remark. The results go into the shared save record.
 */
#include "sim/CustomerScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/ObjectPooler.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "rules/BuildingEffects.h"
#include "rules/ChefEffects.h"
#include "sim/CustomerAnimator.h"
#include "sim/CustomerManager.h"
#include "sim/SpeechBubbleScript.h"
#include "sim/TimeManager.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"

namespace fry {

int CustomerScript::BuyPercentage(int likePoint) {
    // 100 like points give 50 percent and 200 give 80. At 1000 it is 120, which Buy turns into
    // more than one buyer per customer.
    const int p = likePoint < 200 ? likePoint / 5 + 30 : 70 + likePoint / 20;
    // Strongly negative like points would push the share below zero; the floor keeps 20 percent
    // buying.
    return std::max(20, p);
}

void CustomerScript::Register() {
    if (CustomerManager* manager = CustomerManager::instance) {
        manager->Join(this);
    }
}

void CustomerScript::Unregister() {
    if (CustomerManager* manager = CustomerManager::instance) {
        manager->Leave(this);
    }
}

void CustomerScript::OnEnable() {
    Register();
    canBuy = true;
    InitStyle();
    InitSpeechBubble();
    if (SaveManager::PlayerData().building > 0) {
        gameObject()->localScale = Vec3(kBuildingScale, kBuildingScale, 1.0f);
    }
}

void CustomerScript::OnDisable() {
    // A figure leaving play by any road (the pool, the scene's end) takes nothing with it:
    // it leaves the crowd and its bubble goes back to the pool.
    Unregister();
    DestroySpeechBubble();
}

void CustomerScript::InitSpeed(float lowest, float highest) {
    speed = Random::Game().Range(lowest, highest);
    // With the manager's limits 0.01 and 0.03 a third is about 0.0067: a speed of 0.015 plays
    // slow, 0.02 middle and 0.025 fast.
    const float third = (highest - lowest) / 3.0f;
    int pace = 2;
    if (speed < lowest + third) {
        pace = 0;
    } else if (speed < lowest + 2.0f * third) {
        pace = 1;
    }
    if (animator != nullptr && gameObject()->runtime().showsView()) {
        animator->Play(std::to_string(targetAnimId + pace));
    }
}

void CustomerScript::InitStyle() {
    Random& random = Random::Game();
    const float r = random.Range(0.0f, 1.0f);
    const float g = random.Range(0.0f, 1.0f);
    const float b = random.Range(0.0f, 1.0f);
    const Color tint(r, g, b, 1.0f);
    CustomerManager* manager = CustomerManager::instance;
    if (isMale) {
        if (frontHair != nullptr) {
            if (manager != nullptr) {
                frontHair->sprite = manager->GetRandomMaleHair();
            }
            frontHair->color = tint;
        }
        // Seven styles of three states: a draw of 4 gives 12, and InitSpeed adds the pace 0 to 2.
        targetAnimId = 3 * random.Range(0, 7);
    } else {
        if (manager != nullptr) {
            const auto hair = manager->GetRandomFemaleHair();
            SpriteRenderer* layers[3] = {frontHair, backHair, tailHair};
            for (int i = 0; i < 3; ++i) {
                if (layers[i] != nullptr) {
                    layers[i]->sprite = hair[static_cast<std::size_t>(i)];
                }
            }
        }
        for (SpriteRenderer* layer : {frontHair, backHair, tailHair}) {
            if (layer != nullptr) {
                layer->color = tint;
            }
        }
        targetAnimId = 3 * random.Range(0, 6);
    }
}

void CustomerScript::InitSpeechBubble() {
    // Unseen, the figure speaks without a bubble (see Say).
    if (ObjectPooler::instance == nullptr || speechBubble != nullptr ||
        !gameObject()->runtime().showsView()) {
        return;
    }
    GameObject* bubble = ObjectPooler::instance->Instantiate(
        "SpeechBubble", gameObject()->runtime().Find("SpeechBubbleCanvas"));
    if (bubble == nullptr) {
        return;
    }
    // A pooled bubble may still carry a running tween, which would go on changing it after the
    // reset below.
    Tweens::Kill(bubble);
    bubble->localScale = Vec3(0.0f, 0.0f, 1.0f);
    if (auto* script = bubble->GetComponent<SpeechBubbleScript>()) {
        script->Init(gameObject());
    }
    speechBubble = bubble;
}

void CustomerScript::DestroySpeechBubble() {
    if (speechBubble == nullptr) {
        return;
    }
    GameObject* bubble = speechBubble;
    // Cleared before the bubble goes back, so that a second call, as OnDisable makes after
    // PastTheCounter, finds nothing to return.
    speechBubble = nullptr;
    Tweens::Kill(bubble);
    if (ObjectPooler::instance != nullptr) {
        ObjectPooler::instance->ReturnThePrefab(bubble);
    }
}

void CustomerScript::PastTheCounter() {
    GameObject* self = gameObject();
    if (canBuy) {
        Buy();
    }
    if (self->localPosition.x >= kStreetEndX) {
        Unregister();
        DestroySpeechBubble();
        if (ObjectPooler::instance != nullptr) {
            ObjectPooler::instance->ReturnThePrefab(self);
        }
    }
}

void CustomerScript::SoldOutCheck() {
    MainSave& save = SaveManager::PlayerData();
    if (save.rawChicken < 1.0 && save.friedChicken < 1.0) {
        if (save.sellingChickenCount == save.sellingChickenMaxCount) {
            // A best of 50 becomes 57 (7.5 cut to 7); the minimum of 1 lets small bests, such as
            // 3, still grow.
            const std::int32_t best = save.sellingChickenMaxCount;
            save.sellingChickenMaxCount =
                best + std::max(1, static_cast<int>(0.15 * static_cast<double>(best)));
        }
        TimeManager::EndTheDay();
    }
}

void CustomerScript::PopInBubble() {
    if (speechBubble == nullptr) {
        return;
    }
    if (auto* bubble = speechBubble->GetComponent<SpeechBubbleScript>()) {
        bubble->PopIn();
    }
}

void CustomerScript::Say(int index) {
    const auto kind = static_cast<SpeedIndex>(index);
    auto* bubble = speechBubble != nullptr ? speechBubble->GetComponent<SpeechBubbleScript>() : nullptr;
    if (bubble != nullptr) {
        bubble->SetText(kind);
    } else if (!gameObject()->runtime().showsView()) {
        // The remark is chosen all the same: the draws that follow stay the ones they are
        // when the bubble is seen.
        SpeechBubbleScript::DrawVariant(kind);
    }
}

void CustomerScript::Buy() {
    // Checked before the sale too: a figure can reach the counter when the stock is already gone.
    SoldOutCheck();
    // One purchase per trip: until OnEnable sets this again, Update just walks the figure on to
    // the street's end.
    canBuy = false;
    MainSave& save = SaveManager::PlayerData();
    Random& random = Random::Game();
    const int likePoint = save.GetLikePoint();
    const int p = BuyPercentage(likePoint);
    const int g = random.Range(0, 100);
    // The chance scales with the customers represented: 50 percent at a rate of 5 makes 250, which
    // is 2 certain event buyers and a 50 percent chance of a third.
    const float e = ChefEffects::ChefEffect(ChefEffects::kLikeEventChance, save.chefLevel) * myZippedRate;
    int eventBuyers = static_cast<int>(e / 100.0f);
    if (random.Range(0.0f, 100.0f) < static_cast<float>(static_cast<int>(std::fmod(e, 100.0f)))) {
        ++eventBuyers;
    }
    const int rate = static_cast<int>(std::nearbyint(myZippedRate));
    bool likeEvent = false;
    bool noStock = false;
    int normalBuyers = 0;
    if (eventBuyers >= 1) {
        // Stock matters only once somebody wants to buy, so a figure without buyers does not cost
        // like points.
        if (save.friedChicken <= 0.0) {
            noStock = true;
        } else {
            BuyChickenEvent(eventBuyers);
            likeEvent = true;
        }
    }
    if (!noStock) {
        // In 64 bits: the percentage of a shop of very many like points times the figure's
        // rate goes beyond what 32 bits hold.
        const std::int64_t y = static_cast<std::int64_t>(rate - eventBuyers) * p;
        normalBuyers = static_cast<int>(
            std::min<std::int64_t>(y / 100 + (g < y % 100 ? 1 : 0), std::numeric_limits<int>::max()));
        if (normalBuyers >= 1) {
            // The event sale above may have emptied the stock; then the sold-out remark replaces
            // the event's.
            if (save.friedChicken <= 0.0) {
                noStock = true;
            } else {
                BuyChickenNormal(normalBuyers);
            }
        }
    }
    if (noStock) {
        // One percent of the like points, in whole numbers: 250 cost 2, and below 100 nothing is
        // lost.
        save.AddLikePoint(-(save.GetLikePoint() / 100));
        Say(static_cast<int>(SpeedIndex::noStock));
        PopInBubble();
        return;
    }
    if (likeEvent) {
        PopInBubble();
        Say(static_cast<int>(SpeedIndex::likeEvent));
    } else if (normalBuyers >= 1) {
        PopInBubble();
        SpeedIndex remark = SpeedIndex::perfect;
        switch (save.oilStatus.Get()) {
            case 0:
            case 1:
                remark = SpeedIndex::bad;
                break;
            case 2:
                remark = SpeedIndex::normal;
                break;
            case 3:
                remark = SpeedIndex::good;
                break;
            default:
                remark = SpeedIndex::perfect;
                break;
        }
        Say(static_cast<int>(remark));
    }
}

void CustomerScript::Sale(int count) {
    MainSave& save = SaveManager::PlayerData();
    // 1000 like points give k = 5 and a multiplier from 1 to 4; below 600 it stays 1.
    const int k = save.GetLikePoint() / 200;
    const int m = k > 2 ? Random::Game().Range(1, k) : 1;
    const double asked = std::max(1.0, static_cast<double>(count) * static_cast<double>(m));
    const double n = std::min(asked, static_cast<double>(save.friedChicken));
    const double v = n * static_cast<double>(save.chickenPrice.Get());
    const float buildingBonus =
        BuildingEffects::BuildingEffect(BuildingEffects::kSaleBonus, save.building) / 100.0f;
    const float chefBonus = ChefEffects::ChefEffect(ChefEffects::kSaleBonus, save.chefLevel) / 100.0f;
    // Twice the price is the base. With bonuses of 50 and 10 percent the income is 2.6 v, and the
    // price buff lifts it to 5.6 v.
    double w = 2.0 * v + v * static_cast<double>(buildingBonus) + v * static_cast<double>(chefBonus);
    if (RecordSlots::BuffDays(save, RecordSlots::kPriceBuff) > 0) {
        w += 3.0 * v;
    }
    save.AddGold(w);
    RewardEffects::Sale();
    save.AddFriedChicken(-n);
    // Cut to whole pieces: selling the last 0.5 adds nothing to this count, though the quest gets
    // the fraction.
    save.sellingChickenCount += static_cast<std::int32_t>(n);
    RecordSlots::AddQuestProgress(save, QuestIndexEnum::SellingChickenCount, n);
    RecordSlots::AddQuestProgress(save, QuestIndexEnum::TotalRevenue, w);
}

void CustomerScript::BuyChickenEvent(int count) {
    Sale(count);
    MainSave& save = SaveManager::PlayerData();
    const float likeBonus =
        BuildingEffects::BuildingEffect(BuildingEffects::kLikeBonus, save.building) / 100.0f;
    const int gain = static_cast<int>(std::floor(likeBonus * 2.0f)) + 2;
    save.AddLikePoint(gain);
    RecordSlots::AddQuestProgress(save, QuestIndexEnum::EarningLike, 1.0);
    SoldOutCheck();
}

void CustomerScript::BuyChickenNormal(int count) {
    Sale(count);
    MainSave& save = SaveManager::PlayerData();
    const float b1 = BuildingEffects::BuildingEffect(BuildingEffects::kLikeBonus, save.building) / 100.0f;
    const bool likeBuff = RecordSlots::BuffDays(save, RecordSlots::kLikeBuff) > 0;
    // Oil grade 0 is the worst and 4 the best. The points change once per figure, however many
    // customers it stands for.
    switch (save.oilStatus.Get()) {
        case 0:
            save.AddLikePoint(-3);
            break;
        case 1:
            save.AddLikePoint(-1);
            break;
        case 2:
            break;
        case 3: {
            // The building bonus counts in whole hundreds of percent: below 100 it adds nothing
            // here, at 150 it adds 1.
            const int gain = (likeBuff ? 4 : 1) + static_cast<int>(std::floor(b1));
            save.AddLikePoint(gain);
            RecordSlots::AddQuestProgress(save, QuestIndexEnum::EarningLike, gain);
            break;
        }
        default: {
            // With the buff and a bonus of 150 percent: 8 + floor(3.0) = 11.
            const int gain = (likeBuff ? 8 : 2) + static_cast<int>(std::floor(b1 * 2.0f));
            save.AddLikePoint(gain);
            RecordSlots::AddQuestProgress(save, QuestIndexEnum::EarningLike, gain);
            break;
        }
    }
    SoldOutCheck();
}

}  // namespace fry
