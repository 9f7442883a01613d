#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "BuildSettings.h"
#include "StateTestData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessRuntime.h"
#include "state/QuestIndexEnum.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"

namespace fry {
namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, just as an empty file does, so a test that
// cares about the difference asks fs::exists.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Runs `body` in a child process whose files may grow to 100 bytes only (a full disk) and
// gives back its exit status, or -1 when it did not exit.
template <class Body>
int ExitStatusOnAFullDisk(Body body) {
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads a save through the codec alone, without the manager, so the changes made by the record's
// check after a load are not applied. It throws if the file does not open, which the killed-save
// test relies on.
MainSave LoadFile(const std::string& path) {
    return RecordJson<MainSave>::FromJson(SaveFileCodec::Open(ReadAll(path), build::kSavePassword));
}

class SaveManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The content folder is global to the process, so the old one is remembered and put back
        // for the tests that follow.
        savedContent_ = Resources::ContentDir();
        Resources::SetContentDir(testing::StateTestData());
        // The listener holds a pointer to this fixture and has to be removed in TearDown, before
        // the fixture is destroyed. A runtime local to a test body is gone by then, so its closing
        // messages are gathered too.
        listener_ = Log::AddListener([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error || type == LogType::Exception) {
                errors.push_back(message);
            }
            all.push_back(message);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        Resources::SetContentDir(savedContent_);
        // Runs after each test of the fixture, so the failing and damaged loads are covered as
        // well as the good ones.
        for (const auto& line : all) {
            EXPECT_EQ(line.find(build::kSavePassword), std::string::npos) << "the password reached the log";
        }
    }

    // A fresh runtime over `dataDir` (a new run of the game) with a manager in it.
    std::unique_ptr<HeadlessRuntime> Start(const std::string& dataDir, SaveManager** manager = nullptr) {
        HeadlessRuntime::Options options;
        options.dataDir = dataDir;
        auto h = std::make_unique<HeadlessRuntime>(options);
        auto* object = h->runtime().CreateObject("SaveManager");
        // The load happens inside this call: callers read PlayerData right after Start, without
        // stepping a frame.
        auto* m = object->AddComponent<SaveManager>();
        if (manager != nullptr) {
            *manager = m;
        }
        return h;
    }

    // Messages of type Error and Exception only. Tests that check the count read errors[0] after
    // it.
    std::vector<std::string> errors;
    // Messages of every type, for the password search in TearDown.
    std::vector<std::string> all;
    TempDir dir;

  private:
    std::string savedContent_;
    int listener_ = 0;
};

TEST_F(SaveManagerTest, FirstRunStartsANewRecordAndAutosavesAfterTenRealSeconds) {
    SaveManager* manager = nullptr;
    auto h = Start(dir.path(), &manager);
    EXPECT_TRUE(SaveManager::isLoaded);
    EXPECT_EQ(SaveManager::singletone, manager);
    EXPECT_EQ(manager->questRewardTable.size(), 2u);
    const MainSave& record = SaveManager::PlayerData();
    // The arrays are absent in a newly constructed record; the load has grown them to 48 and 4
    // zeros.
    EXPECT_EQ(record.questProgress.Values(), std::vector<double>(48, 0.0));
    EXPECT_EQ(record.buffLeftDays.Values(), std::vector<std::int32_t>(4, 0));
    EXPECT_EQ(record.gold, 100000.0);

    const std::string path = dir.File("SaveManager.PlayerData");
    EXPECT_EQ(SaveManager::SaveFilePath(), path);
    h->runtime().SetTimeScale(0.0f);  // a paused game still autosaves: real time counts
    // 9.9 seconds stay just below the ten-second mark, and the next 0.2 carry the clock to 10.1,
    // past it.
    h->StepSeconds(9.9);
    EXPECT_FALSE(fs::exists(path));
    h->StepSeconds(0.2);
    ASSERT_TRUE(fs::exists(path));
    EXPECT_TRUE(LoadFile(path) == SaveManager::PlayerData());
    EXPECT_TRUE(errors.empty());
}

// A run that keeps its record in memory (the simulator's) writes no save, autosave or not,
// and goes on as if it had; the next run saves again.
TEST_F(SaveManagerTest, SkippedSavesWriteNothingUntilTheRunEnds) {
    const std::string path = dir.File("SaveManager.PlayerData");
    {
        auto h = Start(dir.path());
        SaveManager::savesSkipped = true;
        // A skipped save still reports success, so callers do not treat it as a failed write.
        EXPECT_TRUE(SaveManager::SaveData());
        // Long enough for two autosaves to fall due.
        h->StepSeconds(25.0);
        EXPECT_FALSE(fs::exists(path));
        SaveManager::savesSkipped = false;
        EXPECT_TRUE(SaveManager::SaveData());
        EXPECT_TRUE(fs::exists(path));
        // Set once more so that the check after the block shows the end of the runtime clearing
        // it, not the line above.
        SaveManager::savesSkipped = true;
    }
    EXPECT_FALSE(SaveManager::savesSkipped);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveManagerTest, ARecordSurvivesARestart) {
    MainSave expected = testing::FullRecord();
    {
        auto h = Start(dir.path());
        // The manager takes ownership of the record, so it gets a copy and the original stays here
        // for the comparison.
        SaveManager::SetPlayerData(std::make_unique<MainSave>(expected));
        ASSERT_TRUE(SaveManager::SaveData());
    }
    EXPECT_FALSE(SaveManager::isLoaded);  // the runtime's end reset the statics
    auto h = Start(dir.path());
    // The load ran the record's check: the arrays grow to their stored lengths, the debug
    // switch goes off, and the named shop gets its quest mark.
    expected.Init();
    EXPECT_FALSE(expected.isDebug);
    EXPECT_EQ(expected.questProgress[QuestIndexEnum::SetName], 1.0);
    EXPECT_TRUE(SaveManager::PlayerData() == expected);
    EXPECT_EQ(SaveManager::PlayerData().shopName.Get(), expected.shopName.Get());
}

TEST_F(SaveManagerTest, TwoSavesDifferButLoadTheSame) {
    auto h = Start(dir.path());
    // The name mixes Korean letters, a space and a slash, so text outside ASCII goes through a
    // real save.
    SaveManager::PlayerData().shopName = "치킨 a/b";
    ASSERT_TRUE(SaveManager::SaveData());
    const std::string first = ReadAll(SaveManager::SaveFilePath());
    ASSERT_TRUE(SaveManager::SaveData());
    const std::string second = ReadAll(SaveManager::SaveFilePath());
    // The record is the same both times, but each seal takes a fresh IV, so the text differs.
    // Whether a record changed can therefore not be told by comparing files.
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find('\n'), std::string::npos);
    const std::string other = dir.File("other");
    // The second save has replaced the first on disk, so the first is written to another name to
    // be loaded.
    WriteAll(other, first);
    EXPECT_TRUE(LoadFile(other) == LoadFile(SaveManager::SaveFilePath()));
}

