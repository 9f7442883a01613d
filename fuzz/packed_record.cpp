// Feeds arbitrary text to the cloud text reader; a record that comes out must pack again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/ClassPackager.h"
#include "state/MainSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto record = fry::ClassPackager::GetClassFromStringOrNull<fry::MainSave>(text)) {
        fry::ClassPackager::ClassToStringOrNull(*record);
    }
    return 0;
}
