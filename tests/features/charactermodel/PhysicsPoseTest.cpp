// The physics file read into pendulums and stepped on the model clock; the pose file read into
// groups of parts and made visible on a model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DPhysicsControl.h"
#include "features/charactermodel/PhysicsData.h"
#include "features/charactermodel/PoseData.h"
#include "platform/model2d/Model2D.h"
#include "platform/model2d/ModelClock.h"

namespace {

using client::Live2DPhysicsControl;
using client::PhysicsData;
using client::PoseData;
using platform::ModelClock;
using platform::PendulumSourceType;
using platform::PendulumTargetType;
using V = std::vector<std::string>;

// Loads a small model from text and drives it with physics and pose files given as JSON strings.
// The physics tests set a source parameter, call Update on the control, read the target parameter
// and then advance the manual clock, so the swing depends on the stepped time and not on real
// time. The pose tests read groups of parts and then let InitParam look up indexes in the model
// and write opacities and visibility parameters. Parts and parameters are deliberately mismatched:
// GHOST has a parameter but no part, NO_PARAM a part but no parameter.
const char* kModel = R"(model2d
{"canvas": {"width": 10, "height": 10},
 "parameters": [
   {"id": "PARAM_SRC", "min": -10, "max": 10},
   {"id": "HAIR", "min": -180, "max": 180}, {"id": "HAIR_V", "min": -1000, "max": 1000},
   {"id": "VISIBLE:ARM_A", "min": 0, "max": 1}, {"id": "VISIBLE:ARM_B", "min": 0, "max": 1},
   {"id": "VISIBLE:GHOST", "min": 0, "max": 1}, {"id": "VISIBLE:LINKED", "min": 0, "max": 1}],
 "parts": [{"id": "ARM_A", "opacity": 0}, {"id": "ARM_B", "opacity": 0.25}, {"id": "NO_PARAM", "opacity": 0},
           {"id": "LINKED", "opacity": 0.5}]})";

// One swinging pendulum: PARAM_SRC moves its pivot sideways, HAIR and HAIR_V take its swing.
const char* kHair = R"({"physics_hair": [{
  "setup": {"length": 1, "regist": 0.5, "mass": 1},
  "src": [{"id": "PARAM_SRC", "ptype": "x", "scale": 1, "weight": 1}],
  "targets": [{"id": "HAIR", "ptype": "angle", "scale": 1, "weight": 1},
              {"id": "HAIR_V", "ptype": "angle_v", "scale": 0.01, "weight": 1}]}]})";

// Gives each test its own model and a manual clock standing at 1000 ms. The clock is shared by the
// whole process, so it has to be handed back afterwards.
class PhysicsPose : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        ModelClock::setManual(1000);
        mModel = platform::Model2D::loadModel(kModel);
        ASSERT_NE(mModel, nullptr);
    }
    void TearDown() override {
        // Without this, later tests in the same process would run on a clock that stands still.
        // gtest calls TearDown even when the ASSERT in SetUp has failed.
        ModelClock::useSystem();
        CharacterModelTest::TearDown();
    }
    // The HAIR values after each 16 ms frame while PARAM_SRC steps to 5 and back.
    static std::vector<float> Run(platform::Model2D& model) {
        // A new control for each run, so no swing is carried over from an earlier one. The caller
        // sets the clock beforehand, because the simulation starts from the time found here.
        Live2DPhysicsControl control;
        control.Init(&model, Bytes("hair.physics.json", kHair));
        std::vector<float> hair;
        for (int frame = 0; frame < 40; ++frame) {
            // The source is 5 for frames 0 to 19 and 0 for frames 20 to 39, which gives one push
            // each way over 40 steps of 16 ms.
            model.setParamFloat("PARAM_SRC", frame < 20 ? 5.0f : 0.0f);
            // The source must be set before Update and the target read after it. The clock moves
            // last, so the first Update runs with no time elapsed and frame n runs at 16 * n ms.
            control.Update();
            hair.push_back(model.getParamFloat("HAIR"));
            ModelClock::advance(16);
        }
        return hair;
    }
    std::unique_ptr<platform::Model2D> mModel;
};

