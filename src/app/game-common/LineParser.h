#pragma once

#include <string>
#include <string_view>

#include "app/game-common/ScriptCommand.h"

namespace fry {

// Reads one line of an input script into its command; throws InputScript::Error, naming
// the line, for what it cannot read.
class LineParser {
  public:
    LineParser(std::string_view line, int number) : rest_(line), number_(number) {}

    // False for a blank line and a comment (a line starting with #).
    static bool HoldsCommand(std::string_view line);

    ScriptCommand Parse();

  private:
    [[noreturn]] void Fail(const std::string& what) const;
    long Frame(std::string_view word) const;
    // The rest of the line as one argument: valid UTF-8 without control characters.
    std::string Words(const char* what) const;
    // A target that starts like a number is a point, else the name of an object.
    void Target(ScriptCommand& c);
    KeyCode Key(std::string_view name) const;

    std::string_view rest_;
    int number_;
};

}  // namespace fry
