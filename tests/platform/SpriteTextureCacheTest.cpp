#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/WholeFile.h"
#include "engine/headless/TempDir.h"
#include "platform/SpriteTextureCache.h"

namespace fry {
namespace {

// Pictures are SVG or PNG, the formats the game ships; a file in another format (some of
// whose readers trust the sizes a file claims) is refused rather than guessed at.
TEST(SpriteTextureCacheTest, RasterPicturesArePngOnly) {
    TempDir dir;
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(square, nullptr);
    SDL_FillRect(square, nullptr, SDL_MapRGBA(square->format, 200, 120, 40, 255));
    ASSERT_EQ(IMG_SavePNG(square, dir.File("a.png").c_str()), 0);
    ASSERT_EQ(SDL_SaveBMP(square, dir.File("a.bmp").c_str()), 0);
    SDL_FreeSurface(square);

    SDL_Surface* png = SpriteTextureCache::DecodePicture(WholeFile::Read(dir.File("a.png")), false, 8, 8);
    ASSERT_NE(png, nullptr) << SDL_GetError();
    EXPECT_EQ(png->w, 8);
    SDL_FreeSurface(png);
    EXPECT_EQ(SpriteTextureCache::DecodePicture(WholeFile::Read(dir.File("a.bmp")), false, 8, 8), nullptr);
    EXPECT_STREQ(SDL_GetError(), "not a PNG picture");
    EXPECT_EQ(SpriteTextureCache::DecodePicture("gimp xcf v011", false, 8, 8), nullptr);
}

}  // namespace
}  // namespace fry
