#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GatedRenderer.h"
#include "ShopDayDriver.h"
#include "TextFit.h"
#include "TextWatch.h"
#include "engine/InputEvent.h"
#include "engine/headless/TempDir.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlTextMeasurer.h"

namespace fry::testing {

// Every screen of the game, reached the way a player reaches it: the real title and shop
// scenes from a chosen record, driven by pointer, key and text events, measured with the
// real font and drawn by the real renderer offscreen (540x960, software). Frames are drawn
// only for the screens looked at, so the way there is quick.
class ScreenTour {
  public:
    // Called for each screen once its frame is drawn.
    using Viewer = std::function<void(ScreenTour& tour, const std::string& screen)>;
    struct Stop {
        std::string name;
        void (*visit)(ScreenTour&);
    };
    // The stops; each starts a new game and looks at one or more screens.
    static const std::vector<Stop>& Stops();
    // Their numbers, for a test made once per stop.
    static std::vector<std::size_t> StopNumbers();
    // The renderer the tour draws with: offscreen, 540x960, software, the game's font.
    static SdlRenderer::Options Offscreen();

    ScreenTour(std::string language, Viewer viewer);
    ~ScreenTour();

    ShopDayDriver& game() { return *game_; }
    SdlRenderer& renderer() { return *renderer_; }
    TextFit& fit() { return fit_; }
    // The texts of the screen looked at last, as they were drawn.
    const TextWatch& texts() const { return *watch_; }
    const std::string& language() const { return language_; }

    // A named shop whose chicken is bought, so the day starts at once.
    static MainSave Record();
    // Makes the game (with the record saved before, if any) without opening anything.
    void Begin();
    // Opens the shop from the title with this record (or a new game).
    void Open(const MainSave& record);
    void OpenNew();
    // A touch on a control, then the time a popup takes to grow in.
    void Press(const std::string& name);
    void Back();
    // Presses and lets go of a key, then lets the game run a moment.
    void PressKey(KeyCode key);
    // Draws the next frame and hands it to the viewer.
    void Look(const std::string& screen);

  private:
    std::string language_;
    Viewer viewer_;
    TempDir dir_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlTextMeasurer> measurer_;
    std::unique_ptr<TextWatch> watch_;
    std::unique_ptr<GatedRenderer> gate_;
    TextFit fit_;
    std::unique_ptr<ShopDayDriver> game_;
};

}  // namespace fry::testing