TEST_F(SaveManagerTest, ASecondManagerRemovesItselfAndDoesNotReload) {
    SaveManager* first = nullptr;
    auto h = Start(dir.path(), &first);
    // Changed in memory only. If the second manager loaded again, it would find no file and bring
    // back the starting 100000.
    SaveManager::PlayerData().gold = 5.0;
    auto* object = h->runtime().CreateObject("SaveManager");
    object->AddComponent<SaveManager>();
    h->Step();
    EXPECT_EQ(SaveManager::singletone, first);
    // Both objects bear the same name, so the lookup is compared with the first manager's own
    // object.
    EXPECT_EQ(h->runtime().Find("SaveManager"), first->gameObject());
    EXPECT_EQ(SaveManager::PlayerData().gold, 5.0);
    h->runtime().LoadScene("Nothing");
    EXPECT_EQ(SaveManager::singletone, first);  // survives scene loads
}

TEST_F(SaveManagerTest, OnlineHookRunsOnceWhenConnected) {
    HeadlessRuntime::Options options;
    options.dataDir = dir.path();
    HeadlessRuntime h(options);
    // Reachability has to be set before the component is added, because the load runs during that
    // call. Start adds the manager itself and leaves no gap for this, so the test builds its
    // runtime by hand.
    h.platform().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    h.runtime().CreateObject("SaveManager")->AddComponent<SaveManager>();
    EXPECT_FALSE(SaveManager::onlineInitOnce);
    SaveManager::PlayerData().Init();  // a later check does not start it again
    EXPECT_FALSE(SaveManager::onlineInitOnce);
}

TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideNotReplaced) {
    const std::string path = dir.File("SaveManager.PlayerData");
    const std::string garbage = "this is not a save file";
    WriteAll(path, garbage);
    auto h = Start(dir.path());
    EXPECT_EQ(SaveManager::PlayerData().gold, 100000.0);
    ASSERT_FALSE(SaveManager::unreadableSaveNotice.empty());
    // rfind with position 0 matches only at the start, so this is a prefix test. The notice holds
    // a bare file name, which is why the folder is added below.
    EXPECT_EQ(SaveManager::unreadableSaveNotice.rfind("SaveManager.PlayerData.unreadable-", 0), 0u);
    const std::string kept = dir.File(SaveManager::unreadableSaveNotice);
    EXPECT_EQ(ReadAll(kept), garbage);
    // The file was moved, not copied: its old place is free for the next save.
    EXPECT_FALSE(fs::exists(path));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not Base64"), std::string::npos);
    // The next save makes a fresh file; the kept one stays as it was.
    ASSERT_TRUE(SaveManager::SaveData());
    EXPECT_EQ(ReadAll(kept), garbage);
    EXPECT_TRUE(fs::exists(path));
}

// A named pipe in the save's place would block the start for ever; a link to a device
// would be read without end. Each is refused at once and kept aside like any unreadable save.
TEST_F(SaveManagerTest, ASaveThatIsNoRegularFileIsRefusedAtOnce) {
    const std::string path = dir.File("SaveManager.PlayerData");
    for (const bool pipe : {true, false}) {
        // The list outlives the runtime of each turn, so the pipe's error would otherwise be
        // counted again for the link.
        errors.clear();
        if (pipe) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", path);
        }
        auto h = Start(dir.path());
        EXPECT_EQ(SaveManager::PlayerData().gold, 100000.0);
        ASSERT_EQ(errors.size(), 1u) << errors[0] << "\n" << errors[1];
        EXPECT_NE(errors[0].find(pipe ? "named pipe" : "device"), std::string::npos) << errors[0];
        // symlink_status looks at the link itself. Plain exists would follow it and answer for the
        // device behind it.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        ASSERT_TRUE(SaveManager::SaveData());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        // Frees the path, or the link of the next turn could not be created.
        fs::remove(path);
    }
}

// Each save keeps the one before it as the backup; a damaged save with a good backup makes
// the load offer it, and taking it plays on from the save before.
TEST_F(SaveManagerTest, ThePreviousSaveIsKeptAsABackup) {
    const std::string backup = dir.File(SaveManager::kBackupFileName);
    {
        auto h = Start(dir.path());
        ASSERT_TRUE(SaveManager::SaveData());
        EXPECT_FALSE(fs::exists(backup));
        SaveManager::PlayerData().gold = 1.0;
        ASSERT_TRUE(SaveManager::SaveData());
        EXPECT_EQ(LoadFile(backup).gold, 100000.0);
        SaveManager::PlayerData().gold = 2.0;
        ASSERT_TRUE(SaveManager::SaveData());
        EXPECT_EQ(LoadFile(backup).gold, 1.0);
        EXPECT_EQ(LoadFile(dir.File(SaveManager::kFileName)).gold, 2.0);
    }
    // A flipped byte inside the encrypted record: the digest catches it.
    std::string file = ReadAll(dir.File(SaveManager::kFileName));
    file[100] = file[100] == 'A' ? 'B' : 'A';
    WriteAll(dir.File(SaveManager::kFileName), file);
    auto h = Start(dir.path());
    EXPECT_EQ(SaveManager::backupOffer, SaveManager::BackupOffer::AfterDamage);
    EXPECT_EQ(SaveManager::PlayerData().gold, 100000.0);
    // The offered backup waits under a name of its own, which the saves of the new game leave alone.
    const std::string offered = dir.File(SaveManager::kOfferedBackupFileName);
    EXPECT_FALSE(fs::exists(backup));
    ASSERT_TRUE(SaveManager::SaveData());
    ASSERT_TRUE(SaveManager::SaveData());
    EXPECT_EQ(LoadFile(offered).gold, 1.0);
    ASSERT_TRUE(SaveManager::RestoreBackup());
    EXPECT_EQ(SaveManager::backupOffer, SaveManager::BackupOffer::None);
    EXPECT_EQ(SaveManager::PlayerData().gold, 1.0);
    EXPECT_EQ(LoadFile(dir.File(SaveManager::kFileName)).gold, 1.0);
    EXPECT_FALSE(fs::exists(offered));
    // The new game it replaced is the backup now.
    EXPECT_EQ(LoadFile(backup).gold, 100000.0);
}

