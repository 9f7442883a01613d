/*
 * Reads a whole script into a list of commands ordered by frame. Load fetches the file and hands
 * its text to Parse, which cuts it into lines and gives each one that holds a command to a
 * LineParser. The first error ends the reading, and no partial script is returned.
 */
#include "app/game-common/InputScript.h"

#include <algorithm>

#include "app/game-common/LineParser.h"
#include "engine/WholeFile.h"

namespace fry {

InputScript InputScript::Parse(std::string_view text) {
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    InputScript script;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so the number in a message matches the one an editor
        // shows.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() > kMaxLineBytes) {
            throw Error("line " + std::to_string(number) + ": longer than " + std::to_string(kMaxLineBytes) +
                        " bytes");
        }
        if (!LineParser::HoldsCommand(line)) {
            continue;
        }
        script.commands_.push_back(LineParser(line, number).Parse());
    }
    // Lines may stand in any frame order; a stable sort keeps those of the same frame as written,
    // so a down stays before its up.
    std::stable_sort(script.commands_.begin(), script.commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::Load(const std::string& file) {
    std::string text;
    try {
        text = WholeFile::Read(file);
    } catch (const WholeFile::Error& e) {
        throw Error(std::string("the script: ") + e.what());
    }
    try {
        return Parse(text);
    } catch (const Error& e) {
        // Parse knows only the line, so the file's name is put in front here.
        throw Error(file + ", " + e.what());
    }
}

long InputScript::lastFrame() const {
    long last = 0;
    for (const ScriptCommand& c : commands_) {
        // A click releases in the frame after it.
        last = std::max(last, c.kind == ScriptCommand::Kind::Click ? c.frame + 1 : c.frame);
    }
    return last;
}

}  // namespace fry
