/*
 * Turns a layout's table of rows into game objects and remembers them by name. Build makes the
 * objects in table order through SceneKit, and Object looks them up afterwards for the wiring.
 */
#include "scenes/LayoutElements.h"

#include <stdexcept>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace fry {
namespace {

// Passes on only the fields that the kind uses: a slider row's picture, term and font size are
// ignored, for example. A new kind needs its own case here.
GameObject* BuildElement(Runtime& rt, GameObject* parent, const LayoutElement& e) {
    const Vec3 at(e.position.x, e.position.y, 0.0f);
    switch (e.kind) {
        case LayoutElement::Kind::Picture:
            return SceneKit::Picture(rt, parent, e.name, at, e.size, e.picture)->gameObject();
        case LayoutElement::Kind::Label:
            return SceneKit::Label(rt, parent, e.name, at, e.size, e.term, e.fontSize, e.anchor)
                ->gameObject();
        case LayoutElement::Kind::Term:
            return SceneKit::Term(rt, parent, e.name, at, e.size, e.term, e.fontSize, e.anchor)->gameObject();
        case LayoutElement::Kind::Button:
            return SceneKit::MakeButton(rt, parent, e.name, at, e.size, e.picture, e.term, e.fontSize)
                ->gameObject();
        case LayoutElement::Kind::Slider:
            return SceneKit::MakeSlider(rt, parent, e.name, at, e.size)->gameObject();
        case LayoutElement::Kind::InputField:
            return SceneKit::MakeInputField(rt, parent, e.name, at, e.size, e.term, e.fontSize)->gameObject();
    }
    // Reached only when the kind matches no case above.
    throw std::logic_error(std::string("layout element ") + e.name + " has no kind");
}

}  // namespace

LayoutElements LayoutElements::Build(Runtime& rt, GameObject* parent, std::span<const LayoutElement> table) {
    LayoutElements built;
    built.objects_.reserve(table.size());
    for (const LayoutElement& e : table) {
        // The name is kept as a view of the row's text, not a copy, so that text must outlive the
        // result. String literals do.
        built.objects_.emplace_back(e.name, BuildElement(rt, parent, e));
    }
    return built;
}

// Searches from the front, so if two rows share a name the first is returned and the second cannot
// be reached.
GameObject* LayoutElements::Object(std::string_view name) const {
    for (const auto& [n, o] : objects_) {
        if (n == name) {
            return o;
        }
    }
    throw std::logic_error("the layout has no element " + std::string(name));
}

}  // namespace fry
