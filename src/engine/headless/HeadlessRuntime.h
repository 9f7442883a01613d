#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/FakePlatform.h"
#include "engine/HeadlessDriver.h"
#include "engine/RecordingAudio.h"
#include "engine/Runtime.h"
#include "engine/headless/TempDir.h"

namespace fry {

// The game's runtime without a window, for the simulator and the tests: fake platform with a
// fresh data folder, recording audio, no renderer unless one is given, a seeded random source,
// frames stepped at exactly 1/60 s, and helpers that act only through input events.
class HeadlessRuntime {
  public:
    struct Options {
        std::uint64_t seed = 12345;
        int screenWidth = 1080;
        int screenHeight = 1920;
        // Use this folder for saves instead of a fresh temporary one.
        std::string dataDir;
        // A real renderer and text measurer (rendering tests); none by default.
        IRenderer* renderer = nullptr;
        ITextMeasurer* textMeasurer = nullptr;
        // Run the view-only work (see RuntimeServices::showView).
        bool showView = true;
    };

    HeadlessRuntime();
    explicit HeadlessRuntime(Options options);
    ~HeadlessRuntime();

    Runtime& runtime() { return *runtime_; }
    FakePlatform& platform() { return *platform_; }
    RecordingAudio& audio() { return *audio_; }
    HeadlessDriver& driver() { return *driver_; }
    const std::string& dataDir() const { return dataDir_; }

    void Step(std::uint64_t frames = 1) { driver_->StepFrames(frames); }
    void StepSeconds(double seconds) { driver_->StepSeconds(seconds); }

    // The screen point at the centre of an object: its rectangle for UI objects, its
    // position through the camera for world objects.
    Vec2 ScreenPointOf(const GameObject* object) const;

    // Pointer input, delivered in the next frame.
    void PointerDown(Vec2 screen);
    void PointerUp(Vec2 screen);
    void PointerMove(Vec2 screen);
    // The wheel turned over a point (notches, positive away from the player), delivered in
    // the next frame.
    void Wheel(Vec2 screen, float notches);
    // Press and release over the object's centre, one frame each.
    void Click(const GameObject* object);
    // Finds the active object by name and clicks it; throws std::runtime_error when missing.
    void Click(const std::string& objectName);
    void PressBack();
    // Types text into the focused field (one frame).
    void Type(const std::string& text);

    // The active object of that name; throws std::runtime_error when there is none.
    GameObject* Require(const std::string& name) const;
    // Whether an active object has that name; throws std::runtime_error when the scene has
    // no object of that name at all, shown or hidden (a name that nothing builds), so that
    // asking whether a renamed control is shown fails instead of answering no.
    bool Shown(const std::string& name) const;

  private:
    std::unique_ptr<TempDir> temp_;
    std::string dataDir_;
    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<RecordingAudio> audio_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<HeadlessDriver> driver_;
};

}  // namespace fry
