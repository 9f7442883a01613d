/*
 * Steps a headless runtime three times and expects its frame count to be three.
 */
#include <gtest/gtest.h>

#include "support/HeadlessRuntime.h"

TEST(Smoke, RuntimeSteps) {
    fry::testing::HeadlessRuntime h;
    h.Step(3);
    EXPECT_EQ(h.runtime().frameCount(), 3u);
}