TEST_F(PhysicsPose, SourceAndTargetTypesMapByTheirTextAndAnUnknownOrMissingOneIsLoggedAsTheFirstType) {
    // Each row puts one ptype text into both a source and a target, so it tests two lookups. Of
    // the words used here only "angle" is valid for both, which is why "x" still logs a target
    // error and "angle_v" a source error.
    struct Case {
        std::string ptype;  // "" leaves the key out
        PendulumSourceType src;
        PendulumTargetType target;
        V errors;
    } cases[] = {
        {"x", PendulumSourceType::X, PendulumTargetType::Angle, {"physic target type has error"}},
        {"y", PendulumSourceType::Y, PendulumTargetType::Angle, {"physic target type has error"}},
        {"angle", PendulumSourceType::Angle, PendulumTargetType::Angle, {}},
        {"angle_v", PendulumSourceType::X, PendulumTargetType::AngleVelocity, {"physic src type has error"}},
        {"z", PendulumSourceType::X, PendulumTargetType::Angle,
         {"physic src type has error", "physic target type has error"}},
        {"", PendulumSourceType::X, PendulumTargetType::Angle, {"physic src type is null", "physic target type is null"}},
    };
    for (const Case& c : cases) {
        ClearConsole();
        // Builds the whole key with its trailing comma, or nothing, so that the text stays valid
        // JSON when ptype is left out.
        const std::string type = c.ptype.empty() ? "" : R"("ptype": ")" + c.ptype + R"(", )";
        const std::string text = R"({"physics_hair": [{"setup": {"length": 2, "regist": 0.25, "mass": 3},
            "src": [{)" + type + R"("id": "PARAM_SRC", "scale": 2, "weight": 0.5}],
            "targets": [{)" + type + R"("id": "HAIR", "scale": 3, "weight": 0.75}]}]})";
        std::shared_ptr<PhysicsData> data = PhysicsData::load(text);
        ASSERT_NE(data, nullptr) << c.ptype;
        ASSERT_EQ(data->mPhysicsList.size(), 1u);
        const platform::Pendulum& p = *data->mPhysicsList[0];
        EXPECT_FLOAT_EQ(p.getLength(), 2);
        EXPECT_FLOAT_EQ(p.getRegist(), 0.25f);
        EXPECT_FLOAT_EQ(p.getMass(), 3);
        ASSERT_EQ(p.getSources().size(), 1u);
        // An unrecognised or absent source type falls back to X, and a target type to Angle. The
        // pendulum is kept and its id, scale and weight are still read.
        EXPECT_EQ(p.getSources()[0].type, c.src) << c.ptype;
        EXPECT_EQ(p.getSources()[0].paramId, "PARAM_SRC");
        EXPECT_FLOAT_EQ(p.getSources()[0].scale, 2);
        EXPECT_FLOAT_EQ(p.getSources()[0].weight, 0.5f);
        ASSERT_EQ(p.getTargets().size(), 1u);
        EXPECT_EQ(p.getTargets()[0].type, c.target) << c.ptype;
        EXPECT_EQ(p.getTargets()[0].paramId, "HAIR");
        EXPECT_FLOAT_EQ(p.getTargets()[0].scale, 3);
        EXPECT_FLOAT_EQ(p.getTargets()[0].weight, 0.75f);
        // The source error comes before the target error, and the wording tells an unknown type
        // ("has error") from an absent one ("is null").
        EXPECT_EQ(Errors(), c.errors) << c.ptype;
    }
}

