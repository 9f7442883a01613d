#pragma once

#include <memory>

namespace fry {

class IAudioBackend;
class IPlatform;
class IRenderer;
class ITextMeasurer;
class Runtime;

// The steps of the game's start that every platform takes alike (the desktop's window, the
// browser's page), around what each does of its own: the content read first, the runtime
// made on the platform's backends, and the title shown.
class GameLaunch {
  public:
    // Reads the balance tables: a damaged one stops the start here, naming the file, the
    // line and the column, rather than part-way through a purchase.
    static void ReadContent();
    // The game's runtime on the platform's backends, with the logical screen at the
    // reference size.
    static std::unique_ptr<Runtime> MakeRuntime(IRenderer& renderer, IAudioBackend& audio,
                                                IPlatform& platform, ITextMeasurer& textMeasurer);
    // Registers the title and shop scenes and loads the title.
    static void ShowTitle(Runtime& runtime);
};

}  // namespace fry
