/*
 * Checks the three screen rules in two ways: on tiny scenes built to break or to meet a rule, and
 * on the screens of the tour. Each tiny scene gets a runtime of its own, draws one frame through a
 * shared TextWatch and has the first finding of each rule compared with the wanted text. The tour
 * instead calls back once a screen is drawn, and each problem found there becomes a test failure.
 * The size and contrast rules read the frame the watch saw last, so a frame has to be drawn before
 * they are asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ScreenRules.h"
#include "ScreenTour.h"
#include "TextWatch.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/headless/HeadlessRuntime.h"
#include "platform/SdlRenderer.h"
#include "scenes/SceneKit.h"

namespace fry {
namespace {

using testing::ScreenRules;
using testing::ScreenTour;
using testing::TextWatch;

// What each rule finds on a screen of one thing, drawn by the tour's renderer: the rules
// catch what they are there for, and let be what meets them.
struct RuleCase {
    const char* name;
    // Called with the canvas already holding its paper ground and before the only step, so
    // whatever it adds is in the frame the rules judge.
    std::function<void(Runtime&, GameObject*)> build;
    // The start of what the touch, size and contrast rules say (empty: nothing).
    std::string touch;
    std::string size;
    std::string contrast;
};

Button* PlainButton(Runtime& rt, GameObject* canvas, const std::string& name, Vec3 at, Vec2 size) {
    Image* picture = SceneKit::Picture(rt, canvas, name, at, size, "", Color(0.3f, 0.2f, 0.1f, 1.0f), true);
    auto* b = picture->gameObject()->AddComponent<Button>();
    b->targetGraphic = picture;
    return b;
}

// The object's name and its text are part of the messages Cases() expects ("Canvas/Words: \"Fried
// chicken\" ..."), so a change here has to be made there too.
void Words(Runtime& rt, GameObject* under, int size, Color colour) {
    SceneKit::Label(rt, under, "Words", Vec3(), Vec2(600, 100), "Fried chicken", size,
                    TextAnchor::MiddleCenter, colour);
}

// By WCAG's formula kDark on kPaper comes to about 11:1, so the cases about text size do not trip
// the contrast rule as well.
const Color kPale{1.0f, 0.86f, 0.62f, 1.0f};
const Color kDark{0.35f, 0.16f, 0.08f, 1.0f};
const Color kPaper{1.0f, 0.96f, 0.89f, 1.0f};

std::vector<RuleCase> Cases() {
    return {
        {"a button smaller than a finger",
         [](Runtime& rt, GameObject* c) { PlainButton(rt, c, "Small", Vec3(), Vec2(100, 100)); },
         "Canvas/Small: takes touches over 36.1x36.1 CSS px, under 44x44", "", ""},
        {"the same button taking touches over a finger's size",
         [](Runtime& rt, GameObject* c) {
             // The picture stays 100 px wide, which is 100 * 390 / 1080 = 36.1 CSS px; only the
             // area taking touches grows, and that is what the rule has to measure.
             PlainButton(rt, c, "Small", Vec3(), Vec2(100, 100))
                 ->gameObject()
                 ->GetComponent<Image>()
                 ->touchSize = Vec2(SceneKit::kTouchSize, SceneKit::kTouchSize);
         },
         "", "", ""},
        {"two buttons whose touches overlap",
         [](Runtime& rt, GameObject* c) {
             // Upper covers y from -15 to 115 and Lower from -115 to 15, so they share 30 px.
             // Either alone is 130 px high, 46.9 CSS px, and would pass. Lower, added later, takes
             // the shared strip and leaves Upper 100 px, 36.1 CSS px.
             PlainButton(rt, c, "Upper", Vec3(0, 50, 0), Vec2(300, 130));
             PlainButton(rt, c, "Lower", Vec3(0, -50, 0), Vec2(300, 130));
         },
         "Canvas/Upper: has no 44x44 CSS px of touches its own: Canvas/Lower takes some of each", "", ""},
        {"a button under a panel that catches touches",
         [](Runtime& rt, GameObject* c) {
             PlainButton(rt, c, "Covered", Vec3(), Vec2(100, 100));
             // Added after the button and larger than it, so the panel gets the touches first. The
             // button is under 44 CSS px and would be reported if it could still be reached.
             SceneKit::Picture(rt, c, "Panel", Vec3(), Vec2(600, 600), "", kPale, true);
         },
         "", "", ""},
        {"a small button growing in with its popup",
         [](Runtime& rt, GameObject* c) {
             GameObject* pop = SceneKit::Node(rt, c, "Pop", Vec3(), Vec2(600, 600));
             // Even fully grown this button would be too small (36.1 CSS px), so finding nothing
             // shows that a control is let be while its popup is still growing.
             PlainButton(rt, pop, "Small", Vec3(), Vec2(100, 100));
             pop->localScale = Vec3(0.1f, 0.1f, 1.0f);
             Tweens::Scale(pop, Vec3(1.0f, 1.0f, 1.0f), 1.0f, Ease::Linear);
         },
         "", "", ""},
        {"a small text", [](Runtime& rt, GameObject* c) { Words(rt, c, 30, kDark); }, "",
         "Canvas/Words: \"Fried chicken\" is drawn at 10.8 CSS px (30 px), under 12", ""},
        {"a text at the smallest readable size",
         [](Runtime& rt, GameObject* c) { Words(rt, c, SceneKit::kMinFitFontSize, kDark); }, "", "", ""},
        {"a text growing in",
         [](Runtime& rt, GameObject* c) {
             GameObject* pop = SceneKit::Node(rt, c, "Pop", Vec3(), Vec2(600, 100));
             // Full grown, 40 px is 14.4 CSS px; at the starting scale of 0.1 it would be 1.4. The
             // case passes only if the passing scale of the pop is not held against the text.
             Words(rt, pop, 40, kDark);
             pop->localScale = Vec3(0.1f, 0.1f, 1.0f);
             Tweens::Scale(pop, Vec3(1.0f, 1.0f, 1.0f), 1.0f, Ease::Linear);
         },
         "", "", ""},
        {"white words on a pale picture",
         [](Runtime& rt, GameObject* c) {
             // White has a luminance of 1 and kPale about 0.75, so the ratio is 1.05 / 0.80, about
             // 1.3. At 44 px (15.9 CSS px) the words are large enough for the size rule.
             Words(rt, SceneKit::Picture(rt, c, "Pale", Vec3(), Vec2(700, 200), "", kPale)->gameObject(), 44,
                   Color::White());
         },
         "", "", "Canvas/Pale/Words: \"Fried chicken\" has a contrast of 1.3"},
        {"ink on the same picture",
         [](Runtime& rt, GameObject* c) {
             Words(rt, SceneKit::Picture(rt, c, "Pale", Vec3(), Vec2(700, 200), "", kPale)->gameObject(), 44,
                   SceneKit::kTextColor);
         },
         "", "", ""},
        {"letters the colour of their ground",
         [](Runtime& rt, GameObject* c) {
             // Such letters leave no trace in the finished picture, yet the rule must still report
             // them, at the lowest ratio there is.
             Words(rt, SceneKit::Picture(rt, c, "Pale", Vec3(), Vec2(700, 200), "", kPale)->gameObject(), 44,
                   kPale);
         },
         "", "", "Canvas/Pale/Words: \"Fried chicken\" has a contrast of 1:1"},
    };
}

std::string First(const std::vector<ScreenRules::Problem>& problems) {
    return problems.empty() ? "" : ScreenRules::Describe(problems.front());
}

TEST(ScreenRulesTest, EachRuleFindsWhatItIsFor) {
    // The renderer and the watch are declared outside the loop because each runtime holds a
    // pointer to the watch, and must be gone before they are.
    SdlRenderer renderer(ScreenTour::Offscreen());
    TextWatch watch(renderer);
    for (const RuleCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        HeadlessRuntime::Options options;
        options.renderer = &watch;
        HeadlessRuntime h(options);
        GameObject* canvas = SceneKit::ScreenCanvas(h.runtime(), "Canvas", 0);
        SceneKit::Picture(h.runtime(), canvas, "Paper", Vec3(), Vec2(1080, 1920), "", kPaper);
        c.build(h.runtime(), canvas);
        h.Step();
        // Only as much of the message as the case gives is compared, so "1.3" also matches a ratio
        // with more digits.
        EXPECT_EQ(First(ScreenRules::TouchTargets(h.runtime())).substr(0, c.touch.size()), c.touch);
        EXPECT_EQ(First(ScreenRules::TextSizes(h.runtime(), watch)).substr(0, c.size.size()), c.size);
        EXPECT_EQ(First(ScreenRules::Contrasts(h.runtime(), watch)).substr(0, c.contrast.size()), c.contrast);
        // An empty expectation cuts the message to nothing and would match anything above; these
        // three checks are what catch a problem where none is wanted.
        EXPECT_EQ(ScreenRules::TouchTargets(h.runtime()).empty(), c.touch.empty());
        EXPECT_EQ(ScreenRules::TextSizes(h.runtime(), watch).empty(), c.size.empty());
        EXPECT_EQ(ScreenRules::Contrasts(h.runtime(), watch).empty(), c.contrast.empty());
    }
}

class ScreenRulesTourTest : public ::testing::TestWithParam<std::tuple<std::size_t, std::string>> {};

// Every screen of the tour, in both languages, early in the game and late, is one a finger
// can work and an eye can read on a 390x844 phone.
TEST_P(ScreenRulesTourTest, FingersAndEyes) {
    const ScreenTour::Stop& stop = ScreenTour::Stops()[std::get<0>(GetParam())];
    ScreenTour tour(std::get<1>(GetParam()), [&](ScreenTour& t, const std::string& screen) {
        // The three lists share one type, so one loop serves them all, and ADD_FAILURE does not
        // stop the test: a single run names every problem on the screen.
        for (const auto& rule :
             {ScreenRules::TouchTargets(t.game().rt()), ScreenRules::TextSizes(t.game().rt(), t.texts()),
              ScreenRules::Contrasts(t.game().rt(), t.texts())}) {
            for (const ScreenRules::Problem& p : rule) {
                ADD_FAILURE() << screen << ": " << ScreenRules::Describe(p);
            }
        }
    });
    stop.visit(tour);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenRulesTourTest,
                         ::testing::Combine(::testing::ValuesIn(ScreenTour::StopNumbers()),
                                            ::testing::Values("ko", "en")),
                         [](const auto& screen) {
                             // Gives names such as "Title_ko". GoogleTest takes only letters,
                             // digits and underscores here, which binds the names of the stops
                             // too.
                             return ScreenTour::Stops()[std::get<0>(screen.param)].name + "_" +
                                    std::get<1>(screen.param);
                         });

}  // namespace
}  // namespace fry
