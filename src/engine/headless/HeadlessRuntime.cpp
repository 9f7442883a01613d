/*
 * Builds a runtime on a fake platform and recording audio, and drives it through queued input
 * events and stepped frames. The pointer and wheel methods only queue an event, so the caller must
 * step before it takes effect; Click, PressBack and Type step by themselves. Lookups by name go
 * through Require, which throws instead of returning null.
 */
#include "engine/headless/HeadlessRuntime.h"

#include <stdexcept>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"

namespace fry {

HeadlessRuntime::HeadlessRuntime() : HeadlessRuntime(Options{}) {}

HeadlessRuntime::HeadlessRuntime(Options options) {
    // temp_ stays null when the caller names a folder; otherwise it is held as long as this
    // object, because the platform is given its path.
    if (options.dataDir.empty()) {
        temp_ = std::make_unique<TempDir>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = options.dataDir;
    }
    platform_ = std::make_unique<FakePlatform>(dataDir_);
    audio_ = std::make_unique<RecordingAudio>();
    // The services carry plain pointers: the platform and audio are owned here, while the renderer
    // and text measurer stay the caller's.
    RuntimeServices services;
    services.platform = platform_.get();
    services.audio = audio_.get();
    services.renderer = options.renderer;
    services.textMeasurer = options.textMeasurer;
    services.screenWidth = options.screenWidth;
    services.screenHeight = options.screenHeight;
    services.showView = options.showView;
    runtime_ = std::make_unique<Runtime>(services);
    runtime_->random().Seed(options.seed);
    driver_ = std::make_unique<HeadlessDriver>(*runtime_);
    Log::ResetCounters();
}

HeadlessRuntime::~HeadlessRuntime() {
    // The driver was built on a reference to the runtime, and the runtime on pointers to the
    // platform and audio, so they go in that order, users first.
    driver_.reset();
    runtime_.reset();
}

Vec2 HeadlessRuntime::ScreenPointOf(const GameObject* object) const {
    return Camera::ScreenCentreOf(object);
}

void HeadlessRuntime::PointerDown(Vec2 screen) {
    runtime_->PushInput(InputEvent::PointerDown(screen));
}
void HeadlessRuntime::PointerUp(Vec2 screen) {
    runtime_->PushInput(InputEvent::PointerUp(screen));
}
void HeadlessRuntime::PointerMove(Vec2 screen) {
    runtime_->PushInput(InputEvent::PointerMove(screen));
}

void HeadlessRuntime::Wheel(Vec2 screen, float notches) {
    runtime_->PushInput(InputEvent::Wheel(screen, notches));
}

void HeadlessRuntime::Click(const GameObject* object) {
    // The point is taken once, before the press, so the release lands on the same spot even if the
    // object moves during the first frame.
    const Vec2 p = ScreenPointOf(object);
    PointerDown(p);
    Step();
    PointerUp(p);
    Step();
}

void HeadlessRuntime::Click(const std::string& objectName) {
    // Require throws before any input is queued, so a missing name leaves no half-made click
    // behind.
    Click(Require(objectName));
}

void HeadlessRuntime::PressBack() {
    // Both key events are queued before the single step, unlike Click, which gives press and
    // release a frame each.
    runtime_->PushInput(InputEvent::KeyDown(KeyCode::Escape));
    runtime_->PushInput(InputEvent::KeyUp(KeyCode::Escape));
    Step();
}

void HeadlessRuntime::Type(const std::string& text) {
    runtime_->PushInput(InputEvent::Text(text));
    Step();
}

GameObject* HeadlessRuntime::Require(const std::string& name) const {
    GameObject* o = runtime_->Find(name);
    if (o == nullptr) {
        throw std::runtime_error("no active object named '" + name + "'");
    }
    return o;
}

bool HeadlessRuntime::Shown(const std::string& name) const {
    if (runtime_->Find(name) != nullptr) {
        return true;
    }
    // Reached only when no active object matched, so finding one here means it exists but is
    // hidden.
    if (runtime_->FindIncludingInactive(name) == nullptr) {
        throw std::runtime_error("no object named '" + name + "', shown or hidden");
    }
    return false;
}

}  // namespace fry
