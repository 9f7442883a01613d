#pragma once

#include <optional>

#include "engine/Color.h"
#include "engine/TextAnchor.h"
#include "engine/Vec2.h"
#include "scenes/ElementName.h"
#include "scenes/SceneKit.h"

namespace fry {

// One row of a layout's element table: what the element is, its name (its element id), where
// it sits (reference pixels from its parent's centre, y upward), its size, its picture, its
// term, its font size and anchor, and how it looks beyond that. A layout lists its elements in
// building order (a later row draws above an earlier one under the same parent) and wires
// them to its components apart from the table.
struct LayoutElement {
    enum class Kind {
        Picture,     // an image of `picture` (a plain box in the colour without one)
        Label,       // a text fixed to `term` as it stands (numbers and names set by code)
        Term,        // the translation of `term`
        Button,      // a button of `picture`, labelled with the translation of `term` if any
        Slider,      // a slider from 0 to 1
        InputField,  // a one-line text field showing the translation of `term` while empty
        Node,        // an empty rectangle that holds other rows
        IconAmount,  // the icon `picture` with an amount to its right, `size.x` wide in all
        Row,         // the label `term` on the left and an amount on the right, `size.x` wide
        Rule,        // a thin line across, `size.x` wide, at `position.y`
    };
    // How a text set by code meets its box.
    enum class Fit {
        AsItIs,
        Shrink,         // gets smaller to fit, wrapping
        ShrinkOneLine,  // gets smaller to fit on one line
    };

    Kind kind;
    ElementName name;
    Vec2 position;
    Vec2 size;
    const char* picture = "";
    const char* term = "";
    int fontSize = SceneKit::kDefaultFontSize;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    // Pictures are white (their own colours) and texts ink unless a colour is given; an
    // amount's colour is its figure's.
    std::optional<Color> color = std::nullopt;
    // The earlier row it is built under; none: the table's parent.
    ElementName parent = nullptr;
    Fit fit = Fit::AsItIs;
    // A picture that catches touches, so that none reach what lies under it.
    bool catchesTouches = false;
    // Built hidden, for the wiring to show when it is wanted.
    bool hidden = false;
    // In a table built once per number (LayoutElements::BuildNumbered): the name, the term
    // take the number at their end.
    bool numbered = false;
    bool numberedTerm = false;
};

}  // namespace fry
