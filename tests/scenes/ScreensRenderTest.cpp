#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BubbleCheck.h"
#include "ScreenTour.h"
#include "engine/LanguageInfo.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "state/SaveManager.h"

namespace fry {
namespace {

using testing::BubbleCheck;
using testing::ScreenTour;
using testing::TextFit;

// Without a build folder in the environment the pictures go under the working directory, as in
// ./screens/ko.
std::string PictureDir(const std::string& language) {
    const char* build = std::getenv("FRYSHOP_BUILD_DIR");
    const std::filesystem::path dir =
        std::filesystem::path(build != nullptr && *build != '\0' ? build : ".") / "screens" / language;
    // Creates missing parents too, and does nothing if the folder is already there, so it can run
    // for each picture.
    std::filesystem::create_directories(dir);
    return dir.string();
}

// How many different colours a coarse grid over the frame finds: a blank or flat frame
// has one or two.
int ColoursOf(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    std::set<Uint32> colours;
    // Every eighth pixel both ways: a 540x960 frame gives 68 * 120 = 8160 samples.
    for (int y = 0; y < h; y += 8) {
        for (int x = 0; x < w; x += 8) {
            // The mask drops alpha and the low four bits of each channel, so close shades count as
            // one: 0x12 and 0x1F both become 0x10. Slight noise in a flat frame then adds few
            // colours.
            colours.insert(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                  static_cast<std::size_t>(x)] &
                           0xF0F0F0u);
        }
    }
    return static_cast<int>(colours.size());
}

// `make pseudo-tour` (FRYSHOP_PSEUDO_TOUR set): the pseudo-language's tour in full, with its
// pictures and every box it finds too small.
bool FullPseudoTour() {
    const char* pseudo = std::getenv("FRYSHOP_PSEUDO_TOUR");
    return pseudo != nullptr && *pseudo != '\0';
}

// Boxes laid out for Korean's and English's lengths at the least text size, with no room yet
// for a longer language's words (the pseudo-language's are 35 % longer): make test lets them
// be, `make pseudo-tour` names them. A box given room leaves the list.
bool NotYetRoomy(const std::string& path) {
    static const std::set<std::string> boxes{
        "PopupCanvas/Popups/AlertPopup/Frame/Content",
        "PopupCanvas/Popups/ManagementPopup/Frame/Content/ResearchTab/RecipeCard/RecipeName",
        "PopupCanvas/Popups/ManagementPopup/Frame/Content/ResearchTab/ResearchCostLabel",
        "PopupCanvas/Popups/ShopPopup/Frame/Content/BuffTab/BuffCard2/Info",
        "PopupCanvas/Popups/ShopPopup/Frame/Content/BuffTab/BuffCard3/Info",
        "PopupCanvas/Popups/ShopPopup/Frame/Content/BuffTab/buffHint",
    };
    return boxes.contains(path);
}

// The parameter is an index into ScreenTour::Stops() and a language code.
class ScreensRenderTest : public ::testing::TestWithParam<std::tuple<std::size_t, std::string>> {};

// Each screen is drawn without an error, is a real picture, and every text on it fits its
// box; the pictures are kept in the build folder (screens/<language>/) for review.
TEST_P(ScreensRenderTest, DrawsAndEveryTextFits) {
    const ScreenTour::Stop& stop = ScreenTour::Stops()[std::get<0>(GetParam())];
    const std::string language = std::get<1>(GetParam());
    int looked = 0;
    ScreenTour tour(language, [&](ScreenTour& t, const std::string& screen) {
        ++looked;
        SCOPED_TRACE(screen);
        EXPECT_EQ(Log::ErrorCount(), 0) << "errors were logged before " << screen;
        // In make test the pseudo-language's screens are only checked: their pictures are
        // the Korean and English ones with other words.
        const bool pseudo = language == "qps";
        if (!pseudo || FullPseudoTour()) {
            EXPECT_GT(ColoursOf(t.renderer().sdlRenderer()), 8) << screen << " looks blank";
            EXPECT_TRUE(t.renderer().SaveFrame(PictureDir(language) + "/" + screen + ".png"));
        }
        for (const TextFit::Problem& p : t.fit().Check(t.game().rt())) {
            if (pseudo && !FullPseudoTour() && NotYetRoomy(p.path)) {
                continue;
            }
            ADD_FAILURE() << screen << ": " << TextFit::Describe(p);
        }
        for (const std::string& p : BubbleCheck::Problems(t.game().rt())) {
            ADD_FAILURE() << screen << ": " << p;
        }
        // In the pseudo-language every text of the tables is bracketed: a text without its
        // brackets was not taken from them (or is a term's name).
        if (pseudo) {
            // The player's shop name, and each language's own name in the list of languages.
            std::vector<std::string> allowed{SaveManager::PlayerData().shopName};
            for (const LanguageInfo& info : Localization::Described()) {
                allowed.push_back(info.name);
            }
            for (const TextFit::Problem& p : TextFit::Unbracketed(t.game().rt(), allowed)) {
                ADD_FAILURE() << screen << ": not from the tables: " << p.path << " \"" << p.text << "\"";
            }
        }
    });
    stop.visit(tour);
    EXPECT_GT(looked, 0);
}

// Every screen in Korean, in English and in the pseudo-language, whose texts are longer than
// English's, all bracketed.
std::vector<std::string> Languages() {
    return {"ko", "en", "qps"};
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensRenderTest,
                         ::testing::Combine(::testing::ValuesIn(ScreenTour::StopNumbers()),
                                            ::testing::ValuesIn(Languages())),
                         [](const auto& screen) {
                             return ScreenTour::Stops()[std::get<0>(screen.param)].name + "_" +
                                    std::get<1>(screen.param);
                         });

}  // namespace
}  // namespace fry
