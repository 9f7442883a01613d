/*
 * Scrolls a column of rows inside a viewport by moving the content object up and down. Drags,
 * wheel notches and ScrollToShow each work out a wanted offset and hand it to SetOffset, which
 * clamps it and has Place position the content and the bar. Refresh restacks the rows, derives the
 * content's height from them and clamps the offset again, since a shorter list may no longer reach
 * it.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace fry {
namespace {
// The bar is never shorter than this, in the viewport's units, so that it stays easy to see.
constexpr float kShortestBar = 48.0f;

// The top edge's height above the object's own origin: a view 400 tall with pivot.y 0.5 gives 200.
float ViewTop(const GameObject* view) {
    return view->size.y * (1.0f - view->pivot.y);
}
}  // namespace

float ScrollView::maxOffset() const {
    if (content == nullptr) {
        return 0.0f;
    }
    return std::max(0.0f, content->size.y - gameObject()->size.y);
}

void ScrollView::SetOffset(float offset) {
    // NaN or infinity keeps the old offset, which is still clamped in case the list's height
    // changed.
    if (std::isfinite(offset)) {
        offset_ = offset;
    }
    offset_ = std::clamp(offset_, 0.0f, maxOffset());
    Place();
}

float ScrollView::Scale() const {
    return std::fabs(gameObject()->lossyScale().y);
}

void ScrollView::Place() {
    GameObject* view = gameObject();
    if (content != nullptr) {
        content->localPosition.y = ViewTop(view) + offset_;
    }
    if (bar == nullptr) {
        return;
    }
    const float most = maxOffset();
    const bool shown = most > 0.0f;
    if (bar->activeSelf() != shown) {
        bar->SetActive(shown);
    }
    // Beyond this point most is above zero, so content is set and the divisions are sound.
    if (!shown) {
        return;
    }
    const float viewHeight = view->size.y;
    // The bar takes the share of the view that the view takes of the list: 400 over 1600 gives a
    // length of 100.
    const float length = std::clamp(viewHeight * viewHeight / content->size.y, kShortestBar, viewHeight);
    bar->size.y = length;
    bar->localPosition.y = ViewTop(view) - length * 0.5f - (viewHeight - length) * (offset_ / most);
}

void ScrollView::ScrollToShow(const GameObject* child) {
    const float scale = Scale();
    if (content == nullptr || child == nullptr || scale <= 0.0f) {
        return;
    }
    // The child's edges in the content's units, from the content's top edge (y upward).
    const float y = (child->position().y - content->position().y) / scale;
    const float height = child->size.y * std::fabs(child->lossyScale().y) / scale;
    const float top = y + height * (1.0f - child->pivot.y);
    const float bottom = y - height * child->pivot.y;
    const float viewHeight = gameObject()->size.y;
    float offset = offset_;
    if (-bottom > offset + viewHeight) {
        offset = -bottom - viewHeight;
    }
    // Tested last, so a child taller than the view ends with its top showing.
    if (-top < offset) {
        offset = -top;
    }
    SetOffset(offset);
}

void ScrollView::OnPointerDown(const PointerEventData&) {
    dragStart_ = offset_;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    const float scale = Scale();
    if (scale > 0.0f) {
        // Measured from the offset at the press, not the last event, so dragging past an end adds
        // up no error.
        SetOffset(dragStart_ + (e.position.y - e.pressPosition.y) / scale);
    }
}

bool ScrollView::OnScroll(const PointerEventData&, float notches) {
    if (maxOffset() <= 0.0f) {
        return false;
    }
    SetOffset(offset_ - notches * kWheelStep);
    return true;
}

void ScrollView::Refresh() {
    if (content != nullptr) {
        float y = 0.0f;
        for (const auto& row : content->children()) {
            if (row->activeSelf()) {
                // Rows 100 and 50 tall with pivot.y 0.5 land at -50 and -125, and the content
                // becomes 150 tall.
                row->localPosition.y = y - row->size.y * (1.0f - row->pivot.y);
                y -= row->size.y;
            }
        }
        content->size.y = -y;
    }
    SetOffset(offset_);
}

}  // namespace fry
