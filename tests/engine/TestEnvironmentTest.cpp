#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The test programs run with the environment the build sets up for them.
TEST(TestEnvironment, TheBuildPassesItsSettingsToTheTests) {
    const char* video = std::getenv("SDL_VIDEODRIVER");
    const char* content = std::getenv("FRYSHOP_CONTENT_DIR");
    const char* data = std::getenv("FRYSHOP_TEST_DATA");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(std::string(video), "offscreen");
    ASSERT_NE(content, nullptr);
    EXPECT_NE(std::string(content).find("content"), std::string::npos);
    ASSERT_NE(data, nullptr);
    EXPECT_NE(std::string(data).find("tests/engine/data"), std::string::npos);
}
