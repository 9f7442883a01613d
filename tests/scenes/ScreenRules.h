#pragma once

#include <string>
#include <vector>

namespace fry {

class Runtime;

namespace testing {

class TextWatch;

// What a screen owes fingers and eyes on a phone: the game's screen shown 390 CSS px wide
// (a 390x844 phone in portrait, where the 9:16 screen fills the width of the safe area), so
// one CSS px is 1080 / 390 of the screen's pixels.
//  - every control a finger can press takes a square of 44x44 CSS px of touches its own
//    (where a touch, as the game's hit test decides, reaches that control);
//  - every text is drawn at 12 CSS px or more, at the size it is drawn (after shrinking to
//    fit its box), once it has grown in (a popup's or a speech bubble's pop);
//  - every text has a contrast of 4.5:1 or more (WCAG's, of relative luminances) with the
//    pixels under its letters, over nine tenths of them, so that a glint or an edge under a
//    few letters does not decide it; a figure fading away as it floats off is let be.
// Controls out of reach (under a popup's backdrop or a popup opened over theirs, scrolled
// partly out of their list's window, or growing in with their popup) and texts not on the
// screen are let be: they are checked where they are shown.
class ScreenRules {
  public:
    static constexpr float kPhoneWidth = 390.0f;
    static constexpr float kMinTouch = 44.0f;
    static constexpr float kMinText = 12.0f;
    static constexpr float kMinContrast = 4.5f;
    static constexpr float kContrastShare = 0.9f;

    struct Problem {
        std::string path;
        std::string what;
    };

    // CSS px on the phone per pixel of the game's screen.
    static float CssPerPixel(const Runtime& rt);

    static std::vector<Problem> TouchTargets(Runtime& rt);
    // The texts of the frame `watch` saw drawn last.
    static std::vector<Problem> TextSizes(Runtime& rt, const TextWatch& watch);
    static std::vector<Problem> Contrasts(Runtime& rt, const TextWatch& watch);

    static std::string Describe(const Problem& p) { return p.path + ": " + p.what; }
};

}  // namespace testing
}  // namespace fry
