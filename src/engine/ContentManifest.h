#pragma once

#include <span>
#include <string_view>

namespace fry {

// Every file the game ships in its content folder, as paths relative to it
// ("csvSheet/ChickenQuestReward.csv"), in name order. The list is made by the build from
// the content it was built with, so a program can tell at its start whether the content it
// finds is whole.
class ContentManifest {
  public:
    static std::span<const std::string_view> Files();
};

}  // namespace fry
