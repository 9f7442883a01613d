/*
 * Keeps the last date seen: the first look only stores it, and a later change returns the date
 * that ended with digests of the record as it stands now.
 */
#include "app/input-recording/DayEndWatch.h"

#include "app/input-recording/DayDigest.h"
#include "state/SaveManager.h"

namespace fry {

std::optional<InputRecording::DayEnd> DayEndWatch::AfterFrame(std::uint64_t frames) {
    if (SaveManager::singletone == nullptr) {
        return std::nullopt;
    }
    const MainSave& record = SaveManager::PlayerData();
    const std::int32_t date = record.inGameDate;
    if (!date_ || *date_ == date) {
        date_ = date;
        return std::nullopt;
    }
    InputRecording::DayEnd day{frames, *date_, DayDigest::Of(record)};
    date_ = date;
    return day;
}

}  // namespace fry
