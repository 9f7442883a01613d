/*
 * Reads the balance tables, builds a runtime on the caller's four backends and opens the title
 * scene in it. The functions keep no state of their own; the runtime passes from MakeRuntime
 * through the caller to ShowTitle.
 */
#include "app/game-common/GameLaunch.h"

#include "engine/Canvas.h"
#include "engine/Runtime.h"
#include "scenes/MainScene.h"
#include "scenes/TitleScene.h"
#include "state/BalanceTables.h"

namespace fry {

void GameLaunch::ReadContent() {
    // Called for its effect of reading the tables; the result is not needed here.
    BalanceTables::Current();
}

std::unique_ptr<Runtime> GameLaunch::MakeRuntime(IRenderer& renderer, IAudioBackend& audio,
                                                 IPlatform& platform, ITextMeasurer& textMeasurer) {
    RuntimeServices services;
    services.renderer = &renderer;
    services.audio = &audio;
    services.platform = &platform;
    services.textMeasurer = &textMeasurer;
    services.screenWidth = static_cast<int>(Canvas::kReferenceWidth);
    services.screenHeight = static_cast<int>(Canvas::kReferenceHeight);
    return std::make_unique<Runtime>(services);
}

void GameLaunch::ShowTitle(Runtime& runtime) {
    // The title is loaded by name, so its registration has to come first.
    TitleScene::Register(runtime);
    MainScene::Register(runtime);
    runtime.LoadSceneImmediately(TitleScene::kName);
}

}  // namespace fry
