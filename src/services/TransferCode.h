#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fry {

// The one-time code that signs another device in to an account: eight letters of an
// alphabet without look-alikes (no B/8, I/L/1, O/0, S/5, U/V, Z/2), shown as two groups
// of four ("KTMA-QHEW"). 18^8 codes, about 2^33: with a code valid for a day and wrong
// guesses locked out per address, guessing one is out of reach.
class TransferCode {
  public:
    static constexpr std::string_view kAlphabet = "ACDEFGHJKMNPQRTWXY";
    static constexpr std::size_t kLetters = 8;
    static constexpr long long kValidSeconds = 24 * 3600;

    // A fresh random code, without its dash. Throws std::runtime_error when the system's
    // generator fails.
    static std::string Make();
    // The code as shown: the letters in two groups.
    static std::string Shown(std::string_view code);
    // What a player typed, as the letters of a code: letter case, spaces and dashes do
    // not matter. Nothing when it cannot be a code.
    static std::optional<std::string> Normalize(std::string_view typed);
    // The hash kept in place of the code.
    static std::string Hash(std::string_view code);
};

}  // namespace fry
