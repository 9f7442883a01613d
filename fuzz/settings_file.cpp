// The player's settings file (language and window) and the older language file, as a
// player's folder may hold them: whatever they say, the language comes out as one of the
// game's or none, and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "app/fryshop/GameLanguage.h"
#include "app/game-common/LanguageChoice.h"
#include "engine/Log.h"
#include "engine/headless/TempDir.h"
#include "platform/SettingsStore.h"

namespace {

fry::TempDir& Folder() {
    static fry::TempDir folder;
    return folder;
}

void Put(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fry::Log::SetConsoleLevel("off");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fry::TempDir& folder = Folder();
    Put(folder.File(fry::SettingsStore::kFileName), data, size);
    Put(folder.File(fry::GameLanguage::kOldFileName), data, size);
    fry::SettingsStore settings(folder.path());
    const std::string remembered = fry::GameLanguage::Remembered(settings);
    if (!remembered.empty() && !fry::LanguageChoice::IsSupported(remembered)) {
        __builtin_trap();
    }
    fry::GameLanguage::MoveOldChoice(folder.path(), settings);
    const fry::WindowSettings window = settings.window();
    (void)window;
    return 0;
}
