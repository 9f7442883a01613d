/*
 * Checks how TypingAnimationManager writes a text into a label step by step, alone or queued under
 * a group code. Starting shows the first characters within the call itself; later ones need
 * frames, which the tests step at 60 per second. A runner object under a common holder does the
 * typing, and a static dictionary holds the requests waiting in each group. A group's next request
 * starts once the running one has waited out its last step. Since the counter and dictionary are
 * static, tests also check that scene loads and new runtimes leave nothing behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "ui/TYPING_MODE.h"
#include "ui/TypingAnimation.h"
#include "ui/TypingAnimationManager.h"

namespace fry {
namespace {

using Manager = TypingAnimationManager;

// Repeats the alphabet to reach any length: index 25 gives z and index 26 gives a again.
std::string Letters(std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count; ++i) {
        s += static_cast<char>('a' + i % 26);
    }
    return s;
}

class TypingAnimationTest : public ::testing::Test {
  protected:
    Text* MakeText(const std::string& name, const std::string& initial = "") {
        Text* t = h.runtime().CreateObject(name)->AddComponent<Text>();
        t->text = initial;
        return t;
    }

    struct Change {
        std::uint64_t frame;
        std::string text;
        bool operator==(const Change&) const = default;
    };

    // Steps frame by frame and notes every change of the text, with the frame it happened in.
    std::vector<Change> Watch(const Text* t, int frames) {
        std::vector<Change> changes;
        // The text already present is the baseline and not a change, so ten characters, the first
        // shown on starting, give nine entries.
        std::string last = t->text;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            if (t->text != last) {
                last = t->text;
                changes.push_back({h.runtime().frameCount(), last});
            }
        }
        return changes;
    }

    // Null until something has been typed in the current scene, so callers check it first.
    GameObject* Holder() { return h.runtime().Find(Manager::kHolderName); }
    // Destroyed children can stay listed until the frame is over, so those already marked for
    // destruction are not counted.
    int LiveRunners() {
        int n = 0;
        if (GameObject* holder = Holder()) {
            for (const auto& c : holder->children()) {
                n += c->IsDestroyRequested() ? 0 : 1;
            }
        }
        return n;
    }

    HeadlessRuntime h;
};

TEST_F(TypingAnimationTest, StepTimeFollowsTheMode) {
    const struct {
        int mode;
        float duration;
        int framesPerStep;
    } cases[] = {
        {TYPING_MODE::FIXEDTIME, 1.0f, 6},      // 10 characters in one second
        {TYPING_MODE::EACHCHARTIME, 1.0f, 60},  // one second per character
        {7, 1.0f, 6},                           // unknown modes read the duration as the whole
    };
    // Waits are in real time: a stopped game clock does not hold the typing.
    h.runtime().SetTimeScale(0.0f);
    for (const auto& c : cases) {
        Text* t = MakeText("label");
        const std::uint64_t start = h.runtime().frameCount();
        Manager::StartTypingAnimation("0123456789", c.duration, c.mode, true, t);
        EXPECT_EQ(t->text, "0");
        // For 6 frames per step this watches 62 frames: the changes come at frames 6 to 54, the
        // last wait ends at 60, and two more leave room for the runner to be removed.
        const auto changes = Watch(t, 10 * c.framesPerStep + 2);
        ASSERT_EQ(changes.size(), 9u) << c.mode;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes[i].frame - start, (i + 1) * static_cast<std::uint64_t>(c.framesPerStep));
            EXPECT_EQ(changes[i].text, std::string("0123456789").substr(0, i + 2));
        }
        // The runner goes once the last step has waited.
        EXPECT_EQ(LiveRunners(), 0) << c.mode;
    }
}

TEST_F(TypingAnimationTest, LongTextsTypeSeveralCharactersPerStep) {
    // The characters per step are one plus the length divided by 50, rounded down: 49 gives 1, 50
    // gives 2 and 150 gives 4. The last step takes what is left, so 100 characters at 3 each need
    // 33 full steps and one more for a single character.
    const struct {
        std::size_t length;
        std::size_t perStep;
        std::size_t steps;
        std::size_t lastStep;
    } cases[] = {
        {49, 1, 49, 1}, {50, 2, 25, 2}, {100, 3, 34, 1}, {101, 3, 34, 2}, {120, 3, 40, 3}, {150, 4, 38, 2},
    };
    for (const auto& c : cases) {
        const std::string source = Letters(c.length);
        Text* t = MakeText("label");
        // One step per frame.
        Manager::StartTypingAnimation(source, 1.0f / 60.0f, TYPING_MODE::EACHCHARTIME, true, t);
        std::vector<std::string> seen{t->text};
        // The first step is visible before the loop, so one frame fewer than the steps would do;
        // the extra frames show that nothing is added after the end.
        for (std::size_t i = 0; i < c.steps + 2; ++i) {
            h.Step();
            if (t->text != seen.back()) {
                seen.push_back(t->text);
            }
        }
        ASSERT_EQ(seen.size(), c.steps) << c.length;
        for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
            EXPECT_EQ(seen[i].size(), (i + 1) * c.perStep) << c.length;
            EXPECT_EQ(source.compare(0, seen[i].size(), seen[i]), 0) << c.length;
        }
        EXPECT_EQ(seen.back(), source);
        EXPECT_EQ(seen.back().size() - seen[seen.size() - 2].size(), c.lastStep) << c.length;
    }
}

// A Hangul syllable takes three bytes in UTF-8. Stepping by bytes would show broken characters, so
// after one step the label must hold one whole syllable.
TEST_F(TypingAnimationTest, TypesWholeCharactersOfHangul) {
    Text* t = MakeText("label");
    Manager::StartTypingAnimation("치킨", 1.0f / 60.0f, TYPING_MODE::EACHCHARTIME, true, t);
    EXPECT_EQ(t->text, "치");
    h.Step();
    EXPECT_EQ(t->text, "치킨");
}

TEST_F(TypingAnimationTest, EmptyTextsCompleteAtOnce) {
    Text* single = MakeText("single", "kept");
    // An empty request still receives a number, but it leaves no live runner and does not clear
    // the label, even though it asks to start anew.
    const int id = Manager::StartTypingAnimation("", 5.0f, TYPING_MODE::FIXEDTIME, true, single);
    EXPECT_EQ(LiveRunners(), 0);
    EXPECT_EQ(single->text, "kept");
    h.Step();
    EXPECT_EQ(h.runtime().FindIncludingInactive("textAnimationObject-" + std::to_string(id)), nullptr);

    Text* first = MakeText("first");
    Text* skipped = MakeText("skipped", "kept");
    Text* third = MakeText("third");
    Manager::StartTypingAnimationQueue("ab", 1.0f, TYPING_MODE::EACHCHARTIME, true, first, "talk");
    Manager::StartTypingAnimationQueue("", 1.0f, TYPING_MODE::EACHCHARTIME, true, skipped, "talk");
    Manager::StartTypingAnimationQueue("cd", 1.0f, TYPING_MODE::EACHCHARTIME, true, third, "talk");
    // The first label shows b at one second and waits until two. Then the empty request is passed
    // over and the third label gets its c without losing a frame.
    h.StepSeconds(2.0);
    // "ab" has waited out its last step; the empty request passed in the same frame.
    EXPECT_EQ(first->text, "ab");
    EXPECT_EQ(skipped->text, "kept");
    EXPECT_EQ(third->text, "c");
    // The running request is no longer in the queue, but the key remains while it types. An empty
    // queue therefore means busy with nobody waiting, while a missing key means the group is free.
    EXPECT_EQ(Manager::TypingAnimationDictionaryForQueue.at("talk").size(), 0u);
}

TEST_F(TypingAnimationTest, GroupsTypeInTurnWhileOtherGroupsRunAlongside) {
    Text* a1 = MakeText("a1");
    Text* a2 = MakeText("a2");
    Text* b = MakeText("b");
    Manager::StartTypingAnimationQueue("xy", 1.0f, TYPING_MODE::EACHCHARTIME, true, a1, "A");
    Manager::StartTypingAnimationQueue("zw", 1.0f, TYPING_MODE::EACHCHARTIME, true, a2, "A");
    Manager::StartTypingAnimationQueue("pq", 1.0f, TYPING_MODE::EACHCHARTIME, true, b, "B");
    EXPECT_EQ(a1->text, "x");
    EXPECT_EQ(a2->text, "");
    EXPECT_EQ(b->text, "p");
    ASSERT_NE(Holder(), nullptr);
    // A group's runner is named after its code, which makes it possible to find it under the
    // holder.
    EXPECT_NE(Holder()->FindChild("A"), nullptr);
    EXPECT_NE(Holder()->FindChild("B"), nullptr);

    // Both groups advance together, while a2 has to wait for a1. At two seconds B has finished and
    // loses its key, and A moves on to its second text, which ends at four seconds.
    h.StepSeconds(1.0);
    EXPECT_EQ(a1->text, "xy");
    EXPECT_EQ(a2->text, "");
    EXPECT_EQ(b->text, "pq");
    h.StepSeconds(1.0);
    EXPECT_EQ(a2->text, "z");
    EXPECT_EQ(Manager::TypingAnimationDictionaryForQueue.count("B"), 0u);
    h.StepSeconds(2.0);
    EXPECT_EQ(a2->text, "zw");
    EXPECT_TRUE(Manager::TypingAnimationDictionaryForQueue.empty());
    h.Step();
    EXPECT_EQ(LiveRunners(), 0);
}

TEST_F(TypingAnimationTest, AppendsWhenNotStartingAnew) {
    Text* t = MakeText("label", "Hello, ");
    Manager::StartTypingAnimation("chef", 1.0f / 60.0f, TYPING_MODE::EACHCHARTIME, false, t);
    // The first letter appears on starting and three frames bring the others; the fourth shows
    // that the text does not grow further. The existing words stay in front because the request
    // does not start anew.
    h.Step(4);
    EXPECT_EQ(t->text, "Hello, chef");

    Text* fresh = MakeText("fresh", "old");
    Manager::StartTypingAnimation("new", 1.0f, TYPING_MODE::EACHCHARTIME, true, fresh);
    EXPECT_EQ(fresh->text, "n");
}

// One counter serves both forms: the queued request takes 0, the single one takes 1, and the
// counter then stands at 2. Only the single runner carries its number in the object name.
TEST_F(TypingAnimationTest, NumbersAreSharedBetweenSingleAndQueued) {
    Text* t = MakeText("label");
    Manager::StartTypingAnimationQueue("abc", 1.0f, TYPING_MODE::FIXEDTIME, true, t, "group");
    const int single = Manager::StartTypingAnimation("abc", 1.0f, TYPING_MODE::FIXEDTIME, true, t);
    EXPECT_EQ(single, 1);
    EXPECT_EQ(Manager::TYPING_STRING_IDENTIFICATION, 2);
    ASSERT_NE(Holder()->FindChild("textAnimationObject-1"), nullptr);
    EXPECT_EQ(Holder()->FindChild("group")->GetComponent<TypingAnimation>()->identification(), 0);
}

TEST_F(TypingAnimationTest, StoppingASingleAnimationOnlyClearsItsText) {
    Text* t = MakeText("label");
    const int id = Manager::StartTypingAnimation("abcdef", 1.0f, TYPING_MODE::EACHCHARTIME, true, t);
    h.StepSeconds(1.0);
    EXPECT_EQ(t->text, "ab");
    Manager::StopTypingAnimation(id, false);
    EXPECT_EQ(t->text, "ab");
    // Stopping with the flag empties the label, but the runner keeps its place. It writes the
    // whole typed part at each step instead of adding one letter, so a second later the label
    // shows abc and not just c.
    Manager::StopTypingAnimation(id, true);
    EXPECT_EQ(t->text, "");
    Manager::StopTypingAnimation(id + 40, true);  // nothing by that number
    h.StepSeconds(1.0);
    EXPECT_EQ(t->text, "abc");
    h.StepSeconds(4.0);
    EXPECT_EQ(t->text, "abcdef");
}

// Stopping a group removes its key and with it the waiting requests, while the runner already
// typing goes on to the end of its own text.
TEST_F(TypingAnimationTest, StoppingAGroupDropsItsWaitingRequests) {
    Text* running = MakeText("running");
    Text* waiting = MakeText("waiting");
    Manager::StartTypingAnimationQueue("abc", 1.0f, TYPING_MODE::EACHCHARTIME, true, running, "g");
    Manager::StartTypingAnimationQueue("def", 1.0f, TYPING_MODE::EACHCHARTIME, true, waiting, "g");
    h.StepSeconds(1.0);
    Manager::StopTypingAnimationQueue("g", true);
    EXPECT_EQ(running->text, "");
    EXPECT_EQ(Manager::TypingAnimationDictionaryForQueue.count("g"), 0u);
    h.StepSeconds(3.0);
    EXPECT_EQ(running->text, "abc");  // the running one finished what it had typed and the rest
    EXPECT_EQ(waiting->text, "");
    Manager::StopTypingAnimationQueue("nothing", true);

    // The code is free again: a new request starts at once.
    Manager::StartTypingAnimationQueue("xyz", 1.0f, TYPING_MODE::EACHCHARTIME, true, waiting, "g");
    EXPECT_EQ(waiting->text, "x");
}

TEST_F(TypingAnimationTest, ARestartedGroupLeavesTheStoppedRunnerAlone) {
    Text* old = MakeText("old");
    Text* fresh = MakeText("fresh");
    Text* next = MakeText("next");
    Manager::StartTypingAnimationQueue("abcdefghij", 1.0f, TYPING_MODE::EACHCHARTIME, true, old, "g");
    Manager::StopTypingAnimationQueue("g", false);
    Manager::StartTypingAnimationQueue("xy", 1.0f, TYPING_MODE::EACHCHARTIME, true, fresh, "g");
    Manager::StartTypingAnimationQueue("uvw", 1.0f, TYPING_MODE::EACHCHARTIME, true, next, "g");
    // The stopped runner and the new one type side by side. At two seconds the old label has three
    // letters, and the new group has finished xy and moved on to its next text. The new key must
    // belong to the new runner alone, or the old one could take requests from it.
    h.StepSeconds(2.0);
    EXPECT_EQ(fresh->text, "xy");
    EXPECT_EQ(next->text, "u");
    EXPECT_EQ(old->text, "abc");
    h.StepSeconds(3.0);
    EXPECT_EQ(next->text, "uvw");
    // The group ran dry while the stopped runner still types; it must not end the new one's turn.
    h.StepSeconds(6.0);
    EXPECT_EQ(old->text, "abcdefghij");
    EXPECT_TRUE(Manager::TypingAnimationDictionaryForQueue.empty());
    h.Step();
    EXPECT_EQ(LiveRunners(), 0);
}

// A scene load destroys the runner in the middle of its text, so it never reaches the end that
// would free the group. The key must go with it, or the next request under that code would queue
// behind a runner that no longer exists.
TEST_F(TypingAnimationTest, AGroupCutOffByASceneLoadCanStartAgain) {
    h.runtime().RegisterScene("Main", [](Runtime& r) { r.CreateObject("label")->AddComponent<Text>(); });
    h.runtime().LoadSceneImmediately("Main");
    Text* t = h.runtime().Find("label")->GetComponent<Text>();
    Manager::StartTypingAnimationQueue("abcdef", 1.0f, TYPING_MODE::EACHCHARTIME, true, t, "dialog");
    Manager::StartTypingAnimationQueue("ghi", 1.0f, TYPING_MODE::EACHCHARTIME, true, t, "dialog");
    h.runtime().LoadScene("Main");
    h.Step();
    EXPECT_EQ(Manager::TypingAnimationDictionaryForQueue.count("dialog"), 0u);

    // The load replaced the label, so the earlier pointer must not be used and the text is looked
    // up again.
    Text* again = h.runtime().Find("label")->GetComponent<Text>();
    Manager::StartTypingAnimationQueue("xy", 1.0f, TYPING_MODE::EACHCHARTIME, true, again, "dialog");
    EXPECT_EQ(again->text, "x");
    h.StepSeconds(3.0);
    EXPECT_EQ(again->text, "xy");
}

TEST_F(TypingAnimationTest, ObjectFormsUseTheObjectsText) {
    Text* t = MakeText("label");
    Manager::StartTypingAnimation("ok", 1.0f, TYPING_MODE::FIXEDTIME, true, t->gameObject());
    EXPECT_EQ(t->text, "o");
    GameObject* bare = h.runtime().CreateObject("bare");
    Manager::StartTypingAnimationQueue("abc", 1.0f / 60.0f, TYPING_MODE::EACHCHARTIME, true, bare, "q");
    Manager::StartTypingAnimationQueue("de", 1.0f / 60.0f, TYPING_MODE::EACHCHARTIME, true, t, "q");
    // Without a text element the request still takes its turn.
    h.Step(4);
    EXPECT_EQ(t->text, "de");
}

// Stands outside the fixture because it needs one runtime to end before another begins. The first
// ends while texts are still typing and waiting; the counter and dictionary are checked before the
// second exists, so the reset must come with the end of the first.
TEST(TypingAnimationStatics, StartAfreshWithEveryRuntime) {
    {
        HeadlessRuntime h;
        Text* t = h.runtime().CreateObject("label")->AddComponent<Text>();
        Manager::StartTypingAnimation("abc", 1.0f, TYPING_MODE::FIXEDTIME, true, t);
        Manager::StartTypingAnimationQueue("abc", 1.0f, TYPING_MODE::FIXEDTIME, true, t, "g");
        Manager::StartTypingAnimationQueue("def", 1.0f, TYPING_MODE::FIXEDTIME, true, t, "g");
    }
    EXPECT_EQ(Manager::TYPING_STRING_IDENTIFICATION, 0);
    EXPECT_TRUE(Manager::TypingAnimationDictionaryForQueue.empty());
    HeadlessRuntime h;
    Text* t = h.runtime().CreateObject("label")->AddComponent<Text>();
    // A key left over from the first runtime would make this request wait; instead its first
    // letter appears at once.
    Manager::StartTypingAnimationQueue("xy", 1.0f, TYPING_MODE::FIXEDTIME, true, t, "g");
    EXPECT_EQ(t->text, "x");
}

}  // namespace
}  // namespace fry
