/*
 * Runs SdlPlatform against real folders, environment variables and SDL's video state, covering
 * where saves are kept, what happens when that place is taken, and how quit, frame rate and
 * keep-awake requests show up afterwards. Each test works in its own TempDir.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/Runtime.h"
#include "engine/headless/TempDir.h"
#include "platform/SdlPlatform.h"
#include "platform/SdlSubsystem.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

TEST(SdlPlatform, AGivenDataFolderIsMadeAndUsed) {
    TempDir temp;
    const std::string wanted = temp.path() + "/saves/slot";
    // Neither folder level exists yet, so the constructor has to create both. The trailing slash
    // must not survive into the reported path, which is compared without it.
    SdlPlatform platform(wanted + "/");
    EXPECT_EQ(platform.PersistentDataPath(), fs::absolute(wanted).string());
    EXPECT_TRUE(fs::is_directory(wanted));
    std::ofstream(platform.PersistentDataPath() + "/probe") << "ok";
    EXPECT_TRUE(fs::exists(wanted + "/probe"));
}

TEST(SdlPlatform, AFileInPlaceOfTheDataFolderIsAClearError) {
    TempDir temp;
    std::ofstream(temp.File("taken")) << "x";
    try {
        SdlPlatform platform(temp.File("taken"));
        // Reached only if the constructor did not throw.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("taken"), std::string::npos) << e.what();
    }
}

TEST(SdlPlatform, WithoutAFolderTheSavesGoInTheUsersDataFolder) {
    TempDir temp;
    // Set before the platform is built, so that its choice of folder sees the variable.
    testing::ScopedEnv xdg("XDG_DATA_HOME", temp.path());
    SdlPlatform platform;
    EXPECT_EQ(platform.PersistentDataPath(), temp.path() + "/fryshop");
    EXPECT_TRUE(fs::is_directory(platform.PersistentDataPath()));
    // Made for the player alone, as the base directory rules ask.
    EXPECT_EQ(fs::status(platform.PersistentDataPath()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(SdlPlatform, KindQuitFrameRateAndKeepAwake) {
    TempDir temp;
    SdlPlatform platform(temp.path());
    EXPECT_EQ(platform.Platform(), RuntimePlatform::LinuxPlayer);
    {
        // The rate travels from the Runtime through services.platform, and must still be held by
        // the platform once the Runtime is gone.
        RuntimeServices services;
        services.platform = &platform;
        Runtime rt(services);
        rt.SetTargetFrameRate(60);
    }
    EXPECT_EQ(platform.targetFrameRate(), 60);

    EXPECT_FALSE(platform.QuitRequested());
    platform.Quit();
    EXPECT_TRUE(platform.QuitRequested());

    // SDL keeps the screen saver state in its video device, so without video running
    // SetKeepAwake(true) could not change it.
    SdlSubsystem video(SDL_INIT_VIDEO);
    ASSERT_TRUE(video.ok()) << SDL_GetError();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());  // the screen may sleep until the game says otherwise
    platform.SetKeepAwake(true);
    EXPECT_TRUE(platform.keepAwake());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    platform.SetKeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

}  // namespace
}  // namespace fry
