#pragma once

#include <iterator>

#include "engine/InputEvent.h"

namespace fry {

// The keys the page passes on to the game, numbered from 1 in this order: each with the
// page's name of it (the key of its KeyboardEvent) and the game's key. The page's script has
// the numbers from this list: cmake/FryPageKeys.cmake writes page-keys.js from it when the
// page is built, so the page and the game cannot part.
#define FRYSHOP_PAGE_KEYS(X)                      \
    X(Escape, "Escape", KeyCode::Escape)          \
    X(Backspace, "Backspace", KeyCode::Backspace) \
    X(Return, "Enter", KeyCode::Return)           \
    X(Delete, "Delete", KeyCode::Delete)          \
    X(Left, "ArrowLeft", KeyCode::Left)           \
    X(Right, "ArrowRight", KeyCode::Right)        \
    X(Home, "Home", KeyCode::Home)                \
    X(End, "End", KeyCode::End)                   \
    X(Shift, "Shift", KeyCode::Shift)             \
    X(Tab, "Tab", KeyCode::Tab)

// The game's key of a number the page sent; KeyCode::None for a number of no key.
struct PageKey {
    static constexpr KeyCode kKeys[] = {
#define FRYSHOP_PAGE_KEY_CODE(name, pageName, key) key,
        FRYSHOP_PAGE_KEYS(FRYSHOP_PAGE_KEY_CODE)
#undef FRYSHOP_PAGE_KEY_CODE
    };

    static constexpr KeyCode Of(int number) {
        return number >= 1 && number <= static_cast<int>(std::size(kKeys)) ? kKeys[number - 1]
                                                                           : KeyCode::None;
    }
};

}  // namespace fry
