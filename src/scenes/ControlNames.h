#pragma once

#include <span>
#include <string_view>

namespace fry {

// Every name that the layouts and scenes declare for their elements (FRYSHOP_ELEMENT_IDS),
// for what names elements from outside the code: input scripts and the page's look-ups are
// checked against it before they run, so a name that no layout has fails at once.
class ControlNames {
  public:
    // One declaring list: its owner (the layout's class and the list's type) and its names.
    struct List {
        const char* owner;
        std::span<const char* const> names;
    };

    static std::span<const List> Lists();
    // Whether a layout declares `name`; an element of a numbered group (a card, a table's
    // row: "BuffButton2") is declared by its group's name with the number at its end; the
    // button of a language in the content by that language (SettingPopupLayout::ButtonName).
    static bool Declared(std::string_view name);
};

}  // namespace fry
