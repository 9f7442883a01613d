/*
 * Makes one template per building level, each of which builds the building's picture, its marker
 * and its night lights when it is run. All reads the markers and lights from the content's data
 * files, passes each level its share through Level, and keeps the finished list for later calls.
 * The two files fail differently: without usable markers the built-in ones stand in, without
 * usable lights the buildings have none. The files give positions in the picture's own units, and
 * Level scales them to the size in the scene.
 */
#include "scenes/BuildingTemplates.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Image.h"
#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "scenes/NightTint.h"
#include "sim/BuildingManager.h"

namespace fry {
namespace {

// The pictures' markers and lights: a few numbers for each of five levels.
constexpr JsonGuard::Limits kPictureDataLimits{"a picture's markers or lights", std::size_t{64} << 10, 4096};

// The document in a picture data file, or null (with the reason logged) when it is not JSON.
nlohmann::json ReadPictureData(std::string_view json, const char* path) {
    // A guard error becomes null, which is not an object, so the callers' is_object test covers
    // unreadable text and a wrong top-level type alike.
    try {
        return JsonGuard::Parse(json, kPictureDataLimits);
    } catch (const JsonGuardError& e) {
        Log::Error(std::string(path) + ": " + e.what());
        return nullptr;
    }
}

// The buildings made from the content's files, kept for as long as the runtime lasts: the
// shop scene is built anew every day and the files do not change meanwhile.
struct Made {
    // The directory the buildings were made from; All compares it with the present one and builds
    // anew when they differ.
    std::string contentDir;
    std::vector<Template> buildings;
};

// A function's static is made at the first call, so it does not depend on the order in which other
// files' globals are set up.
Made& Kept() {
    static Made made;
    return made;
}

// Emptying the list is enough to make the next All read the files again.
void Forget() {
    Kept() = {};
}

}  // namespace

// One marker for each level from 0 to 4, in the picture's units before scaling.
std::array<Vec2, BuildingTemplates::kLevels> BuildingTemplates::DefaultMarkers() {
    return {Vec2(0.0f, -175.0f), Vec2(85.0f, -260.0f), Vec2(90.0f, -315.0f), Vec2(85.0f, -325.0f),
            Vec2(0.0f, -325.0f)};
}

// Levels the file leaves out keep their default, and keys other than the levels are ignored: {"2":
// [10, -300]} moves only level 2. One bad marker rejects the whole file, so that a half-read set
// is never used.
std::optional<std::array<Vec2, BuildingTemplates::kLevels>> BuildingTemplates::ParseMarkers(
    std::string_view json) {
    const auto doc = ReadPictureData(json, kMarkersPath);
    if (!doc.is_object()) {
        Log::Error(std::string(kMarkersPath) + ": not a JSON object of level -> [x, y]");
        return std::nullopt;
    }
    std::array<Vec2, kLevels> markers = DefaultMarkers();
    for (int level = 0; level < kLevels; ++level) {
        const auto it = doc.find(std::to_string(level));
        if (it == doc.end()) {
            continue;
        }
        const auto& xy = *it;
        // The order matters: the size is tested before the elements are indexed, and their type
        // before they are read as numbers, since reading another type as a number throws.
        if (!xy.is_array() || xy.size() != 2 || !xy[0].is_number() || !xy[1].is_number() ||
            !std::isfinite(xy[0].get<double>()) || !std::isfinite(xy[1].get<double>()) ||
            std::fabs(xy[0].get<double>()) > kPictureSize || std::fabs(xy[1].get<double>()) > kPictureSize) {
            Log::Error(std::string(kMarkersPath) + ": the marker of level " + std::to_string(level) +
                       " is not a pair of numbers within the picture");
            return std::nullopt;
        }
        markers[static_cast<std::size_t>(level)] =
            Vec2(static_cast<float>(xy[0].get<double>()), static_cast<float>(xy[1].get<double>()));
    }
    return markers;
}

std::array<Vec2, BuildingTemplates::kLevels> BuildingTemplates::LoadMarkers() {
    const auto text = Resources::LoadText(kMarkersPath);
    if (!text) {
        return DefaultMarkers();
    }
    // A file that is rejected ends up the same as one that is absent: all defaults.
    return ParseMarkers(*text).value_or(DefaultMarkers());
}

std::optional<std::array<BuildingTemplates::Lights, BuildingTemplates::kLevels>>
BuildingTemplates::ParseLights(std::string_view json) {
    const auto doc = ReadPictureData(json, kLightsPath);
    if (!doc.is_object()) {
        Log::Error(std::string(kLightsPath) + ": not a JSON object of level -> [[x, y, radius], ...]");
        return std::nullopt;
    }
    // Starts with an empty list for each level, so a level the file leaves out simply has no
    // lights.
    std::array<Lights, kLevels> lights;
    for (int level = 0; level < kLevels; ++level) {
        const auto it = doc.find(std::to_string(level));
        if (it == doc.end()) {
            continue;
        }
        if (!it->is_array()) {
            Log::Error(std::string(kLightsPath) + ": the lights of level " + std::to_string(level) +
                       " are not a list");
            return std::nullopt;
        }
        for (const auto& entry : *it) {
            const bool numbers = entry.is_array() && entry.size() == 3 && entry[0].is_number() &&
                                 entry[1].is_number() && entry[2].is_number();
            // Reads the entry as a number, so it may run only once `numbers` is known to be true;
            // the test below relies on || stopping at the first true part.
            const auto within = [&](std::size_t i, double low) {
                const double v = entry[i].get<double>();
                return std::isfinite(v) && v >= low && v <= kPictureSize;
            };
            // The position may lie to either side of zero, but the radius starts at 0.
            if (!numbers || !within(0, -kPictureSize) || !within(1, -kPictureSize) || !within(2, 0.0)) {
                Log::Error(std::string(kLightsPath) + ": a light of level " + std::to_string(level) +
                           " is not [x, y, radius] within the picture");
                return std::nullopt;
            }
            lights[static_cast<std::size_t>(level)].push_back(
                Vec3(static_cast<float>(entry[0].get<double>()), static_cast<float>(entry[1].get<double>()),
                     static_cast<float>(entry[2].get<double>())));
        }
    }
    return lights;
}

std::array<BuildingTemplates::Lights, BuildingTemplates::kLevels> BuildingTemplates::LoadLights() {
    const auto text = Resources::LoadText(kLightsPath);
    if (!text) {
        return {};
    }
    return ParseLights(*text).value_or(std::array<Lights, kLevels>{});
}

Template BuildingTemplates::Level(int level, Vec2 marker, Lights lights) {
    const std::string name = "Building" + std::to_string(level);
    // Everything is captured by value because the template runs after this call has returned, and
    // possibly many times.
    return {name, [name, level, marker, lights](Runtime& rt) {
                GameObject* root = rt.CreateObject(name);
                root->size = Vec2(kSize, kSize);
                auto* picture = root->AddComponent<Image>();
                picture->sprite = Resources::LoadSprite("Buildings/" + std::to_string(level));
                picture->raycastTarget = false;
                GameObject* here = rt.CreateObject(BuildingManager::kMarkerName, root);
                // If the scene size were half the picture's, a marker at (90, -315) would land at
                // (45, -157.5). The marker and lights share this factor, so they stay on their
                // spots in the picture when kSize changes.
                const float scale = kSize / kPictureSize;
                here->localPosition = Vec3(marker.x * scale, marker.y * scale, 0.0f);
                auto* night = root->AddComponent<NightTint>();
                night->tinted.push_back(picture);
                const Sprite glow = Resources::LoadSprite(kGlowSprite);
                for (std::size_t i = 0; i < lights.size(); ++i) {
                    GameObject* o = rt.CreateObject("Light" + std::to_string(i), root);
                    o->localPosition = Vec3(lights[i].x * scale, lights[i].y * scale, 0.0f);
                    // The third number is a radius and the object's size is its full width, hence
                    // the doubling: a radius of 20 at a scale of 0.5 gives 20 across.
                    o->size = Vec2(2.0f * lights[i].z * scale, 2.0f * lights[i].z * scale);
                    auto* image = o->AddComponent<Image>();
                    image->sprite = glow;
                    // The glow starts invisible and is listed with the NightTint below, beside the
                    // picture to be tinted.
                    image->color = Color::Clear();
                    image->raycastTarget = false;
                    night->glows.push_back(image);
                }
                return root;
            }};
}

std::vector<Template> BuildingTemplates::All() {
    Made& kept = Kept();
    // An empty list means nothing has been made yet or the reset has run. The caller gets a copy,
    // so changing it does not touch what is kept.
    if (!kept.buildings.empty() && kept.contentDir == Resources::ContentDir()) {
        return kept.buildings;
    }
    // Ties the kept list to the runtime's static reset, so that it does not outlive it.
    Runtime::RegisterStaticReset(&Forget);
    const auto markers = LoadMarkers();
    const auto lights = LoadLights();
    std::vector<Template> all;
    for (int level = 0; level < kLevels; ++level) {
        const auto at = static_cast<std::size_t>(level);
        all.push_back(Level(level, markers[at], lights[at]));
    }
    // The directory and the list are replaced together, so the comparison above always speaks of
    // the list it guards.
    kept = {Resources::ContentDir(), all};
    return all;
}

}  // namespace fry
