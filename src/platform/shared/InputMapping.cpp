/*
 * Stateless helpers that turn raw pointer and key input into what the game takes.
 */
#include "platform/shared/InputMapping.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Text.h"

namespace fry {

// A point on the bars is not clamped, so it maps outside the logical screen; an empty box gives
// (0, 0).
InputEvent InputMapping::Pointer(InputEvent::Type type, const Letterbox& box, Vec2 outer) {
    return {type, box.ToLogical(outer), KeyCode::None, {}};
}

bool InputMapping::KeyDownCounts(KeyCode key, bool repeat) {
    return !repeat || key == KeyCode::Backspace || key == KeyCode::Delete || key == KeyCode::Left ||
           key == KeyCode::Right;
}

const Graphic* InputMapping::FieldGraphic(const InputField& field) {
    if (const Graphic* g = field.gameObject()->GetComponent<Graphic>()) {
        return g;
    }
    return field.textComponent;
}

}  // namespace fry
