/*
 * Shows the recipe research and the player's frying level, and buys the next step of either.
 * UpdateStatus is the full refresh: it calls CalcPrice for the research price, then fills in the
 * recipe, the frying figures and the button pictures from the save and the rules' verdicts. Both
 * purchases apply their command first and stop on a refusal; otherwise they save and refresh, and
 * research also starts the full-screen presentation.
 */
#include "management/ResearchTabScript.h"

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
#include "rules/FryingLevelCommand.h"
#include "rules/ResearchCommand.h"
#include "state/BalanceTables.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordSlots.h"
#include "state/SaveManager.h"
#include "ui/RewardEffects.h"

namespace fry {
namespace {

void ShowPicture(Button* button, const Sprite& sprite) {
    if (button != nullptr && button->targetGraphic != nullptr) {
        button->targetGraphic->sprite = sprite;
    }
}

}  // namespace

// Pads to two digits: 7 becomes "07", while 12 and 123 stay as they are.
std::string ResearchTabScript::RecipeNumberText(std::int32_t level) {
    std::string digits = std::to_string(level);
    if (digits.size() < 2) {
        digits.insert(0, "0");
    }
    return Localization::Localized("recipeNumber", {{"number", digits}});
}

void ResearchTabScript::CalcPrice() {
    const MainSave& save = SaveManager::PlayerData();
    const Verdict research = ResearchCommand().Check(save, BalanceTables::Current());
    // Reaching the last recipe is told apart from other refusals, which still carry a price worth
    // showing. At the top the price field keeps its former value, so the reason must be checked
    // before using it.
    if (research.reason != Refusal::AtTheTop) {
        price = research.cost;
        ShowPicture(researchButton, research.allowed() ? researchEnable : researchDisable);
    } else {
        PanelText::Show(levelUpCost, Localization::Translate("levelMax"));
        ShowPicture(researchButton, researchDisable);
    }
}

void ResearchTabScript::UpdateStatus() {
    // Must come before the price label is written further down, which reads the price field set
    // here.
    CalcPrice();
    MainSave& save = SaveManager::PlayerData();
    RecordSlots::SetQuestProgress(save, QuestIndexEnum::PlayerLevel, save.chickenMakeLevel);
    RecordSlots::SetQuestProgress(save, QuestIndexEnum::ResearchLevel, save.chickenLevel);

    const std::int32_t level = save.chickenLevel;
    // The plain number, without the padding of RecipeNumberText, is the suffix of the translation
    // keys and the picture path: recipe 7 uses "chickenName7", "chickenInfo7" and "Chickens/7".
    const std::string number = std::to_string(level);
    PanelText::Show(chickenLevel, RecipeNumberText(level));
    PanelText::Show(nowName, Localization::Translate("chickenName" + number));
    const BalanceTables& tables = BalanceTables::Current();
    PanelText::Show(nowPrice,
                    ToStringWithUnit::GetValueWithUnit(ResearchCommand::RecipePrice(level, tables)));
    if (nowResearchImage != nullptr) {
        nowResearchImage->sprite = Resources::LoadSprite("Chickens/" + number);
    }
    PanelText::Show(nowInform, Localization::Translate("chickenInfo" + number));

    const std::int32_t makeLevel = save.chickenMakeLevel;
    const Verdict frying = FryingLevelCommand().Check(save, tables);
    fryingLevelCost = frying.cost;
    PanelText::Show(fryingLevelCostText, ToStringWithUnit::GetValueWithUnit(fryingLevelCost));
    if (fryingLevelText != nullptr) {
        if (auto* params = fryingLevelText->GetComponent<LocalizationParams>()) {
            // The label counts from one above the stored level, while the two figures below use
            // the stored level and its successor. A stored 4 gives the parameter "5" and the
            // figures 4 and 5. Widening to 64 bits keeps the addition from overflowing.
            params->SetParameterValue("level", std::to_string(static_cast<std::int64_t>(makeLevel) + 1));
        }
    }
    PanelText::Show(fryingDurationText, ToStringWithUnit::GetValueForIndicator(makeLevel));
    PanelText::Show(nextLevelFryingDurationText,
                    ToStringWithUnit::GetValueForIndicator(static_cast<double>(makeLevel) + 1.0));

    const Verdict research = ResearchCommand().Check(save, tables);
    // The same test as in CalcPrice, so the label ends up with the price or the "levelMax" text
    // whichever of the two wrote it last.
    PanelText::Show(levelUpCost, research.reason != Refusal::AtTheTop
                                     ? ToStringWithUnit::GetValueWithUnit(price)
                                     : Localization::Translate("levelMax"));
    ShowPicture(researchButton, research.allowed() ? researchEnable : researchDisable);
    ShowPicture(makingLevelButton, frying.allowed() ? upgradeEnable : upgradeDisable);
}

void ResearchTabScript::BuyChickenLevelUp() {
    MainSave& save = SaveManager::PlayerData();
    if (!ResearchCommand().Apply(save, BalanceTables::Current()).allowed()) {
        return;
    }
    RewardEffects::Paid(RewardEffects::Figure::Gold);

    // Read after Apply has raised the level, so the name, description and picture belong to the
    // recipe just gained and not to the one before it.
    const std::string number = std::to_string(save.chickenLevel.Get());
    const std::string name = Localization::Translate("chickenName" + number);
    const std::string info = Localization::Translate("chickenInfo" + number);
    const Sprite picture = Resources::LoadSprite("Chickens/" + number);
    // The presentation is optional: without an instance the purchase is still saved and shown in
    // the tab.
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
    // A refusal leaves before the effects, the sound and the save, so pressing a button with the
    // disabled picture does nothing visible.
    if (!FryingLevelCommand().Apply(save, BalanceTables::Current()).allowed()) {
        return;
    }
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    EffectSoundManager::PlayEndOfMonth();
    SaveManager::SaveData();
    UpdateStatus();
}

}  // namespace fry
