/*
 * Turns a table's rows into objects in one pass, keeping names and objects in step by row, so that
 * an id's value is the index of its object. Rows find their parents among those already built,
 * which is why the table's order matters.
 */
#include "scenes/LayoutElements.h"

#include <cstring>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "scenes/PanelKit.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;

// Hands the same text back so that the calls below can chain on to its object.
Text* Fitted(Text* text, LayoutElement::Fit fit) {
    if (fit != LayoutElement::Fit::AsItIs) {
        SceneKit::ShrinkToFit(text, fit == LayoutElement::Fit::ShrinkOneLine);
    }
    return text;
}

// The name and term come with their number already added; the rest is read from the row. Not every
// kind reads every field: the fit counts for labels and terms, catching touches for pictures, and
// a rule takes only its height and width.
GameObject* BuildElement(Runtime& rt, GameObject* parent, const LayoutElement& e, const std::string& name,
                         const std::string& term, Vec2 offset) {
    const Vec3 at(e.position.x + offset.x, e.position.y + offset.y, 0.0f);
    switch (e.kind) {
        case Kind::Picture:
            return SceneKit::Picture(rt, parent, name, at, e.size, e.picture,
                                     e.color.value_or(Color::White()), e.catchesTouches)
                ->gameObject();
        case Kind::Label:
            return Fitted(SceneKit::Label(rt, parent, name, at, e.size, term, e.fontSize, e.anchor,
                                          e.color.value_or(SceneKit::kTextColor)),
                          e.fit)
                ->gameObject();
        case Kind::Term:
            return Fitted(SceneKit::Term(rt, parent, name, at, e.size, term, e.fontSize, e.anchor,
                                         e.color.value_or(SceneKit::kTextColor)),
                          e.fit)
                ->gameObject();
        case Kind::Button:
            return SceneKit::MakeButton(rt, parent, name, at, e.size, e.picture, term, e.fontSize)
                ->gameObject();
        case Kind::Slider:
            return SceneKit::MakeSlider(rt, parent, name, at, e.size)->gameObject();
        case Kind::InputField:
            return SceneKit::MakeInputField(rt, parent, name, at, e.size, term, e.fontSize)->gameObject();
        case Kind::Node:
            return SceneKit::Node(rt, parent, name, at, e.size);
        case Kind::IconAmount: {
            Text* amount =
                PanelKit::IconAmount(rt, parent, name, e.picture, at, e.size.x, e.fontSize, e.anchor);
            // Without a colour in the row the amount keeps the one PanelKit gave it.
            amount->color = e.color.value_or(amount->color);
            return amount->gameObject();
        }
        case Kind::Row:
            return PanelKit::Row(rt, parent, name, term, at, e.size.x, e.fontSize,
                                 e.color.value_or(SceneKit::kTextColor))
                ->gameObject();
        case Kind::Rule:
            return PanelKit::Rule(rt, parent, name, at.y, e.size.x);
    }
    // Every kind returns above, so only a value outside the enumeration gets here.
    throw std::logic_error("layout element " + name + " has no kind");
}

}  // namespace

LayoutElements LayoutElements::Build(Runtime& rt, GameObject* parent, std::span<const LayoutElement> table) {
    // A negative number means no suffix, so rows marked as numbered keep their plain names.
    return BuildNumbered(rt, parent, table, -1, Vec2());
}

LayoutElements LayoutElements::BuildNumbered(Runtime& rt, GameObject* parent,
                                             std::span<const LayoutElement> table, int number, Vec2 offset) {
    const std::string suffix = number >= 0 ? std::to_string(number) : std::string();
    LayoutElements built;
    built.names_.reserve(table.size());
    built.objects_.reserve(table.size());
    for (const LayoutElement& e : table) {
        GameObject* under = parent;
        Vec2 moved = offset;
        if (e.parent.text != nullptr) {
            // Compares the plain names, so a numbered row finds its parent within its own group.
            // If no name matched, the row would land under the table's parent without the offset;
            // RowsFollowIds rules that out for the tables it checks.
            for (std::size_t i = 0; i < built.names_.size(); ++i) {
                if (std::strcmp(built.names_[i], e.parent.text) == 0) {
                    under = built.objects_[i];
                }
            }
            // The parent row has already moved, and its children move with it. With an offset of
            // -100, a parent at 50 goes to -50 and its child at 10 stays at 10; adding the offset
            // again would shift the child twice.
            moved = Vec2();
        }
        // The row must have a name, as a string cannot be made from a null pointer.
        const std::string name = std::string(e.name.text) + (e.numbered ? suffix : std::string());
        const std::string term = std::string(e.term) + (e.numberedTerm ? suffix : std::string());
        GameObject* o = BuildElement(rt, under, e, name, term, moved);
        if (e.hidden) {
            o->SetActive(false);
        }
        // Stored without the number, since At compares it with the id's plain name. Only the
        // pointer is kept, so the text must outlive this object, as the static names of ids do.
        built.names_.push_back(e.name.text);
        built.objects_.push_back(o);
    }
    return built;
}

GameObject* LayoutElements::At(std::size_t row, std::string_view name) const {
    // The bounds test must come first, as it guards the index. The name test then catches an id of
    // another type whose value happens to fit this table.
    if (row >= objects_.size() || names_[row] != name) {
        throw std::logic_error("the layout has no element " + std::string(name) + " in this table");
    }
    return objects_[row];
}

}  // namespace fry
