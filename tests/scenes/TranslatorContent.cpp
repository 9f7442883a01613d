/*
 * Builds a temporary content folder from links to the game's files plus one real language folder,
 * and points the process-wide content directory at it. The constructor reads the recipe, assembles
 * the folder, lays the recipe's terms over a copy of English, and only then switches the directory
 * and reloads. The destructor undoes the switch, so whatever reads the new language must run while
 * the object lives.
 */
#include "TranslatorContent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Localization.h"
#include "engine/Resources.h"

namespace fry::testing {
namespace {

namespace fs = std::filesystem;

// An empty variable counts as unset.
std::string Env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? v : fallback;
}

// A file that cannot be opened gives empty text, on which parse throws. The ordered type keeps the
// terms in file order when a table is written back.
nlohmann::ordered_json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::ordered_json::parse(text.str());
}

}  // namespace

TranslatorContent::TranslatorContent()
    : content_(dir_.File("content")),
      saved_(Resources::ContentDir()),
      recipe_(ReadJson(fs::path(Env("FRYSHOP_TEST_DATA", "tests/scenes/data")) / "translator-de.json")) {
    // A relative link target would be resolved from the link's own folder, hence the absolute
    // path.
    const fs::path game = fs::absolute(Env("FRYSHOP_CONTENT_DIR", "content"));
    const fs::path content(content_);
    fs::create_directories(content / "i18n");
    // The game's own files stay where they are.
    for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
        // i18n is a real folder here: through a link, the new language would be written among the
        // game's files.
        if (entry.path().filename() != "i18n") {
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(game / "i18n")) {
        if (entry.is_directory()) {
            fs::create_directory_symlink(entry.path(), content / "i18n" / entry.path().filename());
        } else {
            fs::create_symlink(entry.path(), content / "i18n" / entry.path().filename());
        }
    }
    // The copy of English, then the translator's work over it.
    const fs::path language = content / "i18n" / kCode;
    fs::copy(game / "i18n" / "en", language);
    for (const auto& [file, terms] : recipe_.items()) {
        if (!fs::exists(language / file)) {
            throw std::runtime_error("the translator's recipe names a file English has not: " + file);
        }
        // The description is replaced whole; in other files only the recipe's terms change.
        nlohmann::ordered_json table =
            file == Localization::kDescriptionFile ? terms : ReadJson(language / file);
        if (file != Localization::kDescriptionFile) {
            for (const auto& [term, text] : terms.items()) {
                table[term] = text;
            }
        }
        // The temporary stream closes at the end of the statement, so Reload finds complete files.
        std::ofstream(language / file) << table.dump(2, ' ', false) << "\n";
    }
    Resources::SetContentDir(content_);
    Localization::Reload();
}

TranslatorContent::~TranslatorContent() {
    // The directory goes back first, since Reload reads from it.
    Resources::SetContentDir(saved_);
    Localization::Reload();
    Localization::SetLanguage("ko");
}

}  // namespace fry::testing