// A save that is read back as damage rather than a default: gold stored as null (a figure
// that was not finite) once loaded as a new shop's 100,000. And such a figure is never
// written: the save before it stays.
TEST_F(SaveManagerTest, AFigureThatIsNotFiniteIsDamageNotADefault) {
    WriteAll(dir.File(SaveManager::kFileName),
             SaveFileCodec::Seal(R"({"gold":null,"shopName":"Keep Me"})", build::kSavePassword));
    {
        auto h = Start(dir.path());
        EXPECT_EQ(SaveManager::unreadableSaveNotice.rfind("SaveManager.PlayerData.unreadable-", 0), 0u);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(R"(the member "gold" holds null, not a number)"), std::string::npos)
            << errors[0];
        SaveManager::PlayerData().gold = 5.0;
        ASSERT_TRUE(SaveManager::SaveData());
    }
    auto h = Start(dir.path());
    const std::string before = ReadAll(dir.File(SaveManager::kFileName));
    errors.clear();
    SaveManager::PlayerData().gold = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(SaveManager::SaveData());
    EXPECT_EQ(SaveManager::lastSaveProblem(), SaveManager::SaveProblem::Other);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(R"("gold" holds a figure that is not finite)"), std::string::npos) << errors[0];
    EXPECT_EQ(ReadAll(dir.File(SaveManager::kFileName)), before);
    EXPECT_EQ(LoadFile(dir.File(SaveManager::kFileName)).gold, 5.0);
}

// An import takes only a whole record of this game, and keeps the game it replaces: as the
// backup, and under a name of its own that the imported game's saves never replace.
TEST_F(SaveManagerTest, AnImportTakesOnlyAWholeRecordAndKeepsTheGameItReplaces) {
    std::string wide = "{\"gold\":1";
    for (int i = 0; i < 300000; ++i) {
        wide += ",\"m" + std::to_string(i) + "\":0";
    }
    wide += "}";
    const struct {
        std::string name;
        std::string file;
        std::string refusal;  // "" for a file that is taken
    } cases[] = {
        {"a save of this game",
         SaveFileCodec::Seal(R"({"shopName":"Imported","gold":5})", build::kSavePassword), ""},
        {"a newer game's", SaveFileCodec::Seal(R"({"gold":{"coins":5},"vault":[1]})", build::kSavePassword),
         R"(it comes from a newer version of the game: "vault" is not a field of this game's record; the )"
         R"(member "gold" holds {"coins":5}, not a number)"},
        {"a member of another kind", SaveFileCodec::Seal(R"({"gold":null})", build::kSavePassword),
         R"(the member "gold" holds null, not a number)"},
        {"300,000 members", SaveFileCodec::Seal(wide, build::kSavePassword), "more than a save holds"},
        {"no save at all", "not a save", "not Base64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        {
            auto h = Start(folder.path());
            SaveManager::PlayerData().shopName = "Keep Me";
            ASSERT_TRUE(SaveManager::SaveData());
        }
        const std::string path = folder.File(SaveManager::kFileName);
        const std::string before = ReadAll(path);
        auto h = Start(folder.path());
        if (!c.refusal.empty()) {
            try {
                SaveManager::ImportSave(c.file);
                ADD_FAILURE() << "taken";
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
            }
            EXPECT_EQ(ReadAll(path), before);
            EXPECT_EQ(std::string(SaveManager::PlayerData().shopName), "Keep Me");
            continue;
        }
        SaveManager::ImportSave(c.file);
        EXPECT_EQ(std::string(SaveManager::PlayerData().shopName), "Imported");
        EXPECT_EQ(ReadAll(path), c.file);
        EXPECT_EQ(ReadAll(folder.File(SaveManager::kBackupFileName)), before);
        // The imported game plays and saves; the game before it is still kept.
        h->StepSeconds(31.0);
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (ReadAll(entry.path().string()) == before) {
                kept.push_back(entry.path().filename().string());
            }
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].rfind("SaveManager.PlayerData.before-import-", 0), 0u) << kept[0];
    }
}

