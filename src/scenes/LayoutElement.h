#pragma once

#include "engine/TextAnchor.h"
#include "engine/Vec2.h"
#include "scenes/SceneKit.h"

namespace fry {

// One row of a layout's element table: what the element is, its object's name, where it sits
// (reference pixels from the parent's centre, y upward), its size, its picture, its term and
// its font size and anchor. A layout lists its elements in drawing order (a later row draws
// above an earlier one) and wires them to its components apart from the table.
struct LayoutElement {
    enum class Kind {
        Picture,     // an image of `picture`
        Label,       // a text fixed to `term` as it stands (numbers and names set by code)
        Term,        // the translation of `term`
        Button,      // a button of `picture`, labelled with the translation of `term` if any
        Slider,      // a slider from 0 to 1
        InputField,  // a one-line text field showing the translation of `term` while empty
    };

    Kind kind;
    const char* name;
    Vec2 position;
    Vec2 size;
    const char* picture = "";
    const char* term = "";
    int fontSize = SceneKit::kDefaultFontSize;
    TextAnchor anchor = TextAnchor::MiddleCenter;
};

}  // namespace fry
