// `fryshop-save encode` of any file: it writes a save or says why not, never crashes, and
// a save it wrote decodes; checking it says whether it loads as a record, never crashes.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "BuildSettings.h"
#include "engine/headless/TempDir.h"
#include "state/SaveTool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fry::TempDir folder;
    const std::string in = folder.File("in.json");
    const std::string save = folder.File("out.save");
    {
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::ostringstream out;
    std::ostringstream err;
    fry::SaveTool tool(fry::build::kSavePassword, out, err);
    if (tool.Encode(in, save) == 0) {
        if (tool.Decode(save) != 0) {
            __builtin_trap();
        }
        tool.Check(save);
    }
    return 0;
}
