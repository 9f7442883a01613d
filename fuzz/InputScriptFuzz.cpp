// Outside text as an input script of the game executable: it is read or rejected with an
// error, never crashes, and what it reads holds what the player of the script relies on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/game-common/InputScript.h"
#include "engine/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const fry::InputScript script = fry::InputScript::Parse(text);
        long previous = 0;
        for (const fry::ScriptCommand& c : script.commands()) {
            if (c.frame < 1 || c.frame > fry::InputScript::kMaxFrame || c.frame < previous || c.line < 1) {
                __builtin_trap();
            }
            previous = c.frame;
            if (!c.point && !fry::Utf8::DecodeStrict(c.argument).has_value()) {
                __builtin_trap();
            }
        }
        if (script.lastFrame() < previous) {
            __builtin_trap();
        }
    } catch (const fry::InputScript::Error&) {
    }
    return 0;
}
