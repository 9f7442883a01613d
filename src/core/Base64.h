#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fry {

// Standard Base64 (RFC 4648 alphabet with "+" and "/", "=" padding, no line breaks).
// Bytes travel in std::string. Decoding is strict: it rejects characters outside the
// alphabet (white space included), a length that is not a multiple of four, padding
// anywhere but the end, and non-zero bits in the last character before the padding.
class Base64 {
  public:
    static std::string Encode(std::string_view bytes);
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace fry
