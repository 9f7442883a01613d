#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "FrameCapture.h"
#include "TestContent.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/headless/TempDir.h"
#include "platform/FontCache.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlTextMeasurer.h"

namespace fry {
namespace {

using testing::FrameCapture;
using testing::TestContent;

// Languages of a content folder of their own, for the life of the object: English (the game's
// font), a language set in Noto Sans, and one that names a font the game does not have.
class FontLanguages {
  public:
    FontLanguages() : saved_(Resources::ContentDir()) {
        Write("en", R"({"name": "English", "englishName": "English", "locales": ["en"], "plural": "one"})");
        Write("xx", R"({"name": "Xx", "englishName": "Exx", "locales": ["xx"], "plural": "one",
                        "font": "NotoSans-Regular"})");
        Write("yy", R"({"name": "Yy", "englishName": "Wye", "locales": ["yy"], "plural": "one",
                        "font": "NotoSansNowhere-Regular"})");
        Resources::SetContentDir(content_.path());
        Localization::Reload();
    }
    FontLanguages(const FontLanguages&) = delete;
    FontLanguages& operator=(const FontLanguages&) = delete;
    ~FontLanguages() {
        Resources::SetContentDir(saved_);
        Localization::Reload();
        Localization::SetLanguage("ko");
    }

  private:
    void Write(const std::string& code, const std::string& description) {
        std::filesystem::create_directories(content_.File("i18n/" + code));
        std::ofstream(content_.File("i18n/" + code + "/language.json")) << description;
    }

    TempDir content_;
    std::string saved_;
};

int WidthIn(TTF_Font* font, const char* text) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, text, &w, &h);
    return w;
}

// A language leads with the font its description names (a file beside the game's font): its
// texts are measured and drawn in it, the letters it lacks come from the game's font, then
// the fallback; a language whose font is missing is set in the game's font, said once in the
// log. The drawn texts follow when the language changes.
TEST(LanguageFont, ALanguageLeadsWithTheFontItNames) {
    SdlRenderer::Options o;
    o.width = 540;
    o.height = 960;
    o.offscreen = true;
    o.fontFile = TestContent::FontFile();
    SdlRenderer renderer(o);
    FontLanguages languages;
    FontCache reference(TestContent::FontFile(), TestContent::FallbackFontFile());
    Localization::SetLanguage("en");
    ASSERT_EQ(reference.Faces(40).size(), 2u);
    TTF_Font* nanum = reference.Faces(40)[0];
    TTF_Font* noto = reference.Faces(40)[1];
    ASSERT_NE(WidthIn(nanum, "Hello"), WidthIn(noto, "Hello"));

    FontCache fonts(TestContent::FontFile(), TestContent::FallbackFontFile());
    SdlTextMeasurer measurer(fonts);
    struct Case {
        const char* language;
        const char* text;
        int width;
        std::size_t faces;
    };
    const Case cases[] = {
        {"en", "Hello", WidthIn(nanum, "Hello"), 2},
        {"xx", "Hello", WidthIn(noto, "Hello"), 3},
        {"xx", "Hi 치킨", WidthIn(noto, "Hi ") + WidthIn(nanum, "치킨"), 3},
        {"yy", "Hello", WidthIn(nanum, "Hello"), 2},
        {"en", "Hi 치킨", WidthIn(nanum, "Hi 치킨"), 2},
    };
    Log::ResetCounters();
    for (const Case& c : cases) {
        Localization::SetLanguage(c.language);
        EXPECT_EQ(fonts.Faces(40).size(), c.faces) << c.language;
        EXPECT_FLOAT_EQ(measurer.Measure(c.text, 40).x, static_cast<float>(c.width))
            << c.language << " " << c.text;
    }
    EXPECT_EQ(Log::ErrorCount(), 1) << "the missing font of yy, once";

    // Drawn: the same word in English, then in the language set in Noto Sans, then back.
    const auto drawnWidth = [&](const char* language) {
        Localization::SetLanguage(language);
        renderer.BeginFrame(1080, 1920);
        renderer.DrawText("WWWWWW", 120, Color::White(), {0.0f, 0.0f, 1080.0f, 1920.0f},
                          TextAnchor::MiddleCenter, false);
        renderer.EndFrame();
        return FrameCapture(renderer.sdlRenderer()).BrightBounds().width;
    };
    const float english = drawnWidth("en");
    const float xx = drawnWidth("xx");
    EXPECT_FLOAT_EQ(drawnWidth("en"), english);
    // Drawn at half the size on the 540-pixel frame, each nearer the width of its own font.
    const float inNanum = static_cast<float>(WidthIn(reference.Faces(120)[0], "WWWWWW")) / 2.0f;
    const float inNoto = static_cast<float>(WidthIn(reference.Faces(120)[1], "WWWWWW")) / 2.0f;
    ASSERT_GT(std::fabs(inNanum - inNoto), 20.0f);
    EXPECT_LT(std::fabs(english - inNanum), std::fabs(english - inNoto));
    EXPECT_LT(std::fabs(xx - inNoto), std::fabs(xx - inNanum));
}

}  // namespace
}  // namespace fry
