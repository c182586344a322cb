// A row's commands, the action generator's decisions from the row and the one before it, and the
// fixed layout of the row's tree.
#include "config/tables/rows/StoryTables.h"
#include "features/player/UserDataModel.h"
#include "features/story/Command.h"
#include "features/story/StoryActionGenerator.h"
#include "features/story/StoryActions.h"
#include "features/story/StoryFixture.h"
#include "features/story/StoryView.h"
#include "features/story/bevtree/Context.h"
#include "protocol/messages/RoleMessages.h"

namespace storytest {
namespace {

using namespace client::Story;
using G = StoryActionGenerator;
using RowPtr = std::shared_ptr<UniformStoryData>;

// Gives the title of an action in a list of one, or "none" for a null action, so rejected commands
// can be compared in the same list as the accepted ones.
std::vector<std::string> Names(const std::shared_ptr<StoryAction>& a) { return {a ? a->Title() : "none"}; }

// Shared, so that an action made in the same statement outlives it.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<StoryAction>& a) {
    // The result is null both for a missing action and for one of another type, so a single null
    // check in a test covers both.
    return std::dynamic_pointer_cast<T>(a);
}

// The titles of the tree's root children, the parallel group's members in brackets.
std::string Layout(const std::shared_ptr<StoryBehaviourTree>& tree) {
    // Name gives the title without its "StoryAction_" prefix, which keeps the expected strings
    // short. A group without members still appears, as "[]", so a test can tell an empty group
    // from no group at all.
    std::string out;
    auto* root = dynamic_cast<BevTree::Composite*>(tree->Root());
    for (const auto& child : root->_getChildren()) {
        if (!out.empty()) out += " ";
        if (auto* group = dynamic_cast<StoryParallel*>(child.get())) {
            out += "[";
            std::string inner;
            for (const auto& m : group->_getChildren()) inner += (inner.empty() ? "" : " ") + m->Name();
            out += inner + "]";
        } else {
            out += child->Name();
        }
    }
    return out;
}

using StoryRowsTest = StoryTest;

TEST_F(StoryRowsTest, CommandTextSplitsIntoCommandsAndUnknownNamesAreLogged) {
    auto row = Row();
    // Each semicolon separates two commands, and empty pieces are kept: the doubled one and the
    // trailing one each add a command without a name, which makes four. Positions in the list
    // therefore follow the text, and UnloadCafeScene is at index 2.
    row->commands = "InverseBgColor,1.5;;UnloadCafeScene,7;";
    auto commands = Command::ParseCommands(nullptr, row, nullptr);
    ASSERT_TRUE(commands);
    ASSERT_EQ(commands->size(), 4u);
    EXPECT_EQ((*commands)[1].name, "");
    EXPECT_EQ((*commands)[2].args, (std::vector<std::string>{"7"}));
    std::vector<std::string> made;
    for (const Command& c : *commands) made.push_back(Names(Command::ToStoryAction(&c))[0]);
    EXPECT_EQ(made, (std::vector<std::string>{"StoryAction_InverseBgColor", "none", "StoryAction_CafeSceneUnload", "none"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << "empty names are silent";
    EXPECT_EQ(As<StoryAction_CafeSceneUnload>(Command::ToStoryAction(&(*commands)[2]))->sceneAssetId, 11397);

    struct Case {
        const char* text;
        // When a text is given, one error in total and one with this text are expected, so a
        // second, different message would fail the case too.
        const char* error;  // none: silent, no action
    };
    // Names are matched exactly, so a lower-case letter or a leading space makes a command
    // unknown. A trailing comma adds an empty fourth argument, which is why the otherwise correct
    // TimePass is refused. An argument that is not a number, as with ChangeCafeTVText, is reported
    // with the same message as a wrong count.
    const Case cases[] = {
        {"0", nullptr},
        {"timepass,1,3,2", "Command.ToStoryAction: unknown command name timepass"},
        {" TimePass,1,3,2", "Command.ToStoryAction: unknown command name  TimePass"},
        {"TimePass,1,3,2,", "[Story] Invalid args of TimePass! The correct format should be TimePass,2,3,duration."},
        {"InverseBgColor", "[Story] Invalid args of Command InverseBgColor. The args count should be 1."},
        {"LoadCafeScene,5", "[Story] Invalid args of Command LoadCafeScene. The args count should be 2."},
        {"ChangeCafeTVText,x", "[Story] Invalid args of Command ChangeCafeTVText. The args count should be 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearConsole();
        row->commands = c.text;
        auto list = Command::ParseCommands(nullptr, row, nullptr);
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ(Command::ToStoryAction(&list->front()), nullptr);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.error), 1);
        }
    }
    // Contains is more lenient than ToStoryAction: it finds the name behind the leading space,
    // although that same text was refused as an unknown command above. An empty command text gives
    // a null list, not an empty one, so callers must check the pointer before they walk it.
    row->commands = " TimePass,1,3,2";
    EXPECT_TRUE(Command::Contains(row.get(), "TimePass"));
    row->commands = "";
    EXPECT_EQ(Command::ParseCommands(nullptr, row, nullptr), nullptr);
    EXPECT_FALSE(Command::Contains(row.get(), "TimePass"));
}

TEST_F(StoryRowsTest, ScreenEffectSwitchWithTheWrongCountIsLogged) {
    auto prev = Row();
    prev->bg = 1;
    auto curr = Row();
    curr->bg = 2;
    curr->transition_id = 5;
    // For the command SwitchScene, the row's transition id decides how the arguments are read.
    // Transition 5 is the screen effect and takes two: an effect asset and a time. The five given
    // here are refused, and the message names the transition in brackets.
    curr->commands = "SwitchScene,1,2,3,4,5";
    auto list = Command::ParseCommands(nullptr, curr, prev);
    EXPECT_EQ(Command::ToStoryAction(&list->front()), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "[Story] Invalid args of Transition.ScreenEffect (5)! The args count should be 2."),
              1);
    // With two arguments, 501 becomes the effect asset and 0.5 the time it takes to come in. The
    // background is not among the arguments: it is taken from the row, here 2.
    curr->commands = "SwitchScene,501,0.5";
    list = Command::ParseCommands(nullptr, curr, prev);
    auto effect = As<StoryAction_SwitchSceneScreenEffect>(Command::ToStoryAction(&list->front()));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->effectAssetId, 501u);
    EXPECT_FLOAT_EQ(effect->effectInTime, 0.5f);
    EXPECT_EQ(effect->bgId, 2u);
    ClearConsole();
    // The row's background does change, from 1 to 2, but with transition 5 the switch is left to
    // the command. The generator must return nothing for it, otherwise the row would switch scenes
    // twice.
    EXPECT_EQ(G::GenerateStoryAction_SwitchScene(nullptr, prev, curr, nullptr), nullptr) << "the row's own: silent";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(StoryRowsTest, TwoTimePassesInOrder) {
    auto row = Row();
    // Repeated TimePass commands are not merged. Each becomes its own child of the root in the
    // order of the text, so the pairs must come out as 1 to 3 and then 3 to 1.
    row->commands = "TimePass,1,3,2.5;TimePass,3,1,1";
    std::shared_ptr<StoryBehaviourTree> tree;
    std::shared_ptr<BevTree::Context> context;
    bool autoNext = false;
    StoryView::BuildBehaviourTree(nullptr, Row(), row, tree, context, autoNext);
    auto* root = dynamic_cast<BevTree::Composite*>(tree->Root());
    std::vector<std::pair<int, int>> passes;
    for (const auto& child : root->_getChildren())
        if (auto* pass = dynamic_cast<StoryAction_SwitchSceneTimePass*>(child.get())) passes.emplace_back(pass->beforeTime, pass->afterTime);
    EXPECT_EQ(passes, (std::vector<std::pair<int, int>>{{1, 3}, {3, 1}}));
}

TEST_F(StoryRowsTest, TheGeneratorComparesEachRowWithThePreviousOne) {
    // A null previous row marks the start of a story, when the view may still show something old.
    // So the row hides the role, the item icon and the effects, switches the background even to 0,
    // acts on the role although it has none, and brings the dialogue box in with its animation.
    auto first = Row();
    first->txt_contents = 9001;
    auto first_begin = As<StoryAction_Begin>(G::GenerateStoryAction_Begin(nullptr, nullptr, first));
    ASSERT_NE(first_begin, nullptr);
    EXPECT_TRUE(first_begin->hideRole && first_begin->hideItemIcon && first_begin->hideEffectRoot);
    EXPECT_NE(G::GenerateStoryAction_SwitchScene(nullptr, nullptr, first, nullptr), nullptr) << "first row, bg 0";
    EXPECT_NE(G::GenerateStoryAction_ShowRole(nullptr, nullptr, first), nullptr) << "clears the role";
    EXPECT_TRUE(As<StoryAction_PlayDialog>(G::GenerateStoryAction_PlayDialog(nullptr, nullptr, first))->enter_animation);

    auto prev = Row();
    prev->bg = 7;
    prev->txt_contents = 9001;
    // Compared with a previous row, only differences lead to a scene switch: the background stays
    // at 7, so none is made. The beginning still hides the role, because this row has none, but
    // leaves the item icon, because this row shows one.
    auto same = Row();
    same->bg = 7;
    same->item_icon = 3;
    same->txt_contents = 9001;
    EXPECT_EQ(G::GenerateStoryAction_SwitchScene(nullptr, prev, same, nullptr), nullptr);
    auto begin = As<StoryAction_Begin>(G::GenerateStoryAction_Begin(nullptr, prev, same));
    EXPECT_FALSE(begin->hideItemIcon);
    EXPECT_TRUE(begin->hideRole);
    EXPECT_FALSE(begin->hideFaceTime);
    EXPECT_TRUE(begin->blur.has_value());
    // After a previous row, background 0 means that the current one is kept. It is a real switch
    // only on the first row of a story, as checked above.
    same->bg = 0;
    EXPECT_EQ(G::GenerateStoryAction_SwitchScene(nullptr, prev, same, nullptr), nullptr);

    // The background changes from 7 to 8, so a switch is due, but the transition is unknown. The
    // generator logs it and makes no action; it does not fall back to another transition.
    auto unknown = Row();
    unknown->bg = 8;
    unknown->transition_id = 13;
    EXPECT_EQ(G::GenerateStoryAction_SwitchScene(nullptr, prev, unknown, nullptr), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "StoryActionGenerator: unknown scene transtion type 13"), 1);

