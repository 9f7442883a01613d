/*
 * Tests the pool that lends out copies of named templates and takes them back for reuse. Idle
 * copies wait inactive under a group object, in one stack per template name, while pooledObjects
 * records those that are out. Instantiate moves a copy from the first to the second or makes a new
 * one, and ReturnThePrefab moves it back. The fixture builds group and pool first; the tests then
 * follow objects through this cycle, including ones destroyed on the way.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ObjectPooler.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"

namespace fry {
namespace {

// Counts its enables, so a test can see that they ran before Instantiate returned.
class EnableCounter : public Component {
  public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

Template CountingTemplate(const std::string& name) {
    // The name is captured by value because the function is kept in the template and runs later,
    // after the argument is gone.
    return Template{name, [name](Runtime& r) {
                        GameObject* o = r.CreateObject(name);
                        o->AddComponent<EnableCounter>();
                        r.CreateObject("child", o);
                        return o;
                    }};
}

class ObjectPoolerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime& r = h.runtime();
        // Stays open to the end of SetUp, because the component is added before its templates are
        // set, and the pool needs the templates to make its first copies.
        Runtime::BuildScope scope(r);
        group = r.CreateObject(std::string(ObjectPooler::kGroupName));
        GameObject* poolObject = r.CreateObject("ObjectPooler");
        pool = poolObject->AddComponent<ObjectPooler>();
        pool->poolingPrefab = {CountingTemplate("HumanM"), CountingTemplate("SpeechBubble")};
    }

    HeadlessRuntime h;
    GameObject* group = nullptr;
    ObjectPooler* pool = nullptr;
};

TEST_F(ObjectPoolerTest, EachTemplateStartsWithOneIdleCopyUnderTheGroup) {
    EXPECT_EQ(ObjectPooler::instance, pool);
    ASSERT_EQ(pool->prefabsList.size(), 2u);
    for (const char* name : {"HumanM", "SpeechBubble"}) {
        auto& idle = pool->prefabsList.at(name);
        ASSERT_EQ(idle.size(), 1u);
        // The stack holds references that turn null when their object is destroyed, so the pointer
        // is checked before use.
        GameObject* copy = idle.top().get();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name, std::string(name) + "(Clone)");
        EXPECT_EQ(copy->parent(), group);
        EXPECT_FALSE(copy->activeSelf());
    }
    EXPECT_TRUE(pool->pooledObjects.empty());
}

TEST_F(ObjectPoolerTest, HandsOutTheIdleCopyThenMakesMore) {
    // Noted before the call, since Instantiate takes the entry off the stack.
    GameObject* idle = pool->prefabsList.at("HumanM").top().get();
    GameObject* first = pool->Instantiate("HumanM");
    EXPECT_EQ(first, idle);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->parent(), nullptr);
    // Its enable ran inside Instantiate: once at creation, once now.
    EXPECT_EQ(first->GetComponent<EnableCounter>()->enables, 2);

    GameObject* second = pool->Instantiate("HumanM");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->name, first->name);
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(second->parent(), nullptr);
    // A fresh copy is handed out active as it was made, so it is enabled once. Parking it first
    // would make this 2, as with the idle copy above.
    EXPECT_EQ(second->GetComponent<EnableCounter>()->enables, 1);
    EXPECT_EQ(pool->pooledObjects.size(), 2u);
}

TEST_F(ObjectPoolerTest, GivenBackObjectsAreParkedAndReused) {
    GameObject* a = pool->Instantiate("SpeechBubble");
    // Moving the object elsewhere while it is out does not matter; on return it is put back under
    // the group.
    a->SetParent(h.runtime().CreateObject("somewhere"));
    EXPECT_TRUE(pool->ReturnThePrefab(a));
    EXPECT_EQ(a->parent(), group);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->prefabsList.at("SpeechBubble").size(), 1u);

    GameObject* again = pool->Instantiate("SpeechBubble");
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_TRUE(pool->ReturnThePrefab(again));
}

TEST_F(ObjectPoolerTest, RefusesObjectsItDidNotHandOut) {
    // The name is exactly that of a pooled copy. The pool goes by the objects it has handed out
    // and not by names, so this one is refused and left as it was.
    GameObject* stranger = h.runtime().CreateObject("HumanM(Clone)");
    EXPECT_FALSE(pool->ReturnThePrefab(stranger));
    EXPECT_EQ(stranger->parent(), nullptr);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_FALSE(pool->ReturnThePrefab(nullptr));

    // A second return of the same object is refused too, so one object never goes to two callers.
    GameObject* a = pool->Instantiate("HumanM");
    EXPECT_TRUE(pool->ReturnThePrefab(a));
    EXPECT_FALSE(pool->ReturnThePrefab(a));
    // If the second return had been accepted, the object would be in the stack twice, and these
    // two calls would give the same one.
    GameObject* x = pool->Instantiate("HumanM");
    GameObject* y = pool->Instantiate("HumanM");
    EXPECT_NE(x, y);
}

TEST_F(ObjectPoolerTest, ReturnsInAnyOrderKeepTheOthersOutAndDropTheDestroyed) {
    GameObject* a = pool->Instantiate("HumanM");
    GameObject* b = pool->Instantiate("HumanM");
    GameObject* c = pool->Instantiate("SpeechBubble");
    GameObject* d = pool->Instantiate("SpeechBubble");
    h.runtime().Destroy(b);
    h.Step();
    // The entry of the destroyed object is still there after the frame: a destroyed object does
    // not take itself off the books, so the pool has to drop it later.
    ASSERT_EQ(pool->pooledObjects.size(), 4u);

    EXPECT_TRUE(pool->ReturnThePrefab(c));
    // Returning one object must not disturb the records of the others, whatever position it had
    // among them.
    EXPECT_TRUE(pool->IsOut(a));
    EXPECT_FALSE(pool->IsOut(c));
    EXPECT_TRUE(pool->IsOut(d));
    EXPECT_TRUE(pool->ReturnThePrefab(d));
    EXPECT_FALSE(pool->ReturnThePrefab(c));
    EXPECT_TRUE(pool->ReturnThePrefab(a));
    // Only the destroyed one's entry is left, and it counts as nothing.
    EXPECT_LE(pool->pooledObjects.size(), 1u);
    for (const auto& [object, ref] : pool->pooledObjects) {
        EXPECT_FALSE(ref);
    }
    // One HumanM came back and the other was destroyed, so 1 is idle; both speech bubbles came
    // back, so 2 are.
    EXPECT_EQ(pool->prefabsList.at("HumanM").size(), 1u);
    EXPECT_EQ(pool->prefabsList.at("SpeechBubble").size(), 2u);
}

TEST_F(ObjectPoolerTest, HandsOutStraightUnderAParentAndForgetsTheDestroyedWhileItGrows) {
    GameObject* layer = h.runtime().CreateObject("layer");
    GameObject* idle = pool->prefabsList.at("SpeechBubble").top().get();
    GameObject* bubble = pool->Instantiate("SpeechBubble", layer);
    EXPECT_EQ(bubble, idle);
    EXPECT_EQ(bubble->parent(), layer);
    EXPECT_TRUE(bubble->activeInHierarchy());
    GameObject* made = pool->Instantiate("SpeechBubble", layer);
    EXPECT_EQ(made->parent(), layer);
    // The new copy is enabled only once even though it goes under a parent, so it is not switched
    // off and on again while being placed.
    EXPECT_EQ(made->GetComponent<EnableCounter>()->enables, 1);
    EXPECT_TRUE(pool->ReturnThePrefab(bubble));
    EXPECT_EQ(bubble->parent(), group);

    // Objects destroyed while out do not pile up in the pool's books.
    for (int i = 0; i < 300; ++i) {
        // Each object is destroyed while still out and never returned, so the pool is not told
        // about it.
        h.runtime().Destroy(pool->Instantiate("HumanM"));
        h.Step();
    }
    // After 300 lost objects, fewer than 150 entries show that dead ones are cleared out as the
    // books grow. The clearing must spare live ones, so the bubble still out is checked next.
    EXPECT_LT(pool->pooledObjects.size(), 150u);
    EXPECT_TRUE(pool->IsOut(made));
}

TEST_F(ObjectPoolerTest, UnknownNamesGiveNothing) {
    // A name without a template gives null and leaves no entry behind.
    EXPECT_EQ(pool->Instantiate("Dragon"), nullptr);
    EXPECT_EQ(pool->Instantiate(""), nullptr);
    EXPECT_TRUE(pool->pooledObjects.empty());
}

TEST_F(ObjectPoolerTest, WithoutTheGroupNothingIsTakenBack) {
    GameObject* a = pool->Instantiate("HumanM");
    group->SetActive(false);  // an inactive group cannot be found
    EXPECT_FALSE(pool->ReturnThePrefab(a));
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->parent(), nullptr);
    group->SetActive(true);
    // The refused return left the object on record as out, so the same call works once the group
    // can be found again.
    EXPECT_TRUE(pool->ReturnThePrefab(a));
}

TEST_F(ObjectPoolerTest, IdleCopiesDestroyedElsewhereAreReplaced) {
    // Idle copies are children of the group and go with it, but their entries stay in the stacks
    // as dead references. Instantiate has to pass over these and make a new copy; the single
    // enable shows that it is new.
    h.runtime().Destroy(group);
    h.Step();
    GameObject* fresh = pool->Instantiate("HumanM");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
    EXPECT_EQ(fresh->GetComponent<EnableCounter>()->enables, 1);
}

TEST(ObjectPoolerNames, TemplateNameIsCutAtTheLastBracket) {
    // Only the part from the last opening bracket is cut, so brackets in the template's own name
    // survive: "A(b)(Clone)" gives "A(b)". A name without a bracket comes back whole, and one that
    // starts with its only bracket gives an empty name.
    EXPECT_EQ(ObjectPooler::TemplateNameOf("HumanM(Clone)"), "HumanM");
    EXPECT_EQ(ObjectPooler::TemplateNameOf("A(b)(Clone)"), "A(b)");
    EXPECT_EQ(ObjectPooler::TemplateNameOf("UiPrefab(3)"), "UiPrefab");
    EXPECT_EQ(ObjectPooler::TemplateNameOf("Plain"), "Plain");
    EXPECT_EQ(ObjectPooler::TemplateNameOf("(Clone)"), "");
}

}  // namespace
}  // namespace fry
