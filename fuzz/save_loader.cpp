// Feeds arbitrary bytes to the save file loader, both as a whole file and as the JSON
// text found inside one. Neither may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "BuildSettings.h"
#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/RecordJsonError.h"
#include "state/SaveFileCodec.h"
#include "state/SaveFileError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto json = fry::SaveFileCodec::Open(bytes, fry::build::kSavePassword);
        fry::RecordJson<fry::MainSave>::FromJson(json);
    } catch (const fry::SaveFileError&) {
    } catch (const fry::RecordJsonError&) {
    }
    // The JSON text inside a save, read as the game reads it; a record that was read has a
    // JSON form again (an exception from ToText would end the run as a finding).
    std::optional<fry::MainSave> record;
    try {
        record = fry::RecordJson<fry::MainSave>::FromJson(
            fry::JsonGuard::Parse<nlohmann::ordered_json>(bytes, fry::SaveFileCodec::kJsonLimits));
    } catch (const fry::JsonGuardError&) {
    } catch (const fry::RecordJsonError&) {
    }
    if (record) {
        fry::RecordJson<fry::MainSave>::ToText(*record);
    }
    return 0;
}