TEST_F(PhysicsPose, AnUnknownSourceTypeSwingsTheHairAsASidewaysSourceDoes) {
    std::string unknown = kHair;
    // The 12 is the length of "ptype": "x" with its quotes and space. It occurs once in the text,
    // since both targets use angle types, so only the source changes.
    unknown.replace(unknown.find(R"("ptype": "x")"), 12, R"("ptype": "z")");
    platform::Model2D& first = *mModel;
    std::unique_ptr<platform::Model2D> second = platform::Model2D::loadModel(kModel);
    ModelClock::setManual(1000);
    const std::vector<float> byX = Run(first);
    // The first run moved the clock on by 640 ms; setting it back gives both runs the same time
    // steps.
    ModelClock::setManual(1000);
    // Repeats the loop of Run with the changed text, because Run always loads kHair. Source
    // values, order of calls and step length must stay the same as there, or the comparison means
    // nothing.
    Live2DPhysicsControl control;
    control.Init(second.get(), Bytes("z.physics.json", unknown));
    std::vector<float> byZ;
    for (int frame = 0; frame < 40; ++frame) {
        second->setParamFloat("PARAM_SRC", frame < 20 ? 5.0f : 0.0f);
        control.Update();
        byZ.push_back(second->getParamFloat("HAIR"));
        ModelClock::advance(16);
    }
    // Exact float equality is right here: with both sources read as X, the two simulations do the
    // same arithmetic.
    EXPECT_EQ(byZ, byX);
    // One error in total, so the run with the valid "x" logged nothing.
    EXPECT_EQ(Errors(), V{"physic src type has error"});
}

TEST_F(PhysicsPose, TwoRunsOnTheSameSteppedClockWriteTheSameTargets) {
    const std::vector<float> a = Run(*mModel);
    std::unique_ptr<platform::Model2D> other = platform::Model2D::loadModel(kModel);
    ModelClock::setManual(987654);  // another origin: the simulation counts from the reader's creation
    const std::vector<float> b = Run(*other);
    EXPECT_EQ(a, b);
    // Two runs in which nothing moved would also be equal; the largest swing shows that the
    // comparison had something to compare.
    float largest = 0;
    for (float v : a) largest = std::max(largest, std::abs(v));
    EXPECT_GT(largest, 1) << "the hair swung";
    EXPECT_NE(mModel->getParamFloat("HAIR_V"), 0) << "the angular velocity is written too";
}

TEST_F(PhysicsPose, PendulumsWithoutSourcesOrTargetsAreStillMadeAndStepped) {
    Live2DPhysicsControl control;
    control.Init(mModel.get(), Bytes("bare.physics.json", R"({"physics_hair": [
        {"setup": {"length": 1}, "src": [{"id": "PARAM_SRC", "ptype": "x", "scale": 1, "weight": 1}]},
        {"setup": {"length": 1}, "targets": [{"id": "HAIR", "ptype": "angle", "scale": 1, "weight": 1}]},
        {}]})"));
    ASSERT_NE(control.mPhysicsHair, nullptr);
    // The third element is an empty object, without even a setup, and still counts as a pendulum.
    ASSERT_EQ(control.mPhysicsHair->mPhysicsList.size(), 3u);
    // Set by hand so that the 0 expected at the end can only come from a write. The first pendulum
    // has no targets, so that write must be the second one's.
    mModel->setParamFloat("HAIR", 90);
    // Steps once with the source still at rest, so the change to 3 below is a movement of the
    // pivot and not its starting place.
    control.Update();
    mModel->setParamFloat("PARAM_SRC", 3);
    for (int i = 0; i < 5; ++i) {
        ModelClock::advance(16);
        control.Update();
    }
    EXPECT_NE(control.mPhysicsHair->mPhysicsList[0]->getAngle(), 0) << "its pivot moved: it swings";
    EXPECT_FLOAT_EQ(mModel->getParamFloat("HAIR"), 0) << "the one without sources hangs straight";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PhysicsPose, AFileGivesPhysicsOnlyWithAPendulumList) {
    struct Case {
        const char* name;
        std::string text;
        // Whether a reader comes back at all. An empty list gives one with no pendulums; a missing
        // or wrongly typed list gives null.
        bool reader;
        size_t pendulums;
        // Only text that fails to parse is logged. A missing list and an empty text give null in
        // silence.
        bool logged;
    } cases[] = {
        {"an empty list", R"({"physics_hair": []})", true, 0, false},
        {"no list", R"({"physics": []})", false, 0, false},
        {"not a list", R"({"physics_hair": {}})", false, 0, false},
        {"an empty text", "", false, 0, false},
        {"not JSON", R"({"physics_hair": [)", false, 0, true},
    };
    for (const Case& c : cases) {
        ClearConsole();
        std::shared_ptr<PhysicsData> data = PhysicsData::Load(c.text);
        EXPECT_EQ(data != nullptr, c.reader) << c.name;
        if (data) {
            EXPECT_EQ(data->mPhysicsList.size(), c.pendulums) << c.name;
        }
        EXPECT_EQ(!Errors().empty(), c.logged) << c.name;
    }

    // The control keeps an empty reader and steps it with nothing to do; without a file it has none.
    Live2DPhysicsControl empty;
    empty.Init(mModel.get(), Bytes("empty.physics.json", R"({"physics_hair": []})"));
    ASSERT_NE(empty.mPhysicsHair, nullptr);
    empty.Update();
    Live2DPhysicsControl none;
    // Without file bytes there is no physics, but the control still keeps the model, and Update
    // must cope with the absent reader.
    none.Init(mModel.get(), nullptr);
    EXPECT_EQ(none.mPhysicsHair, nullptr);
    none.Update();
    EXPECT_EQ(none.mLive2DModel, mModel.get());
}

