/*
 * Checks when the runtime calls the hooks of a component and in what order. Probe components
 * append each hook's name to a journal owned by the test; the tests then create, activate,
 * reparent or destroy objects, step the headless runtime and compare the journal. Hooks caused by
 * adding or activating run inside that call, while Start, the updates and destruction wait for a
 * step. The journal must be declared before the runtime, and the last part follows a singleton
 * through two scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"

using namespace fry;

namespace {

// Writes every hook it receives into a shared journal.
class Probe : public Component {
  public:
    // Keeps a reference to the journal and no copy, so several probes write into one sequence and
    // the vector must outlive them.
    Probe(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { journal_.push_back(label_ + ".Awake"); }
    void OnEnable() override { journal_.push_back(label_ + ".OnEnable"); }
    void Start() override { journal_.push_back(label_ + ".Start"); }
    void Update() override {
        ++updates;
        journal_.push_back(label_ + ".Update");
    }
    // Only counted, so the expected journals do not depend on how many fixed steps fall into a
    // frame.
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { journal_.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { journal_.push_back(label_ + ".OnDestroy"); }
    int updates = 0;
    int fixedUpdates = 0;

  private:
    std::vector<std::string>& journal_;
    std::string label_;
};

// A probe whose steps only change what is seen.
class SeenOnlyProbe : public Probe {
  public:
    SeenOnlyProbe(std::vector<std::string>& journal, std::string label) : Probe(journal, std::move(label)) {
        // Called in the constructor, so the mark is set before the first hook can run.
        UpdatesOnlyTheView();
    }
};

class LifecycleTest : public ::testing::Test {
  protected:
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still writes to it
    fry::HeadlessRuntime h;
    // Refers into h and so has to be declared after it.
    Runtime& rt = h.runtime();
};

TEST_F(LifecycleTest, AddingToAnActiveObjectRunsAwakeAndOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
    GameObject* o = rt.CreateObject("o");
    o->AddComponent<Probe>(journal, "p");
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    // Start is held back until the first step, where it comes directly before the first Update.
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, AnInactiveObjectIsAwokenOnlyWhenFirstActivatedAndEachActivationRunsOnEnable) {
    GameObject* o = rt.CreateObject("o");
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>(journal, "p");
    // Even a whole frame brings no hook, as the object was inactive when the probe was added.
    h.Step();
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    // The second activation brings OnEnable again but no second Awake, which a component gets once
    // in its life.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable"}));
    // The count is 2 and not 3: the frame stepped while the object was inactive gave no Update.
    h.Step(2);
    EXPECT_EQ(p->updates, 2);
}

TEST_F(LifecycleTest, ActivatingAParentEnablesActiveChildrenButNotInactiveOnes) {
    GameObject* parent = rt.CreateObject("parent");
    // Switched off before the children exist, so adding their probes runs no hook yet.
    parent->SetActive(false);
    GameObject* on = rt.CreateObject("on", parent);
    GameObject* off = rt.CreateObject("off", parent);
    off->SetActive(false);
    on->AddComponent<Probe>(journal, "on");
    off->AddComponent<Probe>(journal, "off");
    EXPECT_FALSE(on->activeInHierarchy());
    // An object counts as active only if its own flag and those of its ancestors are set. "off"
    // keeps its own flag cleared, so its probe is not even awoken.
    parent->SetActive(true);
    EXPECT_TRUE(on->activeInHierarchy());
    EXPECT_FALSE(off->activeInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"on.Awake", "on.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* o = rt.CreateObject("doomed");
    // The child's probe is added before the parent's, which is why its Update comes first in the
    // expected journal. Teardown goes by the tree instead: parent before child, and both OnDisable
    // calls before the first OnDestroy.
    rt.CreateObject("child", o)->AddComponent<Probe>(journal, "child");
    o->AddComponent<Probe>(journal, "o");
    h.Step();
    journal.clear();
    // The token can be asked after the object is gone, when the pointer o must no longer be used.
    auto life = o->LifeToken();
    rt.Destroy(o);
    EXPECT_FALSE(life.expired());
    h.Step();
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(rt.Find("doomed"), nullptr);
    // Updates of the frame still run, then the whole tree is disabled and destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Update", "o.Update", "o.OnDisable", "child.OnDisable",
                                                 "o.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, ADisabledComponentGetsNoUpdateButItsObjectStaysActive) {
    GameObject* o = rt.CreateObject("o");
    auto* p = o->AddComponent<Probe>(journal, "p");
    h.Step();
    p->SetEnabled(false);
    // Three frames pass without an Update, so the count stays at the 1 from the first step and
    // reaches 2 only after the component is enabled again.
    h.Step(3);
    EXPECT_EQ(p->updates, 1);
    EXPECT_TRUE(o->activeInHierarchy());
    p->SetEnabled(true);
    h.Step();
    EXPECT_EQ(p->updates, 2);
}

// Where nobody watches, a component that only changes what is seen is never stepped; its
// other hooks run as ever, and everything else steps as it would.
TEST(ViewOnlyLifecycleTest, AComponentThatOnlyChangesTheViewIsNotSteppedWhereNoneIsShown) {
    // Stands outside the loop so that it outlives the runtime made in each round.
    std::vector<std::string> journal;
    for (const bool shown : {true, false}) {
        // The runtime of the previous round wrote its teardown hooks here, and they would spoil
        // the check of the first entry.
        journal.clear();
        HeadlessRuntime::Options options;
        options.showView = shown;
        HeadlessRuntime h(options);
        GameObject* o = h.runtime().CreateObject("o");
        auto* seen = o->AddComponent<SeenOnlyProbe>(journal, "seen");
        auto* rule = o->AddComponent<Probe>(journal, "rule");
        h.Step(3);
        // The same three frames give "seen" 3 updates with a view and 0 without, while "rule" gets
        // its 3 both times.
        EXPECT_EQ(seen->updates, shown ? 3 : 0);
        EXPECT_EQ(seen->fixedUpdates > 0, shown);
        EXPECT_EQ(rule->updates, 3);
        EXPECT_GT(rule->fixedUpdates, 0);
        EXPECT_EQ(journal.front(), "seen.Awake");
        EXPECT_NE(std::find(journal.begin(), journal.end(), "seen.OnEnable"), journal.end());
    }
}

// Inside a BuildScope the hooks are held back until the scope closes. Without it Awake would run
// within AddComponent, before the sibling pointer is assigned, and sawSibling would stay false.
TEST_F(LifecycleTest, BuildScopeRunsAwakeAndOnEnableOnceTheTreeIsComplete) {
    struct NeedsSibling : Component {
        Component* sibling = nullptr;
        bool sawSibling = false;
        void Awake() override { sawSibling = sibling != nullptr; }
    };
    NeedsSibling* n = nullptr;
    {
        Runtime::BuildScope scope(rt);
        GameObject* o = rt.CreateObject("o");
        n = o->AddComponent<NeedsSibling>();
        auto* p = o->AddComponent<Probe>(journal, "p");
        EXPECT_TRUE(journal.empty());
        n->sibling = p;
    }
    EXPECT_TRUE(n->sawSibling);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, TemplatesMakeNamedClonesWhoseHooksRunAfterTheWholeCopyExists) {
    // The function runs anew for each Instantiate, so every clone has its own objects. It captures
    // the journal by reference and may not be used after the journal is gone.
    Template tmpl{"Customer", [&](Runtime& r) {
                      GameObject* root = r.CreateObject("Customer");
                      root->tag = "customer";
                      r.CreateObject("Bubble", root);
                      root->AddComponent<Probe>(journal, "root");
                      return root;
                  }};
    GameObject* parent = rt.CreateObject("parent");
    GameObject* a = rt.Instantiate(tmpl, parent);
    GameObject* b = rt.Instantiate(tmpl);
    EXPECT_EQ(a->name, "Customer(Clone)");
    EXPECT_EQ(b->name, "Customer(Clone)");
    EXPECT_EQ(a->parent(), parent);
    EXPECT_NE(a->FindChild("Bubble"), nullptr);
    // Only the root carries the tag, so two clones give two hits and the bubbles none.
    EXPECT_EQ(rt.FindGameObjectsWithTag("customer").size(), 2u);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "root.Awake", "root.OnEnable"}));
}

TEST_F(LifecycleTest, FindSeesOnlyActiveObjects) {
    GameObject* a = rt.CreateObject("target");
    rt.CreateObject("inner", a);
    EXPECT_EQ(rt.Find("inner"), a->FindChild("inner"));
    // Hides the inner object from Find as well, although its own flag is still set.
    a->SetActive(false);
    EXPECT_EQ(rt.Find("target"), nullptr);
    EXPECT_EQ(rt.Find("inner"), nullptr);
    EXPECT_EQ(rt.FindIncludingInactive("inner"), a->FindChild("inner"));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPositionAndFollowsTheNewParentsActivity) {
    GameObject* p = rt.CreateObject("p");
    p->localPosition = Vec3(10, 20, 0);
    p->localScale = Vec3(2, 2, 1);
    p->SetActive(false);
    GameObject* o = rt.CreateObject("o");
    o->localPosition = Vec3(14, 20, 0);
    o->AddComponent<Probe>(journal, "o");
    journal.clear();
    // Keeps the world position by recomputing the local one: (14 - 10) / 2 = 2 under a parent at x
    // 10 with scale 2. As that parent is inactive, the probe is disabled at once.
    o->SetParent(p);
    EXPECT_FLOAT_EQ(o->localPosition.x, 2.0f);
    EXPECT_FLOAT_EQ(o->position().x, 14.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.OnDisable"}));
    // With false the local position is kept instead, so the local x of 2 becomes the world x and
    // the object jumps from 14 to 2.
    o->SetParent(nullptr, false);
    EXPECT_FLOAT_EQ(o->position().x, 2.0f);
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST_F(LifecycleTest, FixedStepsRunFiftyTimesPerSecondAtSixtyFrames) {
    GameObject* o = rt.CreateObject("o");
    auto* p = o->AddComponent<Probe>(journal, "p");
    // Six frames last 0.1 seconds, which hold 5 fixed steps of 0.02 seconds. The further second
    // adds 50, and 6 + 60 frames make the time 66 / 60.
    h.Step(6);
    EXPECT_EQ(p->fixedUpdates, 5);
    h.StepSeconds(1.0);
    EXPECT_EQ(p->fixedUpdates, 55);
    EXPECT_NEAR(rt.time(), 66.0 / 60.0, 1e-9);
}

}  // namespace

namespace {

// The first Awake claims the static pointer; a later copy destroys its own object and returns
// without claiming it. The pointer outlives any runtime, so OnDestroy has to clear it, but only
// for its owner: a dying copy must not wipe out the survivor.
struct Single : Component {
    static inline Single* instance = nullptr;
    bool started = false;
    void Awake() override {
        if (instance != nullptr && instance != this) {
            gameObject()->runtime().Destroy(gameObject());
            return;
        }
        instance = this;
    }
    void Start() override { started = true; }
    void OnDestroy() override {
        if (instance == this) {
            instance = nullptr;
        }
    }
};

TEST_F(LifecycleTest, ASingletonCopyThatDestroysItselfBeforeItsFirstStartGoesQuietly) {
    rt.RegisterScene("Title", [](Runtime& r) {
        GameObject* o = r.CreateObject("Manager");
        o->AddComponent<Single>();
        // True on the first load, whether Awake has yet to run (null) or has already claimed the
        // pointer for this object. On the second load the pointer names the survivor, so the copy
        // is not kept across scenes.
        if (Single::instance == nullptr || Single::instance->gameObject() == o) {
            r.DontDestroyOnLoad(o);
        }
    });
    rt.LoadSceneImmediately("Title");
    h.Step();
    rt.LoadScene("Title");  // the second copy destroys itself in Awake, before any Start
    // Gives the load and the destruction at the end of a frame time to happen before the survivor
    // is checked.
    h.Step(3);
    ASSERT_NE(Single::instance, nullptr);
    EXPECT_TRUE(Single::instance->started);
    EXPECT_EQ(rt.FindGameObjectsWithTag("").size(), 1u);
}

}  // namespace
