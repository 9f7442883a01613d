/*
 * Checks two kinds of grouped UI on a headless runtime: buttons that share one stock, and tabs
 * with covers. The fixture builds three buttons under one inactive parent and points each at the
 * same integer. Activating the parent, or a purchase by one button, makes the whole group refresh,
 * and the result is read back from each button's image sprite. The tab test builds its own objects
 * and also counts click sounds, which is why the fixture sets up the sound manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/EffectSoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"
#include "ui/Category.h"
#include "ui/ManagedButtonsScript.h"
#include "ui/ManagingButtonsScript.h"

namespace fry {
namespace {

// A buff-like button: usable while the shared stock is above four.
class StockButton : public ManagedButtonsScript {
  public:
    int* stock = nullptr;
    int updates = 0;
    // Sets isEnabled before the base call, because the base turns the flag into the shown sprite;
    // in the other order the sprite would lag one refresh behind. At a stock of 5 the button is
    // on, at 4 it is off.
    void UpdateStatus() override {
        ++updates;
        isEnabled = *stock > 4;
        ManagedButtonsScript::UpdateStatus();
    }
    // Takes five without checking the stock, then refreshes through the group so that the sibling
    // buttons see the new amount too.
    void Buy() {
        *stock -= 5;
        UpdateStatusAll();
    }
};

class ButtonGroupsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime& rt = h.runtime();
        Runtime::BuildScope scope(rt);
        GameObject* effects = rt.CreateObject("EffectSoundManager");
        for (int i = 0; i < 5; ++i) {
            effects->AddComponent<AudioSource>();
        }
        effects->AddComponent<EffectSoundManager>();

        groupObject = rt.CreateObject("Group");
        group = groupObject->AddComponent<ManagingButtonsScript>();
        for (int i = 0; i < 3; ++i) {
            GameObject* o = rt.CreateObject("Button" + std::to_string(i), groupObject);
            auto* image = o->AddComponent<Image>();
            o->AddComponent<Button>()->targetGraphic = image;
            auto* b = o->AddComponent<StockButton>();
            b->stock = &stock;
            b->managingScript = group;
            b->enableSprite = Resources::LoadSprite("UI/button_enabled");
            b->disableSprite = Resources::LoadSprite("UI/button_disabled");
            group->buttons.push_back(b);
            buttons.push_back(b);
        }
        // Left inactive so that each test decides when the group is shown; the first test then
        // finds exactly one update per button.
        groupObject->SetActive(false);
    }
    Sprite Shown(int i) const { return buttons[static_cast<std::size_t>(i)]->GetComponent<Image>()->sprite; }

    HeadlessRuntime h;
    int stock = 12;
    GameObject* groupObject = nullptr;
    ManagingButtonsScript* group = nullptr;
    std::vector<StockButton*> buttons;
};

TEST_F(ButtonGroupsTest, ShowingTheGroupRefreshesEveryButton) {
    groupObject->SetActive(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->updates, 1);
        EXPECT_EQ(Shown(i), buttons[0]->enableSprite);
    }
}

TEST_F(ButtonGroupsTest, APurchaseByOneButtonRefreshesTheWholeGroup) {
    groupObject->SetActive(true);
    buttons[1]->Buy();  // 7 left: still enough
    EXPECT_EQ(Shown(0), buttons[0]->enableSprite);
    buttons[2]->Buy();  // 2 left: every button turns off
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(buttons[static_cast<std::size_t>(i)]->isEnabled);
        EXPECT_EQ(Shown(i), buttons[0]->disableSprite);
    }
    // Changing the stock directly notifies nobody. Hiding and showing the group brings the
    // refresh, and 5 is the lowest stock that enables a button.
    stock = 5;
    groupObject->SetActive(false);
    groupObject->SetActive(true);
    EXPECT_EQ(Shown(0), buttons[0]->enableSprite);
}

TEST_F(ButtonGroupsTest, SpotlightShowsOneTabCoversTheOthersAndClicks) {
    Runtime& rt = h.runtime();
    auto* category = rt.CreateObject("Tabs")->AddComponent<Category>();
    for (int i = 0; i < 3; ++i) {
        category->ManagementIndex.push_back(rt.CreateObject("Tab" + std::to_string(i)));
        category->Cover.push_back(rt.CreateObject("Cover" + std::to_string(i)));
    }
    // Tab 1 is chosen twice to show that a repeated choice keeps the same state and still clicks,
    // hence three clicks in total.
    for (int chosen : {1, 1, 2}) {
        category->Spotlight(chosen);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(category->ManagementIndex[static_cast<std::size_t>(i)]->activeSelf(), i == chosen);
            EXPECT_EQ(category->Cover[static_cast<std::size_t>(i)]->activeSelf(), i != chosen);
        }
    }
    EXPECT_EQ(h.audio().PlayCount("click"), 3);
    // Fewer covers than tabs: the tabs still switch.
    category->Cover.pop_back();
    // Two covers remain for three tabs, so index 2 has no cover; tab 2 must still be switched off.
    category->Spotlight(0);
    EXPECT_TRUE(category->ManagementIndex[0]->activeSelf());
    EXPECT_FALSE(category->ManagementIndex[2]->activeSelf());
}

}  // namespace
}  // namespace fry
