/*
 * Checks the translated texts as they lie on disk, one folder per language and one JSON file per
 * area. ReadLanguages loads them into nested maps through ReadTable, and both tests work on those
 * maps alone, without starting the game. The helpers and the tests append what they find to one
 * list of messages, which each test turns into failures at its end, so that a single run shows
 * every problem and not just the first. The first test compares the languages with each other and
 * with fixed lists of terms; the second looks at the wording within a language.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Utf8.h"

namespace fry {
namespace {

namespace fs = std::filesystem;

// term -> text, by area file, by language.
using Table = std::map<std::string, std::string>;
using Language = std::map<std::string, Table>;

// An unset variable and an empty one are treated alike: both fall back to "content", a relative
// path, so the tests then depend on the directory they are started from.
fs::path I18nDir() {
    const char* content = std::getenv("FRYSHOP_CONTENT_DIR");
    return fs::path(content != nullptr && *content != '\0' ? content : "content") / "i18n";
}

// Collects the names written as {[name]}. The result is a set, so neither the order nor the
// repetition of parameters matters, and a translation is free to move them: "{[a]} of {[b]}" and
// "{[b]}: {[a]}, {[a]}" both give {a, b}. A name cannot itself hold brackets or braces, which
// keeps a match from running on into the next parameter.
std::set<std::string> Parameters(const std::string& text) {
    static const std::regex param(R"(\{\[([^\[\]{}]*)\]\})");
    std::set<std::string> names;
    for (std::sregex_iterator m(text.begin(), text.end(), param), end; m != end; ++m) {
        names.insert((*m)[1]);
    }
    return names;
}

// Reads one area file, noting every problem: not JSON, not an object of texts, a term
// defined twice (which a JSON reader would otherwise settle silently), an empty text.
Table ReadTable(const fs::path& file, std::vector<std::string>& problems) {
    // A file that cannot be opened gives an empty string here, which the parser rejects, so it is
    // reported as invalid JSON and not passed over.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The keys met so far in each object that is open, by nesting depth. The parser reports an
    // object's start at the depth outside it and its keys one deeper, hence the "depth - 1" below:
    // the outermost object starts at 0 and its keys come at 1, both using seen[0]. A plural object
    // inside it uses seen[1], which is cleared at each start, so two terms may both have a form
    // "other".
    std::vector<std::set<std::string>> seen;
    const auto callback = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::object_start) {
            seen.resize(static_cast<std::size_t>(depth) + 1);
            seen[static_cast<std::size_t>(depth)].clear();
        } else if (event == nlohmann::json::parse_event_t::key && depth >= 1 &&
                   !seen[static_cast<std::size_t>(depth) - 1].insert(parsed.get<std::string>()).second) {
            problems.push_back(file.string() + ": the term '" + parsed.get<std::string>() +
                               "' is defined twice");
        }
        // True keeps the parsed value; false would drop it from the result. Duplicates are only
        // noted here, and parsing goes on.
        return true;
    };
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(text.str(), callback);
    } catch (const nlohmann::json::exception& e) {
        // The empty table returned here also makes the file's terms count as missing from this
        // language in the comparison of the languages.
        problems.push_back(file.string() + ": invalid JSON: " + e.what());
        return {};
    }
    // An array or a bare string is valid JSON too, but has no terms to read.
    if (!data.is_object()) {
        problems.push_back(file.string() + ": not a JSON object of term -> text");
        return {};
    }
    Table table;
    // The binding refers to the element inside the parsed data, so assigning to the value below
    // changes that element and not a copy.
    for (auto [term, value] : data.items()) {
        // Plural forms: every form a text that shows the count; the form "other" stands for
        // them in the checks below.
        if (value.is_object() && value.contains("count") && value.contains("other")) {
            // The entry "count" names the parameter that carries the number. With {"count": "n",
            // "one": "{[n]} day", "other": "{[n]} days"} both forms must contain {[n]}. If "count"
            // is not a string the name becomes empty, and ordinary forms are then reported for not
            // showing it. An object lacking "count" or "other" skips this block and is reported
            // below as not being a text.
            const std::string count = value["count"].is_string() ? value["count"].get<std::string>() : "";
            for (const auto& [category, form] : value.items()) {
                if (category != "count" &&
                    (!form.is_string() || !Parameters(form.get<std::string>()).count(count))) {
                    problems.push_back(file.string() + ": the form '" + category + "' of '" + term +
                                       "' is not a text showing {[" + count + "]}");
                }
            }
            // Replaces the whole plural object by one of its own members. This works because the
            // JSON assignment takes its argument by value: the form is copied before the object
            // holding it goes away.
            value = value["other"];
        }
        if (!value.is_string()) {
            problems.push_back(file.string() + ": the term '" + term + "' is not a text");
        } else if (value.get<std::string>().find_first_not_of(" \t\r\n") == std::string::npos) {
            problems.push_back(file.string() + ": the term '" + term + "' is empty");
        } else {
            // Only terms that passed the checks get into the table, so a rejected one can turn up
            // a second time as missing from its language.
            table[term] = value.get<std::string>();
        }
    }
    return table;
}

// Goes exactly two levels deep: folder name, then file name, which become the keys of the result.
// A missing folder makes the directory iterator throw, which ends the test as a failure. The order
// in which the file system lists entries does not matter, since the maps sort them.
std::map<std::string, Language> ReadLanguages(std::vector<std::string>& problems) {
    std::map<std::string, Language> languages;
    // Each language is a folder; the files beside them (the translators' notes) are not texts.
    for (const auto& entry : fs::directory_iterator(I18nDir())) {
        if (entry.is_directory()) {
            Language& files = languages[entry.path().filename().string()];
            for (const auto& file : fs::directory_iterator(entry.path())) {
                // Beside the texts, the language's description (not texts).
                if (file.path().extension() == ".json" && file.path().filename() != "language.json") {
                    files[file.path().filename().string()] = ReadTable(file.path(), problems);
                }
            }
        }
    }
    return languages;
}

// Reads the "pseudo" mark in the language's description. Parsing is told not to throw, so a
// missing or broken file gives a discarded value that is no object, and the language counts as an
// ordinary one with the usual limits.
bool IsPseudo(const std::string& language) {
    std::ifstream in(I18nDir() / language / "language.json");
    std::ostringstream text;
    text << in.rdbuf();
    const auto j = nlohmann::json::parse(text.str(), nullptr, false);
    return j.is_object() && j.value("pseudo", false);
}

// Counts from zero, so the last number is one below the count: Numbered("chefRating", 8) ends with
// chefRating7.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> terms;
    for (int i = 0; i < count; ++i) {
        terms.push_back(prefix + std::to_string(i));
    }
    return terms;
}

// The languages' tables agree with each other: the same terms in the same area files, the
// same parameters, the terms the game looks up in their files, the parameters the game fills
// present, the short texts within their boxes' lengths, and every recipe named apart.
TEST(TextTablesTest, BothLanguagesHoldTheSameWellFormedTexts) {
    std::vector<std::string> problems;
    const auto languages = ReadLanguages(problems);
    // Stops the test here, because with a single language the sets compared below could never
    // differ and the checks would pass without having compared anything.
    ASSERT_GE(languages.size(), 2u);
    ASSERT_TRUE(languages.count("ko") && languages.count("en"));

    // Where each language keeps each term.
    std::map<std::string, std::map<std::string, std::string>> homes;  // language -> term -> file
    std::map<std::string, Table> texts;                               // language -> term -> text
    // The union over the languages, so that a term present in just one of them is noticed as
    // missing from the others, whichever language that is.
    std::set<std::string> all;
    for (const auto& [language, files] : languages) {
        for (const auto& [file, table] : files) {
            for (const auto& [term, text] : table) {
                // A failed emplace leaves the first file in place, so the message can name both.
                // Files are visited in name order, which makes the first one the same on every
                // run.
                if (auto [it, fresh] = homes[language].emplace(term, file); !fresh) {
                    problems.push_back(language + ": '" + term + "' is in both " + it->second + " and " +
                                       file);
                }
                texts[language][term] = text;
                all.insert(term);
            }
        }
    }
    for (const std::string& term : all) {
        // Each language adds its file and its parameter set for the term; agreement means that one
        // element remains. If one language shows {value0} and another {value0, pages}, the outer
        // set holds two sets and the term is reported.
        std::set<std::string> files;
        std::set<std::set<std::string>> parameters;
        for (const auto& [language, where] : homes) {
            const auto it = where.find(term);
            // A language without the term adds nothing to the two sets, so one gap is not reported
            // again as a difference of files or parameters.
            if (it == where.end()) {
                problems.push_back(language + ": missing '" + term + "'");
                continue;
            }
            files.insert(it->second);
            const std::string& text = texts[language][term];
            parameters.insert(Parameters(text));
            // Takes out the well-formed parameters, then looks for leftover marks: "{[value0]} of
            // {[pages]" becomes " of {[pages]", whose "{[" gives the slip away. The pattern has to
            // stay the same as the one in Parameters, or the two would disagree on what is well
            // formed.
            const std::string stripped = std::regex_replace(text, std::regex(R"(\{\[([^\[\]{}]*)\]\})"), "");
            if (stripped.find("{[") != std::string::npos || stripped.find("]}") != std::string::npos) {
                problems.push_back(language + ": '" + term + "' has a malformed parameter: " + text);
            }
        }
        if (files.size() > 1) {
            problems.push_back("'" + term + "' lives in different files in different languages");
        }
        if (parameters.size() > 1) {
            problems.push_back("'" + term + "' has different parameters per language");
        }
    }

    // The terms each area file must hold, in every language. Comparing the languages cannot notice
    // a term that is gone from all of them, or one that all keep in the same wrong file; this list
    // does. The lambdas are called on the spot to build the numbered runs.
    const std::map<std::string, std::vector<std::string>> required{
        {"recipes.json",
         [] {
             // Numbers 0 to 55 of both kinds, 112 terms in all. The check for repeated names
             // further down runs over the same 56 and must be changed together with this.
             auto t = Numbered("chickenName", 56);
             auto i = Numbered("chickenInfo", 56);
             t.insert(t.end(), i.begin(), i.end());
             return t;
         }()},
        {"customers.json",
         [] {
             std::vector<std::string> t;
             for (const char* kind : {"customerSayBad", "customerSayNormal", "customerSayGood",
                                      "customerSayPerfect", "customerSayNoStock"}) {
                 // Five kinds of ten lines each, then eight more terms: 58 in all.
                 auto n = Numbered(kind, 10);
                 t.insert(t.end(), n.begin(), n.end());
             }
             auto e = Numbered("ChefLikeEvent", 8);
             t.insert(t.end(), e.begin(), e.end());
             return t;
         }()},
        {"quests.json",
         [] {
             // Numbers 0 to 48 for titles and contents, 98 terms, plus the six single ones below.
             auto t = Numbered("QuestTitle", 49);
             auto c = Numbered("QuestContent", 49);
             t.insert(t.end(), c.begin(), c.end());
             t.insert(t.end(), {"QuestTitleEnd", "QuestContentEnd", "employeeBuff14", "fryingBuff14",
                                "priceBuff14", "likeBuff14"});
             return t;
         }()},
        {"tutorial.json",
         [] {
             auto t = Numbered("tutorial", 11);
             t.insert(t.end(), {"exit", "tutorialHead"});
             return t;
         }()},
        {"chef.json",
         [] {
             auto t = Numbered("chefRating", 8);
             t.insert(t.end(), {"classUpgradeSuccessTitle", "classUpgradeSuccessContent",
                                "classUpgradeFailTitle", "classUpgradeFailContent"});
             return t;
         }()},
        {"building.json",
         {"BuildingName1", "BuildingName2", "BuildingName3", "BuildingName4", "BuildingNameMax"}},
        {"oil.json",
         {"최상", "상", "중", "하", "최하", "oilAutoManagementTitle", "oilAutoManagementContent"}},
        {"settlement.json", {"월말정산", "일말정산"}},
        {"popups.json",
         {"alert",
          "nameNotValid",
          "nameNotValidByLength",
          "isNameOk",
          "isNameOkContent",
          "QuitMessage",
          "Quit",
          "Recruit",
          "RecruitContent",
          "Fire",
          "FireContent",
          "not enough money",
          "not enough money content",
          "taxInformTitle",
          "taxInformContent",
          "you cannot buy minus chicken!",
          "you dont have enough money!",
          "saveUnreadableTitle",
          "saveUnreadableContent",
          "saveUnwritableTitle",
          "saveUnwritableContent",
          "saveBackupTitle",
          "saveBackupContent",
          "saveBackupUnreadableContent",
          "saveUnwritableReadOnlyContent",
          "saveUnwritableDeniedContent",
          "saveUnwritableOffContent",
          "saveUnwritableOtherContent",
          "saveUnreadableSavingOffContent",
          "saveMissingBackupContent",
          "saveBackupStillOfferedContent",
          "saveNewerContent"}},
    };
    for (const auto& [file, terms] : required) {
        for (const auto& [language, where] : homes) {
            // A term found elsewhere gets its own message with the file it is in, so that a
            // misplaced text is not mistaken for an absent one.
            for (const std::string& term : terms) {
                const auto it = where.find(term);
                if (it == where.end()) {
                    problems.push_back(language + "/" + file + ": missing required term '" + term + "'");
                } else if (it->second != file) {
                    problems.push_back(language + ": '" + term + "' belongs in " + file + ", found in " +
                                       it->second);
                }
            }
        }
    }

    // Parameters that must appear in these terms in each language. The comparison above is content
    // when all languages have lost the same parameter. The terms listed here are also in the
    // required lists, so an absent one is already reported and is skipped below.
    const std::map<std::string, std::string> requiredParameters{{"isNameOkContent", "value0"},
                                                                {"RecruitContent", "value0"},
                                                                {"saveUnreadableContent", "value0"},
                                                                {"saveBackupContent", "value0"},
                                                                {"saveUnreadableSavingOffContent", "value0"},
                                                                {"saveNewerContent", "value0"},
                                                                {"tutorialHead", "pages"}};
    for (const auto& [term, parameter] : requiredParameters) {
        for (const auto& [language, table] : texts) {
            if (const auto it = table.find(term);
                it != table.end() && !Parameters(it->second).count(parameter)) {
                problems.push_back(language + ": '" + term + "' must show the parameter {[" + parameter +
                                   "]}");
            }
        }
    }

    // Texts shown in small boxes: characters (spaces included) in Korean and in Latin script.
    struct Limit {
        std::regex pattern;
        // Applies to "ko" alone; every other language is measured by the Latin limit.
        std::size_t korean;
        std::size_t latin;
    };
    // The patterns must match the whole term, so "chickenName\d+" covers chickenName12 but would
    // not cover a longer term that merely begins that way.
    const std::vector<Limit> limits{
        {std::regex(R"(chickenName\d+)"), 14, 24},
        {std::regex(R"((customerSay(Bad|Normal|Good|Perfect|NoStock)|ChefLikeEvent)\d+)"), 22, 40}};
    for (const auto& [language, table] : texts) {
        for (const auto& [term, text] : table) {
            for (const Limit& limit : limits) {
                // Counts decoded characters, not bytes: a Korean syllable takes three bytes in
                // UTF-8, so a name of 14 syllables is 42 bytes long and would fail its limit if
                // measured by the string's own size.
                const std::size_t length = Utf8::Decode(text).size();
                const std::size_t most = language == "ko" ? limit.korean : limit.latin;
                // The pseudo-language is longer on purpose: the screen tour in it finds what
                // no longer fits.
                if (std::regex_match(term, limit.pattern) && length > most && !IsPseudo(language)) {
                    problems.push_back(language + ": '" + term + "' is " + std::to_string(length) +
                                       " characters, limit " + std::to_string(most));
                }
            }
        }
        // From a name to the first recipe that bears it. When emplace fails, that earlier number
        // is still stored: if 3 and 9 share a name, the message says that chickenName9 repeats
        // chickenName3.
        std::map<std::string, int> names;
        for (int i = 0; i < 56; ++i) {
            const auto it = table.find("chickenName" + std::to_string(i));
            if (it != table.end() && !names.emplace(it->second, i).second) {
                problems.push_back(language + ": chickenName" + std::to_string(i) + " repeats chickenName" +
                                   std::to_string(names[it->second]));
            }
        }
    }

    // Guards against a run that read next to nothing: with language folders that hold no texts,
    // the loops above would have nothing to go through and nothing to report.
    EXPECT_GT(all.size(), 400u);
    // These failures do not stop the test, so the whole list is printed.
    for (const std::string& p : problems) {
        ADD_FAILURE() << p;
    }
}

// One word for one thing in each language: the texts that name a thing the screen labels
// name it as the label does: the chef's role, the salaries, the tax, the staff's training, the
// like points, and the management tabs by their labels.
TEST(TextTablesTest, EachLanguageNamesEachThingWithOneWord) {
    std::vector<std::string> problems;
    const auto languages = ReadLanguages(problems);
    std::map<std::string, Table> texts;
    for (const auto& [language, files] : languages) {
        for (const auto& [file, table] : files) {
            // Merges the area files, since the wording rules apply wherever a text lives. For a
            // term present in two files the first text stays; the test above reports the duplicate
            // itself.
            texts[language].insert(table.begin(), table.end());
        }
    }
    // One forbidden word in one language. The word is searched as a plain, case-sensitive piece of
    // the text, so it is also found inside longer words.
    struct Word {
        std::string language;
        std::string word;
        // Terms that may say it all the same (the chef's class names are ranks, "Cook" in English).
        std::regex allowed;
        // Used in the message only; the text is not required to contain it.
        std::string instead;
    };
    // The pattern "^$" matches nothing but an empty term, and so allows no exception.
    const std::vector<Word> words{
        {"ko", "요리사", std::regex(R"(chefRating\d+)"), "셰프"}, {"ko", "급여", std::regex("^$"), "월급"},
        {"ko", "종합소득세", std::regex("^$"), "소득세"},         {"ko", "훈련", std::regex("^$"), "교육"},
        {"en", "likes", std::regex("^$"), "like points"},
    };
    for (const Word& w : words) {
        for (const auto& [term, text] : texts[w.language]) {
            if (text.find(w.word) != std::string::npos && !std::regex_match(term, w.allowed)) {
                problems.push_back(w.language + ": '" + term + "' says " + w.word + " where the game says " +
                                   w.instead + ": " + text);
            }
        }
    }
    // A tab named in a text is named by its label (the browser page's own texts, "web...",
    // speak of the browser's tabs).
    const std::vector<std::pair<std::string, std::regex>> tabMentions{{"ko", std::regex(R"((\S+) 탭)")},
                                                                      {"en", std::regex(R"((\w+) tab\b)")}};
    for (const auto& [language, mention] : tabMentions) {
        // The labels are gathered in a pass of their own because the terms come in sorted order: a
        // text under "alert" is visited before any term that begins with "tab".
        std::set<std::string> labels;
        for (const auto& [term, text] : texts[language]) {
            if (term.rfind("tab", 0) == 0) {
                labels.insert(text);
            }
        }
        for (const auto& [term, text] : texts[language]) {
            if (term.rfind("web", 0) == 0) {
                continue;
            }
            // The captured word before "tab" has to equal a whole label: "Open the Staff tab"
            // needs a label that reads exactly "Staff", capital included.
            for (std::sregex_iterator m(text.begin(), text.end(), mention), end; m != end; ++m) {
                if (!labels.count((*m)[1])) {
                    problems.push_back(language + ": '" + term + "' names a tab \"" + std::string((*m)[1]) +
                                       "\" that no tab is labelled");
                }
            }
        }
    }
    for (const std::string& p : problems) {
        ADD_FAILURE() << p;
    }
}

}  // namespace
}  // namespace fry
