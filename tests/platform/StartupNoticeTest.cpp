/*
 * Checks the text of the message that ends a launch's startup notice, and that the launch's id is
 * taken out of the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/StartupNotice.h"
#include "support/ScopedEnv.h"

namespace fry {
namespace {

// A space, a quote or a backslash brings on the quotes, and inside them quotes and backslashes
// each gain a backslash.
TEST(StartupNotice, TheLaunchsNameIsQuotedOnlyWhenItMustBe) {
    const struct {
        std::string id;
        std::string message;
    } cases[] = {
        {"openbox/fryshop-1234-0-host_TIME567", "remove: ID=openbox/fryshop-1234-0-host_TIME567"},
        {"a launch_TIME1", R"(remove: ID="a launch_TIME1")"},
        {R"(say "hi")", R"(remove: ID="say \"hi\"")"},
        {R"(back\slash)", R"(remove: ID="back\\slash")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartupNotice::RemoveMessage(c.id), c.message) << c.id;
    }
}

// The name is the game's alone: what the game starts does not inherit it.
TEST(StartupNotice, TakesTheLaunchsNameFromTheEnvironment) {
    // Set before the notice is made, so that there is an id to take.
    testing::ScopedEnv id("DESKTOP_STARTUP_ID", "menu_TIME9");
    StartupNotice notice;
    EXPECT_EQ(notice.id(), "menu_TIME9");
    EXPECT_EQ(std::getenv("DESKTOP_STARTUP_ID"), nullptr);
}

}  // namespace
}  // namespace fry
