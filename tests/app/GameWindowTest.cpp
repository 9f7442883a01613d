#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/headless/TempDir.h"
#include "platform/SettingsStore.h"
#include "state/AtomicFileWriter.h"
#include "support/BuiltProgram.h"
#include "support/LaunchListener.h"
#include "support/RunningProgram.h"
#include "support/ScopedEnv.h"
#include "support/XSession.h"

namespace fry {
namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

// The inside of a window on the desktop, as the X server tells it.
struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Geometry&) const = default;
};

void PrintTo(const Geometry& g, std::ostream* out) {
    *out << g.width << "x" << g.height << " at " << g.x << "," << g.y;
}

// The window manager and the game answer in milliseconds on a quiet machine; the wait ends as
// soon as they have, and allows a loaded one (the sanitizers, many tests at once) a minute.
template <class Ready>
bool WaitFor(Ready ready, double seconds = 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (ready()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ready();
}

int Field(const std::string& text, const std::string& name) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(name + ":\\s*(-?[0-9]+)")) ? std::stoi(m[1]) : -99999;
}

// The game in a window on the test's desktop, with its data and settings in `dir`.
class Game {
  public:
    Game(const testing::XSession& x, const TempDir& dir, const std::vector<std::string>& extra = {})
        : x_(x), level_(Log::kLevelVariable, "info"), leaks_("ASAN_OPTIONS", "detect_leaks=0") {
        std::vector<std::string> args{"--data-dir", dir.File("data"), "--config-dir", dir.File("config")};
        args.insert(args.end(), extra.begin(), extra.end());
        program_ = std::make_unique<testing::RunningProgram>(testing::BuiltProgram("fryshop").path(), args,
                                                             dir.File("game.out"));
        const std::string pid = std::to_string(program_->pid());
        // The window is made again when the renderer changes (software where OpenGL would
        // draw on the processor): the one to watch is there once the start is logged.
        ready_ = WaitFor([&] { return program_->Output().find(": renderer ") != std::string::npos; });
        ready_ = ready_ && WaitFor([&] {
                     const std::string found = x_.Shell("xdotool search --pid " + pid);
                     const auto end = found.find_last_not_of("\n");
                     const auto start = found.find_last_of('\n', end);
                     window_ = end == std::string::npos
                                   ? ""
                                   : found.substr(start == std::string::npos ? 0 : start + 1, end + 1);
                     // Framed by the window manager and shown.
                     return !window_.empty() &&
                            window_.find_first_not_of("0123456789") == std::string::npos &&
                            x_.Shell("xprop -id " + window_ + " _NET_FRAME_EXTENTS").find('=') !=
                                std::string::npos &&
                            x_.Shell("xwininfo -id " + window_).find("IsViewable") != std::string::npos;
                 });
        // Placed for good (the window manager answers in its own time on a busy machine), and a
        // few frames for the game to see where it was put.
        Geometry before;
        ready_ = ready_ && WaitFor([&] {
                     const Geometry now = Inside();
                     const bool settled = now == before;
                     before = now;
                     std::this_thread::sleep_for(std::chrono::milliseconds(150));
                     return settled;
                 });
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }

    bool ready() const { return ready_; }
    const std::string& window() const { return window_; }
    std::string output() const { return program_->Output(); }

    Geometry Inside() const {
        const std::string info = x_.Shell("xwininfo -id " + window_);
        return {Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"),
                Field(info, "Width"), Field(info, "Height")};
    }
    // Waits until the inside has that size (the window manager answers in its own time).
    bool WaitForSize(int width, int height) const {
        return WaitFor(
            [&] {
                const Geometry g = Inside();
                return g.width == width && g.height == height;
            },
            60);
    }
    std::string Shell(const std::string& command) const { return x_.Shell(command); }
    void Key(const std::string& key) const { Shell("xdotool key --window " + window_ + " " + key); }
    // As the player closes it: the window's close button. The exit status.
    int Close() {
        Shell("wmctrl -i -c " + window_);
        return program_->Wait(30);
    }
    void Kill() {
        program_->Signal(SIGKILL);
        program_->Wait(30);
    }