// A new game is the first start's record with the player's volumes and cloud account; the game
// it replaces is kept as the backup and under a name of its own that later saves never replace.
TEST_F(SaveManagerTest, ANewGameKeepsTheGameItReplaces) {
    const struct {
        const char* name;
        bool saved;
    } cases[] = {{"a saved game", true}, {"nothing saved yet", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        auto h = Start(folder.path());
        MainSave& old = SaveManager::PlayerData();
        old.shopName = "Keep Me";
        old.inGameDate = 20200505;
        old.sfxVolume = 0.5f;
        old.sfxMaxVolume = 0.5f;
        old.isCloudLoad = true;
        old.onlineId = "Keep Me";
        const std::string path = folder.File(SaveManager::kFileName);
        std::string before;
        if (c.saved) {
            ASSERT_TRUE(SaveManager::SaveData());
            before = ReadAll(path);
        }
        ASSERT_TRUE(SaveManager::StartNewGame());
        const MainSave& now = SaveManager::PlayerData();
        EXPECT_EQ(std::string(now.shopName), "");
        EXPECT_EQ(now.inGameDate, 20200101);
        EXPECT_EQ(now.questProgress.size(), static_cast<std::size_t>(now.questMaxIndex.Get()));
        EXPECT_FLOAT_EQ(now.sfxVolume, 0.5f);
        EXPECT_FLOAT_EQ(now.sfxMaxVolume, 0.5f);
        EXPECT_TRUE(now.isCloudLoad);
        EXPECT_EQ(std::string(now.onlineId), "Keep Me");
        EXPECT_EQ(LoadFile(path).inGameDate, 20200101);
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".before-new-game-") != std::string::npos) {
                kept.push_back(name);
            }
        }
        if (!c.saved) {
            EXPECT_TRUE(kept.empty());
            continue;
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadAll(folder.File(kept[0])), before);
        EXPECT_EQ(ReadAll(folder.File(SaveManager::kBackupFileName)), before);
        // The new game plays and saves over its backup; the old game stays kept.
        h->StepSeconds(31.0);
        EXPECT_NE(ReadAll(folder.File(SaveManager::kBackupFileName)), before);
        EXPECT_EQ(ReadAll(folder.File(kept[0])), before);
    }
}

// A new game that cannot be saved does not start: the game and its file go on as they were.
TEST_F(SaveManagerTest, ANewGameThatCannotBeSavedLeavesTheGameAsItWas) {
    auto h = Start(dir.path());
    SaveManager::PlayerData().shopName = "Keep Me";
    ASSERT_TRUE(SaveManager::SaveData());
    const std::string path = SaveManager::SaveFilePath();
    const std::string before = ReadAll(path);
    EXPECT_EQ(ExitStatusOnAFullDisk([] {
                  const bool started = SaveManager::StartNewGame();
                  const bool kept = std::string(SaveManager::PlayerData().shopName) == "Keep Me";
                  return !started && kept && SaveManager::lastSaveProblem() != SaveManager::SaveProblem::None
                             ? 3
                             : 0;
              }),
              3);
    EXPECT_EQ(ReadAll(path), before);
}

// An empty file must not pass for a first run. It decodes to zero bytes without an error and is
// then refused for its length.
TEST_F(SaveManagerTest, AnEmptyFileIsKeptAsideAsTooShort) {
    WriteAll(dir.File("SaveManager.PlayerData"), "");
    auto h = Start(dir.path());
    EXPECT_FALSE(SaveManager::unreadableSaveNotice.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("too short"), std::string::npos);
}

