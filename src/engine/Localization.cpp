#include "engine/Localization.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/KoreanParticles.h"
#include "engine/Localize.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WholeFile.h"

namespace fry {
namespace {

struct LocalizationState {
    std::mutex mutex;
    bool loaded = false;
    std::string language = "ko";
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables;
    std::set<std::string, std::less<>> missingLogged;
    std::set<std::string> requested;
    std::vector<Localize*> components;
};

LocalizationState& State() {
    static LocalizationState s;
    return s;
}

void ReadTableFile(const std::filesystem::path& file,
                   std::map<std::string, std::string, std::less<>>& table) {
    try {
        Localization::ReadTable(WholeFile::Read(file.string(), Localization::kTableLimits.maxBytes),
                                file.string(), table);
    } catch (const WholeFile::Error& e) {
        Log::Error("Cannot read the language table " + file.string() + ": " + e.what());
    }
}

// A language is either content/i18n/<code>.json or a folder content/i18n/<code>/ of .json
// files (read in name order), so that each part of the game keeps its texts in its own file.
void LoadTables(LocalizationState& s) {
    s.tables.clear();
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(Resources::ContentDir()) / "i18n";
    std::error_code ec;
    if (fs::is_directory(dir, ec)) {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            entries.push_back(entry.path());
        }
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry, ec)) {
                std::vector<fs::path> files;
                for (const auto& f : fs::directory_iterator(entry, ec)) {
                    if (f.path().extension() == ".json") {
                        files.push_back(f.path());
                    }
                }
                std::sort(files.begin(), files.end());
                auto& table = s.tables[entry.filename().string()];
                for (const fs::path& f : files) {
                    ReadTableFile(f, table);
                }
            } else if (entry.extension() == ".json") {
                ReadTableFile(entry, s.tables[entry.stem().string()]);
            }
        }
    }
    s.loaded = true;
}

void EnsureLoaded(LocalizationState& s) {
    if (!s.loaded) {
        LoadTables(s);
    }
}

void RefreshAll(LocalizationState& s, std::unique_lock<std::mutex>& lock) {
    auto copy = s.components;
    lock.unlock();
    for (Localize* l : copy) {
        l->OnLocalize();
    }
    lock.lock();
}

}  // namespace

void Localization::SetLanguage(const std::string& code) {
    LocalizationState& s = State();
    std::unique_lock lock(s.mutex);
    EnsureLoaded(s);
    if (s.language == code) {
        return;
    }
    s.language = code;
    s.missingLogged.clear();
    RefreshAll(s, lock);
}

const std::string& Localization::CurrentLanguage() {
    return State().language;
}

std::vector<std::string> Localization::Languages() {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    std::vector<std::string> out;
    for (const auto& [code, table] : s.tables) {
        out.push_back(code);
    }
    return out;
}

std::string Localization::Translate(std::string_view term) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.requested.emplace(term);
    auto t = s.tables.find(s.language);
    if (t != s.tables.end()) {
        if (auto it = t->second.find(term); it != t->second.end()) {
            return it->second;
        }
    }
    if (s.missingLogged.emplace(term).second) {
        Log::Warning("Missing term '" + std::string(term) + "' in language " + s.language);
    }
    return std::string(term);
}

bool Localization::HasTerm(std::string_view term, std::string_view language) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto t = s.tables.find(language);
    return t != s.tables.end() && t->second.find(term) != t->second.end();
}

std::string Localization::ApplyParameters(std::string text,
                                          const std::map<std::string, std::string>& params) {
    for (const auto& [name, value] : params) {
        const std::string token = "{[" + name + "]}";
        std::size_t pos = 0;
        while ((pos = text.find(token, pos)) != std::string::npos) {
            text.replace(pos, token.size(), value);
            pos += value.size();
        }
    }
    return KoreanParticles::Resolve(text);
}

void Localization::SetTable(const std::string& language, std::map<std::string, std::string> table) {
    LocalizationState& s = State();
    std::unique_lock lock(s.mutex);
    EnsureLoaded(s);
    auto& dst = s.tables[language];
    dst.clear();
    for (auto& [k, v] : table) {
        dst.emplace(k, std::move(v));
    }
    s.missingLogged.clear();
    RefreshAll(s, lock);
}

void Localization::ReadTable(std::string_view text, const std::string& source,
                             std::map<std::string, std::string, std::less<>>& table) {
    nlohmann::json json;
    try {
        json = JsonGuard::Parse(text, kTableLimits);
    } catch (const JsonGuardError& e) {
        Log::Error("The language table " + source + " is not read: " + e.what());
        return;
    }
    if (!json.is_object()) {
        Log::Error("The language table " + source + " is not a JSON object");
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            Log::Error("The term '" + key + "' in " + source + " is not a text");
            continue;
        }
        if (!table.emplace(key, value.get<std::string>()).second) {
            Log::Warning("The term '" + key + "' is defined twice; " + source + " wins");
            table[key] = value.get<std::string>();
        }
    }
}

void Localization::Reload() {
    LocalizationState& s = State();
    std::unique_lock lock(s.mutex);
    LoadTables(s);
    s.missingLogged.clear();
    RefreshAll(s, lock);
}

std::set<std::string> Localization::RequestedTerms() {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    return s.requested;
}

void Localization::Register(Localize* l) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    s.components.push_back(l);
}

void Localization::Unregister(Localize* l) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.components, l);
}

}  // namespace fry
