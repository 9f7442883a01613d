// The first line of a recording, which names the seed, the screen, the start record and
// where the run came from: it is read or refused with a message, and what is read writes
// out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/input-recording/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n'));
    try {
        const fry::InputRecording r = fry::InputRecording::Parse(line);
        const fry::InputRecording again = fry::InputRecording::Parse(r.HeaderLine());
        if (again.seed != r.seed || again.screenWidth != r.screenWidth ||
            again.screenHeight != r.screenHeight || again.startRecord != r.startRecord ||
            again.startFile != r.startFile || again.language != r.language || again.build != r.build ||
            again.content != r.content || !again.entries.empty()) {
            __builtin_trap();
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
