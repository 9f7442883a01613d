/*
 * Parses one line of an input script into a ScriptCommand. Parse takes words off the front of
 * rest_ in a fixed order, first "at", then the frame, then the verb, and the verb decides how the
 * remainder is read: as a target, free text, a key or a file name. Because rest_ shrinks with each
 * word, these steps cannot be reordered. Errors leave through Fail, which throws with the line's
 * number.
 */
#include "app/game-common/LineParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/game-common/InputScript.h"
#include "core/NumberText.h"
#include "engine/Utf8.h"
#include "scenes/ControlNames.h"

namespace fry {
namespace {

using Kind = ScriptCommand::Kind;

struct Verb {
    std::string_view name;
    Kind kind;
};
// The parser accepts just the names in this table. A new verb also needs a case in Parse's switch
// and its name in the message for unknown commands.
constexpr std::array<Verb, 8> kVerbs{{{"click", Kind::Click},
                                      {"down", Kind::Down},
                                      {"up", Kind::Up},
                                      {"move", Kind::Move},
                                      {"text", Kind::Text},
                                      {"compose", Kind::Compose},
                                      {"key", Kind::Key},
                                      {"screenshot", Kind::Screenshot}}};

struct KeyName {
    std::string_view name;
    KeyCode key;
};
constexpr std::array<KeyName, 8> kKeys{{{"escape", KeyCode::Escape},
                                        {"backspace", KeyCode::Backspace},
                                        {"return", KeyCode::Return},
                                        {"delete", KeyCode::Delete},
                                        {"left", KeyCode::Left},
                                        {"right", KeyCode::Right},
                                        {"home", KeyCode::Home},
                                        {"end", KeyCode::End}}};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Splits off the next word; `rest` keeps what follows it with the separating blanks removed.
std::string_view NextWord(std::string_view& rest) {
    std::size_t start = 0;
    while (start < rest.size() && IsSpace(rest[start])) {
        ++start;
    }
    std::size_t end = start;
    while (end < rest.size() && !IsSpace(rest[end])) {
        ++end;
    }
    const std::string_view word = rest.substr(start, end - start);
    std::size_t next = end;
    while (next < rest.size() && IsSpace(rest[next])) {
        ++next;
    }
    // Dropping the blanks here means that what follows the verb starts at its first visible
    // character, so typed text cannot begin with a blank.
    rest = rest.substr(next);
    return word;
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::optional<float> Number(std::string_view word) {
    if (word.empty() || word.size() > 32) {
        return std::nullopt;
    }
    const auto v = NumberText::ParseDouble(word, {});
    // Tested after the conversion, because a number that is finite as a double can still be too
    // large for a float.
    if (!v || !std::isfinite(static_cast<float>(*v))) {
        return std::nullopt;
    }
    return static_cast<float>(*v);
}

bool HasControlCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would
        // be negative and count as below 0x20.
        return u < 0x20 || u == 0x7F;
    });
}

}  // namespace

bool LineParser::HoldsCommand(std::string_view line) {
    // The view is a copy, so taking a word from it leaves the caller's line whole for the parser.
    // Blanks before a # are passed over as well.
    const std::string_view first = NextWord(line);
    return !first.empty() && first.front() != '#';
}

ScriptCommand LineParser::Parse() {
    ScriptCommand c;
    c.line = number_;
    if (NextWord(rest_) != "at") {
        Fail("a command starts with 'at FRAME'");
    }
    c.frame = Frame(NextWord(rest_));
    const std::string_view verb = NextWord(rest_);
    const auto* found =
        std::find_if(kVerbs.begin(), kVerbs.end(), [verb](const Verb& v) { return v.name == verb; });
    // Fail does not return, which the use of found below relies on.
    if (found == kVerbs.end()) {
        Fail(verb.empty() ? std::string("the command is missing after the frame")
                          : "unknown command '" + std::string(verb) +
                                "' (click, down, up, move, text, compose, key, screenshot)");
    }
    c.kind = found->kind;
    switch (c.kind) {
        case Kind::Click:
        case Kind::Down:
        case Kind::Up:
        case Kind::Move:
            Target(c);
            break;
        case Kind::Text:
        case Kind::Compose:
            c.argument = Words(c.kind == Kind::Text ? "the text to type" : "the composition");
            break;
        case Kind::Key:
            // The whole remainder is the name, so "key left right" is refused rather than read as
            // "left".
            c.key = Key(TrimEnd(rest_));
            break;
        case Kind::Screenshot:
            c.argument = Words("the picture's file");
            // The comparison is exact, so a file ending in .PNG is refused.
            if (std::filesystem::path(c.argument).extension() != ".png") {
                Fail("the picture is saved as PNG: give a file ending in .png");
            }
            break;
    }
    return c;
}

void LineParser::Fail(const std::string& what) const {
    throw InputScript::Error("line " + std::to_string(number_) + ": " + what);
}

long LineParser::Frame(std::string_view word) const {
    long frame = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), frame);
    // from_chars stops at the first character it cannot use, so the end is compared to refuse
    // "12x". It takes no leading plus sign, and a number too big for long comes back as an error
    // code.
    if (word.empty() || ec != std::errc() || end != word.data() + word.size() || frame < 1 ||
        frame > InputScript::kMaxFrame) {
        Fail("the frame must be a whole number from 1 to " + std::to_string(InputScript::kMaxFrame) +
             ", not '" + std::string(word) + "'");
    }
    return frame;
}

// Takes everything left on the line, inner spaces included, without the blanks at its end. A tab
// inside the text counts as a control character and is refused.
std::string LineParser::Words(const char* what) const {
    const std::string_view words = TrimEnd(rest_);
    if (words.empty()) {
        Fail(std::string(what) + " is missing");
    }
    if (!Utf8::DecodeStrict(words).has_value()) {
        Fail(std::string(what) + " is not valid UTF-8");
    }
    if (HasControlCharacters(words)) {
        Fail(std::string(what) + " holds a control character");
    }
    return std::string(words);
}

void LineParser::Target(ScriptCommand& c) {
    // Words are taken from a copy, so that rest_ is still complete for a name containing spaces
    // and for the error message.
    std::string_view probe = rest_;
    const std::string_view first = NextWord(probe);
    // The first character alone decides between point and name. For "at 5 click 270 480" the
    // remainder is "270 480": it starts with a digit, so 270 and 480 become X and Y. "270 480 1"
    // fails because something is left over, and "270" because Y is empty.
    const bool numeric = !first.empty() && (std::isdigit(static_cast<unsigned char>(first[0])) != 0 ||
                                            first[0] == '-' || first[0] == '+' || first[0] == '.');
    if (!numeric) {
        c.argument = Words("the point (X Y) or the object's name");
        // A name no layout declares is refused here, before the script runs, rather than
        // in the frame that would have touched it.
        if (!ControlNames::Declared(c.argument)) {
            Fail("no element of the game is named '" + c.argument + "'");
        }
        return;
    }
    const auto x = Number(first);
    const auto y = Number(NextWord(probe));
    if (!x || !y || !TrimEnd(probe).empty()) {
        Fail("a point is two numbers, X and Y: '" + std::string(TrimEnd(rest_)) + "'");
    }
    c.point = Vec2(*x, *y);
}

KeyCode LineParser::Key(std::string_view name) const {
    for (const KeyName& k : kKeys) {
        if (k.name == name) {
            return k.key;
        }
    }
    // No return follows, since Fail throws.
    Fail("unknown key '" + std::string(name) + "' (escape, backspace, return, delete, left, right)");
}

}  // namespace fry
