// A language file's text: its terms are read or refused with a message (never a crash,
// whatever the nesting), and each text takes its named parameters.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Localization.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fry::Log::SetConsoleLevel("off");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string, std::less<>> table;
    fry::Localization::ReadTable(text, "fuzz.json", table);
    const std::map<std::string, std::string> params{{"value0", "치킨"}, {"pages", "( 1 / 3 )"}, {"", "{[]}"}};
    for (const auto& [term, value] : table) {
        fry::Localization::ApplyParameters(value, params);
        fry::Localization::ApplyParameters(term, params);
    }
    return 0;
}
