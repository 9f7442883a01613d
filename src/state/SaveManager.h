#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CSVValue.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "state/MainSave.h"

namespace fry {

// Owns the player record for the whole run: loads it from the encrypted save file when
// the first manager is created, saves it every 10 seconds of real time and whenever a
// part of the game calls SaveData. The manager survives scene loads; a second one made
// by a later scene removes itself.
class SaveManager : public Component {
  public:
    static constexpr const char* kFileName = "SaveManager.PlayerData";
    // The save before the last one, kept beside it: offered when the save cannot be read.
    static constexpr const char* kBackupFileName = "SaveManager.PlayerData.backup";
    static constexpr double kAutosaveSeconds = 10.0;

    static inline SaveManager* singletone = nullptr;
    // The record has been loaded in this run.
    static inline bool isLoaded = false;
    // One-shot flag of the online start-up hook.
    static inline bool onlineInitOnce = true;
    // File name of a save that could not be read at the last load and was kept aside
    // (empty when none); the game start tells the player about it.
    static inline std::string unreadableSaveNotice;
    // Set at load when the save could not be read but its backup can: the game start
    // offers the backup to the player.
    static inline bool backupOffered = false;
    // A run that nobody goes on playing later (the simulator's) keeps its record in memory
    // only: while set, SaveData writes nothing and reports success. Off for the game.
    static inline bool savesSkipped = false;

    // Why the last SaveData failed, so that the player is told what happened.
    enum class SaveProblem { None, StorageFull, ReadOnly, NotAllowed, SavingOff, Other };
    static SaveProblem lastSaveProblem() { return lastSaveProblem_; }
    // The kind of a system error number of a failed write.
    static SaveProblem ProblemOf(int error);
    // True when an unreadable save could not be moved aside: saving is off for the run.
    static bool savingBlocked() { return savingBlocked_; }

    // The quest reward table (empty, with an error logged, when the table is missing).
    std::vector<CSVRow> questRewardTable;
    // Copied into the record at load; the record's check clears it outside the editor.
    bool isDebug = false;

    // The player record. Before any load this is a record with the defaults. A load or a
    // cloud restore replaces it, so do not keep the reference past the current frame.
    static MainSave& PlayerData();
    static void SetPlayerData(std::unique_ptr<MainSave> record);

    // {persistentDataPath}/SaveManager.PlayerData
    static std::string SaveFilePath();
    // {persistentDataPath}/SaveManager.PlayerData.backup
    static std::string BackupFilePath();
    // Writes the record to the save file, replacing it whole. On failure the old file
    // stays, an error is logged, and false comes back; the game goes on.
    static bool SaveData();
    // Reads the save file into the record (a new record when there is none), then runs
    // the record's check. A file that cannot be read is moved aside, never overwritten.
    static void LoadData();
    // Makes the offered backup the record (the player took the offer) and saves it; false,
    // with the reason logged, when the backup cannot be read after all.
    static bool RestoreBackup();

    void OnlineInit();
    Routine OnlineInitCoroutine();

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    Routine Autosave();
    static void KeepUnreadable(const std::string& path, const std::string& reason);
    static void KeepBackup(const std::string& path);
    static std::unique_ptr<MainSave> ReadRecord(const std::string& path);

    static inline std::unique_ptr<MainSave> playerData_;
    // Set when an unreadable file could not be moved aside: saving then stays off for the
    // run so that the file is not overwritten.
    static inline bool savingBlocked_ = false;
    // Set when the load failed: the backup then stays as it is for the run, so that the
    // offer stands until the player has answered it.
    static inline bool holdBackup_ = false;
    static inline SaveProblem lastSaveProblem_ = SaveProblem::None;
};

}  // namespace fry
