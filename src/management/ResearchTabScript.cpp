#include "management/ResearchTabScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/LocalizationParams.h"
#include "engine/PanelText.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "management/ChickenUpgradeDirectionScript.h"
#include "sim/BuildingEffects.h"
#include "sim/ChefEffects.h"
#include "state/BalanceTables.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"

namespace fry {
namespace {

constexpr const char* kMax = "Max";

// The price is paid rounded to whole gold; exactly that amount is enough, also when the
// cuts leave the price a fraction above it.
bool CanPay(const MainSave& save, double price) {
    return save.GetGold() >= std::nearbyint(price);
}

void ShowPicture(Button* button, const Sprite& sprite) {
    if (button != nullptr && button->targetGraphic != nullptr) {
        button->targetGraphic->sprite = sprite;
    }
}

}  // namespace

std::int32_t ResearchTabScript::RecipePrice(std::int32_t level) {
    const BalanceTables& tables = BalanceTables::Current();
    // A negative level (a damaged record) prices as the first recipe rather than as NaN.
    const double n = static_cast<double>(std::max<std::int32_t>(level, 0)) + 1.0;
    const double value =
        std::log10(9.0 * n + 1.0) * tables.recipePriceScale * std::sqrt(n) / tables.recipePriceStep;
    // The record keeps the price in 32 bits: a level beyond any the tables price within them
    // (a damaged record's) sells at the most it can hold rather than at an undefined price.
    const double price = std::floor(value) * tables.recipePriceStep;
    return static_cast<std::int32_t>(
        std::min(price, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

double ResearchTabScript::ResearchPrice(std::int32_t chickenLevel, std::int32_t building,
                                        std::int32_t chefLevel) {
    const BalanceTables& tables = BalanceTables::Current();
    const double n = static_cast<double>(chickenLevel) + 1.0;
    const double base = std::pow(n, tables.researchPriceExponent) * tables.researchPriceBase;
    const float buildingCut =
        BuildingEffects::BuildingEffect(BuildingEffects::kResearchPrice, building) / 100.0f;
    const float chefCut = ChefEffects::ChefEffect(ChefEffects::kResearchPrice, chefLevel) / 100.0f;
    return base + base * static_cast<double>(buildingCut) + base * static_cast<double>(chefCut);
}

double ResearchTabScript::FryingLevelPrice(std::int32_t chickenMakeLevel) {
    const BalanceTables& tables = BalanceTables::Current();
    const double n = static_cast<double>(chickenMakeLevel);
    return std::pow(n, tables.fryingLevelPriceExponent) * tables.fryingLevelPriceBase +
           tables.fryingLevelPriceFloor;
}

std::string ResearchTabScript::RecipeNumberText(std::int32_t level) {
    std::string digits = std::to_string(level);
    if (digits.size() < 2) {
        digits.insert(0, "0");
    }
    return "No. " + digits;
}

void ResearchTabScript::CalcPrice() {
    const MainSave& save = SaveManager::PlayerData();
    if (save.chickenLevel < save.chickenMaxLevel) {
        price = ResearchPrice(save.chickenLevel, save.building, save.chefLevel);
        ShowPicture(researchButton, CanPay(save, price) ? researchEnable : researchDisable);
    } else {
        PanelText::Show(levelUpCost, kMax);
        ShowPicture(researchButton, researchDisable);
    }
}

void ResearchTabScript::UpdateStatus() {
    CalcPrice();
    MainSave& save = SaveManager::PlayerData();
    RecordSlots::SetQuestProgress(save, QuestIndexEnum::PlayerLevel, save.chickenMakeLevel);
    RecordSlots::SetQuestProgress(save, QuestIndexEnum::ResearchLevel, save.chickenLevel);

    const std::int32_t level = save.chickenLevel;
    const std::string number = std::to_string(level);
    PanelText::Show(chickenLevel, RecipeNumberText(level));
    PanelText::Show(nowName, Localization::Translate("chickenName" + number));
    PanelText::Show(nowPrice, ToStringWithUnit::GetValueWithUnit(RecipePrice(level)));
    if (nowResearchImage != nullptr) {
        nowResearchImage->sprite = Resources::LoadSprite("Chickens/" + number);
    }
    PanelText::Show(nowInform, Localization::Translate("chickenInfo" + number));

    const std::int32_t makeLevel = save.chickenMakeLevel;
    fryingLevelCost = FryingLevelPrice(makeLevel);
    PanelText::Show(fryingLevelCostText, ToStringWithUnit::GetValueWithUnit(fryingLevelCost));
    if (fryingLevelText != nullptr) {
        if (auto* params = fryingLevelText->GetComponent<LocalizationParams>()) {
            params->SetParameterValue("level", std::to_string(static_cast<std::int64_t>(makeLevel) + 1));
        }
    }
    PanelText::Show(fryingDurationText, ToStringWithUnit::GetValueForIndicator(makeLevel));
    PanelText::Show(nextLevelFryingDurationText,
                    ToStringWithUnit::GetValueForIndicator(static_cast<double>(makeLevel) + 1.0));

    const bool canResearch = save.chickenLevel < save.chickenMaxLevel;
    PanelText::Show(levelUpCost, canResearch ? ToStringWithUnit::GetValueWithUnit(price) : kMax);
    ShowPicture(researchButton, canResearch && CanPay(save, price) ? researchEnable : researchDisable);
    ShowPicture(makingLevelButton, save.GetGold() >= fryingLevelCost ? upgradeEnable : upgradeDisable);
}

void ResearchTabScript::BuyChickenLevelUp() {
    MainSave& save = SaveManager::PlayerData();
    if (save.chickenLevel >= save.chickenMaxLevel || !CanPay(save, price)) {
        return;
    }
    save.MinusGold(price);
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    save.chickenLevel = save.chickenLevel + 1;
    save.chickenPrice = RecipePrice(save.chickenLevel);

    const std::string number = std::to_string(save.chickenLevel.Get());
    const std::string name = Localization::Translate("chickenName" + number);
    const std::string info = Localization::Translate("chickenInfo" + number);
    const Sprite picture = Resources::LoadSprite("Chickens/" + number);
    if (ChickenUpgradeDirectionScript* presentation = ChickenUpgradeDirectionScript::instance) {
        presentation->UpgradeDirection(picture, name, info);
    }
    if (EffectSoundManager* sounds = EffectSoundManager::instance) {
        sounds->ResearchSound();
    }
    SaveManager::SaveData();
    UpdateStatus();
}

void ResearchTabScript::UpgradeMakeLevel() {
    MainSave& save = SaveManager::PlayerData();
    if (save.GetGold() < fryingLevelCost) {
        return;
    }
    save.MinusGold(fryingLevelCost);
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    save.chickenMakeLevel = save.chickenMakeLevel + 1;
    EffectSoundManager::PlayEndOfMonth();
    SaveManager::SaveData();
    UpdateStatus();
}

}  // namespace fry