  private:
    const testing::XSession& x_;
    // The console says when the window is there.
    testing::ScopedEnv level_;
    // Under the sanitizers: the X11 window's libraries (libdbus for SDL's input method, the GL
    // driver) leave allocations behind at exit that are not the game's; the game's own code is
    // leak-checked by the offscreen tests.
    testing::ScopedEnv leaks_;
    std::unique_ptr<testing::RunningProgram> program_;
    std::string window_;
    bool ready_ = false;
};

// The window opens where it was left however often the game starts: the place kept is its
// frame's, which is where the window manager puts a window asked to open there.
TEST(GameWindow, OpensWhereItWasLeftOverTwentyStarts) {
    TempDir dir;
    testing::XSession x(kScreenWidth, kScreenHeight, dir.path());
    Geometry expected;
    for (int start = 1; start <= 20; ++start) {
        Game game(x, dir);
        ASSERT_TRUE(game.ready()) << game.output();
        const Geometry now = game.Inside();
        if (start == 1) {
            // Its name is the one of the menu entry.
            EXPECT_NE(game.Shell("xprop -id " + game.window() + " WM_CLASS")
                          .find(std::string("\"") + build::kAppId),
                      std::string::npos);
        }
        if (start == 1 || start == 11) {
            if (start == 11) {
                // The player moves it; from then on it opens there.
                game.Shell("xdotool windowmove " + game.window() + " 120 40");
                ASSERT_TRUE(WaitFor([&] { return !(game.Inside() == now); })) << "the window did not move";
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
            expected = game.Inside();
        } else {
            EXPECT_EQ(now, expected) << "start " << start;
        }
        ASSERT_EQ(game.Close(), 0) << game.output();
    }
}

// Full screen and back, any number of times: the size kept is always the window's own, also
// when the game ends (or is killed) just after one of the switches.
// Started from its menu entry (StartupNotify=true), the game ends the launcher's busy pointer
// once its window is up: one "remove" for the launch's name, quoted as it holds a space and
// quotes, and the window marked as the launch's. A second start from the menu, refused, ends
// its own launch too.
TEST(GameWindow, TheWindowEndsItsLaunch) {
    TempDir dir;
    testing::XSession x(kScreenWidth, kScreenHeight, dir.path());
    testing::LaunchListener desktop(x.display());
    auto id = std::make_unique<testing::ScopedEnv>("DESKTOP_STARTUP_ID", R"(menu/fryshop "1"_TIME42)");
    Game game(x, dir);
    ASSERT_TRUE(game.ready()) << game.output();
    ASSERT_TRUE(WaitFor([&] { return !desktop.Messages().empty(); }));
    EXPECT_EQ(desktop.Messages(), std::vector<std::string>{R"(remove: ID="menu/fryshop \"1\"_TIME42")"});
    EXPECT_NE(game.Shell("xprop -id " + game.window() + " _NET_STARTUP_ID").find("_TIME42"),
              std::string::npos);

    id.reset();
    id = std::make_unique<testing::ScopedEnv>("DESKTOP_STARTUP_ID", "menu/fryshop-2_TIME43");
    testing::RunningProgram second(testing::BuiltProgram("fryshop").path(),
                                   {"--data-dir", dir.File("data"), "--config-dir", dir.File("config")},
                                   dir.File("second.out"));
    ASSERT_TRUE(WaitFor([&] { return desktop.Messages().size() == 2; })) << second.Output();
    EXPECT_EQ(desktop.Messages().back(), "remove: ID=menu/fryshop-2_TIME43");
    // It waits for its message box to be read: the player closes it.
    second.Signal(SIGKILL);
    EXPECT_EQ(game.Close(), 0) << game.output();
}

TEST(GameWindow, FullScreenAndBackKeepsTheWindowsOwnSize) {
    TempDir dir;
    testing::XSession x(kScreenWidth, kScreenHeight, dir.path());
    Geometry own;
    {
        Game game(x, dir);
        ASSERT_TRUE(game.ready()) << game.output();
        own = game.Inside();
        for (int toggle = 1; toggle <= 4; ++toggle) {
            for (const bool full : {true, false}) {
                game.Key("F11");
                ASSERT_TRUE(
                    game.WaitForSize(full ? kScreenWidth : own.width, full ? kScreenHeight : own.height))
                    << toggle;
                // Kept at once, each time.
                ASSERT_TRUE(WaitFor([&] {
                    return SettingsStore(dir.File("config")).window().fullscreen == full;
                })) << toggle;
                const WindowSettings kept = SettingsStore(dir.File("config")).window();
                EXPECT_EQ(kept.width, own.width) << toggle;
                EXPECT_EQ(kept.height, own.height) << toggle;
            }
        }
        // Killed at once after leaving the full screen (as soon as it has said so).
        game.Key("F11");
        ASSERT_TRUE(game.WaitForSize(kScreenWidth, kScreenHeight));
        game.Key("F11");
        ASSERT_TRUE(WaitFor([&] { return !SettingsStore(dir.File("config")).window().fullscreen; }));
        game.Kill();
    }
    {
        Game game(x, dir);
        ASSERT_TRUE(game.ready()) << game.output();
        EXPECT_EQ(game.Inside(), own);
        // Left in full screen, it opens so, and comes back to its own size.
        game.Key("F11");
        ASSERT_TRUE(game.WaitForSize(kScreenWidth, kScreenHeight));
        ASSERT_EQ(game.Close(), 0) << game.output();
    }
    Game game(x, dir);
    ASSERT_TRUE(game.ready()) << game.output();
    EXPECT_TRUE(game.WaitForSize(kScreenWidth, kScreenHeight));
    game.Key("F11");
    ASSERT_TRUE(game.WaitForSize(own.width, own.height));
    EXPECT_EQ(game.Inside(), own);
    ASSERT_EQ(game.Close(), 0) << game.output();
}

// Maximised when it closed, it opens maximised, and un-maximised it has its own size and place.
TEST(GameWindow, AMaximisedWindowIsRememberedWithItsOwnSizeAndPlace) {
    TempDir dir;
    testing::XSession x(kScreenWidth, kScreenHeight, dir.path());
    Geometry own;
    {
        Game game(x, dir);
        ASSERT_TRUE(game.ready()) << game.output();
        own = game.Inside();
        game.Shell("wmctrl -i -r " + game.window() + " -b add,maximized_vert,maximized_horz");
        ASSERT_TRUE(WaitFor([&] { return game.Inside().width == kScreenWidth; }));
        ASSERT_EQ(game.Close(), 0) << game.output();
    }
    EXPECT_TRUE(SettingsStore(dir.File("config")).window().maximized);
    Game game(x, dir);
    ASSERT_TRUE(game.ready()) << game.output();
    EXPECT_TRUE(WaitFor([&] {
        return game.Shell("xprop -id " + game.window() + " _NET_WM_STATE")
                   .find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos;
    }));
    game.Shell("wmctrl -i -r " + game.window() + " -b remove,maximized_vert,maximized_horz");
    ASSERT_TRUE(game.WaitForSize(own.width, own.height));
    EXPECT_EQ(game.Inside(), own);
    ASSERT_EQ(game.Close(), 0) << game.output();
    EXPECT_FALSE(SettingsStore(dir.File("config")).window().maximized);
}

// A remembered window that no longer fits (another display, an earlier version's size) opens
// wholly on the display, and is kept so.
TEST(GameWindow, ARememberedWindowIsFittedToTheDisplay) {
    const std::vector<std::string> remembered{
        // The first window of a 3840x2160 display, kept where that display had it.
        R"({"window": {"width": 1093, "height": 1944, "x": 100, "y": -588}})",
        R"({"window": {"width": 16384, "height": 16384}})",
        R"({"window": {"width": 300, "height": 500, "x": 5000, "y": 3000}})",
        R"({"window": {"width": 300, "height": 500, "x": -4000, "y": 700}})",
    };
    TempDir dir;
    testing::XSession x(kScreenWidth, kScreenHeight, dir.path());
    std::filesystem::create_directories(dir.File("config"));
    for (const std::string& settings : remembered) {
        AtomicFileWriter::Write(dir.File("config/settings.json"), settings);
        for (int start = 1; start <= 2; ++start) {
            Game game(x, dir);
            ASSERT_TRUE(game.ready()) << game.output();
            const Geometry g = game.Inside();
            // The frame's borders around the inside are on the display too.
            const std::string extents = game.Shell("xprop -id " + game.window() + " _NET_FRAME_EXTENTS");
            std::smatch m;
            ASSERT_TRUE(std::regex_search(extents, m, std::regex("= (\\d+), (\\d+), (\\d+), (\\d+)")))
                << extents;
            const int left = std::stoi(m[1]);
            const int right = std::stoi(m[2]);
            const int top = std::stoi(m[3]);
            const int bottom = std::stoi(m[4]);
            // The first start knows the borders only once the window is open: within them.
            const int slack = start == 1 ? top + bottom : 0;
            EXPECT_GE(g.x - left, 0) << settings << " start " << start;
            EXPECT_GE(g.y - top, 0) << settings << " start " << start;
            EXPECT_LE(g.x + g.width + right, kScreenWidth + slack) << settings << " start " << start;
            EXPECT_LE(g.y + g.height + bottom, kScreenHeight + slack) << settings << " start " << start;
            ASSERT_EQ(game.Close(), 0) << game.output();
            const WindowSettings kept = SettingsStore(dir.File("config")).window();
            EXPECT_LE(kept.width, kScreenWidth) << settings;
            EXPECT_LE(kept.height, kScreenHeight) << settings;
        }
    }
}

// A session message bus of the test's own, through which SDL reaches the input method; its
// address, or "" when it did not start.
std::string StartSessionBus(testing::RunningProgram& bus) {
    std::string address;
    WaitFor([&] {
        const std::string out = bus.Output();
        const auto end = out.find('\n');
        address = end == std::string::npos ? "" : out.substr(0, end);
        return address.rfind("unix:", 0) == 0;
    });
    return address.rfind("unix:", 0) == 0 ? address : "";
}

// The shop's name typed in Hangul mode as a Korean player types it: the title, the name's
// field (in the middle of the screen), the keys, then "Use this name?": yes. The name kept in
// the save, as the save keeps it (JSON's escapes).
std::string TypeTheName(const testing::XSession& x, const TempDir& dir, const std::string& keys) {
    std::filesystem::create_directories(dir.File("config"));
    {
        Game game(x, dir, {"--lang", "ko"});
        EXPECT_TRUE(game.ready()) << game.output();
        if (!game.ready()) {
            return "";
        }
        const Geometry g = game.Inside();
        const std::string centre =
            std::to_string(g.x + g.width / 2) + " " + std::to_string(g.y + g.height / 2);
        // Waits long enough for a machine running the sanitizers and other tests beside.
        game.Shell("xdotool mousemove " + centre + " click 1");
        std::this_thread::sleep_for(std::chrono::seconds(4));
        game.Shell("xdotool mousemove " + centre + " click 1");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        game.Shell("xdotool key --delay 250 " + keys);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        game.Shell("xdotool key --delay 250 Return");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_EQ(game.Close(), 0) << game.output();
    }
    const auto saved =
        testing::BuiltProgram("fryshop-save").Run("decode '" + dir.File("data/SaveManager.PlayerData") + "'");
    std::smatch m;
    return std::regex_search(saved.output, m, std::regex(R"re("shopName":"([^"]*)")re")) ? m[1].str()
                                                                                         : saved.output;
}

// A Korean player on Debian: IBus with ibus-hangul as it comes (Hangul mode toggled with
// Shift+Space, the engine handing back every key it does not compose). The shop's name takes
// a syllable, then digits, Backspace and the caret keys, and Return confirms it.
TEST(GameWindow, HangulModeTypesDigitsAndEditingKeysIntoTheName) {
    TempDir dir;
    testing::XSession x(kScreenWidth, kScreenHeight, dir.path());
    testing::ScopedEnv home("HOME", dir.path());
    testing::ScopedEnv config("XDG_CONFIG_HOME", dir.File("config-home"));
    testing::ScopedEnv gtk("GTK_IM_MODULE", "ibus");
    testing::ScopedEnv modifiers("XMODIFIERS", "@im=ibus");
    testing::RunningProgram bus("/usr/bin/dbus-daemon", {"--session", "--nofork", "--print-address=1"},
                                dir.File("dbus.out"));
    const std::string address = StartSessionBus(bus);
    ASSERT_FALSE(address.empty()) << bus.Output();
    testing::ScopedEnv session("DBUS_SESSION_BUS_ADDRESS", address);
    testing::RunningProgram ibus("/usr/bin/ibus-daemon", {"--xim", "--panel=disable"}, dir.File("ibus.out"));
    ASSERT_TRUE(WaitFor([&] {
        return x.Shell("ibus engine hangul 2>/dev/null && ibus engine").find("hangul") == 0;
    })) << ibus.Output();
    EXPECT_EQ(TypeTheName(x, dir, "shift+space g k s 1 2 BackSpace 3 Left Right Home End Return"),
              R"(\ud55c13)");
}

// The same player with fcitx 5 and fcitx5-hangul (Hangul mode with Ctrl+Space, fcitx's own
// switch): the syllable is ended by a space, the next by a digit, and each stays before the
// key that ended it.
TEST(GameWindow, HangulModeUnderFcitxKeepsEachSyllableBeforeTheKeyThatEndsIt) {
    TempDir dir;
    testing::XSession x(kScreenWidth, kScreenHeight, dir.path());
    testing::ScopedEnv home("HOME", dir.path());
    testing::ScopedEnv config("XDG_CONFIG_HOME", dir.File("config-home"));
    testing::ScopedEnv gtk("GTK_IM_MODULE", "fcitx");
    testing::ScopedEnv modifiers("XMODIFIERS", "@im=fcitx");
    // Hangul beside the keyboard, as fcitx5's configuration tool writes it.
    std::filesystem::create_directories(dir.File("config-home/fcitx5"));
    AtomicFileWriter::Write(dir.File("config-home/fcitx5/profile"),
                            "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=hangul\n\n"
                            "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                            "[Groups/0/Items/1]\nName=hangul\nLayout=\n\n[GroupOrder]\n0=Default\n");
    testing::RunningProgram bus("/usr/bin/dbus-daemon", {"--session", "--nofork", "--print-address=1"},
                                dir.File("dbus.out"));
    const std::string address = StartSessionBus(bus);
    ASSERT_FALSE(address.empty()) << bus.Output();
    testing::ScopedEnv session("DBUS_SESSION_BUS_ADDRESS", address);
    // Without the parts a desktop shows (panel, tray, notices) and the ones typing does not use.
    testing::RunningProgram fcitx(
        "/usr/bin/fcitx5",
        {"--disable=wayland,waylandim,notificationitem,kimpanel,classicui,emoji,quickphrase,spell,clipboard,"
         "imselector,unicode"},
        dir.File("fcitx.out"));
    // It answers on the bus: its state (0, no field yet).
    ASSERT_TRUE(WaitFor([&] { return x.Shell("fcitx5-remote 2>/dev/null").find_first_of("012") == 0; }))
        << fcitx.Output();
    EXPECT_EQ(TypeTheName(x, dir, "ctrl+space g k s space r k 1 2 BackSpace 3 Left Right Home End Return"),
              R"(\ud55c \uac0013)");
}

}  // namespace
}  // namespace fry
