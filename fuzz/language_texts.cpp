// A language file's text: its terms are read or refused with a message (never a crash,
// whatever the nesting), and each text takes its named parameters; read as a language's
// description too, it is taken or refused whole.
#include <cstddef>
#include <cstdint>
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
    fry::Localization::Table table;
    fry::Localization::ReadTable(text, "fuzz.json", table);
    const std::map<std::string, std::string> params{{"value0", "치킨"}, {"pages", "( 1 / 3 )"}, {"", "{[]}"}};
    for (const auto& [term, entry] : table) {
        fry::Localization::ApplyParameters(entry.text, params);
        fry::Localization::ApplyParameters(term, params);
        for (const auto& [category, form] : entry.forms) {
            fry::Localization::ApplyParameters(form, params);
        }
    }
    fry::Localization::ReadDescription(text, "xx", "language.json");
    return 0;
}