TEST_F(PhysicsPose, PoseGroupsThatAreMissingOrEmptyAreSkippedAndTheFollowingOnesRead) {
    std::shared_ptr<PoseData> pose = PoseData::Load(std::string(R"({"parts_visible": [
        {"nogroup": []},
        {"group": []},
        {"group": [{"id": "ARM_A", "link": ["LINKED", "NO_SUCH"]}, {"id": "ARM_B"}]},
        {"group": [{"link": []}]}]})"));
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->mFadeInMse, 500) << "no fade_in";
    // Four entries, two groups: the one without "group" and the one with an empty list leave no
    // gap, so index 0 is the third entry and index 1 the fourth.
    ASSERT_EQ(pose->mPartsGroupList.size(), 2u);
    const auto& arms = pose->mPartsGroupList[0];
    ASSERT_EQ(arms.size(), 2u);
    EXPECT_EQ(arms[0]->id, "ARM_A");
    ASSERT_TRUE(arms[0]->link.has_value());
    ASSERT_EQ(arms[0]->link->size(), 2u);
    EXPECT_EQ((*arms[0]->link)[0]->id, "LINKED");
    // Load is given no model, so an id that the model lacks is accepted here like any other.
    EXPECT_EQ((*arms[0]->link)[1]->id, "NO_SUCH");
    EXPECT_EQ(arms[1]->id, "ARM_B");
    EXPECT_FALSE(arms[1]->link.has_value()) << "no links: none";
    // Both indexes stay at -1 until InitIndex looks them up in a model.
    EXPECT_EQ(arms[0]->paramIndex, -1) << "not initialised";
    EXPECT_EQ(arms[0]->partsIndex, -1);
    const auto& last = pose->mPartsGroupList[1];
    ASSERT_EQ(last.size(), 1u);
    EXPECT_FALSE(last[0]->id.has_value()) << "a part without an id";
    ASSERT_TRUE(last[0]->link.has_value());
    // A present but empty link list is kept as an empty list, while ARM_B, which has no link key,
    // holds no list at all.
    EXPECT_TRUE(last[0]->link->empty());
}

TEST_F(PhysicsPose, PoseFilesInEachFormAndWithoutGroups) {
    const std::string text = R"({"fade_in": 300, "parts_visible": [{"group": [{"id": "ARM_A"}]}]})";
    const std::shared_ptr<PoseData> fromText = PoseData::Load(text);
    // Load takes a string, bytes or chars; the same text must give the same groups and fade time
    // in each form.
    const std::shared_ptr<PoseData> fromBytes = PoseData::Load(std::vector<uint8_t>(text.begin(), text.end()));
    const std::shared_ptr<PoseData> fromChars = PoseData::Load(std::vector<char>(text.begin(), text.end()));
    for (const PoseData* p : {fromText.get(), fromBytes.get(), fromChars.get()}) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->mFadeInMse, 300);
        ASSERT_EQ(p->mPartsGroupList.size(), 1u);
        EXPECT_EQ(p->mPartsGroupList[0][0]->id, "ARM_A");
    }
    EXPECT_EQ(PoseData::Load(std::string(R"({"fade_in": 300})")), nullptr) << "no parts_visible";
    EXPECT_EQ(PoseData::Load(std::string()), nullptr);
    EXPECT_EQ(PoseData::Load(std::vector<uint8_t>()), nullptr);
    EXPECT_EQ(PoseData::Load(std::vector<char>()), nullptr);
    // Checked before the broken text below, because the four nulls above must be silent: no
    // groups, or no content at all.
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(PoseData::Load(std::string("{")), nullptr);
    EXPECT_EQ(Errors().size(), 1u) << "a text that is not JSON is logged";
}

