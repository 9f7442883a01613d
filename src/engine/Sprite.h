#pragma once

#include <string>

#include "engine/Vec2.h"

namespace fry {

// A picture by its resource path under content/art. The pixel size comes from the file
// (the width and height of an SVG); at 100 pixels per world unit.
class Sprite {
  public:
    Sprite() = default;

    explicit operator bool() const { return id_ >= 0; }
    int id() const { return id_; }
    const std::string& path() const;
    // Size in pixels as drawn at scale 1.
    Vec2 pixelSize() const;
    // Whether the file exists (a missing picture still has an id, and is drawn as a box).
    bool exists() const;

    bool operator==(const Sprite& o) const { return id_ == o.id_; }

    static constexpr float kPixelsPerUnit = 100.0f;

  private:
    friend class Resources;
    explicit Sprite(int id) : id_(id) {}
    int id_ = -1;
};

}  // namespace fry
