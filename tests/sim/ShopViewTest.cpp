/*
 * Checks what the player sees of the shop: speech bubbles, the evening sky, the building and the
 * progress bars. The tests set the save record or a component's field, step the runtime or call
 * the component, and then read positions, colours, scales and texts. Language and the sky's switch
 * are static, so a change to them reaches beyond the object under test. Expected positions come
 * from the scales of the layers the fixture builds, which is why the numbers mix pixels and world
 * units.
 */
#include <gtest/gtest.h>

#include <set>

#include "ShopFixture.h"
#include "engine/ITextMeasurer.h"
#include "engine/Localization.h"
#include "sim/BuildingManager.h"
#include "sim/DayNightManager.h"

namespace fry {
namespace {

using testing::ShopFixture;

class BubbleTest : public ShopFixture {
  protected:
    void SetUp() override {
        // The order matters: the pool must exist before a bubble can be taken from it, and the
        // bubble must exist before it is put on its canvas.
        ShopFixture::SetUp();
        BuildPool();
        h.Step();
        bubble = pool->Instantiate("SpeechBubble")->GetComponent<SpeechBubbleScript>();
        bubble->gameObject()->SetParent(rt().Find("SpeechBubbleCanvas"), false);
        // Shown, as after its customer spoke.
        bubble->gameObject()->localScale = Vec3(1.0f, 1.0f, 1.0f);
    }
    std::string Term() const { return bubble->targetText->GetComponent<Localize>()->term(); }
    SpeechBubbleScript* bubble = nullptr;
};

// The phrasing is drawn at random, so the test draws often enough to see them all. If ten
// phrasings are equally likely, the chance that a given one is missing after 400 draws is 0.9 to
// the power 400, far below one in a billion. Comparing whole sets also catches a number outside
// the range.
TEST_F(BubbleTest, RemarkTermsUseEveryPhrasingOfTheirKind) {
    const std::pair<SpeedIndex, int> kinds[] = {{SpeedIndex::bad, 10},     {SpeedIndex::normal, 10},
                                                {SpeedIndex::good, 10},    {SpeedIndex::perfect, 10},
                                                {SpeedIndex::noStock, 10}, {SpeedIndex::likeEvent, 8}};
    for (const auto& [kind, variants] : kinds) {
        std::set<std::string> terms;
        for (int i = 0; i < 400; ++i) {
            bubble->SetText(kind);
            terms.insert(Term());
        }
        std::set<std::string> expected;
        for (int v = 0; v < variants; ++v) {
            expected.insert(SpeechBubbleScript::TermPrefix(kind) + std::to_string(v));
        }
        EXPECT_EQ(terms, expected) << SpeechBubbleScript::TermPrefix(kind);
    }
}

TEST_F(BubbleTest, TheBubbleFitsItsTextButIsNeverNarrowerThan260) {
    // The table holds two of the ten phrasings, a very short and a very long one. Draws of the
    // others skip both width branches and are checked for the height and the measured size.
    Localization::SetTable("xx", {{"customerSayBad0", "Hm"}, {"customerSayBad1", std::string(40, 'W')}});
    Localization::SetLanguage("xx");
    const Text* text = bubble->targetText->GetComponent<Text>();
    for (int i = 0; i < 50; ++i) {
        bubble->SetText(SpeedIndex::bad);
        const Vec2 measured = rt().textMeasurer().Measure(text->text, text->fontSize);
        const Vec2 size = bubble->gameObject()->size;
        if (text->text == "Hm") {
            EXPECT_EQ(size.x, 260.0f);
        } else if (text->text.size() == 40) {
            // Makes sure that the long text is beyond the minimum, so that the next check really
            // tests the text width plus 30 and not the floor of 260.
            ASSERT_GT(measured.x, 300.0f);
            EXPECT_EQ(size.x, measured.x + 30.0f);
        }
        EXPECT_EQ(size.y, measured.y + 15.0f);
        EXPECT_EQ(SpeechBubbleScript::CalcSize(text->text, text), measured);
    }
    // The language is static, so it is set back for the tests that follow in the same process.
    Localization::SetLanguage("ko");
}

// Nothing resumes the game here, so the bubble has to move without the clock running. The bubble
// sits 40 to the right of and 210 above its customer, and one world unit is 192 canvas units: a
// customer at (1, -2) puts it at 192 + 40 = 232 and -384 + 210 = -174.
TEST_F(BubbleTest, FollowsItsCustomerAboveTheHeadEvenWhilePaused) {
    GameObject* customer = rt().CreateObject("Customer");
    customer->localPosition = Vec3(0.0f, 0.0f, 0.0f);
    bubble->Init(customer);
    EXPECT_EQ(bubble->gameObject()->localPosition, Vec3(40.0f, 210.0f, 0.0f));
    customer->localPosition = Vec3(1.0f, -2.0f, 0.0f);
    h.Step();
    EXPECT_NEAR(bubble->gameObject()->localPosition.x, 192.0f + 40.0f, 1e-3f);
    EXPECT_NEAR(bubble->gameObject()->localPosition.y, -384.0f + 210.0f, 1e-3f);
    // When the customer is gone, the bubble stays where it was last and must not touch the
    // destroyed object.
    rt().Destroy(customer);
    h.Step(2);
    EXPECT_NEAR(bubble->gameObject()->localPosition.x, 232.0f, 1e-3f);
}

TEST_F(BubbleTest, ASilentBubbleCatchesUpWithItsCustomerWhenItSpeaks) {
    GameObject* customer = rt().CreateObject("Customer");
    bubble->Init(customer);
    // A scale of zero in x and y is how a bubble is silent.
    bubble->gameObject()->localScale = Vec3(0.0f, 0.0f, 1.0f);
    customer->localPosition = Vec3(1.0f, 0.0f, 0.0f);
    h.Step();
    // No frame runs between this call and the checks, so the position has to be right as soon as
    // the bubble speaks, without a visible jump in the next frame.
    bubble->SetText(SpeedIndex::good);
    EXPECT_NEAR(bubble->gameObject()->localPosition.x, 192.0f + 40.0f, 1e-3f);
    EXPECT_NEAR(bubble->gameObject()->localPosition.y, 210.0f, 1e-3f);
}

using SkyTest = ShopFixture;

// Four layers give three that fade, each during its own third of the evening. At 1/6 the first is
// half gone and the others are still full; at 1/2 the first is gone and the second is half gone.
// At 359/360 the third has 1 - (3 * 359/360 - 2) = 1/120 left.
TEST_F(SkyTest, UpperLayersFadeOneAfterAnother) {
    EXPECT_FLOAT_EQ(DayNightManager::LayerAlpha(0, 4, 1.0f / 6.0f), 0.5f);
    EXPECT_FLOAT_EQ(DayNightManager::LayerAlpha(1, 4, 1.0f / 6.0f), 1.0f);
    EXPECT_FLOAT_EQ(DayNightManager::LayerAlpha(2, 4, 1.0f / 6.0f), 1.0f);
    EXPECT_FLOAT_EQ(DayNightManager::LayerAlpha(0, 4, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(DayNightManager::LayerAlpha(1, 4, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(DayNightManager::LayerAlpha(2, 4, 0.5f), 1.0f);
    EXPECT_NEAR(DayNightManager::LayerAlpha(2, 4, 359.0f / 360.0f), 1.0f / 120.0f, 1e-5f);
    // A time before the evening leaves the layer full, and a single layer has nothing beneath it
    // to reveal, so it does not fade.
    EXPECT_FLOAT_EQ(DayNightManager::LayerAlpha(0, 4, -0.2f), 1.0f);
    EXPECT_FLOAT_EQ(DayNightManager::LayerAlpha(0, 1, 0.7f), 1.0f);
}

TEST_F(SkyTest, TheSkyIsRedrawnEveryFrameUnlessSwitchedOff) {
    DayNightManager* sky = nullptr;
    std::vector<SpriteRenderer*> layers;
    {
        // The sky registers itself when this scope closes; the instance is checked before a frame
        // has run.
        Runtime::BuildScope scope(rt());
        GameObject* o = rt().CreateObject("Sky");
        sky = o->AddComponent<DayNightManager>();
        for (int i = 0; i < 4; ++i) {
            layers.push_back(rt().CreateObject("Sky" + std::to_string(i), o)->AddComponent<SpriteRenderer>());
            sky->eveningSkies.push_back(layers.back()->gameObject());
        }
    }
    EXPECT_EQ(DayNightManager::instance, sky);
    sky->dayNight = 0.5f;
    h.Step();
    EXPECT_EQ(layers[0]->color, Color(1, 1, 1, 0));
    EXPECT_FLOAT_EQ(layers[1]->color.a, 0.5f);
    EXPECT_EQ(layers[2]->color, Color::White());
    // The odd tint serves as a marker: if the sky were still drawn after being switched off, it
    // would be overwritten.
    layers[3]->color = Color(0.2f, 0.2f, 0.2f, 1.0f);
    DayNightManager::enable = false;
    sky->dayNight = 1.0f;
    h.Step();
    EXPECT_FLOAT_EQ(layers[1]->color.a, 0.5f);
    EXPECT_EQ(layers[3]->color, Color(0.2f, 0.2f, 0.2f, 1.0f));
}

class BuildingTest : public ShopFixture {
  protected:
    static Template BuildingTemplate(int level) {
        return {"Building" + std::to_string(level), [level](Runtime& r) {
                    GameObject* o = r.CreateObject("Building" + std::to_string(level));
                    GameObject* marker = r.CreateObject(BuildingManager::kMarkerName, o);
                    // The marker moves 10 units to the right per level, so its place tells which
                    // building the bars were put on.
                    marker->localPosition = Vec3(10.0f * static_cast<float>(level), -100.0f, 0.0f);
                    return o;
                }};
    }
    BuildingManager* BuildView() {
        // The bars must exist first, because the view is given their object below.
        BuildBars();
        Runtime::BuildScope scope(rt());
        GameObject* layer = rt().CreateObject("BuildingLayer");
        layer->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
        layer->localPosition = Vec3(0.0f, 1.5f, 0.0f);
        layer->localScale = Vec3(0.01f, 0.01f, 1.0f);
        GameObject* o = rt().CreateObject("BuildingManager", layer);
        // Stands for a child that is already there. The tests expect a single child after the
        // first frame, so the view has to remove this one.
        rt().CreateObject("Placeholder", o);
        auto* view = o->AddComponent<BuildingManager>();
        for (int level = 0; level < 5; ++level) {
            view->buildingPrefabs.push_back(BuildingTemplate(level));
        }
        view->progressBar = bars->gameObject();
        return view;
    }
};

TEST_F(BuildingTest, ShowsTheBuildingOfTheLevelWithTheBarsOnItsMarker) {
    // The level is set before the view is built, because the view picks its building on its own
    // when it starts.
    save().building = 1;
    BuildingManager* view = BuildView();
    h.Step();
    EXPECT_EQ(BuildingManager::instance, view);
    ASSERT_EQ(view->gameObject()->childCount(), 1);
    EXPECT_EQ(view->myBuilding->name, "Building1(Clone)");
    EXPECT_EQ(view->myBuilding->localPosition, Vec3(0.0f, 68.0f, 0.0f));
    EXPECT_EQ(view->myBuilding->localScale, Vec3(1.0f, 1.0f, 0.0f));
    const Vec3 marker = view->myBuilding->FindChild(BuildingManager::kMarkerName)->position();
    EXPECT_EQ(bars->gameObject()->position(), marker);
    EXPECT_NEAR(marker.x, 0.1f, 1e-5f);
    // The layer stands at 1.5 and scales by 0.01: the building's 68 add 0.68 and the marker's -100
    // takes away 1, which gives 1.18.
    EXPECT_NEAR(marker.y, 1.5f + 0.68f - 1.0f, 1e-5f);

    save().building = 2;
    view->UpdateBuildingImage();
    // The child count is read after a frame. It must still be 1, which shows that the old building
    // was replaced and not covered by a second one.
    h.Step();
    ASSERT_EQ(view->gameObject()->childCount(), 1);
    EXPECT_EQ(view->myBuilding->name, "Building2(Clone)");
    EXPECT_NEAR(bars->gameObject()->position().x, 0.2f, 1e-5f);
}

TEST_F(BuildingTest, ALevelBeyondTheTemplatesShowsTheNearestBuilding) {
    // The templates end at level 4, so level 9 is limited to the last one.
    save().building = 9;
    BuildingManager* view = BuildView();
    h.Step();
    EXPECT_EQ(view->myBuilding->name, "Building4(Clone)");
}

using BarsTest = ShopFixture;

TEST_F(BarsTest, FillsShowTheProgressAndTheEmployeesBarAppearsWhenFirstNeeded) {
    BuildBars();
    h.Step();
    EXPECT_EQ(ProgressBarScript::instance, bars);
    // Progress above 1 fills the bar exactly and does not stretch it beyond its frame.
    bars->SetProgressBar(1.7);
    EXPECT_EQ(bars->progressBarImage->localScale.x, 1.0f);
    bars->SetProgressBar(0.25);
    EXPECT_EQ(bars->progressBarImage->localScale.x, 0.25f);
    EXPECT_FALSE(bars->employeeProgressBar->activeSelf());

    save().employeeCount = 4;
    bars->SetEmployeeProgressBar(0.0);
    EXPECT_TRUE(bars->employeeProgressBar->activeSelf());
    EXPECT_EQ(bars->employeeText->text, "4");
    save().employeeCount = 5;
    // The count is written when the bar appears and not on later progress, so it still reads 4
    // although there are now 5 employees. After the bar was hidden, the next call shows it again
    // with the new count.
    bars->SetEmployeeProgressBar(0.5);
    EXPECT_EQ(bars->employeeText->text, "4");
    EXPECT_EQ(bars->employeeProgressBarImage->localScale.x, 0.5f);

    save().employeeCount = 0;
    bars->HideEmployeeProgressBar();
    EXPECT_FALSE(bars->employeeProgressBar->activeSelf());
    save().employeeCount = 1;
    bars->SetEmployeeProgressBar(0.1);
    EXPECT_EQ(bars->employeeText->text, "1");
}

}  // namespace
}  // namespace fry
