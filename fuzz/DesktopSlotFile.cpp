// The desktop cloud slot file comes from a synced folder that other machines and sync
// tools write to: its reader must reject anything malformed without crashing, and what
// it accepts must write back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/DesktopGameServices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string contents(reinterpret_cast<const char*>(data), size);
    const auto slot = fry::DesktopGameServices::ParseSlotFile(contents);
    if (slot) {
        const std::string again = fry::DesktopGameServices::FormatSlotFile(*slot);
        const auto reread = fry::DesktopGameServices::ParseSlotFile(again);
        if (!reread || reread->data != slot->data || reread->playedMilliseconds != slot->playedMilliseconds) {
            std::abort();
        }
    }
    fry::DesktopGameServices::IsValidProfileName(contents);
    fry::DesktopGameServices::IsValidSlotName(contents);
    return 0;
}
