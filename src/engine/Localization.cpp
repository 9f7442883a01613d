/*
 * Turns terms into texts in the player's language, out of one process-wide state with a mutex. The
 * first call that needs the tables reads the language folders; Reload reads them again. A lookup
 * tries the current language, then English; after that Localized chooses a plural form, puts the
 * parameters in and settles the Korean particles. A change of language, of mouse use or of a table
 * ends in RefreshAll, which lets go of the mutex while the registered Localize components ask for
 * their texts again.
 */
#include "engine/Localization.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/KoreanParticles.h"
#include "engine/Localize.h"
#include "engine/Log.h"
#include "engine/PluralRules.h"
#include "engine/Resources.h"
#include "engine/WholeFile.h"

namespace fry {
namespace {

struct LocalizationState {
    std::mutex mutex;
    bool loaded = false;
    std::string language = "ko";
    std::map<std::string, Localization::Table, std::less<>> tables;
    std::map<std::string, LanguageInfo, std::less<>> descriptions;
    // Terms already reported as missing. Emptied when the language or the tables change, so that a
    // gap in the new ones is reported once too.
    std::set<std::string, std::less<>> missingLogged;
    // Grows for the whole run: Reload and a change of language leave it alone. It holds the plain
    // term, not the name with the mouse suffix.
    std::set<std::string, std::less<>> requested;
    // Not owned: a Localize adds itself when enabled and takes itself out when disabled.
    std::vector<Localize*> components;
    bool mouse = false;
};

// A static inside the function is built on the first call, so even a call made during another
// file's static initialization finds it ready.
LocalizationState& State() {
    static LocalizationState s;
    return s;
}

// A file that cannot be read costs only its own terms; what earlier files put into the table
// stays.
void ReadTableFile(const std::filesystem::path& file, Localization::Table& table) {
    try {
        Localization::ReadTable(WholeFile::Read(file.string(), Localization::kTableLimits.maxBytes),
                                file.string(), table);
    } catch (const WholeFile::Error& e) {
        Log::Error("Cannot read the language table " + file.string() + ": " + e.what());
    }
}

// A refused or unreadable description leaves no entry, which keeps the language out of Languages()
// and Described() although its texts are in the tables. FormFor then finds no plural rule for it
// and uses the form "other".
void ReadDescriptionFile(const std::filesystem::path& file, const std::string& code, LocalizationState& s) {
    std::optional<LanguageInfo> info;
    try {
        info = Localization::ReadDescription(
            WholeFile::Read(file.string(), Localization::kDescriptionLimits.maxBytes), code, file.string());
    } catch (const WholeFile::Error& e) {
        Log::Error("The language " + code + " is not offered: " + e.what());
    }
    if (info) {
        s.descriptions[code] = std::move(*info);
    }
}

// Each language is a folder content/i18n/<code>/ of .json files (read in name order), so that
// each part of the game keeps its texts in its own file, and its description.
void LoadTables(LocalizationState& s) {
    s.tables.clear();
    s.descriptions.clear();
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(Resources::ContentDir()) / "i18n";
    std::error_code ec;
    // With an error code, a missing folder means no languages instead of an exception.
    if (fs::is_directory(dir, ec)) {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (fs::is_directory(entry.path(), ec)) {
                entries.push_back(entry.path());
            }
        }
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            const std::string code = entry.filename().string();
            std::vector<fs::path> files;
            for (const auto& f : fs::directory_iterator(entry, ec)) {
                if (f.path().extension() == ".json") {
                    files.push_back(f.path());
                }
            }
            // A directory is listed in no fixed order. Sorting settles which file wins when two
            // define the same term: with a.json and b.json the text of b.json is kept.
            std::sort(files.begin(), files.end());
            auto& table = s.tables[code];
            bool described = false;
            for (const fs::path& f : files) {
                if (f.filename() == Localization::kDescriptionFile) {
                    ReadDescriptionFile(f, code, s);
                    // Set even when the description was refused: that has logged its own reason,
                    // and the error below is for a folder without the file.
                    described = true;
                } else {
                    ReadTableFile(f, table);
                }
            }
            if (!described) {
                Log::Error("The language " + code + " is not offered: its folder has no " +
                           Localization::kDescriptionFile);
            }
        }
    }
    // Set even when no folder was found, so that lookups do not go back to the disk each time;
    // Reload does.
    s.loaded = true;
}

void EnsureLoaded(LocalizationState& s) {
    if (!s.loaded) {
        LoadTables(s);
    }
}

