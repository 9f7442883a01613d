#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Rect.h"

namespace fry::testing {

// The pixels of a renderer's finished frame, for checking what was drawn.
class FrameCapture {
  public:
    struct Rgba {
        int r, g, b, a;
    };

    explicit FrameCapture(SDL_Renderer* renderer) {
        SDL_GetRendererOutputSize(renderer, &width_, &height_);
        pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width_ * 4);
    }
    explicit FrameCapture(SDL_Surface* picture) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
        width_ = s->w;
        height_ = s->h;
        pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        for (int y = 0; y < height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
            for (int x = 0; x < width_; ++x) {
                pixels_[Index(x, y)] = row[x];
            }
        }
        SDL_FreeSurface(s);
    }

    int width() const { return width_; }
    int height() const { return height_; }

    // x, y from the top left, in pixels.
    Rgba At(int x, int y) const {
        const std::uint32_t p = pixels_[Index(x, y)];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                static_cast<int>(p & 255), static_cast<int>(p >> 24)};
    }

    // The bounds (x, y top left) of the pixels for which `pick(Rgba)` holds; an empty
    // rectangle when there are none.
    template <class Pick>
    Rect Bounds(Pick pick) const {
        int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (pick(At(x, y))) {
                    x0 = x < x0 ? x : x0;
                    y0 = y < y0 ? y : y0;
                    x1 = x > x1 ? x : x1;
                    y1 = y > y1 ? y : y1;
                }
            }
        }
        if (x1 < 0) {
            return {};
        }
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1)};
    }

    // The bounds of the pixels brighter than `level` in every channel.
    Rect BrightBounds(int level = 200) const {
        return Bounds([level](Rgba c) { return c.r > level && c.g > level && c.b > level; });
    }

    // How many pixels differ from black.
    int LitPixels() const {
        int n = 0;
        for (std::uint32_t p : pixels_) {
            n += (p & 0xFFFFFFu) != 0 ? 1 : 0;
        }
        return n;
    }

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace fry::testing
