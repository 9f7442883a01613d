// Feeds arbitrary text to the game table reader, and reads every cell of it as each kind
// of value a balance table asks for.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CSVReader.h"
#include "core/CSVTable.h"
#include "core/CSVTableError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fry::CSVReader::Parse(text);
    try {
        const fry::CSVTable table = fry::CSVTable::Parse("fuzz.csv", text);
        for (const auto& row : table.rows()) {
            for (std::size_t c = 0; c <= table.header().size(); ++c) {
                try {
                    table.Text(row, c);
                    table.Double(row, c);
                    table.Float(row, c);
                    table.Int(row, c);
                } catch (const fry::CSVTableError&) {
                }
            }
        }
    } catch (const fry::CSVTableError&) {
    }
    return 0;
}