// Called with the lock held, and it is held again on return. OnLocalize comes back into Localized,
// which takes the same mutex, and a thread that locks a std::mutex twice can hang. The loop walks
// a copy because Register and Unregister can change the vector while the mutex is free.
void RefreshAll(LocalizationState& s, std::unique_lock<std::mutex>& lock) {
    auto copy = s.components;
    lock.unlock();
    for (Localize* l : copy) {
        l->OnLocalize();
    }
    lock.lock();
}

// The pointer leads into the tables: use it only under the mutex, and before the table is cleared
// or loaded again.
const Localization::Entry* FindEntry(const LocalizationState& s, std::string_view language,
                                     std::string_view term) {
    const auto t = s.tables.find(language);
    if (t == s.tables.end()) {
        return nullptr;
    }
    const auto it = t->second.find(term);
    return it != t->second.end() ? &it->second : nullptr;
}

// The term in the current language, else in English (logged once), else nothing (logged).
const Localization::Entry* Lookup(LocalizationState& s, std::string_view term, std::string& language) {
    // Most terms were asked for before: an emplace would make a node only to drop it.
    if (s.requested.find(term) == s.requested.end()) {
        s.requested.emplace(term);
    }
    language = s.language;
    // A text that names the player's gesture says "click" under a mouse, where it has that form.
    if (s.mouse) {
        // Only the current language is asked for a mouse form. A term it lacks altogether shows as
        // the plain English text, even under a mouse.
        if (const Localization::Entry* e =
                FindEntry(s, language, std::string(term) + Localization::kMouseSuffix)) {
            return e;
        }
    }
    if (const Localization::Entry* e = FindEntry(s, language, term)) {
        return e;
    }
    const bool first = s.missingLogged.emplace(term).second;
    // The caller learns which language the text came from, so that FormFor counts by that
    // language's plural rule and not by the player's.
    language = Localization::kFallbackLanguage;
    if (const Localization::Entry* e = FindEntry(s, language, term)) {
        if (first) {
            Log::Warning("Missing term '" + std::string(term) + "' in language " + s.language +
                         ": shown in English");
        }
        return e;
    }
    if (first) {
        Log::Error("Missing term '" + std::string(term) + "' in every language: shown as nothing");
    }
    return nullptr;
}

