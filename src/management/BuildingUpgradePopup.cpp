/*
 * Fills the building popup from the save and carries out the upgrade to the next level.
 * BuildingCommand decides whether there is a next level, whether it can be bought and what it
 * costs; the code here only shows the answers. Init redraws everything from the current level, so
 * it runs when the popup starts and again after an upgrade. The upgrade itself checks, applies,
 * saves and then redraws, in that order.
 */
#include "management/BuildingUpgradePopup.h"

#include <cmath>
#include <string>

#include "audio/EffectSoundManager.h"
#include "core/ToStringWithUnit.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "management/PercentText.h"
#include "rules/BuildingCommand.h"
#include "sim/BuildingManager.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/RewardEffects.h"

namespace fry {
namespace {
void SetButton(Button* button, bool usable, const Sprite& picture) {
    if (button == nullptr) {
        return;
    }
    button->interactable = usable;
    if (button->targetGraphic != nullptr) {
        button->targetGraphic->sprite = picture;
    }
}
}  // namespace

std::string BuildingUpgradePopup::ChangeText(float current, float next) {
    // A negative number brings its own minus sign, so the plus is added only from zero up: 20 to
    // 10 gives a change of -10 and no plus, 10 to 10 gives 0 with one.
    const float change = next - current;
    return "(" + std::string(change < 0.0f ? "" : "+") + PercentText::Of(change) + ")";
}

std::vector<double> BuildingUpgradePopup::UpgradePrices() {
    std::vector<double> prices;
    const auto& levels = BalanceTables::Current().buildingLevels;
    // The top level has no upgrade, so five levels give four prices. Writing b + 1 on the left
    // keeps an empty table harmless, where size() - 1 would wrap around.
    for (std::size_t b = 0; b + 1 < levels.size(); ++b) {
        prices.push_back(levels[b].upgradePrice);
    }
    return prices;
}

void BuildingUpgradePopup::ShowPopup() {
    if (PopupManager* popups = PopupManager::instance) {
        popups->PopupWithPause(objectIndex::buildingPopup, {}, true, Action(), Action());
    }
}

void BuildingUpgradePopup::HidePopup() {
    if (PopupManager* popups = PopupManager::instance) {
        popups->HidePopup(objectIndex::buildingPopup, true);
    }
}

void BuildingUpgradePopup::PopupStart() {
    PopupObjectParent::PopupStart();
    Init();
}

void BuildingUpgradePopup::Init() {
    const MainSave& save = SaveManager::PlayerData();
    const std::int32_t b = save.building;
    // Kept apart from the verdict: when a next level exists but can't be bought now, its name,
    // picture and price are still shown, with the button disabled.
    const bool canGoUp = BuildingCommand::CanGoUp(save, BalanceTables::Current());
    const Verdict upgrade = BuildingCommand().Check(save, BalanceTables::Current());
    const bool usable = upgrade.allowed();
    SetButton(upgradeButton, usable, usable ? buttonEnabledImage : buttonDisabledImage);

    for (int i = 0; i < kRowCount; ++i) {
        Text* text = effectText[static_cast<std::size_t>(i)];
        if (text == nullptr) {
            continue;
        }
        const float cur = BuildingEffect(i, b);
        const float next = BuildingEffect(i, b + 1);
        if (auto* params = text->GetComponent<LocalizationParams>()) {
            params->SetParameterValue("value", PercentText::Of(cur), false);
            params->SetParameterValue("addValue", ChangeText(cur, next));
        }
        // Hides a row only when the effect is zero now and stays zero: 0 to 5 and 5 to 5 are
        // shown, 0 to 0 is not.
        text->gameObject()->SetActive(std::fabs(cur) < std::fabs(next) || cur != 0.0f);
    }

    Localize* name = nextBuildingText != nullptr ? nextBuildingText->GetComponent<Localize>() : nullptr;
    if (nextBuildingLabel != nullptr) {
        nextBuildingLabel->SetActive(canGoUp);
    }
    if (topBuildingImage != nullptr) {
        // Entry b - 1 shows building b.
        const bool top = !canGoUp && b >= 1 && static_cast<std::size_t>(b - 1) < buildingImages.size();
        if (top) {
            topBuildingImage->sprite = buildingImages[static_cast<std::size_t>(b - 1)];
        }
        topBuildingImage->gameObject()->SetActive(top);
    }
    if (canGoUp) {
        if (name != nullptr) {
            name->SetTerm("BuildingName" + std::to_string(b + 1));
        }
        if (nextBuildingImage != nullptr) {
            // Entry b is the building after the current one: at building 2 the next is entry 2,
            // while the shop's own is entry 1.
            const auto entry = static_cast<std::size_t>(b);
            if (entry < buildingImages.size()) {
                nextBuildingImage->sprite = buildingImages[entry];
            }
            nextBuildingImage->gameObject()->SetActive(true);
        }
        if (costText != nullptr) {
            costText->text = ToStringWithUnit::GetValueForIndicator(upgrade.cost);
        }
    } else {
        if (name != nullptr) {
            name->SetTerm("BuildingNameMax");
        }
        if (nextBuildingImage != nullptr) {
            nextBuildingImage->gameObject()->SetActive(false);
        }
        if (costText != nullptr) {
            costText->text = Localization::Translate("levelMax");
        }
    }
}

void BuildingUpgradePopup::UpgradeBuilding() {
    MainSave& save = SaveManager::PlayerData();
    const BalanceTables& tables = BalanceTables::Current();
    const BuildingCommand upgrade;
    if (!upgrade.Check(save, tables).allowed()) {
        return;
    }
    // The level must be read before Apply raises it, since only the step up from 0 changes the
    // customers' size. The scale is set outright, not multiplied, so a figure can't shrink twice.
    if (save.building == 0) {
        // The figures already on the street shrink at once; new ones are scaled when they come.
        for (GameObject* figure : gameObject()->runtime().FindGameObjectsWithTag("customer")) {
            figure->localScale = Vec3(kCustomerScale, kCustomerScale, 1.0f);
        }
    }
    upgrade.Apply(save, tables);
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    EffectSoundManager::PlayEndOfMonth();
    // Comes after Apply, so that the shop's picture is drawn from the new level.
    if (BuildingManager* buildings = BuildingManager::instance) {
        buildings->UpdateBuildingImage();
    }
    SaveManager::SaveData();
    // Init alone redraws the popup, without running the base class's start again.
    Init();
}

}  // namespace fry
