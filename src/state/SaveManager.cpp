/*
 * Keeps the player record in memory and moves it to and from the save file, by way of RecordJson,
 * SaveFileCodec and AtomicFileWriter. Awake starts the autosave and loads once a run; LoadData
 * moves an unreadable save aside and lets OfferBackup decide whether an older game is put to the
 * player, which RestoreBackup or DeclineBackup then settles. The paths that replace the save first
 * try to keep the old one under another name. Two static flags guard the files: savingBlocked_
 * stops writes to the save, and holdBackup_ stops KeepBackup from replacing the backup.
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
#include "state/RecordJsonError.h"
#include "state/SaveFileCodec.h"
#include "state/SaveFileError.h"

namespace fry {
namespace fs = std::filesystem;

namespace {

// Local time to the second, 15 characters in all. Two calls within a second give the same text,
// and so can a clock set back, which is why NameBeside still numbers its names.
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

}  // namespace

MainSave& SaveManager::NewPlayerData() {
    // The reset is registered with the record.
    Runtime::RegisterStaticReset(&SaveManager::ResetStatics);
    playerData_ = std::make_unique<MainSave>();
    return *playerData_;
}

// A null record becomes one with the defaults, so playerData_ is set after this call either way.
// Neither Init nor a save is run here.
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

std::string SaveManager::OfferedBackupFilePath() {
    return Application::persistentDataPath() + "/" + kOfferedBackupFileName;
}

void SaveManager::KeepBackup(const std::string& path) {
    std::error_code ec;
    // Nothing to keep before the first save exists; while holdBackup_ is set, the file under the
    // backup's name must outlive this run's saves.
    if (holdBackup_ || !fs::is_regular_file(path, ec)) {
        return;
    }
    // A second name for the file about to be replaced: no copy, and the folder flush of
    // the save that follows makes it durable too. A kill between the two steps leaves no
    // backup for the moment (the save itself is whole) and no stray file.
    fs::remove(BackupFilePath(), ec);
    // Making a link fails when the name is taken, hence the removal above. The backup keeps the
    // old content because the save is later replaced by a rename; writing into the file in place
    // would change both names at once.
    fs::create_hard_link(path, BackupFilePath(), ec);
    if (ec) {
        try {
            // Where the folder takes no second names, a copy.
            AtomicFileWriter::Write(BackupFilePath(), WholeFile::Read(path));
        } catch (const std::exception& e) {
            Log::Warning(std::string("The previous save could not be kept as a backup: ") + e.what());
        }
    }
}

bool SaveManager::SaveData() {
    // Tested ahead of savingBlocked_, so a memory-only run reports success whatever state the
    // files are in.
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
            // Thrown as the writer's own error type so that the handler below gets the system
            // error number and ProblemOf can sort it, as for a failed write.
            throw AtomicFileWriter::Error(
                "cannot create the folder " + fs::path(path).parent_path().string() + ": " + ec.message(),
                ec.value());
        }
        // The whole content is built before any file is touched: if the conversion or the sealing
        // throws, both the save and its backup are still as they were.
        const std::string content =
            SaveFileCodec::Seal(RecordJson<MainSave>::ToText(PlayerData()), build::kSavePassword);
        // Must come before the write, while the path still names the old save.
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
        // A used-up quota is the same to the player as a full disk.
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

std::string SaveManager::NameBeside(const std::string& path, const std::string& why) {
    const fs::path folder = fs::path(path).parent_path();
    const std::string base = fs::path(path).filename().string() + "." + why + "-" + TimeStamp();
    std::string name = base;
    std::error_code ec;
    // A second file set aside as "unreadable" within the same second gets "-2" at its end, the
    // next "-3". A lookup that fails counts as a free name, so the loop ends on an error.
    for (int n = 2; fs::exists(folder / name, ec); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

std::optional<std::string> SaveManager::KeepAside(const std::string& path, const std::string& why,
                                                  std::error_code& ec) {
    const std::string name = NameBeside(path, why);
    // The new name is in the same folder, so this is a plain rename without copying, and the
    // content is never at risk of being half written.
    fs::rename(path, fs::path(path).parent_path() / name, ec);
    if (ec) {
        return std::nullopt;
    }
    return name;
}

void SaveManager::KeepUnreadable(const std::string& path, const std::exception& reason) {
    std::error_code ec;
    const auto kept = KeepAside(path, "unreadable", ec);
    if (!kept) {
        // With the file still under the save's name, the next autosave would replace it; this flag
        // makes SaveData, ImportSave and StartNewGame refuse instead.
        savingBlocked_ = true;
        unreadableSaveNotice = kFileName;
        Log::Error("The save file " + path + " cannot be read (" + reason.what() +
                   ") and could not be moved aside (" + ec.message() +
                   "); a new game starts and saving is off so the file stays as it is");
        return;
    }
    unreadableSaveNotice = *kept;
    // Just a RecordJsonError can tell that the game was newer; for a failure to read, decrypt or
    // parse the cast gives null and the flag is false.
    const auto* record = dynamic_cast<const RecordJsonError*>(&reason);
    unreadableSaveIsNewer = record != nullptr && record->newerGame();
    Log::Error("The save file " + path + " cannot be read (" + reason.what() + "); it is kept as " +
               (fs::path(path).parent_path() / *kept).string() + " and a new game starts");
}

void SaveManager::LoadData() {
    Runtime::RegisterStaticReset(&SaveManager::ResetStatics);
    // Stays in use, with its defaults, when there is no save or it cannot be read.
    auto record = std::make_unique<MainSave>();
    const std::string path = SaveFilePath();
    // A save killed before its rename leaves its temporary file behind.
    for (const std::string& file : {path, BackupFilePath(), OfferedBackupFilePath()}) {
        AtomicFileWriter::RemoveTemporaries(file);
    }
    bool read = false;
    std::error_code ec;
    // A missing file gives false with ec clear, so an ec that is set means the answer is not
    // known, which is a different case from having no save.
    const bool exists = fs::exists(path, ec);
    if (ec) {
        // The file may be there; not knowing, treat it like one that cannot be read.
        KeepUnreadable(path, std::runtime_error("its folder cannot be searched: " + ec.message()));
    } else if (!exists) {
        Log::Warning("No save file at " + path + "; a new game starts");
    } else {
        try {
            record = ReadRecord(path);
            read = true;
        } catch (const std::exception& e) {
            KeepUnreadable(path, e);
        }
    }
    // Taking an offer ends in SaveData, which would refuse while saving is blocked, so no offer is
    // made then.
    if (!savingBlocked_) {
        OfferBackup(read);
    }
    // Set before Init, whose check may clear it again. The manager can be null here because
    // LoadData is static.
    record->isDebug = singletone != nullptr && singletone->isDebug;
    playerData_ = std::move(record);
    playerData_->Init();
}

// Settles the backup question of one load. An offer left from an earlier start comes first and
// ends the function, even if it proves unreadable; otherwise the ordinary backup is looked at, and
// just when the save was not read. The notice text doubles as the sign of damage: KeepUnreadable
// fills it, while a missing save leaves it empty.
void SaveManager::OfferBackup(bool saveRead) {
    std::error_code ec;
    const std::string offered = OfferedBackupFilePath();
    if (fs::exists(offered, ec)) {
        // An offer of an earlier start that nobody answered.
        try {
            // Read for the exception alone; the record is dropped, and RestoreBackup reads the
            // file again if the player accepts.
            ReadRecord(offered);
            offeredPath_ = offered;
            backupOffer =
                saveRead ? BackupOffer::Earlier
                         : (unreadableSaveNotice.empty() ? BackupOffer::NoSave : BackupOffer::AfterDamage);
        } catch (const std::exception& e) {
            const auto kept = KeepAside(offered, "unreadable", ec);
            Log::Error("The backup offered before, " + offered + ", cannot be read (" + e.what() + "); " +
                       (kept ? "it is kept as " + *kept : "it stays as it is"));
        }
        // The backup of the game played since, when its save was not read now: no game of
        // this run comes from it either.
        if (!saveRead && fs::exists(BackupFilePath(), ec)) {
            const auto kept = KeepAside(BackupFilePath(), "kept", ec);
            holdBackup_ = !kept;
            Log::Warning("The backup " + BackupFilePath() + " is " +
                         (kept ? "kept as " + *kept : "left as it is") +
                         ": the offer of an earlier backup stands");
        }
        return;
    }
    const std::string backup = BackupFilePath();
    // When the save was read, the backup is merely the state before it and there is nothing to
    // offer.
    if (saveRead || !fs::exists(backup, ec)) {
        return;
    }
    try {
        ReadRecord(backup);
    } catch (const std::exception& e) {
        // No game of this run comes from it: it is kept aside too, not replaced by the next save.
        const auto kept = KeepAside(backup, "unreadable", ec);
        holdBackup_ = !kept;
        Log::Error("The backup " + backup + " cannot be read either (" + e.what() + "); " +
                   (kept ? "it is kept as " + *kept : "it stays as it is"));
        // A notice about the save itself takes precedence; this one is for the case where no save
        // was there and the backup alone was damaged.
        if (kept && unreadableSaveNotice.empty()) {
            unreadableSaveNotice = *kept;
        }
        return;
    }
    // With the save moved aside as unreadable the notice is filled and this is AfterDamage; with
    // no save at all it is NoSave. The offer stands whether or not the rename below works.
    backupOffer = unreadableSaveNotice.empty() ? BackupOffer::NoSave : BackupOffer::AfterDamage;
    fs::rename(backup, offered, ec);
    if (ec) {
        // It stays the backup for this run; a later start finds it there again.
        holdBackup_ = true;
        offeredPath_ = backup;
        Log::Warning("The backup " + backup + " could not be kept as " + offered + ": " + ec.message());
        return;
    }
    offeredPath_ = offered;
    Log::Info("The backup is offered to the player and kept as " + offered + " until answered");
}

// Does the whole way from file to record and throws when a step fails. It leaves playerData_ and
// the flags alone, so callers can use it as a mere test of a file.
std::unique_ptr<MainSave> SaveManager::ReadRecord(const std::string& path) {
    const auto json =
        SaveFileCodec::Open(WholeFile::Read(path, SaveFileCodec::kMaxFileBytes), build::kSavePassword);
    return std::make_unique<MainSave>(RecordJson<MainSave>::FromJson(json));
}

bool SaveManager::RestoreBackup() {
    std::unique_ptr<MainSave> record;
    try {
        record = ReadRecord(offeredPath_);
    } catch (const std::exception& e) {
        Log::Error("The backup " + offeredPath_ + " cannot be read: " + e.what());
        return false;
    }
    record->isDebug = singletone != nullptr && singletone->isDebug;
    // The record is swapped in before it is saved: if SaveData fails below, false comes back but
    // the game already runs on the backup's record, and the offer and its file are left in place.
    playerData_ = std::move(record);
    playerData_->Init();
    Log::Info("The game goes on from the backup " + offeredPath_);
    // If the offer still lies under the backup's own name, holdBackup_ is set, so this save does
    // not replace the very file being restored.
    if (!SaveData()) {
        return false;
    }
    // The save holds it now.
    backupOffer = BackupOffer::None;
    // From the next save on, KeepBackup replaces the backup as usual again.
    holdBackup_ = false;
    std::error_code ec;
    // Just the separate offered file is used up; an offer under the backup's own name simply goes
    // back to being the backup.
    if (offeredPath_ == OfferedBackupFilePath()) {
        fs::remove(offeredPath_, ec);
    }
    return true;
}

void SaveManager::DeclineBackup() {
    if (backupOffer == BackupOffer::None) {
        return;
    }
    // Cleared before the file is moved, so a second call does nothing even when the move fails.
    backupOffer = BackupOffer::None;
    if (offeredPath_ != OfferedBackupFilePath()) {
        return;  // the backup's own name: it stays for this run
    }
    std::error_code ec;
    const auto kept = KeepAside(offeredPath_, "declined", ec);
    if (kept) {
        Log::Info("The offered backup was turned down; it is kept as " + *kept);
    } else {
        Log::Warning("The offered backup was turned down but could not be put aside (" + ec.message() +
                     "); it is offered again at the next start");
    }
}

std::string SaveManager::KeepBeforeReplacing(const std::string& path, const std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return {};
    }
    // A failure in here is logged and passed over, unlike one below: the copy under its own name
    // is what the callers rely on.
    KeepBackup(path);
    const std::string keptAs = NameBeside(path, why);
    const std::string kept = (fs::path(path).parent_path() / keptAs).string();
    fs::create_hard_link(path, kept, ec);
    if (ec) {
        // Throws when the copy fails too, which stops ImportSave and StartNewGame before they
        // replace the save.
        AtomicFileWriter::Write(kept, WholeFile::Read(path, SaveFileCodec::kMaxFileBytes));
    }
    return keptAs;
}

void SaveManager::ImportSave(std::string_view content) {
    // Opened and converted in full before anything else, so content that does not read leaves
    // files and record alone. Errors go to the caller here, where SaveData logs them and returns
    // false.
    auto record = std::make_unique<MainSave>(
        RecordJson<MainSave>::FromJson(SaveFileCodec::Open(content, build::kSavePassword)));
    const std::string path = SaveFilePath();
    if (savingBlocked_) {
        throw SaveFileError("the game is not saving: the unreadable save at " + path + " is kept as it is");
    }
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string keptAs = KeepBeforeReplacing(path, "before-import");
    // The given bytes are stored without sealing them anew. The record is swapped in after the
    // write, so a throw here leaves the current game running.
    AtomicFileWriter::Write(path, content);
    record->isDebug = singletone != nullptr && singletone->isDebug;
    playerData_ = std::move(record);
    playerData_->Init();
    Log::Info(
        "A save was imported in place of the game" +
        (keptAs.empty() ? std::string() : "; the game before it is the backup and is kept as " + keptAs));
}

bool SaveManager::StartNewGame() {
    auto record = std::make_unique<MainSave>();
    // What belongs to the player rather than to the shop goes on: the volumes, and the link
    // to the cloud account (else the account's old game would come back over the new one).
    const MainSave& old = PlayerData();
    // The values are copied out one by one because old refers to the record that playerData_ owns,
    // which is destroyed when the new one is moved in below.
    record->bgmVolume = old.bgmVolume.Get();
    record->sfxVolume = old.sfxVolume.Get();
    record->bgmMaxVolume = old.bgmMaxVolume.Get();
    record->sfxMaxVolume = old.sfxMaxVolume.Get();
    record->isCloudLoad = old.isCloudLoad.Get();
    record->onlineId = old.onlineId.Get();
    record->isDebug = singletone != nullptr && singletone->isDebug;
    // Run before the record is turned into text, so the first file of the new game already holds
    // the checked values.
    record->Init();
    if (savesSkipped) {
        playerData_ = std::move(record);
        return true;
    }
    const std::string path = SaveFilePath();
    if (savingBlocked_) {
        lastSaveProblem_ = SaveProblem::SavingOff;
        Log::Error("No new game: the game is not saving, the unreadable save at " + path +
                   " is kept as it is");
        return false;
    }
    std::string keptAs;
    try {
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
        const std::string content =
            SaveFileCodec::Seal(RecordJson<MainSave>::ToText(*record), build::kSavePassword);
        // The old game is kept whole under a name of its own before anything replaces it.
        keptAs = KeepBeforeReplacing(path, "before-new-game");
        AtomicFileWriter::Write(path, content);
    } catch (const AtomicFileWriter::Error& e) {
        lastSaveProblem_ = ProblemOf(e.code());
        Log::Error(std::string("No new game: it could not be saved, the game goes on as it was: ") +
                   e.what());
        return false;
    } catch (const std::exception& e) {
        lastSaveProblem_ = SaveProblem::Other;
        Log::Error(std::string("No new game: it could not be saved, the game goes on as it was: ") +
                   e.what());
        return false;
    }
    lastSaveProblem_ = SaveProblem::None;
    // Reached just when the new game is on disk; each failure above returns with the old record
    // still in place.
    playerData_ = std::move(record);
    Log::Info("A new game starts" + (keptAs.empty()
                                         ? std::string()
                                         : "; the game before it is the backup and is kept as " + keptAs));
    return true;
}

void SaveManager::OnlineInit() {
    StartRoutine(OnlineInitCoroutine());
}

Routine SaveManager::OnlineInitCoroutine() {
    // Spends the one-shot flag that Awake sets before loading; after that the routine just waits a
    // frame and ends.
    onlineInitOnce = false;
    co_await NextFrame();
}

Routine SaveManager::Autosave() {
    for (;;) {
        // Waits first, so no save happens at the start. The result of SaveData is not looked at:
        // after a failure the loop goes on and tries again 10 seconds later.
        co_await WaitRealtime(kAutosaveSeconds);
        SaveData();
    }
}

void SaveManager::Awake() {
    Runtime::RegisterStaticReset(&SaveManager::ResetStatics);
    // A duplicate leaves before it can start a second autosave or load over the running game.
    if (singletone != nullptr && singletone != this) {
        Runtime::Current().Destroy(gameObject());
        return;
    }
    Runtime::Current().DontDestroyOnLoad(gameObject());
    singletone = this;
    // Can start ahead of the load, since its first step is the wait and LoadData runs within this
    // same call.
    StartRoutine(Autosave());
    try {
        questRewardTable = CSVReader::Read("ChickenQuestReward");
    } catch (const CSVTableNotFoundError& e) {
        Log::Error(e.what());
    }
    // The flag is static, so a manager made after the first one was destroyed keeps the record in
    // memory instead of reading the file again.
    if (!isLoaded) {
        onlineInitOnce = true;
        LoadData();
        isLoaded = true;
    }
}

void SaveManager::OnDestroy() {
    // A duplicate removed in Awake comes through here as well and must not clear the pointer to
    // the manager that stays.
    if (singletone == this) {
        singletone = nullptr;
    }
}

// Puts the static state back to its initial values and leaves the files alone. It is registered
// wherever that state may first be touched, from Awake to a bare PlayerData call. A new static
// member that changes during a run needs a line here, or its value carries over the reset.
void SaveManager::ResetStatics() {
    singletone = nullptr;
    isLoaded = false;
    onlineInitOnce = true;
    unreadableSaveNotice.clear();
    unreadableSaveIsNewer = false;
    playerData_.reset();
    savingBlocked_ = false;
    backupOffer = BackupOffer::None;
    backupOfferAsked = false;
    offeredPath_.clear();
    lastSaveProblem_ = SaveProblem::None;
    holdBackup_ = false;
    savesSkipped = false;
}

}  // namespace fry
