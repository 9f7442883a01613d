/*
 * Unpacks a whole MainSave record only to copy out its date, time and shop name, and returns
 * nullopt when the unpacking fails.
 */
#include "services/PackedProgress.h"

#include "state/ClassPackager.h"
#include "state/MainSave.h"

namespace fry {

std::optional<PackedProgress> PackedProgress::Read(std::string_view packedText) {
    const std::optional<MainSave> record = ClassPackager::GetClassFromStringOrNull<MainSave>(packedText);
    if (!record) {
        return std::nullopt;
    }
    return PackedProgress{record->inGameDate, record->inGameTime, record->shopName};
}

}  // namespace fry
