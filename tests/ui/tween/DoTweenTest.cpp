// The authored tween sequence (timeline, pose, loops, records) and the one-line tweens and fades.
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/messages/TweenData.h"
#include "support/TempDir.h"
#include "ui/input/InputFixture.h"
#include "ui/tween/DoTweenClass.h"
#include "ui/tween/DoTweenUtil.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using engine::Vector3;
using Cell = DoTweenClass::DoTweenCell;
using Type = DoTweenClass::TweenType;

// Plays lists of tween cells on a game object and compares pose, opacity, sounds and callbacks
// with the times worked out from each cell's delay and length. Play turns the list into one
// running sequence, frames move it on, and its end clears the sequence and reports completion.
// Cells are built in code, converted from a data record or read from a template, and later tests
// check that copies keep their own cells. The last two tests cover the one-line helpers, which
// start a tween directly without a cell list.
constexpr float kFrame = 0.1f;

class DoTweenTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Sounds are caught here instead of being played. Each is noted as group number and clip
        // name, so "4:pop" stands for clip "pop" on group 4.
        DoTweenClass::sPlayAudioClipHook.Install(
            [this](SoundGroupType group, std::shared_ptr<engine::AudioClip> clip) {
                sounds.push_back(std::to_string(static_cast<int>(group)) + ":" + clip->name());
            });
    }
    void TearDown() override {
        // The hook captures this fixture, so it is removed before the fixture goes away.
        DoTweenClass::sPlayAudioClipHook.Install(nullptr);
        InputTest::TearDown();
    }
    static DoTweenClass::CellPtr MakeCell(float delay, float time) {
        // No channel is set here. Until a test sets one to To or Form, the cell has nothing to
        // animate and is skipped when the sequence is built.
        auto cell = std::make_shared<Cell>();
        cell->delayTime = delay;
        cell->time = time;
        return cell;
    }
    DoTweenClass* Component() {
        GameObject* go = GameObject::Create("Card");
        auto* tween = go->AddComponent<DoTweenClass>();
        // Each component made here adds to the same counter, so tests with several components
        // check the running total.
        tween->DoTweenCallback = [this] { ++completions; };
        return tween;
    }
    // Steps until `seconds` after the play call (frames of 0.1 s).
    void Until(float seconds) {
        // Half a frame of tolerance keeps summed float error from adding or losing a step. For 2.4
        // s it steps while the clock is near 2.3 and stops once it is near 2.4.
        while (mClock + kFrame / 2 < seconds) {
            Frames(1, kFrame);
            mClock += kFrame;
        }
    }

    int completions = 0;
    std::vector<std::string> sounds;
    // The clock is not reset by a new play call, so later Until targets count from the start of
    // the test. A replay begun at 1.8 s with a 1 s cell ends at 2.8 s.
    float mClock = 0;
};