    // One transition id selects both the kind of switch and its settings: 9 is the move, downwards
    // and not white.
    auto move = Row();
    move->bg = 8;
    move->transition_id = 9;
    auto m = As<StoryAction_SwitchSceneMove>(G::GenerateStoryAction_SwitchScene(nullptr, prev, move, nullptr));
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isWhite);
    EXPECT_EQ(m->direction, Direction::ToDown);

    // The two actions judge a line differently. Playing it looks at the text, and "0.0" counts as
    // no line. Shaking looks at the id alone, so 8100 still shakes the view while 0 does not.
    auto zero = Row();
    zero->txt_contents = 8100;  // "0.0"
    EXPECT_EQ(G::GenerateStoryAction_PlayDialog(nullptr, prev, zero), nullptr);
    zero->shake_type = 1;
    EXPECT_NE(G::GenerateStoryAction_ShakeStoryView(nullptr, prev, zero), nullptr);
    zero->txt_contents = 0;
    EXPECT_EQ(G::GenerateStoryAction_ShakeStoryView(nullptr, prev, zero), nullptr) << "no line, no shake";

    // Option id 999 must lead to the name action alone. If the choice or insert generator also
    // took it, the row would wait for an answer to an option that is not a normal choice.
    auto named = Row();
    named->option_id = 999;
    EXPECT_NE(G::GenerateStoryAction_SetName(nullptr, prev, named), nullptr);
    EXPECT_EQ(G::GenerateStoryAction_SelectOptions(nullptr, prev, named), nullptr);
    EXPECT_EQ(G::GenerateStoryAction_InsertStory(nullptr, prev, named), nullptr);
    pb::PBRoleInfoNOTIFY role;
    role.name = "Mira";
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(std::make_shared<pb::PBRoleInfoNOTIFY>(role));
    EXPECT_EQ(G::GenerateStoryAction_SetName(nullptr, prev, named), nullptr) << "a player with a name: nothing at all";

    // The row holds just an id; the action is given the whole interaction record found for it. Id
    // 6 gives no action, so the row goes on without an interaction.
    auto interaction = Row();
    interaction->interaction_id = 5;
    auto i = As<StoryAction_Interaction>(G::GenerateStoryAction_Interaction(nullptr, prev, interaction));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->data->RequireParam, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(i->data->RemindEffectID, 77u);
    EXPECT_FLOAT_EQ(i->data->SkipTime, 3);
    interaction->interaction_id = 6;
    EXPECT_EQ(G::GenerateStoryAction_Interaction(nullptr, prev, interaction), nullptr);
}

