/*
 * Owns the tree of game objects and drives it one frame at a time through Tick: input, starts,
 * fixed steps, updates, routines, tweens, destruction, scene load, audio and drawing. Destroy and
 * LoadScene only record a request, which Tick carries out after the update phases, so hooks can go
 * on using the objects they asked to remove. Objects created inside a build get their first hooks
 * when the outermost build ends. Hooks may change the tree while it is being walked, so walks over
 * lists of objects check life tokens before using an entry again.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/ApproxTextMeasurer.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/FakePlatform.h"
#include "engine/Graphic.h"
#include "engine/IAudioBackend.h"
#include "engine/IRenderer.h"
#include "engine/Log.h"
#include "engine/NullRenderer.h"
#include "engine/RecordingAudio.h"
#include "engine/RectMask.h"
#include "engine/SpriteRenderer.h"

namespace fry {

// The runtime that was constructed or ticked last; a runtime's destructor leaves it null.
Runtime* Runtime::current_ = nullptr;

namespace {
constexpr double kMaxFrameDelta = 1.0 / 3.0;  // a long stall is not replayed in full
constexpr int kMaxFixedStepsPerFrame = 10;
// Lets an accumulator that rounding left just short of a full step still count as full.
constexpr double kStepTolerance = 1e-9;

// Built on first use, so a registration made during the static initialization of another source
// file finds the list ready.
std::vector<void (*)()>& StaticResets() {
    static std::vector<void (*)()> resets;
    return resets;
}
std::mutex& StaticResetMutex() {
    static std::mutex m;
    return m;
}

// Keeps registration order, which decides between canvases of equal sortingOrder when they are
// drawn.
template <class T>
void AddOnce(std::vector<T*>& v, T* value) {
    if (std::find(v.begin(), v.end(), value) == v.end()) {
        v.push_back(value);
    }
}

template <class T>
void EraseValue(std::vector<T*>& v, T* value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it != v.end()) {
        v.erase(it);
    }
}
}  // namespace

// Each service left null is replaced by a default that the runtime owns. Services passed in are
// only borrowed, so they must stay valid for as long as the runtime uses them. The event system is
// made after the service pointers are set, because it is given this runtime.
Runtime::Runtime(RuntimeServices services)
    : updateList_(&Component::updateSlot_),
      fixedList_(&Component::fixedSlot_),
      screenWidth_(services.screenWidth),
      screenHeight_(services.screenHeight),
      showView_(services.showView) {
    if (services.renderer == nullptr) {
        ownedRenderer_ = std::make_unique<NullRenderer>();
        services.renderer = ownedRenderer_.get();
    }
    if (services.audio == nullptr) {
        ownedAudio_ = std::make_unique<RecordingAudio>();
        services.audio = ownedAudio_.get();
    }
    if (services.platform == nullptr) {
        ownedPlatform_ = std::make_unique<FakePlatform>(std::filesystem::current_path().string());
        services.platform = ownedPlatform_.get();
    }
    if (services.textMeasurer == nullptr) {
        ownedMeasurer_ = std::make_unique<ApproxTextMeasurer>();
        services.textMeasurer = ownedMeasurer_.get();
    }
    renderer_ = services.renderer;
    audio_ = services.audio;
    platform_ = services.platform;
    measurer_ = services.textMeasurer;
    events_ = std::make_unique<EventSystem>(*this);
    current_ = this;
}

Runtime::~Runtime() {
    // Another runtime may have become current since; the hooks run below must find this one.
    current_ = this;
    // Destroy every object, survivors included, with their OnDisable and OnDestroy.
    while (!roots_.empty()) {
        // DestroyNow takes objects out of roots_, so the walk uses a snapshot. The outer loop
        // repeats because an OnDestroy may create new roots.
        std::vector<GameObject*> all;
        for (auto& r : roots_) {
            all.push_back(r.get());
        }
        for (GameObject* o : all) {
            DestroyNow(o);
        }
    }
    routines_.StopAll();
    tweens_.KillAll();
    std::vector<void (*)()> resets;
    {
        // The list is copied and the lock released before the calls; a reset that registers
        // another one would otherwise block on the mutex its own thread holds.
        std::lock_guard lock(StaticResetMutex());
        resets = StaticResets();
    }
    for (auto fn : resets) {
        fn();
    }
    current_ = nullptr;
}

void Runtime::NoRuntime() {
    throw std::logic_error("No runtime is running");
}

// The list is shared by all runtimes and is not emptied, so a function registered once runs at the
// end of every later runtime too. Registering it again has no effect.
void Runtime::RegisterStaticReset(void (*reset)()) {
    std::lock_guard lock(StaticResetMutex());
    auto& v = StaticResets();
    if (std::find(v.begin(), v.end(), reset) == v.end()) {
        v.push_back(reset);
    }
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    // Ownership ends up in the parent's children_ or in roots_; the returned pointer is only
    // borrowed.
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
    GameObject* o = owned.get();
    o->creationIndex_ = nextCreationIndex_++;
    // Objects made during a build are remembered with their life tokens, so that EndBuild can tell
    // which of them still exist.
    if (buildDepth_ > 0) {
        o->building_ = true;
        buildCreated_.push_back(o);
        buildCreatedLife_.push_back(o->LifeToken());
    }
    if (parent != nullptr) {
        o->parent_ = parent;
        o->isRoot_ = false;
        // A child starts with its parent's effective state, so one created under an inactive
        // parent is inactive at once.
        o->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    return o;
}

GameObject* Runtime::Instantiate(const Template& tmpl, GameObject* parent) {
    if (!tmpl) {
        Log::Error("Instantiate: the template '" + tmpl.name + "' has no builder");
        return nullptr;
    }
    // The scope lasts until the function returns, so the clone has its name and its parent before
    // the scope closes.
    BuildScope scope(*this);
    GameObject* o = tmpl.build(*this);
    if (o != nullptr) {
        o->name = tmpl.name + "(Clone)";
        if (parent != nullptr) {
            o->SetParent(parent, false);
        }
    }
    return o;
}

// The object stays usable until ProcessDestroys reaches it. The flag makes a second request a
// no-op and hides the object from the Find methods; its children are not flagged until DestroyNow.
void Runtime::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyRequested_) {
        return;
    }
    object->destroyRequested_ = true;
    destroyQueue_.push_back(object);
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    // DoLoadScene looks at the flag of root objects only, so a child must become a root to
    // survive.
    if (object->parent_ != nullptr) {
        object->SetParent(nullptr, true);
    }
    object->surviveLoads_ = true;
}

GameObject* Runtime::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject(true, [&](GameObject* o) {
        if (o->name == name && !o->destroyRequested_) {
            found = o;
        }
        return found != nullptr;
    });
    return found;
}

GameObject* Runtime::FindIncludingInactive(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject* o) {
        if (o->name == name && !o->destroyRequested_) {
            found = o;
        }
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject(true, [&](GameObject* o) {
        if (o->tag == tag && !o->destroyRequested_) {
            out.push_back(o);
        }
        return false;
    });
    return out;
}

// Inactive objects and those waiting for destruction are counted as well.
int Runtime::ObjectCount() const {
    int n = 0;
    ForEachObject(false, [&n](GameObject*) {
        ++n;
        return false;
    });
    return n;
}

// Builds nest: after two BeginBuild calls the first EndBuild only lowers the depth to 1, and the
// second activates the objects of both.
void Runtime::BeginBuild() {
    ++buildDepth_;
}

void Runtime::EndBuild() {
    if (buildDepth_ <= 0) {
        Log::Error("EndBuild without BeginBuild");
        return;
    }
    if (--buildDepth_ > 0) {
        return;
    }
    LentVectors<GameObject*>::Loan createdLoan(lentObjects_);
    LentVectors<std::weak_ptr<const bool>>::Loan livesLoan(lentLives_);
    std::vector<GameObject*>& created = *createdLoan;
    std::vector<std::weak_ptr<const bool>>& lives = *livesLoan;
    // Taking the lists over by swap lets an Awake below start a build of its own, which collects
    // into the members without disturbing this walk.
    created.swap(buildCreated_);
    lives.swap(buildCreatedLife_);
    // Every flag is cleared before the first hook runs. Otherwise an Awake that switches a later
    // object on or off would find it still building, and OnObjectActivation would skip it.
    for (std::size_t i = 0; i < created.size(); ++i) {
        if (!lives[i].expired()) {
            created[i]->building_ = false;
        }
    }
    for (std::size_t i = 0; i < created.size(); ++i) {
        if (lives[i].expired()) {
            continue;
        }
        GameObject* o = created[i];
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            // Checked before each component, because the previous one's Awake may have destroyed
            // or deactivated the object. The size is read anew as well, since Awake may add
            // components; activating one of those twice does nothing.
            if (lives[i].expired() || !o->activeInHierarchy()) {
                break;
            }
            ActivateComponent(o->components_[k].get());
        }
    }
}

bool Runtime::IsBuilding(const GameObject* object) const {
    return object->building_;
}

// ---------------------------------------------------------------- lifecycle

Runtime::ActivationLists::ActivationLists(Runtime& r)
    : r_(r),
      pair_(r.activationDepth_ < r.activationLists_.size() ? r.activationLists_[r.activationDepth_]
                                                           : r.activationLists_.emplace_back()) {
    // Each nesting depth has its own pair of lists. While the outer change walks pair 0, a hook
    // that switches another object on or off fills pair 1, so the outer lists stay intact.
    ++r_.activationDepth_;
    pair_.first.clear();
    pair_.second.clear();
}

Runtime::ActivationLists::~ActivationLists() {
    --r_.activationDepth_;
}

void Runtime::OnObjectActivation(std::vector<GameObject*>& becameActive,
                                 std::vector<GameObject*>& becameInactive) {
    // Hold life tokens: a hook may destroy objects of the list (deferred) or reparent them.
    for (GameObject* o : becameInactive) {
        // An object still being built has had no hooks yet; EndBuild activates it according to its
        // state at that time.
        if (o->building_) {
            continue;
        }
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            DeactivateComponent(o->components_[k].get());
        }
    }
    // Routines are swept after the OnDisable hooks, so one that such a hook starts on an inactive
    // object is stopped too.
    if (!becameInactive.empty()) {
        routines_.StopInactive();
    }
    for (GameObject* o : becameActive) {
        if (o->building_) {
            continue;
        }
        auto life = o->LifeToken();
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            if (life.expired() || !o->activeInHierarchy()) {
                break;
            }
            ActivateComponent(o->components_[k].get());
        }
    }
}

// On an inactive or unfinished object nothing happens yet; Awake waits until the object becomes
// active or its build ends.
void Runtime::OnComponentAdded(Component* component) {
    GameObject* o = component->gameObject_;
    if (!o->building_ && o->activeInHierarchy()) {
        ActivateComponent(component);
    }
}

void Runtime::OnComponentEnabledChanged(Component* component) {
    GameObject* o = component->gameObject_;
    // The changed flag is enough here, because ActivateComponent reads it when the object becomes
    // active.
    if (o->building_ || !o->activeInHierarchy()) {
        return;
    }
    if (component->enabled_) {
        ActivateComponent(component);
    } else {
        DeactivateComponent(component);
    }
}

// Can be called repeatedly: awoken_ limits Awake to once in a component's life, and enableCalled_
// pairs each OnEnable with one OnDisable. Awake runs even for a disabled component, as long as its
// object is active.
void Runtime::ActivateComponent(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Tested after Awake, which may itself have disabled the component or deactivated the object.
    if (!c->gameObject_->activeInHierarchy() || !c->enabled_ || c->enableCalled_) {
        return;
    }
    c->enableCalled_ = true;
    // Without a view, a viewOnly_ component still gets Awake, OnEnable and Start, but is left out
    // of both step lists.
    const bool steps = showView_ || !c->viewOnly_;
    if (!c->hasNoUpdate_ && steps) {
        updateList_.Add(c);
    }
    if (!c->hasNoFixedUpdate_ && steps) {
        fixedList_.Add(c);
    }
    // A component switched off and on again before its Start keeps its one place in the queue.
    if (!c->started_ && !c->pendingStart_) {
        c->pendingStart_ = true;
        pendingStart_.push_back(c);
    }
    // OnEnable comes last, so that if it disables its own component, DeactivateComponent finds a
    // complete registration to undo.
    c->OnEnable();
}

// A component whose OnEnable never ran gets no OnDisable. An entry in pendingStart_ is left there,
// and RunStarts passes over it while the component is disabled.
void Runtime::DeactivateComponent(Component* c) {
    if (!c->enableCalled_) {
        return;
    }
    c->enableCalled_ = false;
    updateList_.Remove(c);
    fixedList_.Remove(c);
    c->OnDisable();
}

void Runtime::RunStarts() {
    std::vector<Component*> batch;
    // Components queued by a Start below go into the emptied member and wait for the next
    // RunStarts.
    batch.swap(pendingStart_);
    for (Component* c : batch) {
        if (c != nullptr) {  // destroyed before its first Start: the entry was cleared
            // Cleared for the whole batch before any Start runs, so a component that an earlier
            // Start disables can be queued again by a later OnEnable.
            c->pendingStart_ = false;
        }
    }
    for (Component* c : batch) {
        // Skip components destroyed since (their entry was cleared) and those that are
        // no longer enabled; an OnEnable later queues them again.
        if (c == nullptr || c->started_ || !c->enableCalled_) {
            continue;
        }
        // Set before the call, so enabling the component again from within Start does not queue a
        // second one.
        c->started_ = true;
        c->Start();
    }
}

void Runtime::RunUpdates(bool fixed) {
    if (fixed) {
        RunList<&Component::FixedUpdate, &Component::hasNoFixedUpdate_, false>(fixedList_);
    } else {
        RunList<&Component::Update, &Component::hasNoUpdate_, true>(updateList_);
    }
}

template <void (Component::*step)(), bool Component::*stepless, bool inRuns>
void Runtime::RunList(UpdateList& list) {
    // The count is fixed at the beginning, so components added during the walk get their first
    // step in the next one.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count;) {
        Component* c = list[i];
        if constexpr (inRuns) {
            if (c != nullptr && c->runUpdate_ != nullptr) {
                // The run function takes over from index i and returns the index to go on from;
                // returning 8 for i = 5 means entries 5 to 7 are dealt with. The result must be
                // greater than i, or the walk would not end.
                i = c->runUpdate_(list, i, count);
                continue;
            }
        }
        ++i;
        if (c == nullptr || !c->started_) {
            continue;
        }
        (c->*step)();
        // The flag is read after the step because the step itself may set it. The component then
        // leaves the list, and ActivateComponent does not put it back.
        if (c->*stepless) {
            list.Remove(c);
        }
    }
    list.Compact();
}

// ---------------------------------------------------------------- destruction

void Runtime::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    // Parents come before their children, and the object itself is entry 0, which DestroyNow
    // relies on when it tests lives.front().
    out.push_back(object);
    for (auto& c : object->children_) {
        CollectSubtree(c.get(), out);
    }
}

void Runtime::DestroyNow(GameObject* object) {
    // Works in passes over the subtree: first OnDisable for all, then OnDestroy for all, and only
    // then is memory freed. During any OnDestroy the other objects of the subtree can therefore
    // still be reached unless a hook has freed them.
    LentVectors<GameObject*>::Loan subtreeLoan(lentObjects_);
    LentVectors<std::weak_ptr<const bool>>::Loan livesLoan(lentLives_);
    std::vector<GameObject*>& subtree = *subtreeLoan;
    std::vector<std::weak_ptr<const bool>>& lives = *livesLoan;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        lives.push_back(o->LifeToken());
    }
    auto alive = [&lives](std::size_t i) { return !lives[i].expired(); };
    // Leave the hierarchy: OnDisable for everything still active, routines stopped.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        if (!alive(i)) {
            continue;
        }
        GameObject* o = subtree[i];
        o->destroyRequested_ = true;
        if (o->activeInHierarchy_) {
            // Cleared before the hooks run, so a component that OnDisable enables again is not
            // activated, and StopInactive below recognizes the object's routines.
            o->activeInHierarchy_ = false;
            for (std::size_t k = 0; k < o->components_.size(); ++k) {
                DeactivateComponent(o->components_[k].get());
            }
        }
    }
    routines_.StopInactive();
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        if (!alive(i)) {
            continue;
        }
        GameObject* o = subtree[i];
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            // A component that never had its Awake gets no OnDestroy, but is still taken out of
            // the lists below.
            if (c->awoken_) {
                c->OnDestroy();
            }
            updateList_.Remove(c);
            fixedList_.Remove(c);
            std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
        }
    }
    // A hook may already have destroyed the object through a nested call; detaching it again would
    // use freed memory.
    if (lives.front().expired()) {
        return;
    }
    // The object owns its children, so releasing this one pointer frees whatever is still below
    // it.
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
    owned.reset();
}

void Runtime::ProcessDestroys() {
    // Repeats until the queue stays empty, so an object that an OnDestroy hook queues is destroyed
    // in the same call.
    do {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        std::vector<std::weak_ptr<const bool>> lives;
        for (GameObject* o : batch) {
            lives.push_back(o->LifeToken());
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // A parent and its child may both be in the batch; destroying the parent expires the
            // child's token, and the child is skipped.
            if (!lives[i].expired()) {
                DestroyNow(batch[i]);
            }
        }
    } while (!destroyQueue_.empty());
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    scenes_[std::move(name)] = std::move(builder);
}

bool Runtime::HasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

void Runtime::LoadScene(std::string name) {
    // A later request in the same frame overwrites the name, so only the last one is loaded.
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    op->requestFrame = frame_;
    if (pendingAsync_) {
        // Marking it done releases a routine that waits for the replaced operation.
        pendingAsync_->isDone = true;  // a newer request replaces an older one
    }
    pendingAsync_ = op;
    pendingScene_ = std::move(name);
    return op;
}

void Runtime::LoadSceneImmediately(const std::string& name) {
    DoLoadScene(name);
}

void Runtime::ProcessSceneLoad() {
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        // Both kinds of request share pendingScene_, so the name given last is loaded, and a
        // waiting asynchronous operation is finished along with the plain load.
        if (pendingAsync_) {
            pendingAsync_->isDone = true;
            pendingAsync_.reset();
        }
        DoLoadScene(pendingScene_);
        return;
    }
    // A request made in frame 10 is not served before frame 11, so its caller sees at least one
    // frame with the operation unfinished.
    if (pendingAsync_ && frame_ > pendingAsync_->requestFrame) {
        // Moved to a local so that a request made by the scene's builder is kept as a new one. The
        // operation also counts as done when the name was unknown and nothing was loaded.
        auto op = std::move(pendingAsync_);
        pendingAsync_.reset();
        DoLoadScene(pendingScene_);
        op->progress = 1.0f;
        op->isDone = true;
    }
}

void Runtime::DoLoadScene(const std::string& name) {
    auto it = scenes_.find(name);
    // Looked up before anything is destroyed, so an unknown name leaves the current scene as it
    // is.
    if (it == scenes_.end()) {
        Log::Error("LoadScene: no scene is registered under the name '" + name + "'");
        return;
    }
    std::vector<GameObject*> doomed;
    for (auto& r : roots_) {
        if (!r->surviveLoads_) {
            doomed.push_back(r.get());
        }
    }
    std::vector<std::weak_ptr<const bool>> lives;
    for (GameObject* o : doomed) {
        lives.push_back(o->LifeToken());
    }
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (!lives[i].expired()) {
            DestroyNow(doomed[i]);
        }
    }
    // Set before the builder runs, so code called from it already sees the new scene's name and
    // count.
    activeScene_ = name;
    ++sceneLoads_;
    // A copy, so the running builder stays intact even if it registers its own name again.
    SceneBuilder builder = it->second;
    BuildScope scope(*this);
    builder(*this);
}

// ---------------------------------------------------------------- frame

void Runtime::PushInput(InputEvent event) {
    if (inputObserver_) {
        inputObserver_(event);
    }
    inputQueue_.push_back(std::move(event));
}

void Runtime::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
    // Canvases are refitted at once, without waiting for the next frame.
    UpdateCanvases();
}

void Runtime::SetTargetFrameRate(int fps) {
    targetFrameRate_ = fps;
    platform_->SetTargetFrameRate(fps);
}

void Runtime::UpdateCanvases() {
    for (Canvas* c : canvases_) {
        c->FitToScreen(screenWidth_, screenHeight_);
    }
}

void Runtime::Tick(double realDelta) {
    current_ = this;
    inFrame_ = true;
    ++frame_;
    realDelta_ = realDelta;
    // The limit applies before the scale: a stall of 2 s at scale 1 advances game time by a third
    // of a second, while real time advances by the full 2 s. At scale 0 game time stands still.
    gameDelta_ = std::min(realDelta, kMaxFrameDelta) * static_cast<double>(timeScale_);
    realTime_ += realDelta;
    gameTime_ += gameDelta_;

    // Input events.
    inputWork_.clear();
    // Events pushed by a handler land in the other vector and wait for the next frame, so this
    // loop's range stays valid.
    inputWork_.swap(inputQueue_);
    for (const InputEvent& e : inputWork_) {
        switch (e.type) {
            case InputEvent::Type::KeyDown:
                // A repeated KeyDown does not add a second held entry, but it does count as
                // another press in the two lists below.
                if (std::find(keysHeld_.begin(), keysHeld_.end(), e.key) == keysHeld_.end()) {
                    keysHeld_.push_back(e.key);
                }
                keysDownFrame_.push_back(e.key);
                // Kept apart from the frame's list because a frame may run no fixed step: the
                // press stays here until one has run, and with several steps in a frame only the
                // first sees it.
                keysDownFixed_.push_back(e.key);
                break;
            case InputEvent::Type::KeyUp:
                std::erase(keysHeld_, e.key);
                break;
            // (A second finger's tap leaves the pointer where the first finger holds it.)
            case InputEvent::Type::PointerDown:
                if (e.finger == 0) {
                    pointerHeld_ = true;
                    pointerPosition_ = e.position;
                }
                break;
            case InputEvent::Type::PointerUp:
                if (e.finger == 0) {
                    pointerHeld_ = false;
                    pointerPosition_ = e.position;
                }
                break;
            case InputEvent::Type::PointerMove:
                if (e.finger == 0) {
                    pointerPosition_ = e.position;
                }
                break;
            default:
                break;
        }
        // Called after the held keys and the pointer are updated, so handlers read the state that
        // includes this event.
        events_->Process(e);
    }

    // Fixed steps. (The phases with nothing to do, most frames, are skipped here.)
    if (!pendingStart_.empty()) {
        RunStarts();
    }
    fixedAccumulator_ += gameDelta_;
    int steps = 0;
    while (fixedAccumulator_ + kStepTolerance >= kFixedDeltaTime) {
        if (steps == kMaxFixedStepsPerFrame) {
            // After ten steps the remaining backlog is dropped, so a slow frame does not hand ever
            // more steps to the next.
            fixedAccumulator_ = 0.0;
            break;
        }
        inFixedStep_ = true;
        RunUpdates(true);
        inFixedStep_ = false;
        keysDownFixed_.clear();
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    // The tolerance can let a step run slightly early: an accumulator 5e-10 short of a step ends
    // at -5e-10 and is put back to zero.
    if (fixedAccumulator_ < 0.0) {
        fixedAccumulator_ = 0.0;
    }

    // Components created by the Starts or fixed steps above get their Start here, ahead of this
    // frame's updates.
    if (!pendingStart_.empty()) {
        RunStarts();
    }
    RunUpdates(false);
    routines_.Step(frame_, gameTime_, realTime_);
    tweens_.Step(gameDelta_, realDelta_);
    if (!destroyQueue_.empty()) {
        ProcessDestroys();
    }
    if (hasPendingScene_ || pendingAsync_) {
        ProcessSceneLoad();
    }
    // Objects that the scene's builder or its hooks asked to destroy go before the frame is drawn.
    if (!destroyQueue_.empty()) {
        ProcessDestroys();
    }
    // Audio follows real time, neither limited nor scaled.
    audio_->Advance(realDelta);
    if (renderer_->IsActive()) {
        Render();
    }
    keysDownFrame_.clear();
    inFrame_ = false;
    if (frameObserver_) {
        frameObserver_();
    }
}

// ---------------------------------------------------------------- registries

void Runtime::RegisterCanvas(Canvas* c) {
    AddOnce(canvases_, c);
}
void Runtime::UnregisterCanvas(Canvas* c) {
    EraseValue(canvases_, c);
}
void Runtime::RegisterSpriteRenderer(SpriteRenderer* s) {
    if (s->drawSlot_ != SpriteRenderer::kNoSlot) {
        return;
    }
    // The renderer remembers its index, so unregistering needs no search.
    s->drawSlot_ = spriteRenderers_.size();
    spriteRenderers_.push_back(s);
}
void Runtime::UnregisterSpriteRenderer(SpriteRenderer* s) {
    if (s->drawSlot_ == SpriteRenderer::kNoSlot) {
        return;
    }
    // Leaves a hole instead of shifting the others, whose stored slots would become wrong.
    spriteRenderers_[s->drawSlot_] = nullptr;
    s->drawSlot_ = SpriteRenderer::kNoSlot;
    // With 200 slots the limit is 164, so the 165th hole triggers compaction. With 100 slots it is
    // 114 and cannot be reached, so those holes wait for Render.
    if (++spriteHoles_ > spriteRenderers_.size() / 2 + 64) {
        CompactSpriteRenderers();
    }
}
void Runtime::CompactSpriteRenderers() {
    if (spriteHoles_ == 0) {
        return;
    }
    // Survivors move down in order and get their new slots; kept never passes the element being
    // read, so this works in place.
    std::size_t kept = 0;
    for (SpriteRenderer* s : spriteRenderers_) {
        if (s != nullptr) {
            s->drawSlot_ = kept;
            spriteRenderers_[kept++] = s;
        }
    }
    spriteRenderers_.resize(kept);
    spriteHoles_ = 0;
}
void Runtime::RegisterCollider(BoxCollider2D* c) {
    AddOnce(colliders_, c);
}
void Runtime::UnregisterCollider(BoxCollider2D* c) {
    EraseValue(colliders_, c);
}
void Runtime::RegisterCamera(Camera* c) {
    AddOnce(cameras_, c);
}
void Runtime::UnregisterCamera(Camera* c) {
    EraseValue(cameras_, c);
}

// ---------------------------------------------------------------- render

namespace {
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) {
        return b;
    }
    // For a from x 0 to 100 and b from 80 to 130, left is 80 and right 100, giving a width of 20.
    // Rectangles that do not meet would give a negative size, which becomes 0.
    const float left = std::max(a->x, b.x);
    const float bottom = std::max(a->y, b.y);
    const float right = std::min(a->x + a->width, b.x + b.width);
    const float top = std::min(a->y + a->height, b.y + b.height);
    return Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// `clip` is what the masks above the object leave of the screen (nothing: all of it).
void DrawUi(GameObject* o, IRenderer& r, const std::optional<Rect>& clip) {
    if (!o->activeInHierarchy()) {
        return;
    }
    const RectMask* mask = nullptr;
    for (const auto& c : o->components()) {
        auto* g = c->As<Graphic>();
        if (g != nullptr && g->enabled() && !g->IsWorld()) {
            // An object's own graphics are drawn before its children, which thus appear on top,
            // and under the outer clip even if one of them is the mask.
            g->Draw(r);
            if (mask == nullptr) {
                mask = g->As<RectMask>();
            }
        }
    }
    if (mask == nullptr) {
        for (const auto& child : o->children()) {
            DrawUi(child.get(), r, clip);
        }
        return;
    }
    const std::optional<Rect> inner = Intersect(clip, mask->ScreenRect());
    // Nothing of the children could show, so they are skipped before the renderer's clip is
    // touched.
    if (inner->width <= 0.0f || inner->height <= 0.0f) {
        return;
    }
    r.SetClip(inner);
    for (const auto& child : o->children()) {
        DrawUi(child.get(), r, inner);
    }
    // Puts the outer clip back, so siblings drawn after this object are not cut by its mask.
    r.SetClip(clip);
}
}  // namespace

void Runtime::Render() {
    renderer_->BeginFrame(screenWidth_, screenHeight_);
    // The world: sprites and world-space canvases, lower sortingOrder first, then farther first.
    struct WorldItem {
        int order;
        float z;
        SpriteRenderer* sprite;
        Canvas* canvas;
    };
    std::vector<WorldItem> world;
    // Closes all holes first, since the loop below uses every entry without a null check.
    CompactSpriteRenderers();
    for (SpriteRenderer* s : spriteRenderers_) {
        if (s->enabled()) {
            world.push_back({s->sortingOrder, s->gameObject()->position().z, s, nullptr});
        }
    }
    std::vector<Canvas*> screen;
    for (Canvas* c : canvases_) {
        // A canvas that is not a root adds no item of its own; the walk from its root reaches its
        // object.
        if (!c->IsRoot() || !c->enabled()) {
            continue;
        }
        if (c->IsWorldSpace()) {
            world.push_back({c->sortingOrder, c->gameObject()->position().z, nullptr, c});
        } else {
            screen.push_back(c);
        }
    }
    // At order 0, z 5 is drawn before z 1, and anything of order 1 after both. Full ties keep
    // insertion order: sprites before canvases.
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.z > b.z;
    });
    for (const WorldItem& item : world) {
        if (item.sprite != nullptr) {
            item.sprite->Draw(*renderer_);
        } else {
            DrawUi(item.canvas->gameObject(), *renderer_, std::nullopt);
        }
    }
    // Screen canvases are drawn after the whole world, whatever their sortingOrder; it ranks them
    // only among themselves.
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : screen) {
        DrawUi(c->gameObject(), *renderer_, std::nullopt);
    }
    renderer_->EndFrame();
}

}  // namespace fry
