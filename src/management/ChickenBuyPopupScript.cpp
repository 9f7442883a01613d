#include "management/ChickenBuyPopupScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/EffectSoundManager.h"
#include "core/NumberText.h"
#include "core/ToStringWithUnit.h"
#include "engine/InputField.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "rules/RawChickenCommand.h"
#include "state/BalanceTables.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/RewardEffects.h"

namespace fry {

namespace {
// Whether a valid decimal text that a double cannot hold is beyond 1 (rather than a
// fraction too small to hold): its order of magnitude from the digits and the exponent.
bool IsBeyondOne(std::string_view t) {
    std::size_t i = (!t.empty() && t.front() == '-') ? 1 : 0;
    const auto digit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    bool seen = false;
    long long wholeDigits = 0;
    long long leadingZeros = 0;
    for (; digit(i); ++i) {
        if (seen || t[i] != '0') {
            seen = true;
            ++wholeDigits;
        }
    }
    if (i < t.size() && t[i] == '.') {
        for (++i; digit(i); ++i) {
            if (!seen) {
                if (t[i] == '0') {
                    ++leadingZeros;
                } else {
                    seen = true;
                }
            }
        }
    }
    if (!seen) {
        return false;
    }
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            negative = t[i] == '-';
            ++i;
        }
        for (; digit(i); ++i) {
            exponent = std::min(exponent * 10 + (t[i] - '0'), 1000000000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    const long long magnitude = (wholeDigits > 0 ? wholeDigits - 1 : -(leadingZeros + 1)) + exponent;
    return magnitude > 0;
}
}  // namespace

double ChickenBuyPopupScript::ParseCount(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return 0.0;
    }
    double value = 0.0;
    const auto [end, ec] = NumberText::FromChars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) {
        return 0.0;
    }
    if (ec == std::errc::result_out_of_range) {
        if (!IsBeyondOne(text)) {
            return 0.0;
        }
        const bool negative = text.front() == '-';
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (ec != std::errc() || std::isnan(value)) {
        return 0.0;
    }
    return value;
}

std::string ChickenBuyPopupScript::DecimalText(double value) {
    return NumberText::General(value, 15);
}

double ChickenBuyPopupScript::WholeLimit() const {
    return std::floor(canBuyChicken);
}

void ChickenBuyPopupScript::ShowCost() {
    if (cost != nullptr) {
        const double price = SaveManager::PlayerData().rawChickenPrice;
        cost->text = ToStringWithUnit::GetValueWithUnit(rawChickenCount * price);
    }
}

void ChickenBuyPopupScript::PopupStart() {
    const MainSave& record = SaveManager::PlayerData();
    const double price = record.rawChickenPrice;
    canBuyChicken = RawChickenCommand::Limit(record);
    // Below one chicken nothing can be bought: the slider stays pinned at its end.
    if (targetSlider != nullptr) {
        targetSlider->interactable = canBuyChicken >= 1.0;
        targetSlider->SetMinValue(canBuyChicken >= 1.0 ? static_cast<float>(1.0 / canBuyChicken) : 1.0f);
    }
    if (rawChickenInput != nullptr) {
        rawChickenInput->SetText("1");
    }
    rawChickenCount = 1.0;
    if (rawChicken != nullptr) {
        rawChicken->text = "1";
    }
    // The most the purchase takes: the whole limit, not the limit with its fraction rounded
    // up (142.86 affordable chickens buy 142, and so the popup says).
    if (maxRawChicken != nullptr) {
        maxRawChicken->text = ToStringWithUnit::GetValueWithUnit(WholeLimit());
    }
    if (cost != nullptr) {
        cost->text = ToStringWithUnit::GetValueWithUnit(price);
    }
    if (targetSlider != nullptr) {
        targetSlider->SetNormalizedValue(0.0f);
    }
    PopupObjectParent::PopupStart();
}

void ChickenBuyPopupScript::OnInputFieldChanged() {
    if (rawChickenInput == nullptr) {
        return;
    }
    rawChickenCount = std::floor(ParseCount(rawChickenInput->text()));
    const double whole = WholeLimit();
    // Below a limit of 1 nothing can be bought: the number stays at 1, which the purchase
    // refuses. A field the player has emptied stays empty and stands for 1, so that what
    // they type next is the whole number.
    if (!(rawChickenCount >= 1.0) || whole < 1.0) {
        rawChickenCount = 1.0;
        if (!rawChickenInput->text().empty()) {
            rawChickenInput->SetText("1");
        }
    }
    // Clamped straight to the whole limit, the number the fraction-dropping nested run
    // would reach anyway.
    if (rawChickenCount > whole && whole >= 1.0) {
        rawChickenCount = whole;
        rawChickenInput->SetText(DecimalText(whole));
    }
    if (rawChicken != nullptr) {
        rawChicken->text = DecimalText(rawChickenCount);
    }
    if (targetSlider != nullptr && canBuyChicken >= 1.0) {
        targetSlider->SetValue(static_cast<float>(rawChickenCount / canBuyChicken));
    }
    ShowCost();
}

void ChickenBuyPopupScript::OnSliderChanged() {
    if (targetSlider == nullptr || canBuyChicken < 1.0) {
        return;
    }
    // Ties go to the even neighbour (12.5 -> 12, 13.5 -> 14).
    rawChickenCount = std::nearbyint(canBuyChicken * static_cast<double>(targetSlider->value()));
    // An emptied field already stands for the 1 it would be given.
    const bool emptiedForOne =
        rawChickenInput != nullptr && rawChickenInput->text().empty() && rawChickenCount == 1.0;
    if (rawChickenInput != nullptr && !emptiedForOne) {
        rawChickenInput->SetText(DecimalText(rawChickenCount));
    }
    // The nested run may have moved the number on.
    if (rawChicken != nullptr) {
        rawChicken->text = DecimalText(rawChickenCount);
    }
    ShowCost();
}

void ChickenBuyPopupScript::OnConfirmButtonClicked() {
    MainSave& record = SaveManager::PlayerData();
    const BalanceTables& tables = BalanceTables::Current();
    const RawChickenCommand purchase(rawChickenCount);
    const Verdict verdict = purchase.Check(record, tables);
    if (!verdict.allowed()) {
        if (PopupManager* popups = PopupManager::instance) {
            const char* message = verdict.reason == Refusal::TooFew ? "you cannot buy minus chicken!"
                                                                    : "you dont have enough money!";
            popups->Popup(objectIndex::alertPopup, {"alert", message}, true, Action(), Action());
        }
        return;
    }
    // The coins leave before the chickens arrive, as the purchase pays before it stocks.
    RewardEffects::Paid(RewardEffects::Figure::Gold);
    purchase.Apply(record, tables);
    EffectSoundManager::PlayEndOfMonth();
    SaveManager::SaveData();
    HidePopup();
}

void ChickenBuyPopupScript::OnCloseButtonClicked() {
    const MainSave& record = SaveManager::PlayerData();
    PopupManager* popups = PopupManager::instance;
    if (record.rawChicken > 0.0 || record.friedChicken > 0.0 || popups == nullptr) {
        HidePopup();
        return;
    }
    popups->Popup(objectIndex::selectAlertPopup, {"openWithoutChickenTitle", "openWithoutChickenContent"},
                  true, Action::Method(this, &ChickenBuyPopupScript::HidePopup), Action());
}

void ChickenBuyPopupScript::HidePopup() {
    if (PopupManager* popups = PopupManager::instance) {
        popups->HidePopup(objectIndex::newChickenPopup, true);
    }
}

void ChickenBuyPopupScript::PopupDestoryed() {
    PopupObjectParent::PopupDestoryed();
}

}  // namespace fry
