#pragma once

namespace fry {

class GameObject;
class Runtime;
class SettingPopupScript;

// One row of the settings list (the table kRows in SettingPopupLayout.cpp): its object's name
// and what builds it. The builder puts the row's controls in `row`, placed from the row's top
// centre downward (a control's y is negative, in reference pixels; the row is kWidth wide),
// wires them to their component, and returns the row's height. The rows stack from the top of
// the list in the table's order; the list scrolls once they are taller than its window.
struct SettingRow {
    static constexpr float kWidth = 840.0f;
    using Builder = float (*)(Runtime& rt, GameObject* row, SettingPopupScript& popup);

    const char* name;
    Builder build;
};

}  // namespace fry
