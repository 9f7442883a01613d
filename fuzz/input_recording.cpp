// Feeds arbitrary text to the recording reader; a recording that is read must write out
// and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/input-recording/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const fry::InputRecording r = fry::InputRecording::Parse(text);
        const std::string once = r.ToText();
        if (fry::InputRecording::Parse(once).ToText() != once) {
            std::abort();
        }
    } catch (const std::runtime_error&) {
        // Rejected with a message: what the reader is for.
    }
    return 0;
}