TEST_F(SaveManagerTest, AFileOfAnotherPasswordIsKeptAside) {
    const std::string path = dir.File("SaveManager.PlayerData");
    // The file is well formed and opens with its own password. Its gold of 1 would show below if
    // it had been loaded.
    WriteAll(path, SaveFileCodec::Seal(R"({"gold":1})", "another-secret"));
    auto h = Start(dir.path());
    EXPECT_FALSE(SaveManager::unreadableSaveNotice.empty());
    EXPECT_EQ(SaveManager::PlayerData().gold, 100000.0);
}

TEST_F(SaveManagerTest, AFailedSaveKeepsTheOldFileAndTheGameGoesOn) {
    auto h = Start(dir.path());
    SaveManager::PlayerData().gold = 42.0;
    ASSERT_TRUE(SaveManager::SaveData());
    const std::string path = SaveManager::SaveFilePath();
    const std::string before = ReadAll(path);

    EXPECT_EQ(ExitStatusOnAFullDisk([] {
                  SaveManager::PlayerData().gold = 43.0;
                  return SaveManager::SaveData() ? 0 : 3;
              }),
              3);
    EXPECT_EQ(ReadAll(path), before);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "temporary file left behind";
    }

    // A folder that cannot be made (its place is taken by a file).
    TempDir other;
    WriteAll(other.File("blocked"), "x");
    HeadlessRuntime::Options options;
    options.dataDir = other.File("blocked") + "/saves";
    h.reset();
    HeadlessRuntime blocked(options);
    errors.clear();
    EXPECT_FALSE(SaveManager::SaveData());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not be saved"), std::string::npos);
    blocked.Step();
}

TEST_F(SaveManagerTest, AMissingRewardTableIsAnErrorNotACrash) {
    // The temporary folder holds no game content, so the reward table cannot be found. TearDown
    // puts the real content folder back.
    Resources::SetContentDir(dir.path());
    auto h = Start(dir.path());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ChickenQuestReward"), std::string::npos);
    EXPECT_TRUE(SaveManager::isLoaded);
}

TEST_F(SaveManagerTest, AKilledSaveNeverLeavesABrokenFile) {
    const std::string path = dir.File("SaveManager.PlayerData");
    {
        auto h = Start(dir.path());
        // Puts a good save in place first, so even a child killed before its first write leaves
        // something that must load.
        ASSERT_TRUE(SaveManager::SaveData());
    }
    std::mt19937 gen(2024);
    // Waits of 0.2 to 20 milliseconds let the kill land during startup, in the middle of a write
    // or between two saves. The fixed seed repeats the waits, though not the exact moment hit.
    std::uniform_int_distribution<int> delayMicros(200, 20000);
    const std::string initial = ReadAll(path);
    bool changed = false;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            HeadlessRuntime::Options options;
            options.dataDir = dir.path();
            HeadlessRuntime h(options);
            MainSave record = testing::FullRecord();
            // The loop has no end: only the kill stops it. SIGKILL cannot be caught, so the child
            // gets no chance to tidy up.
            for (int i = 0;; ++i) {
                // A new value each time, so successive saves hold different records.
                record.gold = i;
                SaveManager::SetPlayerData(std::make_unique<MainSave>(record));
                SaveManager::SaveData();
            }
        }
        usleep(static_cast<useconds_t>(delayMicros(gen)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes to the files while they are
        // read, and no zombie process is left.
        waitpid(child, &status, 0);
        ASSERT_NO_THROW(LoadFile(path)) << "round " << round;
        // There may be no backup yet if the children so far were killed before replacing the first
        // save.
        if (fs::exists(dir.File(SaveManager::kBackupFileName))) {
            ASSERT_NO_THROW(LoadFile(dir.File(SaveManager::kBackupFileName))) << "round " << round;
        }
        // Without this the test could pass with nothing tried, if every child died before
        // finishing a save.
        changed = changed || ReadAll(path) != initial;
    }
    EXPECT_TRUE(changed) << "the children never got a save through";
    // The next start clears what the killed saves left half-written.
    auto h = Start(dir.path());
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace fry