TEST_F(StoryRowsTest, AnInsertedStoryIsShownOverItsOwnBackground) {
    // While K is named as the inserted story, each of its rows counts as having background 50,
    // whatever the row itself says. The switch is then decided by comparing these effective
    // backgrounds, not the values in the rows.
    mModel->SetDateParams(std::nullopt, std::string("K"), 50);
    auto row = [](const char* story, uint32_t bg) {
        auto r = Row();
        r->event_id = story;
        r->bg = bg;
        return r;
    };
    struct Case {
        RowPtr prev, curr;
        bool switches;
        uint32_t bg;
    };
    // From A with 1 to K the view switches to 50, not to the row's own 9. From A with 50 to K
    // nothing changes, and neither does it within K, where 9 and 10 both count as 50. On the way
    // back, 50 is compared with A's own value, so 2 switches and 50 does not.
    const Case cases[] = {
        {nullptr, row("A", 0), true, 0},
        {row("A", 1), row("K", 9), true, 50},
        {row("A", 50), row("K", 9), false, 0},
        {row("K", 9), row("K", 10), false, 0},
        {row("K", 9), row("A", 2), true, 2},
        {row("K", 9), row("A", 50), false, 0},
        {row("A", 1), row("A", 2), true, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        auto a = As<StoryAction_SwitchScene>(G::GenerateStoryAction_SwitchScene(nullptr, c.prev, c.curr, nullptr));
        EXPECT_EQ(a != nullptr, c.switches);
        if (a) {
            EXPECT_EQ(a->bgId, c.bg);
        }
    }
}

TEST_F(StoryRowsTest, RecordsBuiltFromARow) {
    // A second argument of 0 makes the blur stay for as long as a float can express, and the third
    // argument is ignored. With 2 in that place, the third argument is the time it stays.
    BackgroundBlur kept(1, 0, 3, 4);
    EXPECT_EQ(kept.stayTime, std::numeric_limits<float>::max());
    BackgroundBlur timed(1, 2, 3, 4);
    EXPECT_EQ(timed.stayTime, 3);
    auto row = Row();
    row->music_id = 5;
    row->music_repeat = 1;
    row->is_slowly_end = 1;
    // The repeat flag turns on looping and the slow end turns on the fade out; the fade in stays
    // off because nothing in the row asks for it. A null row gives a record with id 0, so callers
    // need no null check of their own.
    MusicData music = G::GetMusicData(row.get());
    EXPECT_EQ(music.ID, 5);
    EXPECT_TRUE(music.Loop && music.FadeOut && !music.FadeIn);
    EXPECT_EQ(music.PlayTime, 0);
    EXPECT_EQ(G::GetMusicData(nullptr).ID, 0);
    EXPECT_EQ(G::GetAutoFitPosition(nullptr, {3, 4}, PosRelativeTo::None).x, 3);
    EXPECT_EQ(G::GetAutoFitPosition(nullptr, {3, 4}, PosRelativeTo::Background).y, 4) << "no node: the raw position";
}

TEST_F(StoryRowsTest, TheRowTreeLayout) {
    std::shared_ptr<StoryBehaviourTree> tree;
    std::shared_ptr<BevTree::Context> context;
    bool autoNext = false;
    auto prev = Row();
    auto empty = Row();
    // BuildBehaviourTree fills the tree, the context and the auto-next flag it is given, replacing
    // what an earlier call left there. A row with no content still gets its beginning, an empty
    // group and a wait of 0.2 seconds, and is marked to move on by itself.
    StoryView::BuildBehaviourTree(nullptr, prev, empty, tree, context, autoNext);
    EXPECT_EQ(Layout(tree), "Begin [] StoryWait");
    EXPECT_TRUE(autoNext);
    auto* wait = dynamic_cast<StoryWait*>(dynamic_cast<BevTree::Composite*>(tree->Root())->GetChild(2));
    ASSERT_NE(wait, nullptr);
    EXPECT_FLOAT_EQ(wait->waitSeconds, 0.2f);

    auto line = Row();
    line->txt_contents = 9001;
    line->interaction_id = 5;
    line->bg_people = 2;
    // The face time comes before the group and not inside it, so it has to finish before the line
    // starts. The line and the interaction share the group and run together. The flag was true
    // from the build above and must be reset, as a row with a line waits.
    StoryView::BuildBehaviourTree(nullptr, prev, line, tree, context, autoNext);
    EXPECT_EQ(Layout(tree), "Begin FaceTime [PlayDialog Interaction]") << "no trailing wait";
    EXPECT_FALSE(autoNext);

    auto effects = Row();
    effects->bg = 3;
    effects->transition_id = 5;
    // The order in the text does not decide the order in the tree: the old cafe scene is unloaded
    // first, then the background switches, the new scene loads and the TV text changes. TimePass
    // gives way to the scene effect, and of two TV texts just the second is kept.
    effects->commands = "TimePass,1,3,1;SwitchScene,9,1;ChangeCafeTVText,1;ChangeCafeTVText,2;LoadCafeScene,1,2;UnloadCafeScene";
    StoryView::BuildBehaviourTree(nullptr, prev, effects, tree, context, autoNext);
    EXPECT_EQ(Layout(tree), "Begin CafeSceneUnload SwitchSceneScreenEffect CafeSceneLoad ChangeCafeTVText [] StoryWait");
    auto* root = dynamic_cast<BevTree::Composite*>(tree->Root());
    EXPECT_EQ(dynamic_cast<StoryAction_ChangeCafeTVText*>(root->GetChild(4))->textId, 2) << "the later one";
}

// ---- the story's tree nodes

class Probe : public StoryAction {
public:
    using StoryAction::StoryAction;
    // The prefix is part of the test: Name has to strip it and answer "Probe".
    std::string Title() const override { return "StoryAction_Probe"; }
    // Returns whatever the test has put into the status, so a probe can be finished or kept
    // running without any time passing.
    BevTree::RunningStatus OnTick(BevTree::Context&) override { return status; }
    void ForceFinish(BevTree::Context&) override { ++finished; }
    void OnPause() override { ++pauses; }
    void OnResume() override { ++resumes; }
    void OnDestroy() override { ++destroyed; }
    BevTree::RunningStatus status = BevTree::RunningStatus::Running;
    // One counter for each kind of call, so a test can tell a node that was skipped from one that
    // was called twice.
    int finished = 0, pauses = 0, resumes = 0, destroyed = 0;
};

TEST_F(StoryRowsTest, ASequenceFinishesOnlyItsCurrentChildAndPassesPauseToAll) {
    auto done = std::make_shared<Probe>(nullptr);
    done->status = BevTree::RunningStatus::Success;
    auto running = std::make_shared<Probe>(nullptr);
    auto later = std::make_shared<Probe>(nullptr);
    auto root = std::make_shared<StorySequence>();
    root->AddChild(done);
    root->AddChild(running);
    root->AddChild(later);
    StoryBehaviourTree tree(root);
    BevTree::Context context(nullptr, &tree);
    // The first child succeeds, so the sequence goes on to the second within the same tick. That
    // one keeps running, which leaves the third unopened. This gives one child in each state for
    // the checks below.
    EXPECT_EQ(tree.Tick(context), BevTree::RunningStatus::Running);
    root->ForceFinish(context);
    // The three counters are packed into one number, one digit for each child. The expected 10
    // means that the running child was finished once and the other two not at all; a call to the
    // first as well would give 11.
    EXPECT_EQ(done->finished + running->finished * 10 + later->finished * 100, 10);
    tree.Pause();
    EXPECT_EQ(later->pauses, 1) << "also an action that has not opened";
    EXPECT_TRUE(later->paused());
    tree.Resume();
    EXPECT_FALSE(later->paused());
    // Resume and destroy reach all three children, whether done, running or unopened. A child left
    // out would make the sum 2, and one that was skipped by Pause would start unpaused while the
    // view is still paused.
    EXPECT_EQ(done->resumes + running->resumes + later->resumes, 3);
    tree.OnDestroy();
    EXPECT_EQ(done->destroyed + running->destroyed + later->destroyed, 3);
    EXPECT_EQ(running->Name(), "Probe");
}

TEST_F(StoryRowsTest, AWaitBuiltWithMinusOneSucceedsAtOnce) {
    auto root = std::make_shared<StorySequence>();
    // The constructor turns -1 into a wait of 0 seconds, so the node is done in its first tick and
    // the sequence with it. Kept as a negative number, the value would leak into the time
    // comparison.
    auto wait = std::make_shared<StoryWait>(nullptr, -1);
    EXPECT_EQ(wait->waitSeconds, 0);
    root->AddChild(wait);
    StoryBehaviourTree tree(root);
    BevTree::Context context(nullptr, &tree);
    EXPECT_EQ(tree.Tick(context), BevTree::RunningStatus::Success);
    EXPECT_EQ(StoryParallel().Title(), "StoryParallel");
}

}  // namespace
}  // namespace storytest
