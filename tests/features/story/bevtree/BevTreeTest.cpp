/*
 * Ticks small behaviour trees built in place and checks their results, the order in which node
 * hooks run and the state that a run leaves behind. Probe leaves answer a fixed script and write
 * each hook to a journal shared by the test, so the calls of several nodes can be compared as one
 * sequence. Node state such as "Status" or "childIndex" is not read from the nodes but from the
 * context's blackboard, under the tree's guid and the node's guid. Time and random draws come
 * through BevSources, whose sources a test replaces for its own duration; the fixture puts the
 * defaults back in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/Log.h"
#include "engine/base/Thread.h"
#include "engine/base/Time.h"
#include "features/story/bevtree/BehaviourTree.h"
#include "features/story/bevtree/BevSources.h"
#include "features/story/bevtree/Composites.h"
#include "features/story/bevtree/Context.h"
#include "features/story/bevtree/Decorators.h"
#include "support/EngineFixture.h"

namespace bevtreetest {
namespace {

using namespace client::BevTree;
using V = std::vector<std::string>;
using S = RunningStatus;

// A leaf that answers a script of results (the last one repeats) and writes its hooks down.
class Probe : public Action {
public:
    // The script needs at least one result, because OnTick indexes it from the first tick on. The
    // journal may be null, in which case the hooks leave no trace.
    Probe(std::string name, std::vector<S> results, V* journal) : mName(std::move(name)), mResults(std::move(results)), mJournal(journal) {}
    std::string Title() const override { return "Probe"; }
    std::string Name() const override { return mName; }
    void OnOpen(Context&) override { Write("open"); }
    void OnClose(Context&) override { Write("close"); }
    void OnEnter(Context&) override { Write("enter"); }
    void OnExit(Context&) override { Write("exit"); }
    S OnTick(Context&) override {
        Write("tick");
        // The index is held at the last entry, so a script can be shorter than the run. With
        // {Running, Success}, ticks 0 and 1 read entries 0 and 1, and tick 2 reads min(2, 1) = 1,
        // Success again.
        const S r = mResults[std::min(mTicks, mResults.size() - 1)];
        // The position belongs to the probe, not to the context: closing and opening the node
        // again carries on with the script and does not restart it.
        ++mTicks;
        return r;
    }

private:
    void Write(const std::string& hook) {
        if (mJournal) mJournal->push_back(mName + "." + hook);
    }
    std::string mName;
    std::vector<S> mResults;
    V* mJournal;
    // A size_t, so that std::min in OnTick gets two arguments of the same type.
    size_t mTicks = 0;
};

// A constraint with a fixed answer. Evaluate returns the raw value even when inverted; the
// inversion is left to the base class, which is told of it through m_invertResult. That way the
// tests exercise the base's own handling of the flag.
class Flag : public Constraint {
public:
    // The inversion flag is an inherited member, so it is assigned in the body; a constructor's
    // initializer list can only name the class's own members and its bases.
    explicit Flag(bool value, bool invert = false) : mValue(value) { m_invertResult = invert; }
    std::string Title() const override { return "Flag"; }
    bool Evaluate(Context&) override { return mValue; }

private:
    bool mValue;
};

// Gives each test a hand-driven clock and an empty journal. Time stands still between ticks unless
// a test changes mNow, so waits can be checked to the exact millisecond.
class BevTreeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::GameCore::SetMainThreadID(engine::CurrentThreadId());
        client::Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", client::Log::EClientLogType::Log,
                          client::Log::EClientLogType::Log);
        // The clock holds a pointer to this fixture and reads mNow at the moment of each call, so
        // raising mNow is enough to move time for nodes that are already waiting.
        BevSources::SetClock([this] { return mNow; });
    }
    void TearDown() override {
        // An empty function brings the default source back. Both must go before the fixture does:
        // the clock refers to this object, and a random source set by a test may refer to that
        // test's local variables.
        BevSources::SetClock({});
        BevSources::SetRandom({});
        client::Log::Final();
        EngineTest::TearDown();
    }
    // Probes made here share one journal, which is what lets a test check the order of hooks
    // across different nodes.
    std::shared_ptr<Probe> P(const std::string& name, std::vector<S> results) {
        return std::make_shared<Probe>(name, std::move(results), &mJournal);
    }
    // A key that was never written also reads as 0, so an expected 0 does not show by itself that
    // the node stored anything.
    int Int(Context& c, const BehaviourNode& n, const std::string& key) { return c.blackboard().GetInt(c.TreeGuid(), n.guid(), key); }
    // Reads the node's own mark on the blackboard. It is separate from the context's stacks of
    // open nodes, and the two can disagree when a parent finishes over a running child.
    bool Open(Context& c, const BehaviourNode& n) { return c.blackboard().GetBool(c.TreeGuid(), n.guid(), "isOpen"); }

    int64_t mNow = 1000;
    V mJournal;
};

TEST_F(BevTreeTest, NodeFinishingInTheTickItOpensRunsEveryHookInOrder) {
    auto leaf = P("a", {S::Success});
    BehaviourTree tree(leaf);
    Context context(nullptr, &tree);
    EXPECT_EQ(tree.Tick(context), S::Success);
    EXPECT_EQ(mJournal, (V{"a.open", "a.enter", "a.tick", "a.exit", "a.close"}));
    // The status is stored as a plain int, hence the cast on the expected side.
    EXPECT_EQ(Int(context, *leaf, "Status"), static_cast<int>(S::Success));
    EXPECT_FALSE(Open(context, *leaf));
    // After a finished tree nothing is open, and the previous chain is still kept.
    EXPECT_TRUE(context._openNodes[0].empty());
    ASSERT_EQ(context._oldOpenNodes[0].size(), 0u) << "the first tick left nothing open before it";
}

TEST_F(BevTreeTest, RunningNodeOpensOnceAndStaysOpen) {
    auto leaf = P("a", {S::Running, S::Running, S::Failure});
    BehaviourTree tree(leaf);
    Context context(nullptr, &tree);
    EXPECT_EQ(tree.Tick(context), S::Running);
    EXPECT_TRUE(Open(context, *leaf));
    EXPECT_EQ(tree.Tick(context), S::Running);
    EXPECT_EQ(tree.Tick(context), S::Failure);
    // Enter and exit surround each of the three ticks, while open and close surround the whole
    // run. Per-run set-up therefore belongs in OnOpen and per-tick work in OnEnter.
    EXPECT_EQ(mJournal, (V{"a.open", "a.enter", "a.tick", "a.exit", "a.enter", "a.tick", "a.exit", "a.enter", "a.tick",
                           "a.exit", "a.close"}));
    EXPECT_TRUE(context._openNodes[0].empty());
    EXPECT_EQ(context._oldOpenNodes[0], (Context::NodeStack{leaf.get()})) << "the chain of the last running tick";
}

TEST_F(BevTreeTest, ConstraintsLeaveTheMaskOfThoseThatPassed) {
    struct Case {
        std::vector<std::pair<bool, bool>> constraints;  // value, inverted
        S result;
        int mask;
    };
    // Bit i of the mask stands for constraint i, and checking stops at the first one that does not
    // pass. True, false, true gives 1 and not 5, as the third is not reached; three that pass give
    // 1 + 2 + 4 = 7.
    const Case cases[] = {
        {{}, S::Success, 0},
        {{{true, false}, {false, false}, {true, false}}, S::Failure, 1},
        {{{true, false}, {true, false}, {true, false}}, S::Success, 7},
        {{{false, true}}, S::Success, 1},  // an inverted false passes
        {{{true, true}}, S::Failure, 0},
    };
    for (const Case& c : cases) {
        mJournal.clear();
        auto leaf = P("a", {S::Success});
        for (auto [value, invert] : c.constraints) leaf->m_constraints.push_back(std::make_shared<Flag>(value, invert));
        BehaviourTree tree(leaf);
        Context context(nullptr, &tree);
        EXPECT_EQ(tree.Tick(context), c.result);
        EXPECT_EQ(Int(context, *leaf, "Constraints"), c.mask);
        // The status is written for a guarded-out node too, although none of its hooks run.
        EXPECT_EQ(Int(context, *leaf, "Status"), static_cast<int>(c.result));
        if (c.result == S::Failure) {
            EXPECT_TRUE(mJournal.empty()) << "a guarded-out node runs no hook";
        }
    }
    TRUE yes;
    FALSE no;
    BehaviourTree tree(nullptr);
    // OnExecute needs a context to be called with, but nothing is ticked here, so a tree without a
    // root will do.
    Context context(nullptr, &tree);
    EXPECT_TRUE(yes.OnExecute(context));
    EXPECT_FALSE(no.OnExecute(context));
}

TEST_F(BevTreeTest, SequenceResumesAtChildIndexAndClosesAFinishedChildTwice) {
    auto first = P("a", {S::Running, S::Success});
    auto second = P("b", {S::Running});
    auto third = P("c", {S::Success});
    auto seq = std::make_shared<Sequence>(std::vector<NodePtr>{first, second, third});
    BehaviourTree tree(seq);
    Context context(nullptr, &tree);

    EXPECT_EQ(tree.Tick(context), S::Running);
    EXPECT_EQ(Int(context, *seq, "childIndex"), 0) << "no child succeeded: the index is not written";
    // Cleared so that the next comparison covers the second tick alone.
    mJournal.clear();
    EXPECT_EQ(tree.Tick(context), S::Running);
    EXPECT_EQ(Int(context, *seq, "childIndex"), 1);
    // "a" closes in its own tick and again in the reconciliation, which finds "b" in its place.
    EXPECT_EQ(mJournal, (V{"a.enter", "a.tick", "a.exit", "a.close", "b.open", "b.enter", "b.tick", "b.exit", "a.close"}));
    mJournal.clear();
    EXPECT_EQ(tree.Tick(context), S::Running);
    EXPECT_EQ(mJournal, (V{"b.enter", "b.tick", "b.exit"})) << "the next tick starts at child 1";
    EXPECT_EQ(context._oldOpenNodes[0], (Context::NodeStack{seq.get(), second.get()}));
    EXPECT_EQ(seq->Title(), "Sequence");
    EXPECT_EQ(seq->Name(), "Sequence");
}

TEST_F(BevTreeTest, SequenceOfThreeStopsAtTheRunningSecond) {
    auto seq = std::make_shared<Sequence>(std::vector<NodePtr>{P("a", {S::Success}), P("b", {S::Running}), P("c", {S::Success})});
    BehaviourTree tree(seq);
    Context context(nullptr, &tree);
    EXPECT_EQ(tree.Tick(context), S::Running);
    // "a" succeeds and the sequence goes on to "b" within the same tick, so the index is already 1
    // after one tick. "c" has to wait until "b" succeeds.
    EXPECT_EQ(Int(context, *seq, "childIndex"), 1);
    EXPECT_EQ(std::count(mJournal.begin(), mJournal.end(), "c.tick"), 0);
}

TEST_F(BevTreeTest, ParallelPolicies) {
    {
        // Built with children: fails on any failure at once.
        auto par = std::make_shared<Parallel>(std::vector<NodePtr>{P("f", {S::Failure}), P("r", {S::Running})});
        // The constructor that takes children also sets policies: FailOnAny and FailOnTie are on,
        // SucceedOnAny is off. The failure of "f" therefore decides the result although "r" is
        // still running.
        EXPECT_TRUE(par->FailOnAny());
        EXPECT_FALSE(par->SucceedOnAny());
        EXPECT_TRUE(par->FailOnTie());
        BehaviourTree tree(par);
        Context context(nullptr, &tree);
        EXPECT_EQ(tree.Tick(context), S::Failure);
    }
    {
        // Without children's constructor: all flags clear; a success and a failure stay Running, and
        // finished children are not ticked again until the parallel opens again.
        auto par = std::make_shared<Parallel>();
        auto ok = P("s", {S::Success});
        par->AddChild(ok);
        par->AddChild(P("f", {S::Failure}));
        BehaviourTree tree(par);
        Context context(nullptr, &tree);
        // With no flag set, one success beside one failure decides nothing, and the parallel stays
        // open with both of its children finished.
        EXPECT_EQ(tree.Tick(context), S::Running);
        mJournal.clear();
        EXPECT_EQ(tree.Tick(context), S::Running);
        EXPECT_TRUE(mJournal.empty());
    }
    // Both "any" policies are met in the same tick, one by "s" and one by "f", so FailOnTie alone
    // decides between Failure and Success.
    for (bool tie : {true, false}) {
        auto par = std::make_shared<Parallel>();
        par->SetFailOnAny(true);
        par->SetSucceedOnAny(true);
        par->SetFailOnTie(tie);
        par->AddChildren({P("s", {S::Success}), P("f", {S::Failure})});
        BehaviourTree tree(par);
        Context context(nullptr, &tree);
        EXPECT_EQ(tree.Tick(context), tie ? S::Failure : S::Success) << "FailOnTie " << tie;
    }
}

TEST_F(BevTreeTest, CompositeFinishingOverARunningChildPopsTheChildsEntry) {
    auto par = std::make_shared<Parallel>();
    par->SetSucceedOnAny(true);
    auto running = P("r", {S::Running});
    // The order matters. "s" has finished before "r" opens, so the entry of "r" lies above the
    // parallel's on the open stack. When the parallel closes, it takes off the top entry, which is
    // the child's, and its own remains.
    par->AddChildren({P("s", {S::Success}), running});
    BehaviourTree tree(par);
    Context context(nullptr, &tree);
    EXPECT_EQ(tree.Tick(context), S::Success);
    EXPECT_TRUE(Open(context, *running)) << "the child stays marked open";
    EXPECT_EQ(context._oldOpenNodes[0], (Context::NodeStack{par.get()})) << "the parallel's own entry is what was left open";
}

TEST_F(BevTreeTest, EmptyCompositesAndTreeWithoutRoot) {
    // The result of a composite with nothing to run depends on its type: Random, which has no
    // child to draw from, fails, and the other three succeed.
    const std::pair<NodePtr, S> cases[] = {
        {std::make_shared<Sequence>(), S::Success},
        {std::make_shared<Selector>(), S::Success},
        {std::make_shared<Parallel>(), S::Success},
        {std::make_shared<Random>(), S::Failure},
    };
    for (const auto& [node, result] : cases) {
        BehaviourTree tree(node);
        Context context(nullptr, &tree);
        EXPECT_EQ(tree.Tick(context), result) << node->Title();
    }
    BehaviourTree empty(nullptr);
    Context context(nullptr, &empty);
    // Running does not prove that a node is at work: a tree with no root reports it too.
    EXPECT_EQ(empty.Tick(context), S::Running);
}

TEST_F(BevTreeTest, SelectorTakesTheFirstChildThatDoesNotFail) {
    // A failure moves the selector on within the same tick, so "b" is reached at once; its Running
    // is passed up and "c" is left alone.
    auto sel = std::make_shared<Selector>(std::vector<NodePtr>{P("a", {S::Failure}), P("b", {S::Running}), P("c", {S::Success})});
    BehaviourTree tree(sel);
    Context context(nullptr, &tree);
    EXPECT_EQ(tree.Tick(context), S::Running);
    EXPECT_EQ(std::count(mJournal.begin(), mJournal.end(), "c.tick"), 0);
    auto allFail = std::make_shared<Selector>(std::vector<NodePtr>{P("x", {S::Failure})});
    BehaviourTree other(allFail);
    Context c2(nullptr, &other);
    EXPECT_EQ(other.Tick(c2), S::Failure);
}

TEST_F(BevTreeTest, RepeatCountsOneSuccessPerTick) {
    // The child succeeds in every tick, but only one success is counted per tick: the count goes
    // 1, 2, 3 and the third tick ends the node.
    auto repeat = std::make_shared<Repeat>(3u, P("a", {S::Success}));
    BehaviourTree tree(repeat);
    Context context(nullptr, &tree);
    EXPECT_EQ(tree.Tick(context), S::Running);
    EXPECT_EQ(tree.Tick(context), S::Running);
    EXPECT_EQ(tree.Tick(context), S::Success);
    EXPECT_EQ(Int(context, *repeat, "count"), 3);

    // A count of zero is met before the child is needed, so the node succeeds without ticking it.
    auto none = std::make_shared<Repeat>(0u, P("b", {S::Success}));
    BehaviourTree zero(none);
    Context c2(nullptr, &zero);
    mJournal.clear();
    EXPECT_EQ(zero.Tick(c2), S::Success);
    EXPECT_EQ(std::count(mJournal.begin(), mJournal.end(), "b.tick"), 0);
}

TEST_F(BevTreeTest, InvertAndRepeatForever) {
    const std::pair<S, S> cases[] = {{S::Success, S::Failure}, {S::Failure, S::Success}, {S::Running, S::Running}};
    for (auto [child, result] : cases) {
        BehaviourTree tree(std::make_shared<Invert>(P("a", {child})));
        Context context(nullptr, &tree);
        EXPECT_EQ(tree.Tick(context), result);
    }
    // The child's failure is swallowed as well: the decorator answers Running whatever its child
    // reported here.
    BehaviourTree forever(std::make_shared<RepeatForever>(P("a", {S::Failure})));
    Context context(nullptr, &forever);
    EXPECT_EQ(forever.Tick(context), S::Running);
}

TEST_F(BevTreeTest, WaitReadsTheInjectedClock) {
    // Seconds become whole milliseconds: a negative time is raised to 0, and a fraction is cut
    // off, so 0.0015 s is 1.5 ms and is kept as 1.
    EXPECT_EQ(Wait(-1.0f).millseconds, 0);
    EXPECT_EQ(Wait(0.0015f).millseconds, 1);
    EXPECT_EQ(Wait().millseconds, 0);

    BehaviourTree zero(std::make_shared<Wait>(0.0f));
    Context c0(nullptr, &zero);
    EXPECT_EQ(zero.Tick(c0), S::Running) << "the clock has not moved within the opening tick";
    mNow += 1;
    EXPECT_EQ(zero.Tick(c0), S::Success);

    // The time passed must exceed the wait, not just reach it. For 1 ms, the tick after 1 ms is
    // still Running and the one after 2 ms succeeds.
    BehaviourTree one(std::make_shared<Wait>(0.0015f));
    Context c1(nullptr, &one);
    EXPECT_EQ(one.Tick(c1), S::Running);
    mNow += 1;
    EXPECT_EQ(one.Tick(c1), S::Running);
    mNow += 1;
    EXPECT_EQ(one.Tick(c1), S::Success);
}

TEST_F(BevTreeTest, DelayHoldsItsChildBack) {
    auto delay = std::make_shared<Delay>(P("a", {S::Success}));
    // Set directly and in milliseconds, since this constructor is given only the child. The
    // comparison is strict as in Wait: at 5 ms the child is held back, at 6 ms it is ticked and
    // its result passed up in that same tick.
    delay->millseconds = 5;
    BehaviourTree tree(delay);
    Context context(nullptr, &tree);
    EXPECT_EQ(tree.Tick(context), S::Running);
    mNow += 5;
    EXPECT_EQ(tree.Tick(context), S::Running);
    EXPECT_EQ(std::count(mJournal.begin(), mJournal.end(), "a.tick"), 0);
    mNow += 1;
    EXPECT_EQ(tree.Tick(context), S::Success);
}

TEST_F(BevTreeTest, TheDefaultClockIsTheEnginesRealTime) {
    // Drops the fixture's clock, so from here on mNow has no effect and time moves with the
    // engine's frames.
    BevSources::SetClock({});
    const int64_t before = BevSources::NowMs();
    EXPECT_EQ(before, static_cast<int64_t>(std::floor(static_cast<double>(engine::Time::realtimeSinceStartup()) * 1000.0)));
    BehaviourTree tree(std::make_shared<Wait>(0.05f));
    Context context(nullptr, &tree);
    EXPECT_EQ(tree.Tick(context), S::Running);
    Frames(1, 0.1f);
    // A frame of 0.1 s is 100 ms, but both readings are rounded down and come from a float, so 99
    // is accepted. That is still well past the 50 ms wait.
    EXPECT_GE(BevSources::NowMs() - before, 99);
    EXPECT_EQ(tree.Tick(context), S::Success);
}

TEST_F(BevTreeTest, WeightedRandomChoosesByTheChildrensWeights) {
    struct Case {
        float draw;
        int index;
        S result;
    };
    // The weights 0.2 and 0.3 are used as they are, not scaled to a sum of 1. A draw of 0.1 falls
    // in the share of "a", 0.3 in that of "b", which runs from 0.2 to 0.5, and 0.6 lies beyond
    // both, so no child is chosen. The index is checked as well because the last two cases both
    // end in Failure.
    for (const Case& c : {Case{0.6f, -1, S::Failure}, Case{0.1f, 0, S::Success}, Case{0.3f, 1, S::Failure}}) {
        // The source refers to the current case, so it is replaced in each round, and TearDown
        // drops the last one.
        BevSources::SetRandom([&] { return c.draw; });
        auto pick = std::make_shared<WeightedRandom>();
        auto a = P("a", {S::Success});
        auto b = P("b", {S::Failure});
        a->SetWeight(0.2f);
        b->SetWeight(0.3f);
        pick->AddChildren({a, b});
        BehaviourTree tree(pick);
        Context context(nullptr, &tree);
        EXPECT_EQ(tree.Tick(context), c.result) << c.draw;
        EXPECT_EQ(Int(context, *pick, "randomIndex"), c.index) << c.draw;
    }
}

TEST_F(BevTreeTest, RandomKeepsItsFixedSeedAndInclusiveRange) {
    // The generator is shared, so earlier draws would shift the sequence; reseeding first gives a
    // known start.
    RandomGen::Reseed();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(RandomGen::RandInt(0, 2));
    RandomGen::Reseed();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomGen::RandInt(0, 2), first[static_cast<size_t>(i)]);
    // With the fixed seed this is repeatable: whether a 2 turns up in twenty draws does not vary
    // from run to run.
    EXPECT_NE(std::find(first.begin(), first.end(), 2), first.end()) << "max is included";
    for (int i = 0; i < 100; ++i) {
        const float f = RandomGen::RandFloat();
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 1.0f);
    }
}

TEST_F(BevTreeTest, MissingNodesAreLoggedAndIgnored) {
    auto seq = std::make_shared<Sequence>();
    seq->AddChild(nullptr);
    EXPECT_EQ(seq->ChildCount(), 0);
    auto child = P("a", {S::Success});
    seq->AddChild(child);
    seq->AddChild(child);
    EXPECT_EQ(seq->ChildCount(), 1) << "the same node is held once";
    EXPECT_EQ(child->parent, seq.get());
    EXPECT_EQ(seq->GetIndex(child.get()), 0);

    // Without a child, even RepeatForever fails, although it keeps Running over a child that
    // fails.
    for (NodePtr childless : std::vector<NodePtr>{std::make_shared<Invert>(), std::make_shared<Repeat>(2u, nullptr),
                                                  std::make_shared<RepeatForever>(), std::make_shared<Delay>()}) {
        BehaviourTree tree(childless);
        Context context(nullptr, &tree);
        EXPECT_EQ(tree.Tick(context), S::Failure) << childless->Title();
    }
    // One null passed to AddChild and four decorators without a child make five. Adding the same
    // child twice is ignored without this message.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "BevTree: missing node"), 5);
}

TEST_F(BevTreeTest, BlackboardScopesAndTypesDoNotMix) {
    BevBlackboard board;
    EXPECT_EQ(board.GetInt(1, 2, "Status"), 0);
    board.SetInt(1, "k", 5);
    EXPECT_EQ(board.GetInt(1, 9, "k"), 0) << "a tree value is not a node value";
    EXPECT_EQ(board.GetInt(1, "k"), 5);
    board.SetInt(1, "k", 6);
    EXPECT_EQ(board.GetInt(1, "k"), 6);
    board.SetFloat(1, "f", 2.5f);
    // The value is there under that key, but a getter of another type does not convert it and
    // answers with its own default.
    EXPECT_EQ(board.GetInt(1, "f"), 0) << "a float is not an int";
    EXPECT_FLOAT_EQ(board.GetFloat(1, "f"), 2.5f);
    board.SetBool(1, 2, "k", true);
    EXPECT_TRUE(board.GetBool(1, 2, "k"));
    EXPECT_EQ(board.GetInt(1, 2, "k"), 0);
    // Too large for 32 bits, so the check would fail if the value passed through an int on its
    // way.
    board.SetLong(1, 2, "t", 1LL << 40);
    EXPECT_EQ(board.GetLong(1, 2, "t"), 1LL << 40);
    EXPECT_EQ(board.GetLong(2, 2, "t"), 0) << "another tree";

    // Texts and objects: the empty text before any of their kind is stored, then no value.
    EXPECT_EQ(board.GetString(1, "s"), std::optional<std::string>(""));
    board.SetString(1, "other", "x");
    EXPECT_EQ(board.GetString(1, "s"), std::nullopt);
    EXPECT_EQ(board.GetString(1, "other"), std::optional<std::string>("x"));
    // The text stored above is in the tree's scope and does not count for the node's, which still
    // has none and so gives the empty text.
    EXPECT_EQ(board.GetString(1, 2, "other"), std::optional<std::string>(""));
    // Before an object is stored in the scope, the result holds an empty std::string and not
    // nothing. A caller that tests only has_value() and then casts to its own type would get
    // std::bad_any_cast.
    std::any none = board.GetObject(1, 2, "o");
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(std::any_cast<std::string>(none), "");
    auto held = std::make_shared<int>(4);
    board.SetObject(1, 2, "o", held);
    // The cast must name the exact type that was stored, here the shared_ptr and not the int.
    EXPECT_EQ(std::any_cast<std::shared_ptr<int>>(board.GetObject(1, 2, "o")), held) << "kept by reference";
    EXPECT_FALSE(board.GetObject(1, 2, "p").has_value());
}

TEST_F(BevTreeTest, TreesOfTheDefaultGuidShareOneScope) {
    auto a = P("a", {S::Running});
    BehaviourTree first(a);
    BehaviourTree second(P("b", {S::Running}));
    Context context(nullptr, &first);
    first.Tick(context);
    second.Tick(context);
    // Ticking a tree makes it the context's current one, even though the context was created for
    // another. The set still holds a single entry because both trees have the same guid.
    EXPECT_EQ(context.tree(), &second);
    EXPECT_EQ(context.treeSet.size(), 1u);
    // The second tree's tick closed the first tree's open leaf in the shared stacks.
    EXPECT_FALSE(Open(context, *a));
}

TEST_F(BevTreeTest, DumpListsTheNodesTravelledWithTheirStatusColours) {
    auto seq = std::make_shared<Sequence>(std::vector<NodePtr>{P("a", {S::Success}), P("b", {S::Running}), P("c", {S::Success})});
    BehaviourTree tree(seq);
    Context context(nullptr, &tree);
    // The dump takes its colours from the state in the context, so the tree has to be ticked
    // first.
    tree.Tick(context);
    // Each level is indented by four spaces; success is green and running is yellow. "c" was not
    // reached, so it is left out here and appears in grey only when the flag is true.
    EXPECT_EQ(tree.Dump(context, false), "<color=yellow>Sequence</color>\n    <color=green>a</color>\n    <color=yellow>b</color>\n");
    EXPECT_EQ(tree.Dump(context, true),
              "<color=yellow>Sequence</color>\n    <color=green>a</color>\n    <color=yellow>b</color>\n    <color=grey>c</color>\n");
}

TEST_F(BevTreeTest, GuidsDiffer) {
    EXPECT_NE(GuidGen::GenUniqueGUID(), GuidGen::GenUniqueGUID());
    // Node guids are part of the blackboard key, so two nodes of the same type in one tree must
    // differ here to keep their state apart.
    Succeed a;
    Succeed b;
    EXPECT_NE(a.guid(), b.guid());
}

}  // namespace
}  // namespace bevtreetest
