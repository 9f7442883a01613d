/*
 * Tests the callbacks that components hand to one another: when two actions count as equal, and
 * how a list runs, removes and drops them. Removal relies on equality, as the caller passes a
 * newly made action and not the stored one. The fixture supplies two live components of the same
 * type, so tests can tell an action's owner from its method.
 */
#include <gtest/gtest.h>

#include "engine/ActionList.h"
#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessRuntime.h"

using namespace fry;

namespace {

struct Target : Component {
    int pauses = 0;
    int resumes = 0;
    void Pause() { ++pauses; }
    void Resume() { ++resumes; }
};

class ActionTest : public ::testing::Test {
  protected:
    // Must stay the first member: the runtime reference and both targets are initialised from it,
    // in order of declaration.
    fry::HeadlessRuntime h;
    Runtime& rt = h.runtime();
    Target* a = rt.CreateObject("a")->AddComponent<Target>();
    Target* b = rt.CreateObject("b")->AddComponent<Target>();
};

TEST_F(ActionTest, MethodActionsAreEqualForTheSameComponentAndMethod) {
    EXPECT_EQ(a->MakeAction(&Target::Pause), a->MakeAction(&Target::Pause));
    EXPECT_NE(a->MakeAction(&Target::Pause), a->MakeAction(&Target::Resume));
    EXPECT_NE(a->MakeAction(&Target::Pause), b->MakeAction(&Target::Pause));
    // A bound lambda equals only copies of the same action; binding again, even with an identical
    // body, gives a different one.
    const Action bound = Action::Bind(a, [] {});
    const Action copy = bound;
    EXPECT_EQ(bound, copy);
    EXPECT_NE(bound, Action::Bind(a, [] {}));
}

TEST_F(ActionTest, AComponentRemovesWhatItAdded) {
    ActionList list;
    list.Add(a->MakeAction(&Target::Pause));
    list.Add(b->MakeAction(&Target::Pause));
    EXPECT_TRUE(list.Remove(a->MakeAction(&Target::Pause)));
    EXPECT_FALSE(list.Remove(a->MakeAction(&Target::Pause)));
    list.Run();
    EXPECT_EQ(a->pauses, 0);
    EXPECT_EQ(b->pauses, 1);
}

TEST_F(ActionTest, ActionsOfDestroyedOwnersReportItAndAreDroppedByTheBroadcast) {
    ActionList list;
    list.Add(a->MakeAction(&Target::Pause));
    list.Add(b->MakeAction(&Target::Pause));
    list.Add(a->MakeAction(&Target::Resume));
    // Made while b still exists, because b must not be used once its object is destroyed.
    const Action probe = b->MakeAction(&Target::Pause);
    rt.Destroy(b->gameObject());
    h.Step();
    EXPECT_TRUE(probe.OwnerGone());
    EXPECT_FALSE(probe.Invoke());
    list.Run();
    // Only b's entry is gone. The entries of a on either side of it still ran, so dropping one
    // must not skip its neighbour.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(a->pauses, 1);
    EXPECT_EQ(a->resumes, 1);
}

TEST_F(ActionTest, EntriesAddedDuringABroadcastRunInTheSameWalk) {
    ActionList list;
    int late = 0;
    // The list grows while it is being walked, so Run must not hold on to a position or length
    // that Add makes stale.
    list.Add(Action::Bind(a, [&] { list.Add(Action::Bind(a, [&] { ++late; })); }));
    list.Run();
    EXPECT_EQ(late, 1);
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(ActionTest, AnEmptyActionDoesNothing) {
    Action empty;
    EXPECT_TRUE(empty.IsEmpty());
    // Empty is distinct from having lost an owner, though Invoke returns false for both.
    EXPECT_FALSE(empty.OwnerGone());
    EXPECT_FALSE(empty.Invoke());
    EXPECT_EQ(empty, Action());
}

}  // namespace
