/*
 * Holds the language, services address and window layout in memory and mirrors them to a JSON
 * file. The constructor reads the file, then copies the result into a second, saved set of values.
 * Setters change memory only; Save compares the two sets, writes when they differ and brings the
 * saved set up to date once the write succeeds. Read and Save spell out the same keys, so a new
 * setting belongs in both, and in the comparison.
 */
#include "platform/SettingsStore.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/Log.h"
#include "engine/WholeFile.h"
#include "platform/UserFolders.h"
#include "state/AtomicFileWriter.h"

namespace fry {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxSide = 16384;
constexpr int kMaxOffset = 1 << 20;
constexpr int kMaxBorder = kMaxSide / 5;

// Gives nothing for a key that is absent, holds no integer (1920.0 and "1920" are both turned
// down) or lies outside low..high, ends included. The range is tested before narrowing, so
// 5000000000 is rejected rather than cut to an int.
std::optional<int> IntIn(const nlohmann::json& object, const char* key, int low, int high) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    const auto v = it->get<long long>();
    return v >= low && v <= high ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
}

}  // namespace

std::string SettingsStore::DefaultFolder() {
    return UserFolders::ConfigFolder();
}

SettingsStore::SettingsStore(std::string folder)
    : folder_(folder.empty() ? DefaultFolder() : std::move(folder)) {
    // The saved copies are taken after reading, so Save on an untouched store writes nothing, even
    // when the file was missing or damaged.
    Read();
    savedLanguage_ = language_;
    savedServices_ = services_;
    savedWindow_ = window_;
}

std::string SettingsStore::file() const {
    return (fs::path(folder_) / kFileName).string();
}

void SettingsStore::SetLanguage(std::string language) {
    language_ = std::move(language);
}

void SettingsStore::SetServices(std::string url) {
    services_ = std::move(url);
}

void SettingsStore::SetWindow(const WindowSettings& window) {
    window_ = window;
}

void SettingsStore::Read() {
    std::string text;
    try {
        text = WholeFile::Read(file(), kJsonLimits.maxBytes);
    } catch (const WholeFile::Error& e) {
        // A missing file is expected on a first start, so only other read errors are logged.
        if (!e.missing()) {
            Log::Warning(std::string(e.what()) + "; the default settings are used");
        }
        return;
    }
    nlohmann::json json;
    try {
        json = JsonGuard::Parse(text, kJsonLimits);
    } catch (const JsonGuardError& e) {
        Log::Warning("The settings in " + file() + " are not read (" + e.what() + "); the defaults are used");
        return;
    }
    if (!json.is_object()) {
        Log::Warning("The settings in " + file() + " are not a JSON object; the defaults are used");
        return;
    }
    // Each setting on its own: one damaged value does not cost the others.
    if (const auto it = json.find("language"); it != json.end() && it->is_string()) {
        language_ = it->get<std::string>();
    }
    if (const auto it = json.find("services"); it != json.end() && it->is_string()) {
        services_ = it->get<std::string>();
    }
    // The window comes last because its absence ends the function: a setting outside it has to be
    // read above this point.
    const auto w = json.find("window");
    if (w == json.end() || !w->is_object()) {
        return;
    }
    const std::optional<int> width = IntIn(*w, "width", 1, kMaxSide);
    const std::optional<int> height = IntIn(*w, "height", 1, kMaxSide);
    // The size is taken as a pair: width 800 with height 0 changes neither.
    if (width && height) {
        window_.width = *width;
        window_.height = *height;
    }
    window_.x = IntIn(*w, "x", -kMaxOffset, kMaxOffset);
    window_.y = IntIn(*w, "y", -kMaxOffset, kMaxOffset);
    // Half a position is no position: x = 40 with an unusable y leaves both unset.
    if (!window_.x || !window_.y) {
        window_.x.reset();
        window_.y.reset();
    }
    if (const auto f = w->find("fullscreen"); f != w->end() && f->is_boolean()) {
        window_.fullscreen = f->get<bool>();
    }
    if (const auto b = w->find("borders"); b != w->end() && b->is_object()) {
        // Each side at most a fifth of the largest window: a frame is a few points.
        const std::optional<int> top = IntIn(*b, "top", 0, kMaxBorder);
        const std::optional<int> left = IntIn(*b, "left", 0, kMaxBorder);
        const std::optional<int> bottom = IntIn(*b, "bottom", 0, kMaxBorder);
        const std::optional<int> right = IntIn(*b, "right", 0, kMaxBorder);
        if (top && left && bottom && right) {
            window_.borderTop = *top;
            window_.borderLeft = *left;
            window_.borderBottom = *bottom;
            window_.borderRight = *right;
        }
    }
    if (const auto m = w->find("maximized"); m != w->end() && m->is_boolean()) {
        window_.maximized = m->get<bool>();
    }
}

bool SettingsStore::Save() {
    if (language_ == savedLanguage_ && services_ == savedServices_ && window_ == savedWindow_) {
        return true;
    }
    // Built from nothing, so keys in the old file that Read does not know are lost when it is
    // rewritten.
    nlohmann::json json = nlohmann::json::object();
    if (!language_.empty()) {
        json["language"] = language_;
    }
    if (!services_.empty()) {
        json["services"] = services_;
    }
    nlohmann::json w = nlohmann::json::object();
    if (window_.hasSize()) {
        w["width"] = window_.width;
        w["height"] = window_.height;
    }
    if (window_.x && window_.y) {
        w["x"] = *window_.x;
        w["y"] = *window_.y;
    }
    w["borders"] = {{"top", window_.borderTop},
                    {"left", window_.borderLeft},
                    {"bottom", window_.borderBottom},
                    {"right", window_.borderRight}};
    w["fullscreen"] = window_.fullscreen;
    w["maximized"] = window_.maximized;
    json["window"] = w;
    try {
        std::error_code ec;
        // The error_code overload keeps a failure here from throwing. The dump below can still
        // throw, for text that is not valid UTF-8, and the catch turns that into false.
        fs::create_directories(folder_, ec);
        AtomicFileWriter::Write(file(), json.dump(2) + "\n");
    } catch (const std::exception& e) {
        Log::Error("Cannot keep the settings: " + std::string(e.what()));
        return false;
    }
    // Reached only after the write, so a failed Save leaves the difference standing and the next
    // call tries again.
    savedLanguage_ = language_;
    savedServices_ = services_;
    savedWindow_ = window_;
    return true;
}

}  // namespace fry
