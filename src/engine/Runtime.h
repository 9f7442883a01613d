#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/InputEvent.h"
#include "engine/LentVectors.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/Template.h"
#include "engine/TweenManager.h"
#include "engine/UpdateList.h"

namespace fry {

class BoxCollider2D;
class Camera;
class Canvas;
class Component;
class EventSystem;
class GameObject;
class IAudioBackend;
class IPlatform;
class IRenderer;
class ITextMeasurer;
class SpriteRenderer;

// The services a runtime runs on. Missing ones get the headless defaults: no renderer,
// the recording audio backend, the approximate text measurer and a fake platform whose
// data folder is the current directory.
struct RuntimeServices {
    IRenderer* renderer = nullptr;
    IAudioBackend* audio = nullptr;
    IPlatform* platform = nullptr;
    ITextMeasurer* textMeasurer = nullptr;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Whether the view-only work runs: the top bar's change figures, the flying pieces, the
    // speech bubbles, the walk animations and the reward effects. A run that nobody watches
    // (the simulator) skips it; its draws from the random source are made all the same,
    // in the same order, so the game plays exactly as it would with it.
    bool showView = true;
};

// The world of one run: every object, the scenes, the frame loop, time, input, routines,
// tweens and the random source. One runtime is current at a time; the game's static
// accessors (Time, Input, Screen, Application, Random::Game) read the current one.
//
// One frame: input events -> fixed steps (0.02 s each, accumulated) -> Start of new
// components -> Update -> routines -> tweens -> destroys and scene loads -> render.
class Runtime {
  public:
    using SceneBuilder = std::function<void(Runtime&)>;
    static constexpr double kFixedDeltaTime = 0.02;

    explicit Runtime(RuntimeServices services = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // Asked many times a frame (Time, Input, Random::Game), hence inline.
    static Runtime& Current() {
        if (current_ == nullptr) [[unlikely]] {
            NoRuntime();
        }
        return *current_;
    }
    static Runtime* CurrentOrNull() { return current_; }

    // ---- objects
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);
    // Deferred: the object and its children go at the end of the frame.
    void Destroy(GameObject* object);
    // The object (moved to the top level) survives scene loads.
    void DontDestroyOnLoad(GameObject* object);
    // The first active object with that name, in hierarchy order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindIncludingInactive(std::string_view name) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    // Visits objects in hierarchy order until `fn` returns true; returns whether it did.
    template <class Fn>
    bool ForEachObject(bool activeOnly, Fn&& fn) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int ObjectCount() const;

    // While a build scope is open, new objects get no lifecycle calls; when the outermost
    // scope closes, every new active object gets Awake and OnEnable in creation order.
    void BeginBuild();
    void EndBuild();
    class BuildScope {
      public:
        explicit BuildScope(Runtime& r) : r_(r) { r_.BeginBuild(); }
        ~BuildScope() { r_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Runtime& r_;
    };

    // ---- scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Loads at the end of this frame.
    void LoadScene(std::string name);
    // Loads at the end of the next frame; isDone turns true then.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    // Loads now, outside the frame loop (the first scene of a run).
    void LoadSceneImmediately(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    std::uint64_t sceneLoadCount() const { return sceneLoads_; }

    // ---- frame loop
    void Tick(double realDelta);
    void PushInput(InputEvent event);
    // Hears every event as it is queued, before the frame that delivers it (the game's
    // input recorder reads frameCount() there); none by default.
    void SetInputObserver(std::function<void(const InputEvent&)> observer) {
        inputObserver_ = std::move(observer);
    }
    // Hears the end of every frame, after it was drawn (the recorder notes the days that
    // ended in it); none by default.
    void SetFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }

    // ---- time
    std::uint64_t frameCount() const { return frame_; }
    double time() const { return gameTime_; }
    double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : gameDelta_; }
    double realtimeSinceStartup() const { return realTime_; }
    double unscaledDeltaTime() const { return realDelta_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    bool inFixedStep() const { return inFixedStep_; }

    // ---- input state
    // Asked by several components every frame, mostly with no key down at all.
    bool GetKeyDown(KeyCode key) const {
        const auto& v = inFixedStep_ ? keysDownFixed_ : keysDownFrame_;
        return !v.empty() && std::find(v.begin(), v.end(), key) != v.end();
    }
    // Whether any key went down (in the frame, or since the last fixed step inside one).
    bool AnyKeyDown() const { return !(inFixedStep_ ? keysDownFixed_ : keysDownFrame_).empty(); }
    bool GetKey(KeyCode key) const {
        return !keysHeld_.empty() && std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end();
    }
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return pointerHeld_; }
    EventSystem& events() { return *events_; }

    // ---- subsystems
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return tweens_; }
    Random& random() { return random_; }
    IRenderer& renderer() { return *renderer_; }
    IAudioBackend& audio() { return *audio_; }
    IPlatform& platform() { return *platform_; }
    ITextMeasurer& textMeasurer() { return *measurer_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    // See RuntimeServices::showView.
    bool showsView() const { return showView_; }
    void SetScreenSize(int width, int height);

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps);

    // ---- registries kept by components
    void RegisterCanvas(Canvas* c);
    void UnregisterCanvas(Canvas* c);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void RegisterSpriteRenderer(SpriteRenderer* s);
    void UnregisterSpriteRenderer(SpriteRenderer* s);
    void RegisterCollider(BoxCollider2D* c);
    void UnregisterCollider(BoxCollider2D* c);
    const std::vector<BoxCollider2D*>& colliders() const { return colliders_; }
    void RegisterCamera(Camera* c);
    void UnregisterCamera(Camera* c);
    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