// A count as a parameter holds it: digits, perhaps grouped by commas ("1,000").
std::optional<unsigned long long> CountOf(const std::string& value) {
    unsigned long long n = 0;
    bool digits = false;
    // A comma after the first digit is skipped: "1,000" gives 1, 10, 100, 1000. ",5", "-3", "3.5"
    // and an empty value are no counts, and FormFor then keeps the form "other".
    for (char c : value) {
        if (c >= '0' && c <= '9') {
            // Checked before multiplying: n is at most 10^15 past this point, so the next value is
            // at most 10^16 + 9 and cannot overflow.
            if (n > 1'000'000'000'000'000ull) {
                return std::nullopt;
            }
            n = n * 10 + static_cast<unsigned long long>(c - '0');
            digits = true;
        } else if (c != ',' || !digits) {
            return std::nullopt;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    return n;
}

// Each miss ends in e.text, which for a term with plural forms is the form "other": no such
// parameter, no description, an unknown rule, a value that is no count, or a category the
// translation left out.
std::string FormFor(const LocalizationState& s, const Localization::Entry& e, const std::string& language,
                    const std::map<std::string, std::string>& params) {
    if (e.forms.empty()) {
        return e.text;
    }
    const auto value = params.find(e.count);
    const auto described = s.descriptions.find(language);
    if (value == params.end() || described == s.descriptions.end()) {
        return e.text;
    }
    const PluralRules::Rule* rule = PluralRules::Find(described->second.plural);
    const std::optional<unsigned long long> n = CountOf(value->second);
    if (rule == nullptr || !n) {
        return e.text;
    }
    const auto form = e.forms.find(rule->category(*n));
    return form != e.forms.end() ? form->second : e.text;
}

// All or nothing: one item that is empty or not a text refuses the list. An empty array gives an
// empty list, which ReadDescription turns down itself.
std::optional<std::vector<std::string>> Texts(const nlohmann::json& j) {
    if (!j.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const auto& v : j) {
        if (!v.is_string() || v.get<std::string>().empty()) {
            return std::nullopt;
        }
        out.push_back(v.get<std::string>());
    }
    return out;
}

}  // namespace

void Localization::SetLanguage(const std::string& code) {
    LocalizationState& s = State();
    std::unique_lock lock(s.mutex);
    EnsureLoaded(s);
    if (s.language == code) {
        return;
    }
    // The code is not checked: with one that has no table, terms fall back to English.
    s.language = code;
    s.missingLogged.clear();
    RefreshAll(s, lock);
}

void Localization::SetMouse(bool mouse) {
    LocalizationState& s = State();
    std::unique_lock lock(s.mutex);
    if (s.mouse == mouse) {
        return;
    }
    s.mouse = mouse;
    RefreshAll(s, lock);
}

bool Localization::mouse() {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    return s.mouse;
}

const std::string& Localization::CurrentLanguage() {
    return State().language;
}

std::vector<std::string> Localization::Languages() {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    std::vector<std::string> out;
    for (const auto& [code, info] : s.descriptions) {
        out.push_back(code);
    }
    return out;
}

std::vector<LanguageInfo> Localization::Described() {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    std::vector<LanguageInfo> out;
    for (const auto& [code, info] : s.descriptions) {
        out.push_back(info);
    }
    // The map hands the descriptions over by code, and a stable sort keeps that order among
    // languages with the same number.
    std::stable_sort(out.begin(), out.end(),
                     [](const LanguageInfo& a, const LanguageInfo& b) { return a.order < b.order; });
    return out;
}

std::optional<LanguageInfo> Localization::Describe(std::string_view code) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    const auto it = s.descriptions.find(code);
    if (it == s.descriptions.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Gives the text as stored: a parameter stays as {[name]} and a particle keeps both its forms.
// Localized settles them.
std::string Localization::Translate(std::string_view term) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    std::string language;
    const Entry* e = Lookup(s, term, language);
    return e != nullptr ? e->text : std::string();
}

std::string Localization::Localized(std::string_view term, const std::map<std::string, std::string>& params) {
    std::string text;
    {
        LocalizationState& s = State();
        std::lock_guard lock(s.mutex);
        EnsureLoaded(s);
        std::string language;
        if (const Entry* e = Lookup(s, term, language)) {
            // Copied out under the lock, because the entry may change once the mutex is free.
            text = FormFor(s, *e, language, params);
        }
    }
    return ApplyParameters(std::move(text), params);
}

// Asks that one language without the English fallback, and does not note the term as requested, so
// a check does not count as a use.
bool Localization::HasTerm(std::string_view term, std::string_view language) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return FindEntry(s, language, term) != nullptr;
}

// The particles come last because they depend on the values: "{[name]}(을)를" with name "빵" becomes
// "빵(을)를", then "빵을".
std::string Localization::ApplyParameters(std::string text,
                                          const std::map<std::string, std::string>& params) {
    for (const auto& [name, value] : params) {
        const std::string token = "{[" + name + "]}";
        std::size_t pos = 0;
        while ((pos = text.find(token, pos)) != std::string::npos) {
            text.replace(pos, token.size(), value);
            // Goes on behind the inserted value; one that contains its own token would otherwise
            // be replaced without end.
            pos += value.size();
        }
    }
    return KoreanParticles::Resolve(text);
}

void Localization::SetTable(const std::string& language, std::map<std::string, std::string> table) {
    LocalizationState& s = State();
    std::unique_lock lock(s.mutex);
    // Loading comes first: a first load after this call would empty the tables and lose the one
    // set here.
    EnsureLoaded(s);
    auto& dst = s.tables[language];
    dst.clear();
    for (auto& [k, v] : table) {
        dst.emplace(k, Entry{std::move(v), {}, {}});
    }
    s.missingLogged.clear();
    RefreshAll(s, lock);
}

void Localization::ReadTable(std::string_view text, const std::string& source, Table& table) {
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
        Entry entry;
        if (value.is_string()) {
            entry.text = value.get<std::string>();
        } else if (value.is_object() && value.contains("count") && value["count"].is_string() &&
                   value.contains("other") && value["other"].is_string()) {
            // {"count": "n", "one": "{[n]} day", "other": "{[n]} days"} gives the count "n", the
            // forms "one" and "other", and the text "{[n]} days".
            entry.count = value["count"].get<std::string>();
            bool forms = true;
            for (const auto& [category, form] : value.items()) {
                if (category != "count") {
                    forms = forms && form.is_string();
                    if (form.is_string()) {
                        entry.forms[category] = form.get<std::string>();
                    }
                }
            }
            if (!forms) {
                Log::Error("The plural forms of '" + key + "' in " + source + " are not all texts");
                // One form that is not a text drops the whole term; the rest of the file is still
                // read.
                continue;
            }
            entry.text = entry.forms["other"];
        } else {
            Log::Error("The term '" + key + "' in " + source +
                       " is neither a text nor plural forms with \"count\" and \"other\"");
            continue;
        }
        // Passes a copy, so that the entry is still whole for the move below when the term is
        // already there.
        if (!table.emplace(key, entry).second) {
            Log::Warning("The term '" + key + "' is defined twice; " + source + " wins");
            table[key] = std::move(entry);
        }
    }
}

