/*
 * Turns the stock of fried chicken into a number of visible pieces on each update, and touches the
 * sprites only when that number changes.
 */
#include "scenes/CounterStock.h"

#include <algorithm>
#include <cmath>

#include "engine/SpriteRenderer.h"
#include "state/SaveManager.h"

namespace fry {

void CounterStock::Update() {
    const double fried = SaveManager::PlayerData().friedChicken;
    const int capacity = static_cast<int>(pieces.size());
    // The value is checked and capped before the cast, since converting a NaN or too large a
    // double to int is undefined. With five pieces, 3.7 shows 3 and 12 shows 5.
    const int shown = std::isfinite(fried) && fried >= 1.0
                          ? static_cast<int>(std::min<double>(capacity, std::floor(fried)))
                          : 0;
    // The start value of -1 matches no count, so the first update sets every piece.
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    for (int i = 0; i < capacity; ++i) {
        if (SpriteRenderer* piece = pieces[static_cast<std::size_t>(i)]) {
            piece->SetEnabled(i < shown);
        }
    }
}

}  // namespace fry