    // A function run when the runtime ends, to put a class's static state back to its
    // start (singletons, shared tables). Registering the same function twice runs it once.
    static void RegisterStaticReset(void (*reset)());

    // ---- internal: called by GameObject and Component
    // The two lists of one activation change (the objects that became active and those that
    // became inactive), lent from the runtime's own so that figures taken from and handed
    // back to a pool allocate nothing; an activation inside another's hooks gets its own.
    class ActivationLists {
      public:
        explicit ActivationLists(Runtime& r);
        ~ActivationLists();
        ActivationLists(const ActivationLists&) = delete;
        ActivationLists& operator=(const ActivationLists&) = delete;
        std::vector<GameObject*>& up() { return pair_.first; }
        std::vector<GameObject*>& down() { return pair_.second; }

      private:
        Runtime& r_;
        std::pair<std::vector<GameObject*>, std::vector<GameObject*>>& pair_;
    };
    void OnObjectActivation(std::vector<GameObject*>& becameActive, std::vector<GameObject*>& becameInactive);
    void OnComponentAdded(Component* component);
    void OnComponentEnabledChanged(Component* component);
    bool IsBuilding(const GameObject* object) const;

  private:
    friend class GameObject;

    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    // Both only when there is something to do (the frame checks).
    void RunStarts();
    void ProcessDestroys();
    void RunUpdates(bool fixed);
    // One walk of a list: each started component's step; a component whose step turns out
    // to be the base one's leaves the list. With `inRuns`, the components that update in
    // runs (Component::UpdatesInRuns) are stepped a run at a time, in the same order.
    template <void (Component::*step)(), bool Component::*stepless, bool inRuns>
    void RunList(UpdateList& list);
    void DestroyNow(GameObject* object);
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
    void ProcessSceneLoad();
    void DoLoadScene(const std::string& name);
    void UpdateCanvases();
    // Closes the holes that sprites leaving the draw list left, keeping its order.
    void CompactSpriteRenderers();
    // Only with an active renderer (the frame checks).
    void Render();
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);

    [[noreturn]] static void NoRuntime();

    static Runtime* current_;

    // services
    std::unique_ptr<IRenderer> ownedRenderer_;
    std::unique_ptr<IAudioBackend> ownedAudio_;
    std::unique_ptr<IPlatform> ownedPlatform_;
    std::unique_ptr<ITextMeasurer> ownedMeasurer_;
    IRenderer* renderer_;
    IAudioBackend* audio_;
    IPlatform* platform_;
    ITextMeasurer* measurer_;

    // objects
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::uint64_t nextCreationIndex_ = 1;
    UpdateList updateList_;
    UpdateList fixedList_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    int buildDepth_ = 0;
    std::vector<GameObject*> buildCreated_;
    std::vector<std::weak_ptr<const bool>> buildCreatedLife_;
    // The activation lists, one pair per depth of activations inside activations (a deque:
    // a deeper pair added does not move the ones in use).
    std::deque<std::pair<std::vector<GameObject*>, std::vector<GameObject*>>> activationLists_;
    std::size_t activationDepth_ = 0;
    // What a build's end and a destruction walk over, lent per call.
    LentVectors<GameObject*> lentObjects_;
    LentVectors<std::weak_ptr<const bool>> lentLives_;

    // scenes
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    std::uint64_t sceneLoads_ = 0;

    // time
    std::uint64_t frame_ = 0;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    double gameDelta_ = 0.0;
    double realDelta_ = 0.0;
    double fixedAccumulator_ = 0.0;
    float timeScale_ = 1.0f;
    bool inFixedStep_ = false;
    bool inFrame_ = false;

    // input
    std::vector<InputEvent> inputQueue_;
    std::function<void(const InputEvent&)> inputObserver_;
    std::function<void()> frameObserver_;
    std::vector<InputEvent> inputWork_;
    std::vector<KeyCode> keysDownFrame_;
    std::vector<KeyCode> keysDownFixed_;  // pressed since the last fixed step
    std::vector<KeyCode> keysHeld_;
    Vec2 pointerPosition_{};
    bool pointerHeld_ = false;
    std::unique_ptr<EventSystem> events_;

    RoutineScheduler routines_;
    TweenManager tweens_;
    Random random_;

    int screenWidth_;
    int screenHeight_;
    bool showView_;
    int targetFrameRate_ = -1;

    std::vector<Canvas*> canvases_;
    // In the order they were enabled (the draw order of equal sorting order and depth); a
    // sprite that leaves leaves a hole, closed before the next drawing, so that figures
    // coming and going cost the same however many are on the street.
    std::vector<SpriteRenderer*> spriteRenderers_;
    std::size_t spriteHoles_ = 0;
    std::vector<BoxCollider2D*> colliders_;
    std::vector<Camera*> cameras_;
};

}  // namespace fry

#include "engine/GameObject.h"

namespace fry {
template <class Fn>
bool Runtime::ForEachObject(bool activeOnly, Fn&& fn) const {
    std::vector<const GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        stack.push_back(it->get());
    }
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (activeOnly && !o->activeInHierarchy()) {
            continue;  // an inactive object hides its whole subtree
        }
        if (fn(const_cast<GameObject*>(o))) {
            return true;
        }
        const auto& kids = o->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    return false;
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(!includeInactive, [&found](GameObject* o) {
        found = o->GetComponent<T>();
        return found != nullptr;
    });
    return found;
}
}  // namespace fry
