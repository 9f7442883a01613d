// A response body and its Content-Type as servers send them: the first line of the input
// is the type, the rest the body. The text is UTF-8 for Latin-1, the bytes themselves for
// any other charset, and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Utf8.h"
#include "online/FakeWWW.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string type(input.substr(0, newline));
    const std::string body(newline == std::string_view::npos ? std::string_view()
                                                             : input.substr(newline + 1));
    if (fry::FakeWWW::BodyText(body, nullptr) != body) {
        __builtin_trap();
    }
    const std::string text = fry::FakeWWW::BodyText(body, type.c_str());
    if (text != body && (text.size() < body.size() || !fry::Utf8::DecodeStrict(text))) {
        __builtin_trap();
    }
    return 0;
}
