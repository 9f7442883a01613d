/*
 * Moves a window frame so that it lies within one display's usable area. UsableAreas collects the
 * areas from SDL, and Fit picks the one the frame overlaps most, or the nearest when it overlaps
 * none. A frame that fits is only shifted; one too large is resized and centred through
 * DisplayFit.
 */
#include "platform/WindowPlace.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/DisplayFit.h"

namespace fry {
namespace {

std::int64_t Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    const std::int64_t w = std::min<std::int64_t>(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const std::int64_t h = std::min<std::int64_t>(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    // Both sides are checked because two negative ones would multiply to a positive area. Frames
    // that merely touch count as 0.
    return w > 0 && h > 0 ? w * h : 0;
}

// How far the centres lie apart (squared), for a frame no display shows.
std::int64_t Distance(const SDL_Rect& a, const SDL_Rect& b) {
    // Doubled coordinates keep half-pixel centres whole: x 0, width 3 gives 3, not 1.5. The scale
    // does not matter, as distances are only compared with each other.
    const std::int64_t dx = (std::int64_t{a.x} * 2 + a.w) - (std::int64_t{b.x} * 2 + b.w);
    const std::int64_t dy = (std::int64_t{a.y} * 2 + a.h) - (std::int64_t{b.y} * 2 + b.h);
    return dx * dx + dy * dy;
}

}  // namespace

SDL_Rect WindowPlace::Fit(const SDL_Rect& frame, const std::vector<SDL_Rect>& usableAreas) {
    if (usableAreas.empty() || frame.w <= 0 || frame.h <= 0) {
        return frame;
    }
    const SDL_Rect* area = &usableAreas.front();
    std::int64_t bestOverlap = 0;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const SDL_Rect& a : usableAreas) {
        const std::int64_t overlap = Overlap(frame, a);
        const std::int64_t distance = Distance(frame, a);
        // Distance decides only until some area overlaps; from then on only a larger overlap wins,
        // and a tie keeps the earlier area.
        if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && distance < bestDistance)) {
            area = &a;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    if (frame.w > area->w || frame.h > area->h) {
        const Vec2 size =
            DisplayFit::FirstWindowSize({static_cast<float>(area->w), static_cast<float>(area->h)},
                                        {static_cast<float>(frame.w), static_cast<float>(frame.h)});
        const Rect centred = DisplayFit::Centred({static_cast<float>(area->x), static_cast<float>(area->y),
                                                  static_cast<float>(area->w), static_cast<float>(area->h)},
                                                 size);
        return {static_cast<int>(centred.x), static_cast<int>(centred.y), static_cast<int>(centred.width),
                static_cast<int>(centred.height)};
    }
    SDL_Rect fitted = frame;
    // The size check above keeps the upper bound from falling below the lower, which clamp
    // requires. On an area from 0 to 1920, a frame 800 wide at x = 1500 moves to 1120.
    fitted.x = std::clamp(frame.x, area->x, area->x + area->w - frame.w);
    fitted.y = std::clamp(frame.y, area->y, area->y + area->h - frame.h);
    return fitted;
}

std::vector<SDL_Rect> WindowPlace::UsableAreas() {
    std::vector<SDL_Rect> areas;
    // SDL returns a negative count on error, so the list stays empty and Fit then returns its
    // frame unchanged.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            areas.push_back(bounds);
        }
    }
    return areas;
}

}  // namespace fry
