/*
 * Holds the player record in memory and moves it to and from the save file, keeping one backup.
 * LoadData sets the conditions later saves obey: a failed load freezes the backup, and turns
 * saving off too if the bad file could not be moved. SaveData seals the record, renews the backup
 * from the file about to be replaced, then writes. This state is static, so it outlives the
 * manager object until ResetStatics clears it.
 */
#include "state/SaveManager.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "BuildSettings.h"
#include "core/CSVReader.h"
#include "core/CSVTableNotFoundError.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/WholeFile.h"
#include "state/AtomicFileWriter.h"
#include "state/RecordJson.h"
#include "state/SaveFileCodec.h"
#include "state/SaveFileError.h"

namespace fry {
namespace fs = std::filesystem;

namespace {

// The result is 15 characters of local time. Two calls within one second give the same text, so
// KeepUnreadable has to look for a free name.
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

}  // namespace

MainSave& SaveManager::PlayerData() {
    // Asked for everywhere, many times a frame: the reset is registered with the record.
    if (!playerData_) {
        Runtime::RegisterStaticReset(&SaveManager::ResetStatics);
        playerData_ = std::make_unique<MainSave>();
    }
    return *playerData_;
}

// PlayerData registers the reset only when it creates the record itself, so a record set first
// needs the registration here. Null becomes a default record. Init is not run, unlike in LoadData.
void SaveManager::SetPlayerData(std::unique_ptr<MainSave> record) {
    Runtime::RegisterStaticReset(&SaveManager::ResetStatics);
    playerData_ = record ? std::move(record) : std::make_unique<MainSave>();
}

std::string SaveManager::SaveFilePath() {
    return Application::persistentDataPath() + "/" + kFileName;
}

std::string SaveManager::BackupFilePath() {
    return Application::persistentDataPath() + "/" + kBackupFileName;
}

void SaveManager::KeepBackup(const std::string& path) {
    std::error_code ec;
    // This is also false when no save exists yet, so a first save makes no backup.
    if (holdBackup_ || !fs::is_regular_file(path, ec)) {
        return;
    }
    // A second name for the file about to be replaced, renamed over the old backup: no copy,
    // and the folder flush of the save that follows makes it durable too. The temporary
    // name is the save's own, so a kill in between leaves nothing the next start keeps.
    const std::string temp =
        (fs::path(path).parent_path() / ("." + std::string(kFileName) + ".tmp-backup")).string();
    // A link left by a killed run would make create_hard_link fail, since it does not replace an
    // existing name.
    fs::remove(temp, ec);
    fs::create_hard_link(path, temp, ec);
    if (!ec) {
        // Both names now lead to the same data. The backup therefore depends on the save path
        // being replaced by a rename, not rewritten in place.
        fs::rename(temp, BackupFilePath(), ec);
    }
    // A failure of either the link or the rename arrives here. If the copy fails as well, a
    // warning is logged and the save still goes ahead.
    if (ec) {
        fs::remove(temp, ec);
        try {
            // Where the folder takes no second names, a copy.
            AtomicFileWriter::Write(BackupFilePath(), WholeFile::Read(path));
        } catch (const std::exception& e) {
            Log::Warning(std::string("The previous save could not be kept as a backup: ") + e.what());
        }
    }
}

bool SaveManager::SaveData() {
    // Nothing else is touched on this path, so lastSaveProblem_ keeps its earlier value.
    if (savesSkipped) {
        return true;
    }
    const std::string path = SaveFilePath();
    if (savingBlocked_) {
        lastSaveProblem_ = SaveProblem::SavingOff;
        Log::Error("The game was not saved: the unreadable save at " + path +
                   " could not be moved aside and is kept as it is");
        return false;
    }
    try {
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
        if (ec) {
            // The error number travels with the exception so that ProblemOf can sort it: EROFS,
            // for example, is reported as ReadOnly.
            throw AtomicFileWriter::Error(
                "cannot create the folder " + fs::path(path).parent_path().string() + ": " + ec.message(),
                ec.value());
        }
        // Sealing comes before KeepBackup, so if it throws, both the save and its backup are still
        // as they were.
        const std::string content =
            SaveFileCodec::Seal(RecordJson<MainSave>::ToText(PlayerData()), build::kSavePassword);
        KeepBackup(path);
        AtomicFileWriter::Write(path, content);
        lastSaveProblem_ = SaveProblem::None;
        return true;
    } catch (const AtomicFileWriter::Error& e) {
        lastSaveProblem_ = ProblemOf(e.code());
        Log::Error(std::string("The game could not be saved; the previous save is kept: ") + e.what());
        return false;
    } catch (const std::exception& e) {
        lastSaveProblem_ = SaveProblem::Other;
        Log::Error(std::string("The game could not be saved; the previous save is kept: ") + e.what());
        return false;
    }
}

SaveManager::SaveProblem SaveManager::ProblemOf(int error) {
    switch (error) {
        case ENOSPC:
        // A used-up disk quota is reported to the player as full storage.
        case EDQUOT:
            return SaveProblem::StorageFull;
        case EROFS:
            return SaveProblem::ReadOnly;
        case EACCES:
        case EPERM:
            return SaveProblem::NotAllowed;
        default:
            return SaveProblem::Other;
    }
}

void SaveManager::KeepUnreadable(const std::string& path, const std::string& reason) {
    const std::string base = std::string(kFileName) + ".unreadable-" + TimeStamp();
    const fs::path folder = fs::path(path).parent_path();
    std::string name = base;
    std::error_code ec;
    // A rename can replace an existing file without warning, so a free name is found first: a
    // second file in the same second gets "-2", a third "-3". If the folder cannot be searched,
    // exists returns false, the loop ends, and the rename decides.
    for (int n = 2; fs::exists(folder / name, ec); ++n) {
        name = base + "-" + std::to_string(n);
    }
    fs::rename(path, folder / name, ec);
    if (ec) {
        savingBlocked_ = true;
        // The file kept its own name, so the notice gives that one.
        unreadableSaveNotice = kFileName;
        Log::Error("The save file " + path + " cannot be read (" + reason +
                   ") and could not be moved aside (" + ec.message() +
                   "); a new game starts and saving is off so the file stays as it is");
        return;
    }
    unreadableSaveNotice = name;
    Log::Error("The save file " + path + " cannot be read (" + reason + "); it is kept as " +
               (folder / name).string() + " and a new game starts");
}

void SaveManager::LoadData() {
    Runtime::RegisterStaticReset(&SaveManager::ResetStatics);
    auto record = std::make_unique<MainSave>();
    const std::string path = SaveFilePath();
    // A save killed before its rename leaves its temporary file behind.
    AtomicFileWriter::RemoveTemporaries(path);
    std::error_code ec;
    // On failure exists also returns false, so the error is tested first. Otherwise a folder that
    // cannot be searched would look like a player without a save.
    const bool exists = fs::exists(path, ec);
    if (ec) {
        // The file may be there; not knowing, treat it like one that cannot be read.
        KeepUnreadable(path, "its folder cannot be searched: " + ec.message());
    } else if (!exists) {
        Log::Warning("No save file at " + path + "; a new game starts");
    } else {
        try {
            record = ReadRecord(path);
        } catch (const std::exception& e) {
            KeepUnreadable(path, e.what());
            // Without this the new game would soon overwrite the backup. The first autosave, at 10
            // seconds, finds no file to keep, but the second, at 20, would put the new game in the
            // backup's place.
            holdBackup_ = true;
            // With saving blocked there is no offer, since RestoreBackup ends in a save that would
            // be refused.
            if (!savingBlocked_ && fs::exists(BackupFilePath(), ec)) {
                try {
                    // The record is thrown away; the call is a trial whose outcome is whether it
                    // throws. RestoreBackup reads the file again.
                    ReadRecord(BackupFilePath());
                    backupOffered = true;
                } catch (const std::exception& backupError) {
                    Log::Error("The backup " + BackupFilePath() + " cannot be read either (" +
                               backupError.what() + ")");
                }
            }
        }
    }
    // The flag is set before Init so that the record's check sees it. Without a manager it is
    // false.
    record->isDebug = singletone != nullptr && singletone->isDebug;
    playerData_ = std::move(record);
    playerData_->Init();
}

// Any failure leaves as an exception and playerData_ is not touched, so the callers decide what
// becomes of the current record.
std::unique_ptr<MainSave> SaveManager::ReadRecord(const std::string& path) {
    const auto json = SaveFileCodec::Open(WholeFile::Read(path), build::kSavePassword);
    return std::make_unique<MainSave>(RecordJson<MainSave>::FromJson(json));
}

bool SaveManager::RestoreBackup() {
    // The offer is used up even if the read below fails.
    backupOffered = false;
    std::unique_ptr<MainSave> record;
    try {
        record = ReadRecord(BackupFilePath());
    } catch (const std::exception& e) {
        Log::Error("The backup " + BackupFilePath() + " cannot be read: " + e.what());
        return false;
    }
    record->isDebug = singletone != nullptr && singletone->isDebug;
    playerData_ = std::move(record);
    playerData_->Init();
    // This comes before SaveData, whose KeepBackup call would otherwise still return early.
    holdBackup_ = false;
    Log::Info("The game goes on from the backup " + BackupFilePath());
    // A false from here comes with the restored record already in use; a false from the failed
    // read above leaves the current record in place.
    return SaveData();
}

void SaveManager::OnlineInit() {
    StartRoutine(OnlineInitCoroutine());
}

Routine SaveManager::OnlineInitCoroutine() {
    onlineInitOnce = false;
    co_await NextFrame();
}

Routine SaveManager::Autosave() {
    // The wait comes first, so the first save is due 10 seconds after the start. The result is
    // ignored: a failed save is tried again on the next round.
    for (;;) {
        co_await WaitRealtime(kAutosaveSeconds);
        SaveData();
    }
}

void SaveManager::Awake() {
    Runtime::RegisterStaticReset(&SaveManager::ResetStatics);
    // A second manager returns before it starts a routine, so it adds no autosave loop of its own.
    if (singletone != nullptr && singletone != this) {
        Runtime::Current().Destroy(gameObject());
        return;
    }
    Runtime::Current().DontDestroyOnLoad(gameObject());
    singletone = this;
    StartRoutine(Autosave());
    try {
        questRewardTable = CSVReader::Read("ChickenQuestReward");
    } catch (const CSVTableNotFoundError& e) {
        Log::Error(e.what());
    }
    // The flag is static, so a manager created after the first one is gone does not reread the
    // file over progress that has not been saved.
    if (!isLoaded) {
        onlineInitOnce = true;
        LoadData();
        isLoaded = true;
    }
}

void SaveManager::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the pointer to the manager that stays.
    if (singletone == this) {
        singletone = nullptr;
    }
}

// Puts the static fields back to their declared values; a new static field needs a line here. The
// record is dropped without being saved.
void SaveManager::ResetStatics() {
    singletone = nullptr;
    isLoaded = false;
    onlineInitOnce = true;
    unreadableSaveNotice.clear();
    playerData_.reset();
    savingBlocked_ = false;
    backupOffered = false;
    lastSaveProblem_ = SaveProblem::None;
    holdBackup_ = false;
    savesSkipped = false;
}

}  // namespace fry