TEST_F(DoTweenTest, CellsFollowOneAnotherAfterTheirDelaysAndTheSoundStartsWithItsCell) {
    DoTweenClass* tween = Component();
    auto first = MakeCell(0.5f, 1);
    first->move = Type::To;
    first->posVec3 = {100, 0, 0};
    auto second = MakeCell(0, 2);
    second->scale = Type::To;
    second->scaleVec3 = {3, 3, 3};
    second->audioClip = engine::AudioClip::Create("pop", 44100, 1, 44100);
    tween->Add(first);
    tween->Add(second);
    // The sum is 0.5 + 1 for the first cell and 0 + 2 for the second.
    EXPECT_FLOAT_EQ(tween->GetDoTweenTime(), 3.5f) << "the start delay is not counted";

    // The start delay of 1 s shifts the whole list: the first cell runs from 1.5 s to 2.5 s and
    // the second from 2.5 s to 4.5 s.
    tween->Play(1);
    EXPECT_TRUE(tween->GetPlayStatus());
    EXPECT_TRUE(sounds.empty()) << "not during the build";
    Until(2.4f);
    // At 2.4 s the first cell is 0.9 of the way to 100.
    EXPECT_NEAR(tween->transform()->position().x, 90, 0.01) << "the first cell runs from 1.5 s to 2.5 s, linear";
    EXPECT_EQ(tween->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(sounds.empty());
    Until(2.7f);
    EXPECT_NEAR(tween->transform()->position().x, 100, 0.01);
    // At 2.7 s the second cell has run 0.2 of its 2 s, a tenth of the way from 1 to 3, which gives
    // 1.2.
    EXPECT_NEAR(tween->transform()->localScale().x, 1.2f, 0.01) << "the second cell started at 2.5 s";
    EXPECT_EQ(sounds, (std::vector<std::string>{"4:pop"})) << "on the effect group, with its cell";
    // The checks at 4.4 s and 4.6 s sit on either side of the end at 4.5 s.
    Until(4.4f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween->GetPlayStatus());
    Until(4.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->GetPlayStatus());
    // The finished sequence is released, which lets the next Play build a new one instead of
    // resuming.
    EXPECT_EQ(tween->sequence, nullptr);
    EXPECT_NEAR(tween->transform()->localScale().x, 3, 0.01);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(DoTweenTest, AZeroTimeBecomesAThousandthAndACellWithoutChannelsTakesNoTime) {
    DoTweenClass* tween = Component();
    tween->Add(MakeCell(5, 5));  // no channel: skipped
    auto instant = MakeCell(0, 0);
    instant->rotate = Type::To;
    instant->rotateVec3 = {0, 0, 90};
    tween->Add(instant);
    EXPECT_FLOAT_EQ(tween->GetDoTweenTime(), 10);
    tween->Play();
    // Play writes the replacement length into the cell itself, so the change lasts beyond this run
    // and shows in the total below.
    EXPECT_FLOAT_EQ(instant->time, 0.001f);
    EXPECT_FLOAT_EQ(tween->GetDoTweenTime(), 10.001f) << "the channel-less cell still counts";
    // 0.3 s is enough although the reported total is 10.001 s, because the cell without channels
    // adds nothing to the sequence. The reported total is therefore no guide to when such a list
    // completes.
    Until(0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(tween->transform()->eulerAngles().z, 90, 0.01);

    // No cells at all: the completion runs at once.
    DoTweenClass* empty = Component();
    // With nothing to run, the callback fires inside Play, so a caller must have its own state
    // ready before the call.
    empty->Play();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(empty->GetPlayStatus());
}

TEST_F(DoTweenTest, StopPausesPlayResumesAndReplayStartsOverFromTheInitialPoseWithoutReporting) {
    DoTweenClass* tween = Component();
    // The position is set before Play because it becomes the initial pose that Replay returns to.
    tween->transform()->SetLocalPosition({10, 0, 0});
    auto cell = MakeCell(0, 1);
    cell->move = Type::To;
    cell->isLocalPosition = true;
    cell->posVec3 = {110, 0, 0};
    tween->Add(cell);
    tween->Play();
    Until(0.5f);
    const float halfway = tween->transform()->localPosition().x;
    // The bounds are wide on purpose: what matters is that the tween is under way, not its exact
    // value.
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 100);
    tween->Stop();
    // A full second passes while stopped, as long as the whole cell, and the position must not
    // move at all.
    Until(1.5f);
    EXPECT_EQ(tween->transform()->localPosition().x, halfway);
    EXPECT_TRUE(tween->GetPlayStatus()) << "a stopped play is still under way";
    // Play on a stopped sequence continues it. About half of the cell remains, so 0.3 s later it
    // is still moving.
    tween->Play();
    Until(1.8f);
    EXPECT_GT(tween->transform()->localPosition().x, halfway) << "resumed where it stood";

    // Replay drops the running sequence, restores the pose at once and builds a new sequence. The
    // old one's completion is lost, so a caller counting plays gets one report for the two.
    tween->Replay();
    EXPECT_EQ(tween->transform()->localPosition().x, 10) << "back to the initial pose";
    EXPECT_EQ(completions, 0) << "the dropped play reports nothing";
    Until(3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(tween->transform()->localPosition().x, 110, 0.01);

    // The previous run has finished, so this Play starts afresh, and Complete then jumps to its
    // end without a frame passing.
    tween->Play();
    tween->Complete();  // to the end at once, completion included
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(tween->transform()->localPosition().x, 110, 0.01);
}

TEST_F(DoTweenTest, AFormChannelStartsAtTheCellValueAndReturnsAndFadesUseTheOpacityGroup) {
    DoTweenClass* tween = Component();
    // The scale of 2 is where a Form channel ends up: it starts from the cell's value and runs
    // back to what the object had.
    tween->transform()->SetLocalScale({2, 2, 2});
    auto cell = MakeCell(0, 1);
    cell->scale = Type::Form;
    cell->scaleVec3 = {0, 0, 0};
    cell->alpha = Type::To;
    // Cell opacity runs from 0 to 255, so 51 / 255 gives the 0.2 expected below.
    cell->alphaVal = 51;  // 0.2
    tween->Add(cell);
    tween->Play();
    EXPECT_EQ(tween->transform()->localScale(), Vector3(0, 0, 0)) << "jumps to the cell's value";
    auto* group = tween->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "a fade adds the opacity group";
    Until(1.2f);
    EXPECT_NEAR(tween->transform()->localScale().x, 2, 0.01);
    EXPECT_NEAR(group->alpha(), 0.2f, 0.01);
    // The next play starts from the captured pose again, opacity included.
    tween->Play();
    // The last play left the opacity at 0.2. Play puts back the captured 1 before any frame runs,
    // so repeated plays do not start from where the last one ended.
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(DoTweenTest, ALoopingComponentReportsEachRoundAfterTheNextHasStarted) {
    DoTweenClass* tween = Component();
    auto cell = MakeCell(0, 0.5f);
    cell->move = Type::To;
    cell->posVec3 = {1, 0, 0};
    tween->Add(cell);
    std::vector<bool> nextStarted;
    tween->callbackGameObject = [&](GameObject* go) {
        EXPECT_EQ(go, tween->gameObject());
        // A running sequence at this moment proves that the new round began before the report. A
        // handler that changes the component therefore acts on the next round, not on the finished
        // one.
        nextStarted.push_back(tween->sequence != nullptr && tween->GetPlayStatus());
    };
    tween->PlayLoops();
    // Rounds of 0.5 s end at about 0.5, 1.0 and 1.5 s, so three reports are due and a fourth round
    // is under way.
    Until(1.65f);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(nextStarted, (std::vector<bool>{true, true, true}));
    // The fourth round is dropped unreported and one plain play takes its place, which brings the
    // total to 4 and then stops.
    tween->Replay();  // clears the loop flag
    Until(3.0f);
    EXPECT_EQ(completions, 4);
    EXPECT_FALSE(tween->GetPlayStatus());
}

TEST_F(DoTweenTest, EnableAndStartFlagsPlayTheListAndIndexOperationsIgnoreBadIndexes) {
    GameObject* go = GameObject::Create("Auto");
    // The object is inactive while the component is added, so enabling happens only after the flag
    // and the cell are in place.
    go->SetActive(false);
    auto* tween = go->AddComponent<DoTweenClass>();
    tween->isEnablePlay = true;
    auto cell = MakeCell(0, 1);
    cell->move = Type::To;
    tween->Add(cell);
    go->SetActive(true);
    EXPECT_TRUE(tween->GetPlayStatus());

    struct Row {
        int index;
        bool valid;
    };
    // With one cell, index 0 is the only valid one. Both -1 and 1, the position just past the end,
    // must be ignored without a failure.
    for (const Row row : {Row{-1, false}, Row{0, true}, Row{1, false}}) {
        tween->SetTweenDelay(row.index, 7);
        tween->SetTweenTime(row.index, 8);
        EXPECT_EQ(tween->GetDoTweenCellByIndex(row.index) != nullptr, row.valid) << row.index;
    }
    EXPECT_EQ(cell->delayTime, 7);
    EXPECT_EQ(cell->time, 8);
    auto other = MakeCell(1, 1);
    tween->Insert(0, other);  // replaces, no shift
    // An index past the end does not append, so the list still has one cell. Add is the way to
    // lengthen it.
    tween->Insert(3, MakeCell(9, 9));
    ASSERT_EQ(tween->doTweenCellList.size(), 1u);
    EXPECT_EQ(tween->GetDoTweenCellByIndex(0), other);
    tween->Remove(4);
    tween->Remove(0);
    EXPECT_TRUE(tween->doTweenCellList.empty());

    go->transform()->SetPosition({4, 5, 6});
    // The new cell takes the object's present world position as its target, with move, scale and
    // rotate switched on and the fade left off.
    auto made = tween->Create();
    EXPECT_EQ(made->move, Type::To);
    EXPECT_EQ(made->posVec3, Vector3(4, 5, 6));
    EXPECT_EQ(made->scale, Type::To);
    EXPECT_EQ(made->rotate, Type::To);
    EXPECT_EQ(made->alpha, Type::None);
    EXPECT_TRUE(tween->doTweenCellList.empty()) << "made, not added";
}

TEST_F(DoTweenTest, ARecordFillsTheListAndItsCurveAlwaysRunsFromZeroToOne) {
    namespace pb = DoTween::Battle;
    auto data = std::make_shared<pb::DoTweenData>();
    data->name = "grow";
    data->isLoops = true;
    data->isStartPlay = true;
    auto record = std::make_shared<pb::DoTweenCell>();
    record->time = 2;
    record->delayTime = 0.25f;
    // The end values 0.2 and 0.9 are deliberately not 0 and 1, so the forced ends can be told from
    // copied ones. The middle key must come through unchanged.
    for (auto [t, v] : {std::pair{0.0f, 0.2f}, {0.5f, 0.8f}, {1.0f, 0.9f}}) {
        auto key = std::make_shared<pb::AnimationCurveKeyframe>();
        key->time = t;
        key->value = v;
        record->animationCurve.push_back(key);
    }
    // The rotate channel is left out of the record on purpose, to check what an unset one turns
    // into.
    record->alpha = pb::TweenType::None;
    record->move = pb::TweenType::To;
    record->scale = pb::TweenType::Form;
    record->alphaVal = 128;
    record->posVec3 = {1, 2, 3};
    record->scaleVec3 = {4, 5, 6};
    record->rotateVec3 = {7, 8, 9};
    record->isLocalPosition = true;
    record->audioClip = "ignored";
    data->doTweenCell.push_back(record);

    DoTweenClass* target = Component();
    // This cell is there beforehand to show that loading a record replaces the list: the count
    // afterwards is 1, not 2.
    target->Add(MakeCell(0, 1));
    int called = 0;
    DoTweenClass::InitDoTweenData(data, target, [&] { ++called; });
    EXPECT_EQ(target->doTweenName, "grow");
    EXPECT_TRUE(target->isLoops);
    EXPECT_TRUE(target->isStartPlay);
    ASSERT_EQ(target->doTweenCellList.size(), 1u);
    const Cell& cell = *target->doTweenCellList[0];
    EXPECT_EQ(cell.time, 2);
    EXPECT_EQ(cell.delayTime, 0.25f);
    // The key count and times are kept. Only the first value, 0.2 to 0, and the last, 0.9 to 1,
    // are changed, so the tween starts and ends exactly on its two poses.
    ASSERT_EQ(cell.animationCurve->length(), 3);
    const float keys[3][2] = {{0, 0}, {0.5f, 0.8f}, {1, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cell.animationCurve->keys()[i].time, keys[i][0]);
        EXPECT_EQ(cell.animationCurve->keys()[i].value, keys[i][1]);
    }
    EXPECT_FLOAT_EQ(cell.animationCurve->Evaluate(0.5f), 0.8f);
    EXPECT_EQ(cell.alpha, Type::None);
    EXPECT_EQ(cell.move, Type::To);
    EXPECT_EQ(cell.scale, Type::Form);
    EXPECT_EQ(cell.rotate, Type::None) << "an unset record channel is None";
    EXPECT_EQ(cell.alphaVal, 128);
    EXPECT_EQ(cell.posVec3, Vector3(1, 2, 3));
    EXPECT_EQ(cell.scaleVec3, Vector3(4, 5, 6));
    EXPECT_EQ(cell.rotateVec3, Vector3(7, 8, 9));
    EXPECT_TRUE(cell.isLocalPosition);
    // The record names a clip, but the conversion does not load one, so the cell stays silent.
    EXPECT_EQ(cell.audioClip, nullptr);

    // A copy shares the curve but not the cells.
    DoTweenClass* copy = Component();
    copy->DoTweenDataToDoTweenData(target, [&] { ++called; });
    ASSERT_EQ(copy->doTweenCellList.size(), 1u);
    EXPECT_NE(copy->doTweenCellList[0], target->doTweenCellList[0]);
    // The curve is shared between the two components, so changing its keys through one cell would
    // change the other as well.
    EXPECT_EQ(copy->doTweenCellList[0]->animationCurve, cell.animationCurve);
    EXPECT_TRUE(copy->isLoops);
    EXPECT_TRUE(copy->isInit);
    // The loop flag came across with the copy. It is cleared so that Complete ends a single round.
    copy->isLoops = false;
    copy->Play();
    copy->Complete();
    // The one call comes from the copy's own completion; loading the record and copying it did not
    // run the callbacks they were given.
    EXPECT_EQ(called, 1);

    // A missing record is logged and the target keeps its name, so an earlier setup survives a
    // failed lookup.
    DoTweenClass::InitDoTweenData(nullptr, target);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Load doTweenData not exist"), 1);
    EXPECT_EQ(target->doTweenName, "grow") << "nothing changed";
}

// The package's reward pop: its template carries two cells, a pop-in (scale and opacity from zero)
// and, 0.3 s after it, a rise of 40 units; it plays itself when the object is enabled.
TEST_F(DoTweenTest, ATemplateInThePackageCarriesItsCellsAndPlaysThemWhenEnabled) {
    // The component type is registered before loading, because the template refers to it by name.
    DoTweenClass::RegisterComponent();
    GameObject* tmpl = engine::Template::LoadText(testsupport::SourceFile("data/Assets/effects/ui_reward_pop.json"),
                                                  "effects/ui_reward_pop.json");
    ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
    GameObject* pop = engine::Instantiate(tmpl);
    auto* tween = pop->GetComponent<DoTweenClass>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->doTweenName, "pop");
    ASSERT_EQ(tween->doTweenCellList.size(), 2u);
    // The total is 0.2 s of pop-in, a delay of 0.3 s and 0.2 s of rise.
    EXPECT_FLOAT_EQ(tween->GetDoTweenTime(), 0.7f);
    // Instantiating enables the copy and so starts it while the clock is still at 0, which lets
    // the moments below count from the start of play.
    EXPECT_TRUE(tween->GetPlayStatus()) << "enabled, so playing";
    auto* group = pop->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);

    struct Moment {
        // At 0.1 s the pop-in is half done. The rise runs from 0.5 s to 0.7 s, so at 0.6 s it
        // stands at 20 of its 40 units, and 0.8 s lies past the end.
        float at, scale, alpha, y;
    } moments[] = {{0.1f, 0.5f, 0.5f, 0}, {0.2f, 1, 1, 0}, {0.5f, 1, 1, 0}, {0.6f, 1, 1, 20}, {0.8f, 1, 1, 40}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        Until(m.at);
        EXPECT_NEAR(pop->transform()->localScale().x, m.scale, 0.01);
        EXPECT_NEAR(pop->transform()->localScale().z, 1, 0.01) << "z is not animated";
        EXPECT_NEAR(group->alpha(), m.alpha, 0.01);
        EXPECT_NEAR(pop->transform()->localPosition().y, m.y, 0.01);
    }
    EXPECT_FALSE(tween->GetPlayStatus()) << "completed";

    // A second copy has cells of its own (a change to one copy's cell leaves the other) and shares
    // the easing curve; the template's own cells stay as authored.
    GameObject* again = engine::Instantiate(tmpl);
    auto* other = again->GetComponent<DoTweenClass>();
    ASSERT_EQ(other->doTweenCellList.size(), 2u);
    EXPECT_NE(other->doTweenCellList[0], tween->doTweenCellList[0]);
    EXPECT_EQ(other->doTweenCellList[0]->animationCurve, tween->doTweenCellList[0]->animationCurve);
    // Changing one copy's cell must reach neither the other copy nor the template, or later copies
    // would take on the changed time.
    tween->SetTweenTime(1, 5);
    EXPECT_FLOAT_EQ(other->doTweenCellList[1]->time, 0.2f);
    EXPECT_FLOAT_EQ(tmpl->GetComponent<DoTweenClass>()->doTweenCellList[1]->time, 0.2f);
}

TEST_F(DoTweenTest, ACellTheTemplateCannotReadFailsTheLoadNamingTheKey) {
    DoTweenClass::RegisterComponent();
    // Each cell breaks one rule: an unknown key, a bad channel name, a wrong type for a curve,
    // vector or number, and a value that is not an object.
    struct Case {
        const char* cell;
        const char* why;
    } cases[] = {
        {R"({"tme": 1})", "unknown key \"tme\""},
        {R"({"move": "Away"})", "move: "},
        {R"({"animationCurve": 1})", "animationCurve: expects a curve"},
        {R"({"posVec3": [1]})", "posVec3: "},
        {R"({"time": "long"})", "time: expects a number"},
        {R"(3)", "expects a tween cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // The console is emptied for each case so that its last line belongs to this load and not
        // to the one before.
        ClearConsole();
        const std::string text = std::string(R"({"name": "pop", "components": [{"type": "DoTweenClass", "fields": )") +
                                 R"({"doTweenCellList": [)" + c.cell + "]}}]}";
        // A single bad cell makes the whole template fail to load, instead of being left out of
        // the list.
        EXPECT_EQ(engine::Template::LoadText(text, "effects/bad.json"), nullptr);
        ASSERT_FALSE(Console().empty());
        EXPECT_NE(Console().back().text.find(c.why), std::string::npos) << Console().back().text;
        // The message must name the list field too, so that an author can find the faulty cell in
        // a larger template.
        EXPECT_NE(Console().back().text.find("doTweenCellList"), std::string::npos) << Console().back().text;
    }
}

class DoTweenUtilTest : public InputTest {};

TEST_F(DoTweenUtilTest, AFadeTakesTheActiveRenderersMaterialColoursAlongWithTheOpacityGroup) {
    using T = engine::ShaderPropertyType;
    // The tint's green of 0.5 differs from full white, so a fade that rewrote the whole colour
    // instead of its alpha would be noticed.
    auto both = engine::Shader::Register("Test/Both", {{"_Color", T::Color, {1, 1, 1, 1}}, {"_TintColor", T::Color, {1, 0.5f, 0, 1}}});
    auto none = engine::Shader::Register("Test/None", {{"_MainTex", T::Texture, {}}});
    GameObject* root = GameObject::Create("Root");
    auto add = [&](const char* name, const std::shared_ptr<engine::Shader>& shader) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetMaterial(engine::Material::Create(shader));
        return r;
    };
    engine::Renderer* faded = add("Faded", both);
    engine::Renderer* plain = add("Plain", none);
    engine::Renderer* hidden = add("Hidden", both);
    // The object is made inactive before the fade begins, which is what keeps its material out of
    // it.
    hidden->gameObject()->SetActive(false);

    auto tween = DoTweenUtil::AlphaBetween0255To(root, 0, 1);
    ASSERT_NE(tween, nullptr);
    auto* group = root->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Six frames are 0.6 s of a 1 s fade, so the alphas must be below 1. Six more reach 1.2 s,
    // past the end.
    Frames(6, 0.1f);
    const auto material = faded->material();
    EXPECT_LT(material->GetColor("_Color").a, 1.0f);
    EXPECT_LT(material->GetColor("_TintColor").a, 1.0f);
    EXPECT_EQ(material->GetColor("_TintColor").g, 0.5f) << "the colour stays, only the alpha runs";
    Frames(6, 0.1f);
    EXPECT_NEAR(group->alpha(), 0, 1e-4);
    EXPECT_NEAR(material->GetColor("_Color").a, 0, 1e-4);
    EXPECT_NEAR(material->GetColor("_TintColor").a, 0, 1e-4);
    EXPECT_EQ(hidden->material()->GetColor("_Color").a, 1.0f) << "inactive renderers are left alone";
    // A shader without colour properties must not gain one from the fade. Either a default colour
    // or a missing property is accepted.
    EXPECT_TRUE(plain->material()->GetColor("_Color") == engine::Color{} ||
                !plain->material()->HasProperty("_Color"));

    // The per-material record: two colour tweens, the second kept.
    DoTweenUtil::DoTweenTransData data(0.5f, engine::Material::Create(both), 1);
    EXPECT_EQ(data.GetShaderColorName(), (std::vector<std::string>{"_Color", "_TintColor"}));
    data.StartChange();
    // Two tweens are started but one field holds them, so this handle controls the second colour
    // alone. It stays null when the shader has no colour to fade.
    ASSERT_NE(data.tweenerRender, nullptr);
    DoTweenUtil::DoTweenTransData bare(0.5f, engine::Material::Create(none), 1);
    bare.StartChange();
    EXPECT_EQ(bare.tweenerRender, nullptr);

    // A second fade reuses the group.
    DoTweenUtil::AlphaTo(root, 1, 0.5f);
    // Adding a group on each fade would leave several on one object, so the count must stay at 1.
    EXPECT_EQ(root->GetComponents<engine::CanvasGroup>().size(), 1u);
}

TEST_F(DoTweenUtilTest, FromAndFromToSetTheOpacityAtOnceAndCallbacksRunAtTheEnd) {
    GameObject* go = GameObject::Create("Panel");
    int done = 0;
    // The start value is applied inside the call, not on the first frame, so the panel does not
    // flash at its old opacity.
    DoTweenUtil::AlphaFromTo(go, 0, 1, 0.5f, [&] { ++done; });
    auto* group = go->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->alpha(), 0.0f) << "transparent before the first frame";
    // Seven frames are 0.7 s, which leaves a margin beyond the 0.5 s length.
    Frames(7, 0.1f);
    EXPECT_NEAR(group->alpha(), 1, 1e-4);
    EXPECT_EQ(done, 1);

    // The present opacity of 1 becomes the end value, so calling this in the middle of another
    // fade would return to whatever value it had then.
    DoTweenUtil::AlphaFrom(go, 0.25f, 0.5f);
    EXPECT_EQ(group->alpha(), 0.25f) << "jumps to the value and returns";
    Frames(7, 0.1f);
    EXPECT_NEAR(group->alpha(), 1, 1e-4);

    DoTweenUtil::MoveFrom(go, {5, 0, 0}, 0.5f, [&] { ++done; });
    EXPECT_EQ(go->transform()->position(), Vector3(5, 0, 0));
    DoTweenUtil::DOScale(go, {2, 2, 2}, 0.5f, [&] { ++done; });
    DoTweenUtil::DOLocalRotate(go, {0, 0, 45}, 0.5f);
    // The move and the shake both work on the position at the same time, so the final position is
    // not checked, only that both report their end.
    DoTweenUtil::DOShakePosition(go, 0.5f, [&] { ++done; });
    Frames(7, 0.1f);
    // One report came from the first fade and three from the move, scale and shake. The rotation
    // was given no callback.
    EXPECT_EQ(done, 4);
    EXPECT_NEAR(go->transform()->localScale().x, 2, 1e-4);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 45, 1e-3);
    // A null object gives back a null tween, so a caller must check the result before chaining
    // anything onto it.
    EXPECT_EQ(DoTweenUtil::AlphaTo(nullptr, 1, 1), nullptr);
}

}  // namespace
}  // namespace uitest
