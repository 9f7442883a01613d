#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fry {

// Every JSON text the game reads from outside itself (saves, cloud slots, settings,
// recordings, plans, language texts, requests to the services server) is read here, within
// bounds that its kind of file declares: its size, how many values it holds and how deeply
// they nest. Reading takes time in proportion to the text, however wide its objects, and
// stops at the first value beyond a bound; writing or walking a value nested a hundred
// thousand deep would overflow the stack, and a file a thousand times its usual size is
// not one the game wrote.
class JsonGuard {
  public:
    static constexpr int kMaxDepth = 64;

    // The bounds of one kind of file, each well above the largest real one.
    struct Limits {
        // The kind, as the messages name it: "a save", "the settings".
        const char* kind;
        std::size_t maxBytes;
        // Values of every kind, members' and array elements' alike, the outermost one too.
        std::size_t maxValues;
        int maxDepth = kMaxDepth;
    };

    // The value in the text; throws JsonGuardError saying why there is none (not JSON, too
    // large, too many values, too deep, a number beyond a double's range). Json is
    // nlohmann::json or nlohmann::ordered_json.
    template <class Json = nlohmann::json>
    static Json Parse(std::string_view text, const Limits& limits);

    // The reason given for a text that nests too deeply: "the JSON nests deeper than 64 levels ...".
    static std::string TooDeep(int maxDepth = kMaxDepth);
};

}  // namespace fry
