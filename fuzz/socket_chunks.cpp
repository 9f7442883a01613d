// The socket's byte stream in pieces of any size (the first byte of the input sets them):
// the texts of the pieces are valid UTF-8 and, joined, the same as the text of the whole
// stream, so no character is lost or doubled at a cut.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Utf8.h"
#include "online/Utf8StreamDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = 1 + data[0] % 7;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    fry::Utf8StreamDecoder whole;
    const std::string once = whole.Push(stream) + whole.Finish();
    fry::Utf8StreamDecoder cut;
    std::string joined;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        const std::string text = cut.Push(stream.substr(at, piece));
        if (!fry::Utf8::DecodeStrict(text)) {
            __builtin_trap();
        }
        joined += text;
    }
    joined += cut.Finish();
    if (joined != once || cut.holding()) {
        __builtin_trap();
    }
    return 0;
}
