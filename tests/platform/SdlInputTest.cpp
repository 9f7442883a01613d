/*
 * Pushes made-up SDL events into SDL's queue and checks what the runtime makes of them. Frame is
 * the usual path: Pump empties the queue into the runtime, then one Tick lets components and the
 * focused field read the result. The fixture joins a real offscreen renderer, whose size sets the
 * pointer mapping, to a fake platform and recorded audio. Window events come back through two
 * hooks, and closing the window shows in Pump's return value. The last test hands Pump to a
 * RealtimeDriver in place of Frame.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "TestContent.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/FakePlatform.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RealtimeDriver.h"
#include "engine/RecordingAudio.h"
#include "engine/Runtime.h"
#include "platform/SdlInput.h"
#include "platform/SdlRenderer.h"

namespace fry {
namespace {
using testing::TestContent;

// Notes the keys that went down in each frame, as the game's scripts read them.
class KeyWatcher : public Component {
  public:
    void Update() override {
        // Keys of the same frame are noted in the order of this list, not in the order they were
        // pressed.
        for (KeyCode k : {KeyCode::Escape, KeyCode::Backspace, KeyCode::Return, KeyCode::Delete,
                          KeyCode::Left, KeyCode::Right}) {
            if (gameObject()->runtime().GetKeyDown(k)) {
                down.push_back(k);
            }
        }
    }
    // Grows until a test clears it, so a key reported twice shows up as a second entry.
    std::vector<KeyCode> down;
};

// An offscreen 540x960 picture of the 1080x1920 screen (half scale), and the input pump.
class SdlInputTest : public ::testing::Test {
  protected:
    SdlInputTest() : renderer_(Options()), platform_("."), runtime_(Services()), input_(runtime_, renderer_) {
        // SDL has one event queue for the whole process, so events left by an earlier test or by
        // creating the renderer would otherwise reach the first Pump.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    static SdlRenderer::Options Options() {
        SdlRenderer::Options o;
        o.offscreen = true;
        o.fontFile = TestContent::FontFile();
        return o;
    }
    // Hands out the addresses of renderer_, platform_ and audio_, so these have to be declared
    // before runtime_: members are built in the order of declaration, whatever the initialiser
    // list says.
    RuntimeServices Services() {
        RuntimeServices s;
        s.renderer = &renderer_;
        s.platform = &platform_;
        s.audio = &audio_;
        return s;
    }

    // SDL copies the event into its queue, so a local one may go out of scope. The result is 1
    // when queued, 0 when filtered out and negative on failure. A failed ASSERT here leaves this
    // helper only, not the test that called it.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // Motion and button are different members of the SDL_Event union with different layouts,
        // so the position has to be written to the one that fits the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        Push(e);
    }
    // Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        Push(e);
    }
    void Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        Push(e);
    }
    // Counts the full-screen switches and notes the background changes asked for.
    void WatchWindow() {
        input_.SetWindowHooks({[this] { ++toggles; }, [this](bool b) { background.push_back(b); }});
    }
    // Delivers the events and runs the frame that reads them.
    bool Frame() {
        // Pump has to come before Tick, or the frame would read the input of the one before.
        const bool go = input_.Pump();
        runtime_.Tick(1.0 / 60.0);
        return go;
    }

    // The field does not have the focus yet. Tests give it through events().Focus and then run a
    // frame, in which text input is switched on.
    InputField* MakeField() {
        GameObject* canvas = runtime_.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = runtime_.CreateObject("Name", canvas);
        o->size = {600.0f, 100.0f};
        o->AddComponent<Image>();
        return o->AddComponent<InputField>();
    }

    SdlRenderer renderer_;
    FakePlatform platform_;
    RecordingAudio audio_;
    Runtime runtime_;
    SdlInput input_;
    int toggles = 0;
    std::vector<bool> background;
};

TEST_F(SdlInputTest, MouseMapsThroughTheLetterboxToTheScreenFromTheBottomLeft) {
    struct Case {
        int wx, wy;
        Vec2 screen;
    };
    // The picture fits exactly, without bars, so a window point becomes (2 * x, 2 * (960 - y)):
    // 135, 720 gives 270, 480.
    const Case cases[] = {
        {270, 480, {540, 960}}, {0, 0, {0, 1920}}, {540, 960, {1080, 0}}, {135, 720, {270, 480}}};
    for (const Case& c : cases) {
        Mouse(SDL_MOUSEBUTTONDOWN, c.wx, c.wy);
        Frame();
        EXPECT_TRUE(runtime_.pointerHeld());
        EXPECT_EQ(runtime_.pointerPosition(), c.screen) << c.wx << "," << c.wy;
        Mouse(SDL_MOUSEBUTTONUP, c.wx, c.wy);
        Frame();
        EXPECT_FALSE(runtime_.pointerHeld());
    }
    // No button is down here: the pointer follows plain motion too.
    Mouse(SDL_MOUSEMOTION, 54, 96);
    Frame();
    EXPECT_EQ(runtime_.pointerPosition(), Vec2(108, 1728));
    // Other buttons are not the pointer.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_RIGHT);
    Frame();
    EXPECT_FALSE(runtime_.pointerHeld());
}

TEST_F(SdlInputTest, TouchIsThePointerAndItsMadeUpMouseEventsAreDropped) {
    // 0.25 * 540 = 135 and 0.75 * 960 = 720, the same point as the mouse event SDL would make from
    // this touch, so the screen position is 270, 480.
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_TRUE(runtime_.pointerHeld());
    EXPECT_EQ(runtime_.pointerPosition(), Vec2(270, 480));

    // A second finger neither moves nor lifts the pointer.
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f);
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.1f);
    Finger(SDL_FINGERUP, 8, 0.8f, 0.1f);
    Frame();
    EXPECT_TRUE(runtime_.pointerHeld());
    EXPECT_EQ(runtime_.pointerPosition(), Vec2(270, 480));

    // Finger 7 is still the pointer after finger 8 has come and gone.
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(runtime_.pointerPosition(), Vec2(540, 960));
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONUP, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_FALSE(runtime_.pointerHeld());

    // The made-up mouse events alone do nothing.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    // With no finger down the pointer stays up, so the mark SDL_TOUCH_MOUSEID alone is enough for
    // the event to be ignored.
    Frame();
    EXPECT_FALSE(runtime_.pointerHeld());
}

TEST_F(SdlInputTest, BackKeysAreEscapeAndHeldEscapeDoesNotRepeat) {
    auto* keys = runtime_.CreateObject("Keys")->AddComponent<KeyWatcher>();
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape},       {SDLK_AC_BACK, KeyCode::Escape},
                          {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_RETURN, KeyCode::Return},
                          {SDLK_KP_ENTER, KeyCode::Return},     {SDLK_DELETE, KeyCode::Delete},
                          {SDLK_LEFT, KeyCode::Left},           {SDLK_RIGHT, KeyCode::Right}};
    for (const Case& c : cases) {
        keys->down.clear();
        Key(SDL_KEYDOWN, c.sdl);
        Frame();
        // Comparing the whole list also shows that no second key was reported along with the
        // expected one.
        EXPECT_EQ(keys->down, std::vector<KeyCode>{c.key}) << c.sdl;
        EXPECT_TRUE(runtime_.GetKey(c.key)) << c.sdl;
        Key(SDL_KEYUP, c.sdl);
        Frame();
        EXPECT_FALSE(runtime_.GetKey(c.key)) << c.sdl;
    }
    keys->down.clear();
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Frame();
    // The key was not released in between. Taking this repeat as a new press would put a second
    // Escape in the list.
    Key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    Frame();
    Key(SDL_KEYDOWN, SDLK_a);  // not a key of the game
    Frame();
    EXPECT_EQ(keys->down, std::vector<KeyCode>{KeyCode::Escape});
}

TEST_F(SdlInputTest, TextInputRunsOnlyForAFocusedFieldAndTypesIntoIt) {
    InputField* field = MakeField();
    Frame();
    EXPECT_FALSE(input_.textInputActive());
    EXPECT_FALSE(SDL_IsTextInputActive());

    runtime_.events().Focus(field);
    // Focus alone does not start text input; it follows in the next frame, as does the end of it
    // below.
    Frame();
    ASSERT_TRUE(input_.textInputActive());
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    // The text buffers in SDL's events hold 32 bytes, enough for these few syllables of three
    // bytes each in UTF-8.
    std::strcpy(e.edit.text, "ㅊ");
    Push(e);
    Frame();
    EXPECT_EQ(field->compositionText(), "ㅊ");
    // Clears the union, so nothing of the editing event is left in the next one.
    e = {};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "치킨");
    Push(e);
    Frame();
    EXPECT_EQ(field->text(), "치킨");
    // Committed text replaces the composition, which would otherwise be shown next to it.
    EXPECT_EQ(field->compositionText(), "");

    // Backspace takes back a whole syllable.
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(field->text(), "치");

    runtime_.events().Focus(nullptr);
    Frame();
    EXPECT_FALSE(input_.textInputActive());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlInputTest, HeldBackspaceRepeats) {
    InputField* field = MakeField();
    field->SetText("abcd");
    runtime_.events().Focus(field);
    Frame();
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Frame();
    Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1);
    Frame();
    // A press and two repeats take three letters off "abcd". Repeats count in a field, while a
    // held Escape above is reported once.
    Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1);
    Frame();
    EXPECT_EQ(field->text(), "a");
}

// Ctrl+A, Ctrl+C and Ctrl+V in a field, through SDL's clipboard: what is pasted is typed over
// the selection, on one line. Without a field they do nothing; with Alt too (AltGr on many
// keyboards) they are letters again.
TEST_F(SdlInputTest, CtrlASelectsAllCtrlCCopiesAndCtrlVPastesOnOneLine) {
    // The clipboard belongs to SDL's video part, which the offscreen picture does without.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Its destructor shuts the video part down even when an ASSERT leaves the test early. It is
    // declared after the successful start, so the two calls stay paired.
    struct VideoQuit {
        ~VideoQuit() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } videoQuit;
    InputField* field = MakeField();
    field->SetText("Fry Shop");
    ASSERT_EQ(SDL_SetClipboardText("left over"), 0) << SDL_GetError();
    // Pasted before the field has the focus. The check after focusing shows that the paste was
    // dropped and not kept for later.
    Key(SDL_KEYDOWN, SDLK_v, 0, KMOD_LCTRL);
    Frame();
    runtime_.events().Focus(field);
    Frame();
    EXPECT_EQ(field->text(), "Fry Shop");

    Key(SDL_KEYDOWN, SDLK_a, 0, KMOD_LCTRL);
    Frame();
    EXPECT_TRUE(field->allSelected());
    Key(SDL_KEYDOWN, SDLK_c, 0, KMOD_RCTRL);
    Frame();
    char* copied = SDL_GetClipboardText();
    ASSERT_NE(copied, nullptr);
    EXPECT_STREQ(copied, "Fry Shop");
    // SDL_GetClipboardText hands over a copy that the caller has to release with SDL_free.
    SDL_free(copied);
    EXPECT_EQ(field->text(), "Fry Shop");

    // A copy with nothing selected leaves the clipboard as it was.
    Key(SDL_KEYDOWN, SDLK_END);
    Key(SDL_KEYDOWN, SDLK_c, 0, KMOD_LCTRL);
    Frame();
    copied = SDL_GetClipboardText();
    ASSERT_NE(copied, nullptr);
    EXPECT_STREQ(copied, "Fry Shop");
    SDL_free(copied);

    ASSERT_EQ(SDL_SetClipboardText("Hot\n\tWings"), 0) << SDL_GetError();
    Key(SDL_KEYDOWN, SDLK_a, 0, KMOD_LCTRL);
    Key(SDL_KEYDOWN, SDLK_v, 0, KMOD_LCTRL);
    Frame();
    // The line break and the tab each become one space, hence two between the words. The old text
    // is gone because all of it was selected.
    EXPECT_EQ(field->text(), "Hot  Wings");

    // Ctrl+Alt+V is not a paste.
    SDL_Event typed{};
    // Stands for the letter the keyboard sends along with the key. A paste would have added the
    // clipboard's text as well, but only the "v" is appended.
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "v");
    Key(SDL_KEYDOWN, SDLK_v, 0, KMOD_LCTRL | KMOD_RALT);
    Push(typed);
    Frame();
    EXPECT_EQ(field->text(), "Hot  Wingsv");
}

TEST_F(SdlInputTest, ClosingTheWindowQuitsAndEndsTheDriver) {
    for (Uint32 kind : {0u, 1u}) {
        platform_.quitCount = 0;
        SDL_Event e{};
        if (kind == 0) {
            e.type = SDL_QUIT;
        } else {
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_CLOSE;
        }
        Push(e);
        // Pump is called without a Tick: the platform has to be told to quit during the pump
        // itself.
        EXPECT_FALSE(input_.Pump());
        EXPECT_EQ(platform_.quitCount, 1);
    }
    // As the real-time driver's pump: the run ends before its first frame.
    platform_.quitCount = 0;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    RealtimeDriver driver(runtime_, [this] { return input_.Pump(); });
    // Run returns the number of frames it ran, and the first pump already ends it.
    EXPECT_EQ(driver.Run(100), 0);
}

TEST_F(SdlInputTest, PumpWithoutEventsKeepsGoing) {
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame());
}

TEST_F(SdlInputTest, F11AndAltEnterSwitchTheFullScreenAndNeverReachTheGame) {
    WatchWindow();
    Key(SDL_KEYDOWN, SDLK_F11);
    Key(SDL_KEYDOWN, SDLK_RETURN, 0, KMOD_LALT);
    Key(SDL_KEYUP, SDLK_RETURN, 0, KMOD_LALT);
    Key(SDL_KEYDOWN, SDLK_KP_ENTER, 0, KMOD_RALT);
    Key(SDL_KEYDOWN, SDLK_F11, 1);  // a held key switches once
    Frame();
    // F11, Alt+Return and Alt+Enter on the keypad count one each; the repeated F11 adds nothing.
    EXPECT_EQ(toggles, 3);
    // The keypad's Enter was never released, so had it reached the game as Return, the key would
    // still be down here.
    EXPECT_FALSE(runtime_.GetKey(KeyCode::Return));
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Frame();
    EXPECT_EQ(toggles, 3);
    EXPECT_TRUE(runtime_.GetKey(KeyCode::Return));
}

TEST_F(SdlInputTest, FocusMinimisingAndTheBackgroundAreReportedWhenTheyTurn) {
    WatchWindow();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);  // still away: nothing new
    Frame();
    EXPECT_TRUE(input_.inBackground());
    // Focus and minimising are tracked apart: the window is back only when it has the focus and is
    // no longer minimised.
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
    Frame();
    EXPECT_TRUE(input_.inBackground());
    Window(SDL_WINDOWEVENT_RESTORED);
    Frame();
    EXPECT_FALSE(input_.inBackground());
    SDL_Event app{};
    app.type = SDL_APP_WILLENTERBACKGROUND;
    Push(app);
    app.type = SDL_APP_DIDENTERFOREGROUND;
    Push(app);
    Frame();
    // Two trips away give four reports, although nine lines above pushed more events than that.
    // The last two turns happened within one frame and are still reported separately.
    EXPECT_EQ(background, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SdlInputTest, APointerHeldWhenTheWindowGoesAwayIsLetGo) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 200;
    Push(down);
    Frame();
    ASSERT_TRUE(runtime_.pointerHeld());
    // The button's release may go to another window, so losing the focus has to end the press, or
    // the pointer would stay held.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(runtime_.pointerHeld());
}

// While held, the driver keeps reading the window but runs no frame, and the frame after
// counts one frame's time, not the time away.
TEST_F(SdlInputTest, AHeldDriverRunsNoFrameAndLosesNoTime) {
    int pumps = 0;
    bool held = true;
    RealtimeDriver driver(runtime_, [&] {
        ++pumps;
        // The first three pumps find the driver held. The fourth lets it go, and the frame runs in
        // that same round, which makes four pumps for one frame.
        if (pumps == 4) {
            held = false;
        }
        return input_.Pump();
    });
    driver.SetHeldWhile([&] { return held; });
    EXPECT_EQ(driver.Run(1), 1);
    EXPECT_EQ(pumps, 4);
    EXPECT_EQ(runtime_.frameCount(), 1u);
    // Time is capped well above one frame of 1/60 second, which leaves room for a slow machine.
    EXPECT_LT(runtime_.time(), 0.1);
}

}  // namespace
}  // namespace fry
