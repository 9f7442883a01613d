#include "scenes/BuildingTemplates.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "sim/BuildingManager.h"

namespace fry {

std::array<Vec2, BuildingTemplates::kLevels> BuildingTemplates::DefaultMarkers() {
    return {Vec2(0.0f, -175.0f), Vec2(85.0f, -260.0f), Vec2(90.0f, -315.0f), Vec2(85.0f, -325.0f),
            Vec2(0.0f, -325.0f)};
}

std::optional<std::array<Vec2, BuildingTemplates::kLevels>> BuildingTemplates::ParseMarkers(
    std::string_view json) {
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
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
    return ParseMarkers(*text).value_or(DefaultMarkers());
}

Template BuildingTemplates::Level(int level, Vec2 marker) {
    const std::string name = "Building" + std::to_string(level);
    return {name, [name, level, marker](Runtime& rt) {
                GameObject* root = rt.CreateObject(name);
                root->size = Vec2(kSize, kSize);
                auto* picture = root->AddComponent<Image>();
                picture->sprite = Resources::LoadSprite("Buildings/" + std::to_string(level));
                picture->raycastTarget = false;
                GameObject* here = rt.CreateObject(BuildingManager::kMarkerName, root);
                const float scale = kSize / kPictureSize;
                here->localPosition = Vec3(marker.x * scale, marker.y * scale, 0.0f);
                return root;
            }};
}

std::vector<Template> BuildingTemplates::All() {
    const auto markers = LoadMarkers();
    std::vector<Template> all;
    for (int level = 0; level < kLevels; ++level) {
        all.push_back(Level(level, markers[static_cast<std::size_t>(level)]));
    }
    return all;
}

}  // namespace fry
