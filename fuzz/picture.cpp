// Outside bytes as the game's pictures, SVG and PNG: they are drawn or refused (null with
// the reason), never crash.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SpriteTextureCache.h"

// SDL_image 2.6's SVG reader loses 16 bytes (an SDL allocation) on some broken pictures:
// the library's own fault (the game reads only its own pictures), kept out of this
// target's findings. Its frames carry no frame pointers, so the library is named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\nleak:IMG_LoadSizedSVG_RW\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const bool vector : {true, false}) {
        if (SDL_Surface* s = fry::SpriteTextureCache::DecodePicture(bytes, vector, 48, 64)) {
            if (s->w != 48 || s->h != 64) {
                __builtin_trap();
            }
            SDL_FreeSurface(s);
        }
    }
    return 0;
}
