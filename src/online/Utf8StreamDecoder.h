#pragma once

#include <string>
#include <string_view>

namespace fry {

// Turns a byte stream that arrives in pieces (the socket's reads) into UTF-8 text piece by
// piece: a character split between two pieces is held back and comes whole with the next,
// and bytes that are not UTF-8 become U+FFFD, as a lenient decoder gives them.
class Utf8StreamDecoder {
  public:
    // The text of `bytes` after what was held back; the start of a character that has not
    // ended yet is held back in turn.
    std::string Push(std::string_view bytes);
    // At the end of the stream: U+FFFD for a character that never ended, else nothing.
    std::string Finish();
    bool holding() const { return !carry_.empty(); }

  private:
    std::string carry_;
};

}  // namespace fry
