#pragma once

#include <stdexcept>
#include <string>

namespace fry {

// A record that has no JSON form (a figure that is not finite) or a JSON object that is not
// a whole record of this game: the message names the members. newerGame() is set when the
// object holds members this game does not know, as a record from a newer version does.
class RecordJsonError : public std::runtime_error {
  public:
    explicit RecordJsonError(const std::string& what, bool newerGame = false)
        : std::runtime_error(what), newerGame_(newerGame) {}
    bool newerGame() const { return newerGame_; }

  private:
    bool newerGame_;
};

}  // namespace fry
