/*
 * Builds at compile time a table of the names of each listed element type and answers from it
 * whether a name exists. A question goes first to the table as it stands, then to the language
 * buttons, which come from the content and so are worked out at each call, and last to the table
 * again without the number at the name's end. The table holds no copies: each list is a view of
 * the names array inside its layout's class.
 */
#include "scenes/ControlNames.h"

#include <algorithm>
#include <array>

#include "engine/LanguageInfo.h"
#include "engine/Localization.h"

#include "scenes/BuildingPopupLayout.h"
#include "scenes/ChefPopupLayout.h"
#include "scenes/ChickenBuyPopupLayout.h"
#include "scenes/CloudSaveRow.h"
#include "scenes/ContainerPopupLayout.h"
#include "scenes/MainScene.h"
#include "scenes/ManagementPopupLayout.h"
#include "scenes/MessagePopupLayout.h"
#include "scenes/NamePopupLayout.h"
#include "scenes/NewGameRow.h"
#include "scenes/PanelKit.h"
#include "scenes/QuestPopupLayout.h"
#include "scenes/ReceiptPopupLayout.h"
#include "scenes/RecipePresentationLayout.h"
#include "scenes/SaveFileRow.h"
#include "scenes/SettingPopupLayout.h"
#include "scenes/ShopPopupLayout.h"
#include "scenes/TitleScene.h"
#include "scenes/TopBar.h"
#include "scenes/TutorialPopupLayout.h"
#include "scenes/VibrationRow.h"

namespace fry {
namespace {

constexpr ControlNames::List ListOf(const char* owner, std::span<const char* const> names) {
    return {owner, names};
}
// The text of the argument becomes the owner, so the class must be written out. Type{} is a
// throwaway value: its type alone picks the right NamesOf, a friend that is found only through its
// argument.
#define FRYSHOP_LIST(Type) ListOf(#Type, NamesOf(Type{}))

// A new element type needs a row here, or Declared does not find its names.
constexpr auto kLists = std::to_array<ControlNames::List>({
    FRYSHOP_LIST(TitleScene::Element),
    FRYSHOP_LIST(MainScene::Element),
    FRYSHOP_LIST(TopBar::Element),
    FRYSHOP_LIST(PanelKit::Part),
    FRYSHOP_LIST(ContainerPopupLayout::Element),
    FRYSHOP_LIST(ManagementPopupLayout::Tabs),
    FRYSHOP_LIST(ManagementPopupLayout::Research),
    FRYSHOP_LIST(ManagementPopupLayout::Employees),
    FRYSHOP_LIST(ManagementPopupLayout::SalaryRow),
    FRYSHOP_LIST(ManagementPopupLayout::Training),
    FRYSHOP_LIST(ManagementPopupLayout::Finance),
    FRYSHOP_LIST(ShopPopupLayout::Tabs),
    FRYSHOP_LIST(ShopPopupLayout::Buff),
    FRYSHOP_LIST(ShopPopupLayout::Exchange),
    FRYSHOP_LIST(ShopPopupLayout::Marketing),
    FRYSHOP_LIST(ShopPopupLayout::BuffHint),
    FRYSHOP_LIST(ShopPopupLayout::ExchangeHint),
    FRYSHOP_LIST(ShopPopupLayout::MarketingHint),
    FRYSHOP_LIST(ChefPopupLayout::Chef),
    FRYSHOP_LIST(ChefPopupLayout::EffectRow),
    FRYSHOP_LIST(ChefPopupLayout::Step),
    FRYSHOP_LIST(BuildingPopupLayout::Building),
    FRYSHOP_LIST(BuildingPopupLayout::EffectRow),
    FRYSHOP_LIST(BuildingPopupLayout::Upgrade),
    FRYSHOP_LIST(RecipePresentationLayout::Element),
    FRYSHOP_LIST(QuestPopupLayout::Element),
    FRYSHOP_LIST(ReceiptPopupLayout::Element),
    FRYSHOP_LIST(SettingPopupLayout::Music),
    FRYSHOP_LIST(SettingPopupLayout::Effects),
    FRYSHOP_LIST(SettingPopupLayout::Language),
    FRYSHOP_LIST(SettingPopupLayout::LanguageButton),
    FRYSHOP_LIST(CloudSaveRow::Element),
    FRYSHOP_LIST(NewGameRow::Element),
    FRYSHOP_LIST(SaveFileRow::Element),
    FRYSHOP_LIST(VibrationRow::Element),
    FRYSHOP_LIST(NamePopupLayout::Element),
    FRYSHOP_LIST(MessagePopupLayout::Message),
    FRYSHOP_LIST(MessagePopupLayout::OneWay),
    FRYSHOP_LIST(MessagePopupLayout::TwoWay),
    FRYSHOP_LIST(ChickenBuyPopupLayout::Element),
    FRYSHOP_LIST(TutorialPopupLayout::Element),
    FRYSHOP_LIST(TutorialPopupLayout::Heading),
});

bool Listed(std::string_view name) {
    return std::any_of(kLists.begin(), kLists.end(), [name](const ControlNames::List& list) {
        // The string_view on one side makes this compare characters, not the pointers in the list.
        return std::find(list.names.begin(), list.names.end(), name) != list.names.end();
    });
}

}  // namespace

std::span<const ControlNames::List> ControlNames::Lists() {
    // The table lasts as long as the program, so the returned span may be kept.
    return kLists;
}

bool ControlNames::Declared(std::string_view name) {
    if (Listed(name)) {
        return true;
    }
    // The buttons of the languages in the content, those a translator added too.
    for (const LanguageInfo& language : Localization::Described()) {
        // A pseudo language gives no name here; such a name can still pass by the number rule
        // below.
        if (!language.pseudo && name == SettingPopupLayout::ButtonName(language)) {
            return true;
        }
    }
    // For "BuffButton2" the last character that is no digit is at 9, so the first 10 characters,
    // "BuffButton", are looked up. All the digits at the end go at once, and their value plays no
    // part. A name without a number stops here, having failed the whole match above; an empty one
    // or one of digits alone gives npos.
    const std::size_t end = name.find_last_not_of("0123456789");
    return end != std::string_view::npos && end + 1 < name.size() && Listed(name.substr(0, end + 1));
}

}  // namespace fry