std::optional<LanguageInfo> Localization::ReadDescription(std::string_view text, const std::string& code,
                                                          const std::string& source) {
    const auto refuse = [&](const std::string& why) -> std::optional<LanguageInfo> {
        Log::Error("The language " + code + " is not offered: " + source + " " + why);
        return std::nullopt;
    };
    nlohmann::json j;
    try {
        j = JsonGuard::Parse(text, kDescriptionLimits);
    } catch (const JsonGuardError& e) {
        return refuse(std::string("cannot be read: ") + e.what());
    }
    if (!j.is_object()) {
        return refuse("is not a JSON object");
    }
    // True when the field is acceptable. A needed one must be a text that is not empty; an
    // optional one may be empty or missing, and a missing one leaves `out` as it was.
    const auto textOf = [&](const char* field, bool needed, std::string& out) {
        if (!j.contains(field)) {
            return !needed;
        }
        if (!j[field].is_string() || (needed && j[field].get<std::string>().empty())) {
            return false;
        }
        out = j[field].get<std::string>();
        return true;
    };
    LanguageInfo info;
    info.code = code;
    if (!textOf("name", true, info.name) || !textOf("englishName", true, info.englishName)) {
        return refuse("needs its \"name\" and its \"englishName\" as texts");
    }
    if (!textOf("plural", true, info.plural) || PluralRules::Find(info.plural) == nullptr) {
        return refuse("needs a \"plural\" rule the game knows (docs/TRANSLATING.md lists them)");
    }
    const auto locales = j.contains("locales") ? Texts(j["locales"]) : std::nullopt;
    if (!locales || locales->empty()) {
        return refuse("needs its \"locales\" as a list of tags");
    }
    // "pt_BR" becomes "pt-br". The unsigned char matters: std::tolower is undefined for negative
    // values.
    for (std::string tag : *locales) {
        std::transform(tag.begin(), tag.end(), tag.begin(),
                       [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
        info.locales.push_back(std::move(tag));
    }
    if (!textOf("font", false, info.font) || !textOf("logo", false, info.logo)) {
        return refuse("has a \"font\" or \"logo\" that is not a text");
    }
    // Filled in before the check below, whose front() needs a name that is not empty.
    if (info.font.empty()) {
        info.font = "NanumGothic";
    }
    // The font is a file of the content's fonts folder, named without a path.
    if (info.font.size() > 64 || info.font.front() == '-' ||
        !std::all_of(info.font.begin(), info.font.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; })) {
        return refuse(
            "has a \"font\" that is not the name of a font of content/fonts (letters, digits, '-', '_')");
    }
    if (j.contains("order")) {
        // The range is checked as a long long, so the int below holds the value: 9999 passes,
        // while 10000, -1 and 2.0 are refused.
        if (!j["order"].is_number_integer() || j["order"].get<long long>() < 0 ||
            j["order"].get<long long>() > 9999) {
            return refuse("has an \"order\" that is not a whole number from 0 to 9999");
        }
        info.order = j["order"].get<int>();
    }
    if (j.contains("pseudo")) {
        if (!j["pseudo"].is_boolean()) {
            return refuse("has a \"pseudo\" that is not true or false");
        }
        info.pseudo = j["pseudo"].get<bool>();
    }
    return info;
}

void Localization::Reload() {
    LocalizationState& s = State();
    std::unique_lock lock(s.mutex);
    // Starts from empty maps, so tables put in by SetTable are dropped; the chosen language stays.
    LoadTables(s);
    s.missingLogged.clear();
    RefreshAll(s, lock);
}

std::set<std::string> Localization::RequestedTerms() {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.requested.begin(), s.requested.end()};
}

void Localization::Register(Localize* l) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    s.components.push_back(l);
}

// Must come before the component is destroyed, since RefreshAll calls through the bare pointer.
// One that is not listed is ignored.
void Localization::Unregister(Localize* l) {
    LocalizationState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.components, l);
}

}  // namespace fry
