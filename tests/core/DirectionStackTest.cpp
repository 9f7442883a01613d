/*
 * Exercises DirectionStack, a doubly linked list with pushes and pops at both ends, reads by
 * position and a walk over its nodes. Most tests change a list, compare its values in order, and
 * then call ExpectConsistent to see that links, end pointers and count still agree. The later
 * tests cover copying, moving and values that can only be moved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DirectionStack.h"

namespace fry {
namespace {

// Copies the values out, so it works only for copyable types; the test with unique_ptr reads
// through pops instead.
template <class T>
std::vector<T> Values(const DirectionStack<T>& s) {
    return std::vector<T>(s.begin(), s.end());
}

// Checks the chain both ways against the count and the end nodes.
template <class T>
void ExpectConsistent(const DirectionStack<T>& s) {
    // Walks forward from the first node and requires each node's back link to name the node just
    // left. A link mended in one direction only, or an end pointer left stale after a pop, fails
    // here even when the values look right.
    int forward = 0;
    const StackItem<T>* last = nullptr;
    for (const StackItem<T>* i = s.GetFirstItem(); i != nullptr; i = s.GetNextItem(i)) {
        EXPECT_EQ(s.GetPrevItem(i), last);
        last = i;
        ++forward;
    }
    EXPECT_EQ(forward, s.Count());
    EXPECT_EQ(last, s.GetLastItem());
    EXPECT_EQ(s.GetFirstItem() == nullptr, s.Count() == 0);
    EXPECT_EQ(s.GetLastItem() == nullptr, s.Count() == 0);
}

TEST(DirectionStack, PushesAndPopsAtBothEnds) {
    DirectionStack<int> s;
    s.PushBack(1);
    s.PushBack(2);
    s.PushBack(3);
    EXPECT_EQ(s.PopFront(), 1);
    EXPECT_EQ(s.PopBack(), 3);
    EXPECT_EQ(s.Count(), 1);
    ExpectConsistent(s);

    // Only 2 is left at this point. Each PushFront goes before the current first, so 0 and then -1
    // give -1, 0, 2, and 9 joins at the end.
    s.PushFront(0);
    s.PushFront(-1);
    s.PushBack(9);
    EXPECT_EQ(Values(s), (std::vector<int>{-1, 0, 2, 9}));
    ExpectConsistent(s);
}

TEST(DirectionStack, EmptiedStructureStartsCleanAgain) {
    DirectionStack<int> s;
    s.PushFront(1);
    EXPECT_EQ(s.PopFront(), 1);
    ExpectConsistent(s);
    s.PushBack(2);
    // With a single node both end pointers must name the same one. This follows a pop to empty, so
    // a pointer kept from the old node would show up here.
    EXPECT_EQ(s.GetFirstItem(), s.GetLastItem());
    EXPECT_EQ(s.GetFirstItem()->GetMyValue(), 2);
    EXPECT_EQ(Values(s), std::vector<int>{2});
    EXPECT_EQ(s.PopFront(), 2);

    s.PushBack(5);
    EXPECT_EQ(s.PopBack(), 5);
    ExpectConsistent(s);
}

TEST(DirectionStack, PoppingEmptyFailsAndChangesNothing) {
    DirectionStack<int> s;
    // Pointers to members let one loop put both pops through the same checks.
    for (auto pop : {&DirectionStack<int>::PopFront, &DirectionStack<int>::PopBack}) {
        try {
            (s.*pop)();
            ADD_FAILURE() << "expected an error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "The structure is already empty");
        }
        EXPECT_EQ(s.Count(), 0);
        ExpectConsistent(s);
    }
    EXPECT_TRUE(Values(s).empty());
}

TEST(DirectionStack, ReadsByPositionFromOne) {
    DirectionStack<int> s;
    for (int v : {5, 6, 7}) {
        s.PushBack(v);
    }
    EXPECT_EQ(s.GetContentByIndex(1), 5);
    // Positions below 1 read the first value, while one past the end throws. An empty list has no
    // first value, so there position 0 throws as well.
    EXPECT_EQ(s.GetContentByIndex(0), 5);
    EXPECT_EQ(s.GetContentByIndex(-4), 5);
    EXPECT_EQ(s.GetContentByIndex(2), 6);
    EXPECT_EQ(s.GetContentByIndex(3), 7);
    EXPECT_THROW(s.GetContentByIndex(4), std::out_of_range);
    EXPECT_THROW(DirectionStack<int>{}.GetContentByIndex(1), std::out_of_range);
    EXPECT_THROW(DirectionStack<int>{}.GetContentByIndex(0), std::out_of_range);
}

TEST(DirectionStack, WalksNodesBothWays) {
    DirectionStack<std::string> s;
    s.PushBack("b");
    s.PushFront("a");
    s.PushBack("c");
    const auto* first = s.GetFirstItem();
    const auto* second = s.GetNextItem(first);
    EXPECT_EQ(second->GetMyValue(), "b");
    EXPECT_EQ(s.GetNextItem(s.GetLastItem()), nullptr);
    EXPECT_EQ(s.GetPrevItem(first), nullptr);
    EXPECT_EQ(s.GetPrevItem(s.GetLastItem()), second);
    // Stepping on from null gives null, so a walk may go past the end without a check.
    EXPECT_EQ(s.GetNextItem(nullptr), nullptr);
    ExpectConsistent(s);
}

TEST(DirectionStack, CopiesAreDeepAndMovesLeaveTheSourceEmpty) {
    DirectionStack<int> a;
    a.PushBack(1);
    a.PushBack(2);
    DirectionStack<int> b = a;
    // The push to b must not reach a; shared nodes would make a show 3 as well.
    b.PushBack(3);
    EXPECT_EQ(Values(a), (std::vector<int>{1, 2}));
    EXPECT_EQ(Values(b), (std::vector<int>{1, 2, 3}));

    DirectionStack<int> c = std::move(b);
    EXPECT_EQ(b.Count(), 0);  // NOLINT(bugprone-use-after-move): a moved-from stack is empty
    ExpectConsistent(b);
    EXPECT_EQ(Values(c), (std::vector<int>{1, 2, 3}));
    a = c;
    EXPECT_EQ(Values(a), (std::vector<int>{1, 2, 3}));
    ExpectConsistent(a);
}

TEST(DirectionStack, HoldsMoveOnlyValues) {
    // Compiles only if values are moved in by the pushes and moved out by the pops, with no copy
    // on the way.
    DirectionStack<std::unique_ptr<int>> s;
    s.PushBack(std::make_unique<int>(4));
    s.PushFront(std::make_unique<int>(3));
    EXPECT_EQ(*s.PopBack(), 4);
    EXPECT_EQ(*s.PopFront(), 3);
}

}  // namespace
}  // namespace fry
