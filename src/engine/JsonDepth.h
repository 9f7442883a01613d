#pragma once

#include <string>
#include <string_view>

namespace fry {

// The bound on how deeply a JSON text from outside the game may nest its arrays and
// objects: saves, recordings, cloud slots, settings and language texts. The JSON library
// reads any depth, but writing or walking such a value recurses once per level, so a
// hand-made file nested a hundred thousand deep would overflow the stack. Files of the
// game nest a few levels.
class JsonDepth {
  public:
    static constexpr int kMax = 64;

    // Whether the text's arrays and objects (outside its strings) nest at most maxDepth deep.
    static bool Within(std::string_view text, int maxDepth = kMax);
    // The reason given for a text that is not: "the JSON nests deeper than 64 levels ...".
    static std::string TooDeep(int maxDepth = kMax);
};

}  // namespace fry
