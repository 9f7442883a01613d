#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Template.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace fry {

// The shop buildings "Building0".."Building4", one per building level: the picture and the
// marker "ProgressHere" where the frying bars sit, at the fryer window. The markers come
// from content/art/Buildings/markers.json (pixels from the picture's centre, y upward, for
// the 900-pixel pictures) when it is there and readable. Each building also carries the glows
// of its lights (content/art/Buildings/lights.json: x, y and radius in the same pixels) and
// darkens with the evening (NightTint).
class BuildingTemplates {
  public:
    static constexpr int kLevels = 5;
    // Drawn size in the building layer's units; the pictures are 900 x 900.
    static constexpr float kSize = 420.0f;
    static constexpr float kPictureSize = 900.0f;
    static constexpr const char* kMarkersPath = "art/Buildings/markers.json";
    static constexpr const char* kLightsPath = "art/Buildings/lights.json";
    static constexpr const char* kGlowSprite = "World/light_glow";
    // A light: x and y of its centre and the radius of its glow, in picture pixels.
    using Lights = std::vector<Vec3>;

    // Read once for as long as the runtime lasts (the shop scene is built every day).
    static std::vector<Template> All();
    static Template Level(int level, Vec2 marker, Lights lights = {});
    // Markers in picture pixels, by level: the file's, or the defaults for a missing file
    // or entry. A file that cannot be read is reported and the defaults used.
    static std::array<Vec2, kLevels> LoadMarkers();
    // The markers of a JSON text, or nullopt with the reason logged.
    static std::optional<std::array<Vec2, kLevels>> ParseMarkers(std::string_view json);
    static std::array<Vec2, kLevels> DefaultMarkers();
    // The lights by level: the file's, or none for a missing file or level. A file that
    // cannot be read is reported and no building gets lights.
    static std::array<Lights, kLevels> LoadLights();
    static std::optional<std::array<Lights, kLevels>> ParseLights(std::string_view json);
};

}  // namespace fry
