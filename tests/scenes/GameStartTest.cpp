#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "ShopUiFixture.h"
#include "audio/BGMManager.h"
#include "audio/EffectSoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Localization.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"
#include "scenes/SceneKit.h"
#include "scenes/TitleScene.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"
#include "support/popups/PauseProbe.h"
#include "ui/PopupManager.h"
#include "ui/PopupObjectParent.h"
#include "ui/StartScript.h"
#include "ui/TransitionManager.h"

namespace fry {
namespace {

using testing::PauseProbe;
using testing::ShopUiFixture;

// Fills the receipt slot the way the shop scene does, with a popup that notes its arguments.
class ReceiptProbe : public PopupObjectParent {};

// Shared by StartShop and the scene builders below, so a shop that is loaded again has the same
// game start and receipt slot as the first.
ShopUiFixture::Options GameStartOptions() {
    ShopUiFixture::Options options;
    options.withGameStart = true;
    options.slots.receipt = [](const PopupLayer::SlotContext& c) { c.slot->AddComponent<ReceiptProbe>(); };
    return options;
}

// Saves a record prepared by `prepare` into `dir`, as an earlier run of the game would.
template <class F>
void SaveEarlierRun(const std::string& dir, F prepare) {
    // This runtime lives only until the function returns, so the shop started afterwards gets its
    // record from the folder and not from objects left in memory.
    HeadlessRuntime::Options options;
    options.dataDir = dir;
    HeadlessRuntime h(options);
    h.runtime().CreateObject("SaveManager")->AddComponent<SaveManager>();
    prepare(SaveManager::PlayerData());
    // A failed ASSERT returns from this helper only. The calling test goes on, so a save that
    // fails here may be followed by further failures there.
    ASSERT_TRUE(SaveManager::SaveData());
}

// ui is built on *h, so h is declared first and destroyed last. Holding the runtime by pointer
// keeps its address unchanged when the struct is returned or moved. counter is a plain pointer to
// a component that lives in the runtime, so it is valid only as long as h.
struct Started {
    std::unique_ptr<HeadlessRuntime> h;
    std::unique_ptr<ShopUiFixture> ui;
    PauseProbe* counter = nullptr;
};

// A new run over `dir`: the managers load the record, then the shop starts.
Started StartShop(const std::string& dir) {
    Started s;
    HeadlessRuntime::Options options;
    options.dataDir = dir;
    s.h = std::make_unique<HeadlessRuntime>(options);
    s.ui = std::make_unique<ShopUiFixture>(*s.h, GameStartOptions());
    // Added before the first step, so the probe is already in place when the start acts half a
    // second later.
    s.counter = s.h->runtime().CreateObject("Shop")->AddComponent<PauseProbe>();
    return s;
}

TEST(GameStartTest, TheFirstRunAsksForTheNameHalfASecondAfterTheStartWithoutPausing) {
    TempDir dir;
    Started s = StartShop(dir.path());
    // 0.4 s is short of the half second and 0.55 s is past it, which brackets the delay without
    // depending on one exact frame.
    s.h->StepSeconds(0.4);
    EXPECT_EQ(s.ui->popups()->PopupActiveCount(), 0);
    s.h->StepSeconds(0.15);
    EXPECT_TRUE(s.ui->IsOpen(objectIndex::namePopup));
    EXPECT_TRUE(s.ui->popups()->pauseTargetList.empty());
    EXPECT_EQ(s.counter->resumes, 0);
}

TEST(GameStartTest, ARecordWithoutANameGetsTheNamePopupEvenAfterBuying) {
    TempDir dir;
    // With a name, this flag would let the day resume without a popup, so the missing name is what
    // decides here.
    SaveEarlierRun(dir.path(), [](MainSave& r) { r.isChickenBuy = true; });
    Started s = StartShop(dir.path());
    s.h->StepSeconds(0.6);
    EXPECT_TRUE(s.ui->IsOpen(objectIndex::namePopup));
    EXPECT_FALSE(s.ui->IsOpen(objectIndex::newChickenPopup));
}

TEST(GameStartTest, ANamedShopWithoutChickenOpensThePurchaseWithPause) {
    TempDir dir;
    SaveEarlierRun(dir.path(), [](MainSave& r) { r.shopName = "Fry"; });
    Started s = StartShop(dir.path());
    s.h->StepSeconds(0.6);
    EXPECT_TRUE(s.ui->IsOpen(objectIndex::newChickenPopup));
    // The probe is the one object held by the pause, and it is not released while the purchase
    // stays open.
    EXPECT_EQ(s.ui->popups()->pauseTargetList.size(), 1u);
    EXPECT_EQ(s.counter->resumes, 0);
}

TEST(GameStartTest, ADayLeftAfterBuyingResumesWithoutAnyPopup) {
    TempDir dir;
    SaveEarlierRun(dir.path(), [](MainSave& r) {
        r.shopName = "Fry";
        r.isChickenBuy = true;
    });
    Started s = StartShop(dir.path());
    s.h->StepSeconds(0.45);
    EXPECT_EQ(s.counter->resumes, 0);
    s.h->StepSeconds(0.1);
    EXPECT_EQ(s.counter->resumes, 1);
    EXPECT_EQ(s.ui->popups()->PopupActiveCount(), 0);
    // Two more seconds show that the start resumes the shop once and does not repeat it.
    s.h->StepSeconds(2.0);
    EXPECT_EQ(s.counter->resumes, 1);
}

TEST(GameStartTest, ASettledDayWhoseReceiptWasLeftOpenShowsTheReceiptAgain) {
    TempDir dir;
    // Apart from pendingReceipt this is the record that resumes without a popup in the test above,
    // so the pending receipt takes precedence over resuming. Its text is handed to the popup as
    // the only argument.
    SaveEarlierRun(dir.path(), [](MainSave& r) {
        r.shopName = "Fry";
        r.isChickenBuy = true;
        r.pendingReceipt = "월말정산";
    });
    Started s = StartShop(dir.path());
    s.h->StepSeconds(0.6);
    EXPECT_TRUE(s.ui->IsOpen(objectIndex::endOfMonthPopup));
    EXPECT_EQ(s.ui->Slot(objectIndex::endOfMonthPopup)->GetComponent<ReceiptProbe>()->myArgs,
              std::vector<std::string>{"월말정산"});
    EXPECT_EQ(s.ui->popups()->pauseTargetList.size(), 1u);
    EXPECT_EQ(s.counter->resumes, 0);
    EXPECT_FALSE(s.ui->IsOpen(objectIndex::newChickenPopup));
}

TEST(GameStartTest, AnUnreadableSaveIsExplainedOnceAtTheNextStart) {
    TempDir dir;
    { std::ofstream(dir.File(SaveManager::kFileName)) << "not a save"; }
    Started s = StartShop(dir.path());
    // The notice is there before any step: the save is read while the managers are being built,
    // and the alert follows half a second later.
    ASSERT_FALSE(SaveManager::unreadableSaveNotice.empty());
    // Copied before stepping, so the comparison with the alert's third argument does not depend on
    // what showing the alert does to the static notice.
    const std::string kept = SaveManager::unreadableSaveNotice;
    s.h->StepSeconds(0.6);
    EXPECT_TRUE(s.ui->IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(s.ui->Slot(objectIndex::alertPopup)->GetComponent<PopupObjectParent>()->myArgs,
              (std::vector<std::string>{"saveUnreadableTitle", "saveUnreadableContent", kept}));
    // The new game's first step goes on beside it.
    EXPECT_TRUE(s.ui->IsOpen(objectIndex::namePopup));

    // The next shop start of the same run says nothing more.
    s.h->runtime().RegisterScene("Shop",
                                 [](Runtime& rt) { ShopUiFixture::BuildShop(rt, GameStartOptions()); });
    // The scene is loaded within the same runtime, so the static save state carries over. The
    // start delay runs again from the new load.
    s.h->runtime().LoadScene("Shop");
    s.h->StepSeconds(0.7);
    EXPECT_FALSE(s.ui->IsOpen(objectIndex::alertPopup));
    EXPECT_TRUE(s.ui->IsOpen(objectIndex::namePopup));
}

// A save of a newer version of the game (here one that keeps its gold in an object and has
// a member this game does not know) is not read with defaults in place of what it holds:
// it is kept aside as it is, and the player hears that it comes from a newer version.
TEST(GameStartTest, ASaveOfANewerGameIsKeptAsItIsAndSaidToBeNewer) {
    TempDir dir;
    const std::string newer =
        SaveFileCodec::Seal(R"({"shopName":"Future","gold":{"coins":5},"vault":[1]})", build::kSavePassword);
    { std::ofstream(dir.File(SaveManager::kFileName), std::ios::binary) << newer; }
    Started s = StartShop(dir.path());
    const std::string kept = SaveManager::unreadableSaveNotice;
    ASSERT_EQ(kept.rfind("SaveManager.PlayerData.unreadable-", 0), 0u);
    s.h->StepSeconds(0.6);
    ASSERT_TRUE(s.ui->IsOpen(objectIndex::alertPopup));
    EXPECT_EQ(s.ui->Slot(objectIndex::alertPopup)->GetComponent<PopupObjectParent>()->myArgs,
              (std::vector<std::string>{"saveUnreadableTitle", "saveNewerContent", kept}));
    EXPECT_EQ(SaveManager::PlayerData().gold, 100000.0);
    s.h->StepSeconds(11.0);
    std::ifstream in(dir.File(kept), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), newer);
}

// A data folder that cannot even be searched (here a link that loops) keeps whatever is in
// it untouched: the player learns that the game will not be saved, not that a file was kept.
TEST(GameStartTest, ADataFolderThatCannotBeSearchedSaysSavingIsOff) {
    TempDir dir;
    // Following a link that points to itself ends in a file system error, which is different from
    // a folder that is merely absent, as on a first run.
    std::filesystem::create_symlink(dir.File("loop"), dir.File("loop"));
    Started s = StartShop(dir.File("loop"));
    ASSERT_TRUE(SaveManager::savingBlocked());
    s.h->StepSeconds(0.6);
    ASSERT_TRUE(s.ui->IsOpen(objectIndex::alertPopup));
    const auto args = s.ui->Slot(objectIndex::alertPopup)->GetComponent<PopupObjectParent>()->myArgs;
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[1], "saveUnreadableSavingOffContent");
    EXPECT_FALSE(SaveManager::SaveData());
    // The refused save also records why, so saving that is switched off can be told apart from
    // other failures.
    EXPECT_EQ(SaveManager::lastSaveProblem(), SaveManager::SaveProblem::SavingOff);
}

// When the save cannot be read but the backup beside it can, the start offers the backup;
// taking it plays on from the record of the save before.
TEST(GameStartTest, TheBackupOfAnUnreadableSaveIsOfferedAndRestored) {
    TempDir dir;
    SaveEarlierRun(dir.path(), [](MainSave& r) {
        r.shopName = "First";
        r.gold = 4321.0;
        ASSERT_TRUE(SaveManager::SaveData());
        r.shopName = "Second";
    });
    { std::ofstream(dir.File(SaveManager::kFileName), std::ios::trunc) << "damaged"; }
    Started s = StartShop(dir.path());
    EXPECT_EQ(SaveManager::backupOffer, SaveManager::BackupOffer::AfterDamage);
    s.h->StepSeconds(0.6);
    ASSERT_TRUE(s.ui->IsOpen(objectIndex::selectAlertPopup));
    const auto args = s.ui->Slot(objectIndex::selectAlertPopup)->GetComponent<PopupObjectParent>()->myArgs;
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[1], "saveBackupContent");
    EXPECT_EQ(args[2].rfind("SaveManager.PlayerData.unreadable-", 0), 0u);
    // Saves while the question stands leave the backup alone.
    ASSERT_TRUE(SaveManager::SaveData());
    ASSERT_TRUE(SaveManager::SaveData());
    s.h->runtime().RegisterScene("Main",
                                 [](Runtime& rt) { ShopUiFixture::BuildShop(rt, GameStartOptions()); });
    s.ui->Settle();
    s.ui->ClickIn(objectIndex::selectAlertPopup, "Frame/YesButton");
    s.h->StepSeconds(0.7);
    EXPECT_EQ(std::string(SaveManager::PlayerData().shopName), "First");
    EXPECT_EQ(SaveManager::PlayerData().gold, 4321.0);
    // The shop started again from the restored record: a named shop asks for its chicken.
    EXPECT_FALSE(s.ui->IsOpen(objectIndex::namePopup));
    EXPECT_TRUE(s.ui->IsOpen(objectIndex::newChickenPopup));
}

