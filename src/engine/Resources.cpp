/*
 * Finds the game's texts and pictures on disk and gives each sprite path a small integer id. A
 * Sprite's methods pass its id back to Resources, which looks up the entry in one shared state. A
 * path keeps its id until SetContentDir empties the tables; ids handed out before that must not be
 * used afterwards, since they may then name another picture or none.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "engine/ContentFolder.h"
#include "engine/Log.h"
#include "engine/SvgSize.h"
#include "engine/WholeFile.h"

namespace fry {
namespace fs = std::filesystem;
namespace {

// path is the name as asked for; file is where the picture lies on disk, empty when none was
// found. Only an .svg is measured, so a .png keeps the default 100 by 100.
struct SpriteEntry {
    std::string path;
    std::string file;
    Vec2 pixelSize{100.0f, 100.0f};
};

struct ResourceState {
    std::mutex mutex;
    std::string contentDir;
    std::string chosenTablesDir;
    std::string tablesDir;
    std::uint64_t tablesDirVersion = 1;
    std::deque<SpriteEntry> sprites;  // deque: references stay valid as it grows
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, int, std::less<>> byPath;
    // Not emptied by SetContentDir, so a sprite missing from both the old and the new folder is
    // reported once.
    std::set<std::string, std::less<>> warned;
    // The picture names of each folder LoadAllSprites has listed: the content does not change
    // while the game runs, and every scene load asks again for the same folders.
    std::map<std::string, std::vector<std::string>, std::less<>> folderNames;
};

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
ResourceState& State() {
    static ResourceState s;
    return s;
}

// A read failure is logged here and becomes nullopt, so callers need no handler for
// WholeFile::Error.
std::optional<std::string> ReadFile(const fs::path& p) {
    try {
        return WholeFile::Read(p.string());
    } catch (const WholeFile::Error& e) {
        Log::Error(e.what());
        return std::nullopt;
    }
}

// The size an SVG's root element gives; the attributes sit in its first bytes.
Vec2 SvgFileSize(const fs::path& file) {
    std::string head = ReadFile(file).value_or(std::string());
    // The minimum matters for short files: resizing a 300-byte file to 2048 would pad it with zero
    // bytes.
    head.resize(std::min<std::size_t>(head.size(), 2048));
    return SvgSize::Of(head);
}

void WarnOnce(ResourceState& s, const std::string& what) {
    if (s.warned.insert(what).second) {
        Log::Warning(what);
    }
}

// The caller holds s.mutex. An id is the entry's index in sprites, so entries may only be
// appended, never removed one by one. A missing picture is interned too, which spares the disk
// when it is asked for again.
int Intern(ResourceState& s, std::string_view path) {
    if (auto it = s.byPath.find(path); it != s.byPath.end()) {
        return it->second;
    }
    SpriteEntry e;
    e.path = std::string(path);
    const fs::path base = fs::path(Resources::ContentDir()) / "art";
    // The first match ends the search, so the .svg wins where both kinds exist.
    for (const char* ext : {".svg", ".png"}) {
        const fs::path f = base / (e.path + ext);
        std::error_code ec;
        if (fs::is_regular_file(f, ec)) {
            e.file = f.string();
            if (std::string_view(ext) == ".svg") {
                e.pixelSize = SvgFileSize(f);
            }
            break;
        }
    }
    if (e.file.empty()) {
        WarnOnce(s, "Missing sprite: " + e.path);
    }
    const int id = static_cast<int>(s.sprites.size());
    s.sprites.push_back(std::move(e));
    s.byPath.emplace(std::string(path), id);
    return id;
}

// The names (without extension) of the pictures in a folder under art/, sorted, each once.
std::vector<std::string> PictureNames(const std::string& contentDir, std::string_view folder) {
    const fs::path dir = fs::path(contentDir) / "art" / std::string(folder);
    std::vector<std::string> names;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) {
        // Given ec, a folder that cannot be opened yields an empty range instead of an exception.
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            const auto ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".svg" || ext == ".png")) {
                names.push_back(entry.path().stem().string());
            }
        }
    }
    // Directory order is unspecified, so sorting keeps the sprite order stable. It also puts equal
    // names side by side for unique: coin.svg and coin.png become one "coin".
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace

// Takes no lock, because Intern and LoadAllSprites call it while holding the mutex, which the same
// thread cannot lock twice.
const std::string& Resources::ContentDir() {
    ResourceState& s = State();
    if (s.contentDir.empty()) {
        s.contentDir = ContentFolder::Locate();
    }
    return s.contentDir;
}

// A tables folder chosen through SetTablesDir stays in force; tablesDir is just a cached result,
// emptied here so that the next TablesDir call works it out again.
void Resources::SetContentDir(std::string dir) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    s.contentDir = std::move(dir);
    s.tablesDir.clear();
    ++s.tablesDirVersion;
    s.sprites.clear();
    s.byPath.clear();
    s.folderNames.clear();
}

const std::string& Resources::TablesDir() {
    ResourceState& s = State();
    if (s.tablesDir.empty()) {
        s.tablesDir =
            s.chosenTablesDir.empty() ? (fs::path(ContentDir()) / "csvSheet").string() : s.chosenTablesDir;
    }
    return s.tablesDir;
}

// An empty dir returns to csvSheet under the content folder. The previous choice is handed back so
// that a caller can restore it; it is empty when the default was in use.
std::string Resources::SetTablesDir(std::string dir) {
    ResourceState& s = State();
    std::string previous = std::exchange(s.chosenTablesDir, std::move(dir));
    s.tablesDir.clear();
    ++s.tablesDirVersion;
    return previous;
}

std::uint64_t Resources::TablesDirVersion() {
    return State().tablesDirVersion;
}

// "csvSheet/items" is sought as items in the tables folder, any other path under the content
// folder. The name is tried as given, then with each extension; a file that exists but cannot be
// read ends the search with nullopt.
std::optional<std::string> Resources::LoadText(std::string_view path) {
    constexpr std::string_view kTables = "csvSheet/";
    const fs::path base = path.substr(0, kTables.size()) == kTables
                              ? fs::path(TablesDir()) / std::string(path.substr(kTables.size()))
                              : fs::path(ContentDir()) / std::string(path);
    for (const char* ext : {"", ".csv", ".txt", ".json"}) {
        fs::path f = base;
        // Appends to the file name itself, where / would add a folder level.
        f += ext;
        std::error_code ec;
        if (fs::is_regular_file(f, ec)) {
            return ReadFile(f);
        }
    }
    return std::nullopt;
}

Sprite Resources::LoadSprite(std::string_view path) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    return Sprite(Intern(s, path));
}

std::vector<Sprite> Resources::LoadAllSprites(std::string_view folder) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    auto listed = s.folderNames.find(folder);
    // An empty listing is kept as well, so a missing folder is not searched again on every call.
    if (listed == s.folderNames.end()) {
        listed = s.folderNames.emplace(std::string(folder), PictureNames(ContentDir(), folder)).first;
    }
    const std::vector<std::string>& names = listed->second;
    if (names.empty()) {
        WarnOnce(s, "Missing sprite set: " + std::string(folder));
    }
    std::vector<Sprite> out;
    out.reserve(names.size());
    for (const auto& n : names) {
        out.push_back(Sprite(Intern(s, std::string(folder) + "/" + n)));
    }
    return out;
}

// The reference outlives the lock: growth of the deque leaves it valid, but SetContentDir ends it.
// An id out of range makes at throw.
const std::string& Resources::SpriteFile(int id) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    return s.sprites.at(static_cast<std::size_t>(id)).file;
}

const std::string& Resources::SpritePath(int id) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    return s.sprites.at(static_cast<std::size_t>(id)).path;
}

Vec2 Resources::SpritePixelSize(int id) {
    ResourceState& s = State();
    std::lock_guard lock(s.mutex);
    return s.sprites.at(static_cast<std::size_t>(id)).pixelSize;
}

bool Resources::SpriteExists(int id) {
    // The sign is tested first, since a negative id would make SpriteFile throw.
    return id >= 0 && !SpriteFile(id).empty();
}

const std::string& Sprite::path() const {
    // Returning by reference needs a string that outlives the call, hence the static one.
    static const std::string none;
    return id_ < 0 ? none : Resources::SpritePath(id_);
}

Vec2 Sprite::pixelSize() const {
    return id_ < 0 ? Vec2{} : Resources::SpritePixelSize(id_);
}

bool Sprite::exists() const {
    return Resources::SpriteExists(id_);
}

}  // namespace fry
