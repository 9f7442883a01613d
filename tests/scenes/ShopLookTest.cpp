#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BubbleCheck.h"
#include "ShopDayDriver.h"
#include "core/ObjectPooler.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/ITextMeasurer.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"
#include "scenes/BestFitText.h"
#include "scenes/BubbleLook.h"
#include "scenes/PanelKit.h"
#include "scenes/SceneKit.h"
#include "scenes/SpeechBubbleLane.h"
#include "sim/CustomerManager.h"
#include "sim/DayNightManager.h"
#include "sim/SpeechBubbleScript.h"
#include "state/SaveManager.h"

namespace fry {
namespace {

using testing::ShopDayDriver;

TEST(BestFitText, ShrinksAWordyTextUntilItFitsAndGrowsBackForAShortOne) {
    HeadlessRuntime h;
    Runtime& rt = h.runtime();
    Text* oneLine = nullptr;
    Text* wrapped = nullptr;
    {
        Runtime::BuildScope scope(rt);
        GameObject* canvas = SceneKit::ScreenCanvas(rt, "Canvas", 0);
        oneLine = SceneKit::ShrinkToFit(
            SceneKit::Label(rt, canvas, "Name", Vec3(), Vec2(400.0f, 60.0f), "Crispy", 40), true);
        wrapped =
            SceneKit::ShrinkToFit(SceneKit::Label(rt, canvas, "Info", Vec3(), Vec2(400.0f, 100.0f), "", 40));
        oneLine->gameObject()->GetComponent<BestFitText>()->minFontSize = 20;
    }
    h.Step();
    EXPECT_EQ(oneLine->fontSize, 40);

    ITextMeasurer& m = rt.textMeasurer();
    oneLine->text = "The Old-School Whole Chicken";
    wrapped->text = "A long explanation of the oil's care that needs a few lines to say everything it says.";
    h.Step();
    EXPECT_LT(oneLine->fontSize, 40);
    EXPECT_LE(m.Measure(oneLine->text, oneLine->fontSize).x, 400.0f);
    // The largest size that fits: one point more would not.
    EXPECT_GT(m.Measure(oneLine->text, oneLine->fontSize + 1).x, 400.0f);
    EXPECT_LT(wrapped->fontSize, 40);
    const Vec2 laidOut = BestFitText::Measure(m, wrapped->text, wrapped->fontSize, 400.0f);
    EXPECT_LE(laidOut.x, 400.0f);
    EXPECT_GT(laidOut.y, m.Measure("Hg", wrapped->fontSize).y * 1.5f);  // more than one line

    // Never below its smallest size, even when nothing fits.
    oneLine->text = std::string(200, 'W');
    h.Step();
    EXPECT_EQ(oneLine->fontSize, 20);

    oneLine->text = "Crispy";
    h.Step();
    EXPECT_EQ(oneLine->fontSize, 40);
}

TEST(BestFitText, WrapsBetweenWordsAndKeepsALongWordWhole) {
    HeadlessRuntime h;
    ITextMeasurer& m = h.runtime().textMeasurer();
    const float word = m.Measure("chicken", 40).x;
    const float line = m.Measure("Hg", 40).y;
    // Two words that do not fit side by side take two lines.
    EXPECT_EQ(BestFitText::Measure(m, "chicken chicken", 40, word * 1.5f).y, 2.0f * line);
    EXPECT_EQ(BestFitText::Measure(m, "chicken chicken", 40, word * 1.5f).x, word);
    EXPECT_EQ(BestFitText::Measure(m, "chicken chicken", 40, word * 3.0f).y, line);
    // A word wider than the box stays whole on its own line: its width shows it does not fit.
    EXPECT_GT(BestFitText::Measure(m, "chicken", 40, word * 0.5f).x, word * 0.5f);
    // Line breaks in the text are kept.
    EXPECT_EQ(BestFitText::Measure(m, "a\nb", 40, 1000.0f).y, 2.0f * line);
}

class ShopLookTest : public ::testing::Test {
  protected:
    void Open(const MainSave& record) { game = testing::OpenShopWith(dir.path(), record); }
    static MainSave Record() { return testing::ReadyShop(); }
    TempDir dir;
    std::unique_ptr<ShopDayDriver> game;
};

// The sky's layers under an opaque one are not drawn; the fading one and the one it
// reveals are.
TEST_F(ShopLookTest, OnlyTheSkyLayersThatShowAreDrawn) {
    Open(Record());
    const auto drawn = [&] {
        std::vector<bool> d;
        for (int i = 0; i < 4; ++i) {
            d.push_back(
                game->rt().Find("Sky" + std::to_string(i))->GetComponent<SpriteRenderer>()->enabled());
        }
        return d;
    };
    DayNightManager* sky = DayNightManager::instance;
    ASSERT_NE(sky, nullptr);
    const struct {
        float dayNight;
        std::vector<bool> drawn;
    } cases[] = {{0.0f, {true, false, false, false}}, {0.2f, {true, true, false, false}},
                 {0.5f, {true, true, true, false}},   {0.9f, {true, true, true, true}},
                 {1.0f, {true, true, true, true}},    {0.1f, {true, true, false, false}}};
    for (const auto& c : cases) {
        sky->dayNight = c.dayNight;
        game->h().Step();
        EXPECT_EQ(drawn(), c.drawn) << c.dayNight;
    }
}

// A bubble holds its whole remark inside the picture's body, stays inside the screen at
// either edge, and keeps above its customer's head.
TEST_F(ShopLookTest, BubblesHoldTheirRemarkAndStayOnTheScreen) {
    Open(Record());
    Runtime& rt = game->rt();
    GameObject* customer = rt.CreateObject("Walker");
    GameObject* bubble = ObjectPooler::instance->Instantiate("SpeechBubble");
    ASSERT_NE(bubble, nullptr);
    bubble->SetParent(rt.Find("SpeechBubbleCanvas"), false);
    bubble->localScale = Vec3(1.0f, 1.0f, 1.0f);
    auto* script = bubble->GetComponent<SpeechBubbleScript>();
    script->Init(customer);
    for (const float x : {-3.1f, 0.0f, 3.1f}) {
        customer->localPosition = Vec3(x, -2.0f, 0.0f);
        script->SetText(SpeedIndex::perfect);
        game->h().Step();
        const Rect picture = bubble->FindChild("Picture")->GetComponent<Image>()->ScreenRect();
        const Rect text = bubble->FindChild("Text")->GetComponent<Text>()->ScreenRect();
        EXPECT_GE(picture.x, 0.0f) << x;
        EXPECT_LE(picture.x + picture.width, static_cast<float>(rt.screenWidth())) << x;
        EXPECT_GE(text.x, picture.x) << x;
        EXPECT_LE(text.x + text.width, picture.x + picture.width) << x;
        // The tail hangs below the body: the remark sits in the picture's upper part.
        EXPECT_GT(text.y, picture.y) << x;
        EXPECT_LE(text.y + text.height, picture.y + picture.height) << x;
        EXPECT_GT(picture.y, Camera::ScreenFromWorld(customer->position()).y) << x;
    }
}

// The counter's tray shows what is fried: one drumstick a piece, a full tray from five on,
// an empty one when the customers would find nothing.
TEST_F(ShopLookTest, TheCountersTrayShowsTheFriedStock) {
    Open(Record());
    Runtime& rt = game->rt();
    GameObject* counter = rt.Find("Counter");
    ASSERT_NE(counter, nullptr);
    const auto onTray = [&] {
        int n = 0;
        for (const auto& child : counter->children()) {
            const auto* piece = child->GetComponent<SpriteRenderer>();
            n += piece != nullptr && piece->enabled() ? 1 : 0;
        }
        return n;
    };
    for (const auto& [fried, shown] :
         std::vector<std::pair<double, int>>{{50.0, 5}, {3.0, 3}, {1.0, 1}, {0.0, 0}, {5.0, 5}}) {
        SaveManager::PlayerData().friedChicken = fried;
        game->h().Step();
        EXPECT_EQ(onTray(), shown) << fried;
    }
}

// Many customers speaking at once share one lane over the heads: a few bubbles side by side,
// none over another or under the buttons; the others wait a moment and are let go, and the
// shown ones make room after a while.
TEST_F(ShopLookTest, TheRemarksOfACrowdShareOneLaneOverTheHeads) {
    Open(Record());
    Runtime& rt = game->rt();
    // The street's own customers keep out of it.
    CustomerManager::instance->StopCreateCustomers();
    for (GameObject* figure : rt.FindGameObjectsWithTag("customer")) {
        ObjectPooler::instance->ReturnThePrefab(figure);
    }
    auto* lane = rt.Find("SpeechBubbleCanvas")->GetComponent<SpeechBubbleLane>();
    ASSERT_NE(lane, nullptr);
    std::vector<SpeechBubbleScript*> bubbles;
    for (int i = 0; i < 8; ++i) {
        GameObject* walker = rt.CreateObject("Walker" + std::to_string(i));
        walker->localPosition =
            Vec3(-2.5f + 0.7f * static_cast<float>(i), -2.0f - 0.05f * static_cast<float>(i), 0.0f);
        GameObject* bubble =
            ObjectPooler::instance->Instantiate("SpeechBubble", rt.Find("SpeechBubbleCanvas"));
        auto* script = bubble->GetComponent<SpeechBubbleScript>();
        script->Init(walker);
        script->SetText(SpeedIndex::perfect);
        script->PopIn();
        bubbles.push_back(script);
    }
    const auto shown = [&] {
        int n = 0;
        for (const SpeechBubbleScript* b : bubbles) {
            n += b->turn == SpeechBubbleScript::Turn::Shown ? 1 : 0;
        }
        return n;
    };
    game->h().StepSeconds(0.6);
    EXPECT_GE(shown(), 1);
    EXPECT_LE(static_cast<int>(testing::BubbleCheck::Seen(rt).size()), SpeechBubbleLane::kMostShown);
    for (const std::string& p : testing::BubbleCheck::Problems(rt)) {
        ADD_FAILURE() << p;
    }
    float tail = 0.0f;
    for (const SpeechBubbleScript* b : bubbles) {
        if (b->turn == SpeechBubbleScript::Turn::Shown) {
            // Over every head, whichever row of the street its customer walks in.
            EXPECT_GT(b->gameObject()->FindChild("Picture")->GetComponent<Image>()->ScreenRect().y,
                      Camera::ScreenFromWorld(b->targetCustomer.get()->position()).y);
            if (tail != 0.0f) {
                EXPECT_FLOAT_EQ(b->gameObject()->localPosition.y, tail);
            }
            tail = b->gameObject()->localPosition.y;
        }
    }
    // Those that found no room waited and were let go; the shown ones leave after a while.
    game->h().StepSeconds(1.0);
    EXPECT_GE(lane->remarksNotShown(), 8 - SpeechBubbleLane::kMostShown);
    game->h().StepSeconds(SpeechBubbleLane::kShownSeconds);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(testing::BubbleCheck::Seen(rt).empty());
    // A new remark finds the lane free.
    bubbles[0]->Init(bubbles[0]->targetCustomer.get());
    bubbles[0]->SetText(SpeedIndex::good);
    bubbles[0]->PopIn();
    game->h().StepSeconds(0.6);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(testing::BubbleCheck::Seen(rt).size(), 1u);
}

// The settings show which language is spoken; choosing the other one turns every text
// of the shop to it at once.
TEST_F(ShopLookTest, TheSettingsSwitchTheLanguageAndShowTheOneInUse) {
    Localization::SetLanguage("ko");
    Open(Record());
    game->Click("SettingButton");
    game->h().StepSeconds(0.6);
    const auto shows = [&](const char* button, const char* picture) {
        return game->h().Require(button)->GetComponent<Button>()->targetGraphic->sprite ==
               Resources::LoadSprite(picture);
    };
    EXPECT_TRUE(shows("KoreanButton", PanelKit::kButtonEnabled));
    EXPECT_TRUE(shows("EnglishButton", PanelKit::kButtonDisabled));
    game->Click("EnglishButton");
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_TRUE(shows("KoreanButton", PanelKit::kButtonDisabled));
    EXPECT_TRUE(shows("EnglishButton", PanelKit::kButtonEnabled));
    const Text* label = game->h().Require("ShopButton")->FindChild("Tag/Label")->GetComponent<Text>();
    Localization::SetLanguage("en");
    EXPECT_EQ(label->text, Localization::Translate("menuShop"));
    Localization::SetLanguage("ko");
    EXPECT_EQ(label->text, Localization::Translate("menuShop"));
}

}  // namespace
}  // namespace fry