// The record of a file of the folder, if it holds one.
std::optional<MainSave> RecordIn(const std::filesystem::path& file) {
    try {
        std::ifstream in(file, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return RecordJson<MainSave>::FromJson(SaveFileCodec::Open(content, build::kSavePassword));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The files of the folder that hold the shop "Keep Me" with its 777,777 gold.
std::vector<std::string> KeptGames(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const auto record = RecordIn(entry.path());
        if (record && std::string(record->shopName) == "Keep Me" && record->gold == 777777.0) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

// The good backup of a save is never overwritten by a game that did not come from it: not
// after an offer answered No or left unanswered (the game closed on the question), nor when
// the save is missing; an unanswered offer comes back at the
// next start, and a damaged backup is kept as it is. Each case over two starts, with the
// autosaves of half a minute of play in each.
TEST(GameStartTest, TheBackupIsNeverOverwrittenByAGameThatDidNotComeFromIt) {
    enum class Save { Damaged, Missing, BothDamaged };
    enum class Answer { Yes, No, Unanswered };
    const struct {
        std::string name;
        Save save;
        Answer answer;
        std::string firstStart;   // the content of the first start's question or notice
        std::string secondStart;  // and of the second's ("" for none)
        std::string playedShop;   // the shop the second start plays
        std::string keptAs;       // the file that holds "Keep Me" at the end ("" for none)
    } cases[] = {
        {"answered Yes", Save::Damaged, Answer::Yes, "saveBackupContent", "", "Keep Me",
         SaveManager::kFileName},
        {"answered No", Save::Damaged, Answer::No, "saveBackupContent", "", "",
         std::string(SaveManager::kOfferedBackupFileName) + ".declined-"},
        {"closed unanswered", Save::Damaged, Answer::Unanswered, "saveBackupContent",
         "saveBackupStillOfferedContent", "", SaveManager::kOfferedBackupFileName},
        {"save missing", Save::Missing, Answer::Unanswered, "saveMissingBackupContent",
         "saveBackupStillOfferedContent", "", SaveManager::kOfferedBackupFileName},
        {"both damaged", Save::BothDamaged, Answer::Unanswered, "saveUnreadableContent", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        SaveEarlierRun(dir.path(), [](MainSave& r) {
            r.shopName = "Keep Me";
            r.gold = 777777.0;
            r.isChickenBuy = true;
            ASSERT_TRUE(SaveManager::SaveData());
        });
        const std::string savePath = dir.File(SaveManager::kFileName);
        const std::string backupPath = dir.File(SaveManager::kBackupFileName);
        ASSERT_EQ(KeptGames(dir.path()).size(), 2u);
        if (c.save == Save::Missing) {
            std::filesystem::remove(savePath);
        } else {
            std::ofstream(savePath, std::ios::trunc) << "damaged";
        }
        if (c.save == Save::BothDamaged) {
            std::ofstream(backupPath, std::ios::trunc) << "damaged too";
        }
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            Started s = StartShop(dir.path());
            s.h->runtime().RegisterScene(
                "Main", [](Runtime& rt) { ShopUiFixture::BuildShop(rt, GameStartOptions()); });
            s.h->StepSeconds(0.6);
            const std::string& expected = start == 1 ? c.firstStart : c.secondStart;
            const objectIndex shown =
                c.save == Save::BothDamaged ? objectIndex::alertPopup : objectIndex::selectAlertPopup;
            if (expected.empty()) {
                EXPECT_FALSE(s.ui->IsOpen(objectIndex::selectAlertPopup));
                EXPECT_FALSE(s.ui->IsOpen(objectIndex::alertPopup));
            } else {
                ASSERT_TRUE(s.ui->IsOpen(shown));
                EXPECT_EQ(s.ui->Slot(shown)->GetComponent<PopupObjectParent>()->myArgs.at(1), expected);
                s.ui->Settle();
                if (start == 1 && c.answer != Answer::Unanswered) {
                    s.ui->ClickIn(shown, c.answer == Answer::Yes ? "Frame/YesButton" : "Frame/NoButton");
                    s.h->StepSeconds(0.7);
                    EXPECT_FALSE(s.ui->IsOpen(shown));
                }
            }
            // Half a minute of play: three autosaves.
            s.h->StepSeconds(31.0);
            if (start == 2) {
                EXPECT_EQ(std::string(SaveManager::PlayerData().shopName), c.playedShop);
            }
        }
        const std::vector<std::string> kept = KeptGames(dir.path());
        if (c.keptAs.empty()) {
            EXPECT_TRUE(kept.empty());
        } else {
            ASSERT_FALSE(kept.empty());
            EXPECT_EQ(kept[0].rfind(c.keptAs, 0), 0u) << kept[0];
        }
        if (c.save == Save::BothDamaged) {
            // Both damaged files are kept as they were, beside the new game's save.
            std::vector<std::string> contents;
            for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
                if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
                    std::ifstream in(entry.path());
                    contents.emplace_back((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
                }
            }
            std::sort(contents.begin(), contents.end());
            EXPECT_EQ(contents, (std::vector<std::string>{"damaged", "damaged too"}));
        }
    }
}

// A language with a logo of its own shows it; one without has the badge with the game's name
// set on the ribbon in the language's texts.
TEST(TitleLogoTest, ALanguageWithoutLogoArtHasItsNameSetOnTheBadge) {
    struct Case {
        const char* language;
        const char* picture;
        bool nameSet;
    };
    const Case cases[] = {
        {"ko", "Title/logo_ko", false}, {"en", "Title/logo_en", false}, {"qps", TitleScene::kEmblem, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Localization::SetLanguage(c.language);
        HeadlessRuntime h;
        TitleScene::Register(h.runtime());
        h.runtime().LoadSceneImmediately("Title");
        h.Step();
        const GameObject* logo = h.Require(NameOf(TitleScene::Element::Logo));
        EXPECT_EQ(logo->GetComponent<Image>()->sprite, Resources::LoadSprite(c.picture));
        EXPECT_TRUE(logo->GetComponent<Image>()->sprite.exists());
        const GameObject* name = logo->FindChild(NameOf(TitleScene::Element::LogoName));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->activeInHierarchy(), c.nameSet);
        if (c.nameSet) {
            EXPECT_EQ(name->GetComponent<Text>()->text, Localization::Translate("gameName"));
            EXPECT_EQ(name->GetComponent<Text>()->text, "[FrýShööp~~]");
        }
    }
    Localization::SetLanguage("ko");
}

// Starts on the finished title: the scene is loaded at once rather than through a transition, and
// one step is run before the test body. "Main" is registered as a full shop, so a fade has
// somewhere real to arrive.
class TitleSceneTest : public ::testing::Test {
  protected:
    TitleSceneTest() {
        Runtime& rt = h.runtime();
        TitleScene::Register(rt);
        rt.RegisterScene("Main", [](Runtime& r) { ShopUiFixture::BuildShop(r, GameStartOptions()); });
        rt.LoadSceneImmediately("Title");
        h.Step();
    }
    float FadeAlpha() const { return TransitionManager::instance->fadePanel->GetComponent<Image>()->color.a; }
    // Counts top-level objects only. For a manager that survives scene changes, 0 would mean it
    // was lost and 2 that a second copy stayed.
    int RootsNamed(const std::string& name) {
        int n = 0;
        for (const auto& r : h.runtime().roots()) {
            n += r->name == name ? 1 : 0;
        }
        return n;
    }

    HeadlessRuntime h;
};

TEST_F(TitleSceneTest, TheTitleMakesThePersistentManagersAndAsksForSixtyFrames) {
    EXPECT_NE(SaveManager::singletone, nullptr);
    EXPECT_NE(TransitionManager::instance, nullptr);
    EXPECT_NE(BGMManager::instance, nullptr);
    EXPECT_NE(EffectSoundManager::instance, nullptr);
    EXPECT_EQ(h.platform().targetFrameRate, 60);
    EXPECT_EQ(h.audio().PlayCount("music"), 1);
    EXPECT_EQ(h.audio().PlayCount("ambience"), 1);
    EXPECT_EQ(h.audio().PlayCount("sizzle"), 1);
    EXPECT_NE(h.runtime().Find("TouchToStart"), nullptr);
}

TEST_F(TitleSceneTest, ATouchPlaysAtTheEffectVolumeKeepsTheScreenOnAndFadesIntoTheShop) {
    // Set after the title was built, so the touch must take the volume at the moment it plays.
    SaveManager::PlayerData().sfxVolume = 0.3f;
    h.Click(h.Require("TouchButton"));
    const AudioSource* touch = h.Require("StartScript")->GetComponent<AudioSource>();
    EXPECT_EQ(h.audio().PlayCount("titleTouch"), 1);
    EXPECT_FLOAT_EQ(touch->volume(), 0.3f);
    EXPECT_TRUE(h.platform().keepAwake);
    EXPECT_TRUE(TransitionManager::instance->isInTransition);
    EXPECT_TRUE(TransitionManager::instance->fadePanel->activeSelf());

    // Long enough for the sixty-frame fade and then the half second the shop waits before its
    // first popup.
    h.StepSeconds(2.0);
    EXPECT_EQ(h.runtime().activeSceneName(), "Main");
    EXPECT_FALSE(TransitionManager::instance->isInTransition);
    EXPECT_FALSE(TransitionManager::instance->fadePanel->activeSelf());
    // The managers came along once each.
    for (const char* name : {"SaveManager", "TransitionManager", "BGMManager", "EffectSoundManager"}) {
        EXPECT_EQ(RootsNamed(name), 1) << name;
    }
    // First run: the name popup.
    EXPECT_TRUE(PopupManager::instance->IsOpen(objectIndex::namePopup));
}

TEST_F(TitleSceneTest, TheFadeCountsThirtyFramesInThenLoadsThenThirtyOut) {
    TransitionManager* t = TransitionManager::instance;
    t->ChangeScene("Main", SceneTransition::fadeOutIn, Ease::OutQuart);
    // The panel starts fully transparent at the call itself, before any frame has run.
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    std::vector<float> alphas;
    std::uint64_t loadedAt = 0;
    const std::uint64_t start = h.runtime().frameCount();
    const std::uint64_t loadsBefore = h.runtime().sceneLoadCount();
    // The cap of 70 ends the loop if the transition never finishes; a correct run leaves it after
    // 60 steps.
    for (int i = 0; i < 70 && t->isInTransition; ++i) {
        h.Step();
        // -1 marks a hidden panel, which no real alpha can be confused with.
        alphas.push_back(t->fadePanel->activeSelf() ? FadeAlpha() : -1.0f);
        if (loadedAt == 0 && h.runtime().sceneLoadCount() > loadsBefore) {
            loadedAt = h.runtime().frameCount() - start;
        }
    }
    ASSERT_EQ(alphas.size(), 60u);
    // Step i is stored at index i - 1 and shows i / 29: step 1 gives about 0.034 and step 29 gives
    // 1. The thirtieth step stays at 1 while the scene is loaded, so the change happens behind an
    // opaque panel.
    for (int i = 1; i <= 29; ++i) {
        EXPECT_FLOAT_EQ(alphas[static_cast<std::size_t>(i - 1)], static_cast<float>(i) / 29.0f) << i;
    }
    EXPECT_EQ(loadedAt, 30u);
    EXPECT_FLOAT_EQ(alphas[29], 1.0f);
    for (int i = 1; i <= 29; ++i) {
        // The way out mirrors the way in, from index 30 to 58, where the alpha reaches 0. An
        // absolute tolerance is used because EXPECT_FLOAT_EQ allows only a few units in the last
        // place, which is next to nothing around zero.
        EXPECT_NEAR(alphas[static_cast<std::size_t>(29 + i)], 1.0f - static_cast<float>(i) / 29.0f, 1e-6)
            << i;
    }
    EXPECT_FLOAT_EQ(alphas[59], -1.0f);  // hidden on the sixtieth frame
}

TEST_F(TitleSceneTest, ASecondChangeDuringAFadeIsDroppedAndTheEaseDoesNotShapeIt) {
    // Registered so that a second change, if it were accepted, would have a scene to load and show
    // up in activeSceneName.
    h.runtime().RegisterScene("Elsewhere", [](Runtime&) {});
    TransitionManager* t = TransitionManager::instance;
    t->ChangeScene("Main", SceneTransition::fadeOutIn, Ease::OutBounce);
    std::vector<float> bounced;
    for (int i = 0; i < 10; ++i) {
        h.Step();
        bounced.push_back(FadeAlpha());
        // Asked for again after each of the ten steps, with another scene, transition and ease,
        // while the first fade is still running.
        t->ChangeScene("Elsewhere", SceneTransition::wipeLeft, Ease::Linear);
    }
    h.StepSeconds(1.5);
    EXPECT_EQ(h.runtime().activeSceneName(), "Main");
    EXPECT_FALSE(t->isInTransition);
    for (std::size_t i = 0; i < bounced.size(); ++i) {
        // These are the same straight i / 29 values as in the test above, though that one passes
        // OutQuart and this one OutBounce.
        EXPECT_FLOAT_EQ(bounced[i], static_cast<float>(i + 1) / 29.0f);
    }
}

TEST_F(TitleSceneTest, LoadingTheTitleAgainKeepsOneCopyOfEachManager) {
    TransitionManager* first = TransitionManager::instance;
    h.runtime().LoadScene("Title");
    h.Step(3);
    // The first manager stays and any later copy gives way, so pointers held from before the
    // reload remain valid.
    EXPECT_EQ(TransitionManager::instance, first);
    for (const char* name : {"SaveManager", "TransitionManager", "BGMManager", "EffectSoundManager"}) {
        EXPECT_EQ(RootsNamed(name), 1) << name;
    }
    // Reloading the title does not start the music a second time.
    EXPECT_EQ(h.audio().PlayCount("music"), 1);
}

}  // namespace
}  // namespace fry

namespace fry {
namespace {

// No TransitionManager is created here, and the objects the title scene would set up are wired by
// hand. The touch must then load "Main" without a fade.
TEST(StartScriptTest, WithoutTheTransitionOverlayTheTouchStillOpensTheShop) {
    HeadlessRuntime h;
    Runtime& rt = h.runtime();
    bool built = false;
    rt.RegisterScene("Main", [&](Runtime&) { built = true; });
    GameObject* title = rt.CreateObject("StartScript");
    auto* start = title->AddComponent<StartScript>();
    start->startAudio = title->AddComponent<AudioSource>();
    start->startAudio->clip = "titleTouch";
    Button* touch = SceneKit::MakeButton(rt, SceneKit::ScreenCanvas(rt, "Canvas", 0), "Touch", Vec3(),
                                         Vec2(1080.0f, 1920.0f), "");
    touch->onClick.Add(Action::Method(start, &StartScript::Touched));
    h.Click(touch->gameObject());
    // The scene builder has run by the end of this step, without the thirty frames a fade would
    // take first.
    h.Step();
    EXPECT_TRUE(built);
    EXPECT_EQ(h.audio().PlayCount("titleTouch"), 1);
}

}  // namespace
}  // namespace fry
