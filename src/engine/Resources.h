#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

namespace fry {

// Game content by resource path under the content folder: texts (csvSheet/Name finds
// Name.csv in the tables folder, content/csvSheet unless another was chosen) and pictures under content/art
// (Chickens/7 finds content/art/Chickens/7.svg or .png). A sprite set is a folder of pictures, in name order.
class Resources {
  public:
    // The content folder: the one set, else where ContentFolder::Locate finds it.
    static const std::string& ContentDir();
    static void SetContentDir(std::string dir);
    // The folder of the game's tables (the resources under csvSheet/): the content folder's
    // own, or the one chosen by SetTablesDir ("" goes back to the content folder's).
    static const std::string& TablesDir();
    // Returns the choice it replaces.
    static std::string SetTablesDir(std::string dir);
    // Changes whenever TablesDir may come to name another folder, so that what is read from
    // the folder can be kept until then without comparing paths on every use.
    static std::uint64_t TablesDirVersion();

    // The text of a resource; tries the path as given, then with .csv, .txt and .json.
    static std::optional<std::string> LoadText(std::string_view path);
    static Sprite LoadSprite(std::string_view path);
    static std::vector<Sprite> LoadAllSprites(std::string_view folder);

    // Resolved file of a sprite ("" when missing) and its pixel size.
    static const std::string& SpriteFile(int id);
    static const std::string& SpritePath(int id);
    static Vec2 SpritePixelSize(int id);
    static bool SpriteExists(int id);
};

}  // namespace fry
