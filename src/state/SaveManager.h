#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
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
    // A backup offered to the player and not answered yet. It is kept under a name of its
    // own, which no save replaces, so a game that did not come from it never overwrites
    // it: the offer comes back at every start until the player takes it or turns it down.
    static constexpr const char* kOfferedBackupFileName = "SaveManager.PlayerData.offered-backup";
    static constexpr double kAutosaveSeconds = 10.0;

    static inline SaveManager* singletone = nullptr;
    // The record has been loaded in this run.
    static inline bool isLoaded = false;
    // One-shot flag of the online start-up hook.
    static inline bool onlineInitOnce = true;
    // File name of a save that could not be read at the last load and was kept aside
    // (empty when none); the game start tells the player about it.
    static inline std::string unreadableSaveNotice;
    // The kept save came from a newer version of the game (the notice says so).
    static inline bool unreadableSaveIsNewer = false;
    // The backup the load offers the player: after a save that could not be read, when
    // there is no save, or the offer of an earlier start that was not answered (the save
    // read is a game played since). Stands until RestoreBackup or DeclineBackup.
    enum class BackupOffer { None, AfterDamage, NoSave, Earlier };
    static inline BackupOffer backupOffer = BackupOffer::None;
    // The game start asks once a run.
    static inline bool backupOfferAsked = false;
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
    // Asked for everywhere, many times a frame, so the common case is inline.
    static MainSave& PlayerData() { return playerData_ ? *playerData_ : NewPlayerData(); }
    static void SetPlayerData(std::unique_ptr<MainSave> record);

    // {persistentDataPath}/SaveManager.PlayerData
    static std::string SaveFilePath();
    // {persistentDataPath}/SaveManager.PlayerData.backup
    static std::string BackupFilePath();
    // {persistentDataPath}/SaveManager.PlayerData.offered-backup
    static std::string OfferedBackupFilePath();
    // Writes the record to the save file, replacing it whole. On failure the old file
    // stays, an error is logged, and false comes back; the game goes on.
    static bool SaveData();
    // Reads the save file into the record (a new record when there is none), then runs
    // the record's check. A file that cannot be read is moved aside, never overwritten;
    // a readable backup is offered when the save was not read (BackupOffer).
    static void LoadData();
    // Makes the offered backup the record (the player took the offer) and saves it, the
    // save it replaces becoming the backup; false, with the reason logged, when the backup
    // cannot be read after all or the save fails (the offer then stands at the next start).
    static bool RestoreBackup();
    // The player turned the offer down: the offered backup is kept aside under a name of
    // its own (".declined-" and the time) and the game goes on as it is.
    static void DeclineBackup();
    // Takes the player's own copy of a save in place of the game. The file must open and
    // read as a whole record of this game, else SaveFileError or RecordJsonError says why
    // (a record of a newer version of the game among them) and nothing changes. The current
    // save becomes the backup and is kept too under a name of its own that no save replaces
    // (".before-import-" and the time); the file is stored as it is and becomes the record.
    // The caller starts the shop again from it.
    static void ImportSave(std::string_view content);
    // Replaces the game by a new one, as on the first start (the volumes and the cloud
    // account stay). The current save becomes the backup and is kept too under a name of its
    // own that no save replaces (".before-new-game-" and the time); the new game is saved at
    // once. False when it cannot be (lastSaveProblem says why): the game then goes on as it
    // was. The caller starts the shop again.
    static bool StartNewGame();

    void OnlineInit();
    Routine OnlineInitCoroutine();

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    Routine Autosave();
    // A name beside the file that no file has: "<its name>.<why>-<time>", with "-2"... after.
    static std::string NameBeside(const std::string& path, const std::string& why);
    // Moves a file aside to NameBeside(path, why); the new name, or none
    // (with the error in ec) when it cannot be moved.
    static std::optional<std::string> KeepAside(const std::string& path, const std::string& why,
                                                std::error_code& ec);
    static void KeepUnreadable(const std::string& path, const std::exception& reason);
    // Offers a readable backup when the save was not read (or an earlier offer stands).
    static void OfferBackup(bool saveRead);
    static void KeepBackup(const std::string& path);
    // Before a file replaces the save: it becomes the backup and is kept as NameBeside(path,
    // why) as well; that name, or empty when there is no save. Throws when it cannot be kept.
    static std::string KeepBeforeReplacing(const std::string& path, const std::string& why);
    static std::unique_ptr<MainSave> ReadRecord(const std::string& path);
    // The record with the defaults, made at the first ask.
    static MainSave& NewPlayerData();

    static inline std::unique_ptr<MainSave> playerData_;
    // Set when an unreadable file could not be moved aside: saving then stays off for the
    // run so that the file is not overwritten.
    static inline bool savingBlocked_ = false;
    // Set when the backup could not be put under its offered name, or an unreadable one
    // could not be moved aside: the backup then stays as it is for the run.
    static inline bool holdBackup_ = false;
    // Where the offered backup is: its own name, or the backup's when it could not be moved.
    static inline std::string offeredPath_;
    static inline SaveProblem lastSaveProblem_ = SaveProblem::None;
};

}  // namespace fry
