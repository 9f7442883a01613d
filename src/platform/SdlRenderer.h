#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/IRenderer.h"
#include "platform/FontCache.h"
#include "platform/SdlSubsystem.h"
#include "platform/SpriteTextureCache.h"
#include "platform/TextTextureCache.h"
#include "platform/TintedTextureCache.h"
#include "platform/shared/FrameLayout.h"
#include "platform/shared/Letterbox.h"

namespace fry {

// Draws the game with SDL2: into a portrait window (resizable, the logical screen
// letterboxed inside it), or offscreen into a picture in memory that can be saved as PNG.
// Everything is drawn at the window's real resolution: pictures are rasterised and texts
// rendered at the size they appear, so a small window is as sharp as a large one.
class SdlRenderer : public IRenderer {
  public:
    struct Options {
        // The window's size in screen points, or the offscreen picture's in pixels.
        int width = 540;
        int height = 960;
        // The window takes the shape of width x height at the size that fits the display's
        // usable area (DisplayFit), centred in it, instead of that size and corner.
        bool fitDisplay = false;
        // No window: draw into a software picture in memory.
        bool offscreen = false;
        // Where the top left corner of the window's frame goes on the desktop; centred when
        // not given. The window is kept wholly on a display (WindowPlace): a place no display
        // shows any more is pulled back inside, a size larger than the display fitted to it.
        std::optional<int> x;
        std::optional<int> y;
        bool fullscreen = false;
        // The frame's borders around the inside as the window manager drew them the last
        // time, so that the whole frame is kept on the display.
        int borderTop = 0;
        int borderLeft = 0;
        int borderBottom = 0;
        int borderRight = 0;
        // Opens maximised; the size and place above are those it takes when it is restored.
        bool maximized = false;
        // Use the software renderer even when the machine has an accelerated one (it draws
        // the same pixels everywhere, which picture comparisons need). Without it the window
        // still draws in software where the only OpenGL driver runs on the processor
        // (GlDriver), unless SDL_RENDER_DRIVER names a renderer.
        bool software = false;
        std::string title = "FryShop";
        // The window's class (X11) and app id (Wayland), by which the desktop ties it to the
        // menu entry of the same name; an SDL_VIDEO_X11_WMCLASS or SDL_VIDEO_WAYLAND_WMCLASS
        // already set wins.
        std::string appId;
        // Empty: the game's font in the content folder.
        std::string fontFile;
    };

    // The game's icon (the one the desktop's menu shows), set on the window.
    static constexpr const char* kIconSprite = "App/icon";
    static constexpr int kIconSize = 128;

    // Throws std::runtime_error when SDL cannot make the window or the renderer, and
    // std::invalid_argument for a size outside 1..16384.
    SdlRenderer();
    explicit SdlRenderer(Options options);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    bool IsActive() const override { return true; }
    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, bool flipX) override;
    void DrawText(std::string_view utf8, int fontSize, const Color& color, const Rect& box, TextAnchor anchor,
                  bool wrap) override;
    void SetClip(const std::optional<Rect>& logical) override;
    void EndFrame() override;

    // Saves the last finished frame as a PNG. Offscreen only (a window's picture belongs to
    // the display once shown); false, with the reason logged, when it cannot.
    bool SaveFrame(const std::string& pngFile) const;

    bool offscreen() const { return surface_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // The SDL name of the renderer in use ("software", "opengl", ...).
    std::string rendererName() const;
    // The OpenGL driver that was found to draw in software, so the window does not use it
    // ("llvmpipe (LLVM 15...)"); "" otherwise.
    const std::string& softwareGlDriver() const { return softwareGlDriver_; }
    // Switches the window between the desktop's full screen and a window; false offscreen
    // or when the display refuses.
    bool SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    FontCache& fonts() { return *fonts_; }

    // Where the logical screen sits in the window's coordinates (those of mouse and touch
    // events), for a logical screen of that size.
    Letterbox WindowLetterbox(int screenWidth, int screenHeight) const;
    // The same in drawable pixels (differs from the window's points on high-density screens).
    Letterbox OutputLetterbox(int screenWidth, int screenHeight) const;
    Vec2 windowSize() const;
    Vec2 outputSize() const;

    std::uint64_t framesDrawn() const { return frame_; }
    // Whether the window shows the game's icon (false offscreen, or without the picture).
    bool hasIcon() const { return hasIcon_; }
    const SpriteTextureCache& spriteTextures() const { return *sprites_; }
    const TextTextureCache& textTextures() const { return *texts_; }

  private:
    // The window's first place (its frame's corner) and size (its inside): fitted to the
    // display when asked, else as asked and kept on a display.
    static SDL_Rect FirstPlace(const Options& options);
    void SetIcon();
    // Clears the frame before its first drawing, unless that drawing is opaque and covers
    // the whole output by itself.
    void ClearUnlessCovered(const SDL_FRect& drawn, bool opaque);
    void OpenWindow(const Options& options);
    // The accelerated renderer, unless it would draw through a software OpenGL driver.
    SDL_Renderer* AcceleratedRenderer();

    std::unique_ptr<SdlSubsystem> video_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SpriteTextureCache> sprites_;
    std::unique_ptr<TextTextureCache> texts_;
    std::unique_ptr<TintedTextureCache> tints_;
    FrameLayout layout_;
    // The clip on the output; nothing is drawn while it is empty.
    SDL_FRect visible_{};
    bool clippedAway_ = false;
    std::uint64_t frame_ = 0;
    bool clearPending_ = false;
    bool hasIcon_ = false;
    std::string softwareGlDriver_;
};

}  // namespace fry
