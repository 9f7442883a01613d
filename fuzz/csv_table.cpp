// Feeds arbitrary text to the game table reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fry::CSVReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
