#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "ScreenTour.h"
#include "engine/GameObject.h"
#include "engine/LanguageInfo.h"
#include "engine/Localization.h"
#include "engine/Localize.h"
#include "engine/Text.h"
#include "scenes/BestFitText.h"
#include "scenes/GrowingLabel.h"
#include "scenes/TitleScene.h"

namespace fry {
namespace {

namespace fs = std::filesystem;
using testing::ScreenTour;

// A term's room: the smallest box it is shown in, in reference pixels, at the font size it is
// shown at, and whether it may take more than one line.
struct Room {
    int width = 0;
    int height = 0;
    int fontSize = 0;
    bool lines = false;
    bool operator==(const Room&) const = default;
};

fs::path NotesFile() {
    const char* content = std::getenv("FRYSHOP_CONTENT_DIR");
    return fs::path(content != nullptr && *content != '\0' ? content : "content") / "i18n" / "notes.json";
}

// Every term shown by a text of the built scenes (the title, then the shop with every popup
// built in its slot, shown or not) with the smallest box it has there.
std::map<std::string, Room> RoomsInTheLayouts() {
    std::map<std::string, Room> rooms;
    ScreenTour tour("en", [](ScreenTour&, const std::string&) {});
    const auto collect = [&] {
        tour.game().rt().ForEachObject(false, [&](GameObject* o) {
            const auto* localize = o->GetComponent<Localize>();
            const auto* text = o->GetComponent<Text>();
            if (localize == nullptr || text == nullptr || localize->term().empty()) {
                return false;
            }
            const auto* fit = o->GetComponent<BestFitText>();
            // A label that widens for a longer word has its widest box's room.
            const auto* growing = o->GetComponent<GrowingLabel>();
            const Room room{
                static_cast<int>(std::floor(growing != nullptr ? growing->mostWidth : o->size.x)),
                static_cast<int>(std::floor(
                    growing != nullptr && growing->mostHeight > 0.0f ? growing->mostHeight : o->size.y)),
                fit != nullptr && fit->laidOutFontSize() > 0 ? fit->laidOutFontSize() : text->fontSize,
                text->wrap};
            auto [it, fresh] = rooms.emplace(localize->term(), room);
            if (!fresh && room.width * it->second.fontSize < it->second.width * room.fontSize) {
                it->second = room;
            }
            return false;
        });
    };
    tour.Begin();
    tour.game().rt().LoadSceneImmediately(TitleScene::kName);
    tour.game().h().Step();
    collect();
    tour.game().OpenShop();
    collect();
    return rooms;
}

nlohmann::ordered_json ReadNotes() {
    std::ifstream in(NotesFile());
    std::ostringstream text;
    text << in.rdbuf();
    auto j = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    return j.is_object() ? j : nlohmann::ordered_json::object();
}

// Beside the texts, content/i18n/notes.json holds each term's room as the layouts give it
// (and, where the meaning is not plain, a note for the translator). Run with
// FRYSHOP_WRITE_NOTES=1 to write the rooms anew after a layout changed; the notes are kept.
TEST(TranslatorNotesTest, EachTermsRoomIsItsBoxInTheLayouts) {
    const std::map<std::string, Room> measured = RoomsInTheLayouts();
    ASSERT_FALSE(measured.empty());
    nlohmann::ordered_json notes = ReadNotes();
    if (const char* write = std::getenv("FRYSHOP_WRITE_NOTES"); write != nullptr && *write != '\0') {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& [term, room] : measured) {
            nlohmann::ordered_json entry = nlohmann::ordered_json::object();
            if (notes.contains(term) && notes[term].contains("note")) {
                entry["note"] = notes[term]["note"];
            }
            entry["room"] = {{"width", room.width},
                             {"height", room.height},
                             {"fontSize", room.fontSize},
                             {"lines", room.lines ? "several" : "one"}};
            out[term] = entry;
        }
        for (const auto& [term, entry] : notes.items()) {
            if (!out.contains(term) && entry.contains("note")) {
                out[term] = {{"note", entry["note"]}};
            }
        }
        std::ofstream(NotesFile()) << out.dump(2, ' ', false) << "\n";
        notes = out;
    }
    for (const auto& [term, room] : measured) {
        ASSERT_TRUE(notes.contains(term) && notes[term].contains("room"))
            << term << " has no room in " << NotesFile() << " (FRYSHOP_WRITE_NOTES=1 writes them)";
        const auto& r = notes[term]["room"];
        const Room noted{r.value("width", 0), r.value("height", 0), r.value("fontSize", 0),
                         r.value("lines", std::string()) == "several"};
        EXPECT_EQ(noted, room) << term << "'s room in " << NotesFile() << " is not its box in the layouts";
    }
}

// Every text of every language offered fits its term's room, measured in the game's fonts:
// on one line within the width, or, where it may take several, broken between words within
// the width and the height (a parameter counted as three digits).
TEST(TranslatorNotesTest, EveryShippedTextFitsItsRoom) {
    const nlohmann::ordered_json notes = ReadNotes();
    ScreenTour tour("en", [](ScreenTour&, const std::string&) {});
    tour.Begin();
    ITextMeasurer& measurer = tour.game().rt().textMeasurer();
    int checked = 0;
    for (const LanguageInfo& language : Localization::Described()) {
        if (language.pseudo) {
            continue;
        }
        Localization::SetLanguage(language.code);
        for (const auto& [term, entry] : notes.items()) {
            if (!entry.contains("room") || !Localization::HasTerm(term, language.code)) {
                continue;
            }
            const auto& r = entry["room"];
            const int fontSize = r.value("fontSize", 0);
            const float width = static_cast<float>(r.value("width", 0));
            const float height = static_cast<float>(r.value("height", 0));
            const bool lines = r.value("lines", std::string()) == "several";
            // A parameter stands for a short figure or word: three digits' room.
            static const std::regex parameter(R"(\{\[[^\[\]{}]*\]\})");
            const std::string text = std::regex_replace(Localization::Translate(term), parameter, "000");
            const Vec2 needed = BestFitText::Measure(measurer, text, fontSize, lines ? width : 0.0f);
            const float leading = measurer.Measure("Hg", fontSize).y - static_cast<float>(fontSize);
            EXPECT_TRUE(needed.x <= width + 1.0f && needed.y - std::max(0.0f, leading) <= height + 1.0f)
                << language.code << ": " << term << " \"" << text << "\" needs " << needed.x << "x"
                << needed.y << " at " << fontSize << " px, its room is " << width << "x" << height;
            ++checked;
        }
    }
    Localization::SetLanguage("ko");
    EXPECT_GT(checked, 0) << "no room to check in " << NotesFile();
}

}  // namespace
}  // namespace fry