TEST_F(PhysicsPose, InitParamShowsEveryListedPartTheModelKnowsAndLeavesTheRest) {
    std::shared_ptr<PoseData> pose = PoseData::Load(std::string(R"({"parts_visible": [
        {"group": [{"id": "ARM_A", "link": ["LINKED"]}, {"id": "ARM_B"}, {"id": "GHOST"}]},
        {"group": [{"id": "NO_PARAM"}, {"id": "NOTHING"}]}]})"));
    ASSERT_NE(pose, nullptr);
    platform::Model2D& m = *mModel;
    pose->InitParam(&m);
    // ARM_A starts at opacity 0 and ARM_B at 0.25; both must end at 1. Every part of a group is
    // shown, not just the first.
    EXPECT_FLOAT_EQ(m.getPartsOpacity("ARM_A"), 1);
    EXPECT_FLOAT_EQ(m.getPartsOpacity("ARM_B"), 1);
    // The visibility parameter is found by putting "VISIBLE:" in front of the part id.
    EXPECT_FLOAT_EQ(m.getParamFloat("VISIBLE:ARM_A"), 1);
    EXPECT_FLOAT_EQ(m.getParamFloat("VISIBLE:ARM_B"), 1);
    // A part the model lacks: its parameter is marked, its opacity left alone.
    const auto& ghost = pose->mPartsGroupList[0][2];
    // The two lookups are independent: a part index of -1 does not keep the parameter from being
    // found and set to 1.
    EXPECT_EQ(ghost->partsIndex, -1);
    EXPECT_EQ(ghost->paramIndex, m.getParamIndex("VISIBLE:GHOST"));
    EXPECT_FLOAT_EQ(m.getParamFloat("VISIBLE:GHOST"), 1);
    // A part without a visibility parameter is shown and nothing is written at index −1.
    const auto& noParam = pose->mPartsGroupList[1][0];
    EXPECT_EQ(noParam->paramIndex, -1);
    EXPECT_EQ(noParam->partsIndex, m.getPartsIndex("NO_PARAM"));
    EXPECT_FLOAT_EQ(m.getPartsOpacity("NO_PARAM"), 1);
    // Linked parts are not initialised.
    EXPECT_FLOAT_EQ(m.getPartsOpacity("LINKED"), 0.5f);
    // The model does have this parameter and a LINKED part, so the untouched values come from
    // links being passed over, not from a failed lookup.
    EXPECT_FLOAT_EQ(m.getParamFloat("VISIBLE:LINKED"), 0);
    EXPECT_EQ((*pose->mPartsGroupList[0][0]->link)[0]->partsIndex, -1);
    // NOTHING has neither part nor parameter, and even that is not an error.
    EXPECT_TRUE(Errors().empty());

    pose->InitParam(nullptr);  // nothing to do
    client::PartsParam lone("ARM_A");
    EXPECT_FALSE(lone.InitIndex(nullptr));
    // A single entry shows that InitParam with a null model was silent, while InitIndex logs and
    // returns false.
    EXPECT_EQ(Errors(), V{"PartsParam.InitIndex(...) model is null"});
    // The failed call does no lasting harm: the same object can be initialised later with a real
    // model.
    EXPECT_TRUE(lone.InitIndex(&m));
    EXPECT_EQ(lone.paramIndex, m.getParamIndex("VISIBLE:ARM_A"));
    EXPECT_EQ(lone.partsIndex, m.getPartsIndex("ARM_A"));
}

}  // namespace
