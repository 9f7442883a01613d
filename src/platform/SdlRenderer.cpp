/*
 * Draws frames through an SDL renderer that targets either a window or a surface in memory. A
 * frame runs from BeginFrame, which sets up the layout and the clip, through the draw calls to
 * EndFrame, which presents it. FrameLayout turns logical rectangles into output pixels, and the
 * texture caches supply pictures and texts at the size they appear. The frame counter is handed to
 * the caches on each lookup and sweep. The black clear is put off until the first real drawing, so
 * each path that draws must go through ClearUnlessCovered first.
 */
#include "platform/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/DisplayFit.h"
#include "platform/GlDriver.h"
#include "platform/StartupNotice.h"
#include "platform/WindowPlace.h"

namespace fry {
namespace {
constexpr int kMaxSide = 16384;

// The layout picks text sizes and the font cache has to serve them, so changing one limit without
// the other stops the build.
static_assert(FrameLayout::kMaxTextPixels == FontCache::kMaxPixelSize);

// The comparisons are strict, so rectangles that only touch do not overlap: with a spanning 0 to
// 10 and b 10 to 20, b.x < a.x + a.w is 10 < 10, which is false.
bool Overlaps(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Reads SDL's last error, so it belongs right after the call that failed, before another SDL call
// can replace the message.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

SdlRenderer::SdlRenderer() : SdlRenderer(Options{}) {}

SdlRenderer::SdlRenderer(Options options) {
    if (options.width < 1 || options.height < 1 || options.width > kMaxSide || options.height > kMaxSide) {
        throw std::invalid_argument("The picture size must be 1..16384 on each side, not " +
                                    std::to_string(options.width) + "x" + std::to_string(options.height));
    }
    if (options.offscreen) {
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_ == nullptr) {
            Fail("Cannot make the offscreen picture");
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (renderer_ == nullptr) {
            // The destructor does not run when a constructor throws, so the surface is released by
            // hand here.
            SDL_FreeSurface(surface_);
            Fail("Cannot make the offscreen renderer");
        }
    } else {
        OpenWindow(options);
    }
    // The caches come last because they draw on renderer_, and the text cache also keeps to
    // *fonts_, which must therefore exist before it.
    fonts_ = std::make_unique<FontCache>(options.fontFile.empty() ? FontCache::DefaultFontFile()
                                                                  : options.fontFile);
    sprites_ = std::make_unique<SpriteTextureCache>(renderer_);
    tints_ = std::make_unique<TintedTextureCache>(renderer_);
    texts_ = std::make_unique<TextTextureCache>(renderer_, *fonts_);
}

void SdlRenderer::OpenWindow(const Options& options) {
    if (!options.appId.empty()) {
        // Read when SDL makes the window; set before the display starts.
        setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    StartupNotice launch;
    video_ = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video_->ok()) {
        Fail("Cannot start the display");
    }
    // Without a display SDL falls back to a driver that draws nowhere; a window there would
    // run unseen until killed. It is used only when asked for by name (as the tests do).
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        throw std::runtime_error("No display to open the window on (the offscreen mode draws without one)");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (options.maximized) {
        flags |= SDL_WINDOW_MAXIMIZED;
    }
    const SDL_Rect place = FirstPlace(options);
    window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (window_ == nullptr) {
        Fail("Cannot open the window");
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    SetIcon();
    if (!options.software) {
        renderer_ = AcceleratedRenderer();
    }
    // Reached with no renderer in three cases: software was asked for, SDL has no accelerated
    // renderer, or AcceleratedRenderer turned down a software OpenGL driver.
    if (renderer_ == nullptr) {
        // Software all the way: SDL would otherwise present the window's pixels through
        // OpenGL when it can.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        // As in the offscreen case, the destructor will not run after this throw. video_ is
        // already a complete member and is released by itself.
        SDL_DestroyWindow(window_);
        Fail("Cannot make a renderer for the window");
    }
    // The window for good (SDL makes it again for OpenGL): the launch is over.
    launch.Complete(window_);
}

// Returns null both when SDL has no accelerated renderer and when the one it made was rejected;
// OpenWindow then falls back to software in either case.
SDL_Renderer* SdlRenderer::AcceleratedRenderer() {
    SDL_Renderer* accelerated = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (accelerated == nullptr || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
        return accelerated;  // none, or the one the user asked for by name
    }
    SDL_RendererInfo info;
    // Comparing six characters matches "opengl" as well as "opengles" and "opengles2". Other
    // backends are accepted without a look at their driver.
    if (SDL_GetRendererInfo(accelerated, &info) != 0 || info.name == nullptr ||
        SDL_strncmp(info.name, "opengl", 6) != 0) {
        return accelerated;
    }
    // SDL's OpenGL renderer leaves its context current.
    const std::string driver = GlDriver::CurrentRendererName();
    if (!GlDriver::IsSoftware(driver)) {
        return accelerated;
    }
    softwareGlDriver_ = driver;
    Log::Info("OpenGL draws on the processor here (" + driver + "): the window uses the software renderer");
    // SDL2 allows one renderer per window, so this one has to go before OpenWindow can create the
    // software renderer.
    SDL_DestroyRenderer(accelerated);
    return nullptr;
}

bool SdlRenderer::SetFullscreen(bool fullscreen) {
    if (window_ == nullptr) {
        return false;
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot change the full screen: ") + SDL_GetError());
        return false;
    }
    return true;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test recognises
// the desktop mode that SetFullscreen uses.
bool SdlRenderer::fullscreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

SdlRenderer::~SdlRenderer() {
    // Textures go before their renderer, the renderer before its window or picture.
    texts_.reset();
    tints_.reset();
    sprites_.reset();
    // A software renderer does not own the surface it draws on, so that is freed separately below.
    // Members are destroyed after this body, so video_ still holds the display while the window is
    // destroyed.
    SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

SDL_Rect SdlRenderer::FirstPlace(const Options& options) {
    const std::vector<SDL_Rect> areas = WindowPlace::UsableAreas();
    // With no known area there is nothing to fit to, so SDL is left to centre the window at the
    // requested size.
    if (areas.empty()) {
        return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                options.width, options.height};
    }
    const SDL_Rect& first = areas.front();
    // This way ignores the requested corner and the borders; width and height are passed on only
    // as the size to fit.
    if (options.fitDisplay) {
        const Rect area{static_cast<float>(first.x), static_cast<float>(first.y), static_cast<float>(first.w),
                        static_cast<float>(first.h)};
        const Rect place = DisplayFit::Centred(
            area,
            DisplayFit::FirstWindowSize({area.width, area.height}, {static_cast<float>(options.width),
                                                                    static_cast<float>(options.height)}));
        return {static_cast<int>(place.x), static_cast<int>(place.y), static_cast<int>(place.width),
                static_cast<int>(place.height)};
    }
    // The frame as the window manager drew it the last time (the borders are not known
    // before the window is made).
    const int across = options.borderLeft + options.borderRight;
    const int down = options.borderTop + options.borderBottom;
    // The frame is the inside plus its borders. An inside of 540x960 with borders of 1 left, right
    // and below and 30 above gives 542x991. Centred in a 1920x1080 area at 0,0 its corner is (689,
    // 44), and if Fit changes nothing, taking the borders off again returns 540x960.
    SDL_Rect frame{0, 0, options.width + across, options.height + down};
    // The corner counts only when both x and y are given; with one of them missing, both are
    // centred in the first area.
    frame.x = options.x && options.y ? *options.x : first.x + (first.w - frame.w) / 2;
    frame.y = options.x && options.y ? *options.y : first.y + (first.h - frame.h) / 2;
    const SDL_Rect fitted = WindowPlace::Fit(frame, areas);
    // SDL_CreateWindow's corner is the frame's, its size the inside's.
    return {fitted.x, fitted.y, std::max(1, fitted.w - across), std::max(1, fitted.h - down)};
}

void SdlRenderer::SetIcon() {
    const Sprite icon = Resources::LoadSprite(kIconSprite);
    SDL_Surface* picture = icon.exists() ? SpriteTextureCache::LoadPicture(Resources::SpriteFile(icon.id()),
                                                                           kIconSize, kIconSize)
                                         : nullptr;
    // A missing or unreadable picture costs only the icon: the window opens all the same and
    // hasIcon_ stays false.
    if (picture == nullptr) {
        Log::Warning(std::string("The window has no icon: ") +
                     (icon.exists() ? SDL_GetError() : "no picture"));
        return;
    }
    SDL_SetWindowIcon(window_, picture);
    // SDL_SetWindowIcon keeps its own copy, so the picture can be freed at once.
    SDL_FreeSurface(picture);
    hasIcon_ = true;
}

std::string SdlRenderer::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr ? info.name : "unknown";
}

Vec2 SdlRenderer::windowSize() const {
    if (window_ == nullptr) {
        return outputSize();
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The size drawing works in. On a display with twice the density, a 540x960 window can have an
// output of 1080x1920, while windowSize still says 540x960.
Vec2 SdlRenderer::outputSize() const {
    int w = 0;
    int h = 0;
    if (surface_ != nullptr) {
        w = surface_->w;
        h = surface_->h;
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

Letterbox SdlRenderer::WindowLetterbox(int screenWidth, int screenHeight) const {
    return Letterbox(windowSize(), screenWidth, screenHeight);
}

Letterbox SdlRenderer::OutputLetterbox(int screenWidth, int screenHeight) const {
    return Letterbox(outputSize(), screenWidth, screenHeight);
}

void SdlRenderer::BeginFrame(int screenWidth, int screenHeight) {
    ++frame_;
    // Must precede SetClip, which asks the layout for this frame's clip rectangle. The output size
    // is read anew each frame, so a resized window is picked up here.
    layout_.Begin(outputSize(), screenWidth, screenHeight);
    // The clear waits for the first drawing: when that is an opaque picture over the whole
    // output (the sky), clearing first would only cost the time of one more such picture.
    clearPending_ = true;
    // Nothing of the game spills into the bars around the logical screen.
    SetClip(std::nullopt);
}

void SdlRenderer::SetClip(const std::optional<Rect>& logical) {
    const FrameLayout::PixelRect c = layout_.ClipRect(logical);
    // SDL reads an empty clip rectangle as none at all: what it would hide is not drawn.
    clippedAway_ = c.empty();
    // visible_ and SDL's clip keep their old values here, so the draw methods have to test
    // clippedAway_ first. The next clip that is not empty lifts the flag.
    if (clippedAway_) {
        return;
    }
    visible_ = {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width),
                static_cast<float>(c.height)};
    const SDL_Rect clip{c.x, c.y, c.width, c.height};
    SDL_RenderSetClipRect(renderer_, &clip);
}

// Runs its work once a frame, on the first call after BeginFrame. It may change the renderer's
// draw colour, so callers set their own colour after it. On an output of 540x960 an opaque
// rectangle at 0,0 of 540x960 spares the clear, while one of 540x959 does not.
void SdlRenderer::ClearUnlessCovered(const SDL_FRect& drawn, bool opaque) {
    if (!clearPending_) {
        return;
    }
    clearPending_ = false;
    const Vec2 out = outputSize();
    if (opaque && drawn.x <= 0.0f && drawn.y <= 0.0f && drawn.x + drawn.w >= out.x &&
        drawn.y + drawn.h >= out.y) {
        return;
    }
    // A clear ignores the clip rectangle: it blackens the bars around the screen too.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color, bool flipX) {
    const std::optional<Rect> o = layout_.SpriteRect(rect, color);
    if (!o) {
        return;
    }
    const SDL_FRect dst{o->x, o->y, o->width, o->height};
    // Hidden sprites leave before the cache is asked, so they cost no texture and leave the clear
    // pending for the next drawing.
    if (clippedAway_ || !Overlaps(dst, visible_)) {
        return;
    }
    Uint8 r = FrameLayout::Byte(color.r);
    Uint8 g = FrameLayout::Byte(color.g);
    Uint8 b = FrameLayout::Byte(color.b);
    const Uint8 a = FrameLayout::Byte(color.a);
    const SpriteTextureCache::Texture t = sprites_->Get(sprite, dst.w, dst.h, frame_);
    // Without a texture the sprite becomes a plain box in its colour, and only alpha decides
    // whether that box is opaque.
    if (t.texture == nullptr) {
        ClearUnlessCovered(dst, a == 255);
        // Opaque boxes are filled, not blended: far cheaper in software.
        SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, r, g, b, a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_Texture* texture = t.texture;
    bool opaque = t.opaque;
    // White changes nothing, so it needs no tinted copy. Pictures above kMaxPixels are tinted by
    // SDL's colour modulation below instead.
    if ((r != 255 || g != 255 || b != 255) && t.width * t.height <= TintedTextureCache::kMaxPixels) {
        // The colour is packed into one number, a byte per channel: r 255, g 128, b 0 gives
        // 0xFF8000. Alpha is left out, so a fading sprite keeps using the same copy.
        const TintedTextureCache::Key key{sprite.id(), t.width, t.height,
                                          (Uint32{r} << 16) | (Uint32{g} << 8) | Uint32{b}};
        // When the cache gives no copy, the original texture and colour stay in place and the
        // modulation does the tinting. When it does, the colour is already in the pixels, so r, g
        // and b return to 255 to avoid tinting twice.
        if (SDL_Texture* tinted = tints_->Get(key, t.texture, frame_)) {
            texture = tinted;
            opaque = false;
            r = g = b = 255;
        }
    }
    // Textures are shared between draws and remember these settings, so all three are set every
    // time; otherwise the last user's colour, alpha or blending would carry over.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_RendererFlip flip = flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (t.exact) {
        // Whole pixels, the raster's own size: copied without any scaling.
        const SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), t.width,
                          t.height};
        ClearUnlessCovered({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
                            static_cast<float>(at.h)},
                           opaque && a == 255);
        SDL_RenderCopyEx(renderer_, texture, nullptr, &at, 0.0, nullptr, flip);
    } else {
        // The raster differs from the wanted size here, so the copy scales it and keeps the
        // fractional position.
        ClearUnlessCovered(dst, opaque && a == 255);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0.0, nullptr, flip);
    }
}

void SdlRenderer::DrawText(std::string_view utf8, int fontSize, const Color& color, const Rect& box,
                           TextAnchor anchor, bool wrap) {
    const std::optional<FrameLayout::TextPlace> place = layout_.TextAt(utf8, fontSize, color, box, anchor);
    if (!place || clippedAway_) {
        return;
    }
    const Rect& o = place->box;
    const int column = place->column;
    const int row = place->row;
    // The cast relies on Align numbering its values like the layout's columns.
    const auto align = static_cast<TextTextureCache::Align>(column);
    // Zero stands for no wrapping, so a wrapped text gets at least 1: a box 0.4 pixels wide would
    // otherwise floor to 0 and not wrap at all.
    const int wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(o.width))) : 0;
    // The colour is part of the lookup but alpha is not; it is applied when the texture is drawn,
    // so a text that fades reuses one texture.
    const std::uint32_t rgb = (std::uint32_t{FrameLayout::Byte(color.r)} << 16) |
                              (std::uint32_t{FrameLayout::Byte(color.g)} << 8) |
                              std::uint32_t{FrameLayout::Byte(color.b)};
    const TextTextureCache::Texture t = texts_->Get(utf8, place->pixelSize, wrapWidth, align, rgb, frame_);
    if (t.texture == nullptr) {
        return;
    }
    // Whole pixels keep the glyphs crisp.
    const float x = o.x + (o.width - static_cast<float>(t.width)) * 0.5f * static_cast<float>(column);
    // The row picks the share of the spare height above the text. For a box at y 100, 60 high, and
    // a text 20 high, row 0 gives 100, row 1 gives 120 and row 2 gives 140. A text taller than its
    // box has negative spare height and in row 1 sticks out equally on both sides.
    const float y = o.y + (o.height - static_cast<float>(t.height)) * 0.5f * static_cast<float>(row);
    const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), t.width, t.height};
    // Glyphs never count as covering the output, so a pending clear is carried out here.
    ClearUnlessCovered({}, false);
    SDL_SetTextureAlphaMod(t.texture, FrameLayout::Byte(color.a));
    SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
}

void SdlRenderer::EndFrame() {
    // A frame in which nothing was drawn is still pending here and has to be cleared, or old
    // contents would be presented.
    ClearUnlessCovered({}, false);
    // Presenting also flushes SDL's queued drawing into the offscreen picture.
    SDL_RenderPresent(renderer_);
    // Sweeping every 30th frame, about twice a second at 60 frames a second, spares the other
    // frames that work.
    if (frame_ % 30 == 0) {
        sprites_->Sweep(frame_);
        tints_->Sweep(frame_);
        texts_->Sweep(frame_);
    }
}

// Reads the surface directly, so it belongs after EndFrame, which flushes the queued drawing into
// it.
bool SdlRenderer::SaveFrame(const std::string& pngFile) const {
    if (surface_ == nullptr) {
        Log::Error("Saving the frame as a picture needs the offscreen mode");
        return false;
    }
    if (IMG_SavePNG(surface_, pngFile.c_str()) != 0) {
        Log::Error("Cannot save the frame to " + pngFile + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace fry
