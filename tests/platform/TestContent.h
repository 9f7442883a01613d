#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Resources.h"

namespace fry::testing {

// Points the content folder at this folder's test pictures for the life of the object
// (the font stays the game's own), and puts it back after.
class TestContent {
  public:
    TestContent() { Resources::SetContentDir(Env("FRYSHOP_TEST_DATA", "tests/platform/data") + "/content"); }
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;
    ~TestContent() { Resources::SetContentDir({}); }

    static std::string Env(const char* name, const char* fallback) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0' ? v : fallback;
    }
    // The game's font, from the real content folder.
    static std::string FontFile() { return Env("FRYSHOP_CONTENT_DIR", "content") + "/fonts/NanumGothic.ttf"; }
    // The fallback font, from the real content folder.
    static std::string FallbackFontFile() {
        return Env("FRYSHOP_CONTENT_DIR", "content") + "/fonts/NotoSans-Regular.ttf";
    }
    // A folder in the build tree for pictures kept for review.
    static std::string OutputDir() {
        const std::string dir = Env("FRYSHOP_BUILD_DIR", ".") + "/platform-pictures";
        std::filesystem::create_directories(dir);
        return dir;
    }
};

}  // namespace fry::testing
