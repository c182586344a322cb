/*
 * Tests how a controller on an effect's root rescales the particle systems below it, and how a
 * mask passes its rectangle to particle materials. Adding the controller records the live values
 * at once, so settings meant as the base must be in place before it is attached. SetScale then
 * works from those records, and the tests read the result back from the live modules. Further
 * tests cover the frame step that picks up a directly written scale, Fix, which renews outdated
 * records, and records stored in a template. The mask tests step a frame before they read the
 * material floats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/effects/ParticleMask.h"
#include "ui/effects/ParticleSystemController.h"

namespace {

using namespace client;
using engine::AnimationCurve;
using engine::GameObject;
using engine::MinMaxCurve;
using engine::ParticleSystem;
using engine::ParticleSystemCurveMode;

// The name is what the tests rely on: in the module test a system drawn with
// Default-ParticleSystem keeps its local scale, while those with Fx-Additive are rescaled.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    auto m = engine::Material::Create(nullptr);
    m->SetName(name);
    return m;
}

// System builds the hierarchy and Controller then saves its current values as the base for
// scaling, so the two are called in that order.
class ParticleScalingTest : public testsupport::EngineTest {
protected:
    // A particle system with its renderer under `parent` (a new root without one).
    ParticleSystem* System(const std::string& name, GameObject* parent = nullptr,
                           const std::string& material = "Fx-Additive") {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        auto* ps = go->AddComponent<ParticleSystem>();
        auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
        // An empty name leaves the renderer without a material, which the unknown-mode test uses
        // to keep the local scale out of play.
        if (!material.empty()) renderer->SetSharedMaterial(NamedMaterial(material));
        return ps;
    }
    // Adding the component already fills mArray. Values set on the systems before this call become
    // the saved base; values set later are live changes that Fix can detect.
    ParticleSystemController* Controller(ParticleSystem* root) {
        return root->gameObject()->AddComponent<ParticleSystemController>();
    }
};

// From a saved speed of 5, scale 2 gives 10 and scale 0.5 then gives 2.5; working from the live 10
// would give 5 instead. The last step, at 1, must bring back the starting values.
TEST_F(ParticleScalingTest, ScalingWritesTheSavedValuesTimesTheScaleAndNeverCompounds) {
    ParticleSystem* ps = System("fx");
    ps->main.startSpeed = 5.0f;
    ps->main.gravityModifier = MinMaxCurve(0.5f, 1.0f);
    ps->emission.rateOverDistance = 10.0f;
    ps->transform()->SetLocalScale({1, 2, 3});
    auto* c = Controller(ps);
    ASSERT_TRUE(c->mArray.has_value());
    ASSERT_EQ(c->mArray->size(), 1u);

    struct Step {
        // rate goes the other way from the rest, because emission per distance is divided by the
        // scale: 10 / 2 = 5 at scale 2 and 10 / 0.5 = 20 at scale 0.5.
        float scale, speed, gravityMin, gravityMax, rate;
        engine::Vector3 localScale;
    } steps[] = {
        {2, 10, 1, 2, 5, {2, 4, 6}},
        {2, 10, 1, 2, 5, {2, 4, 6}},  // an equal scale does nothing
        {0.5f, 2.5f, 0.25f, 0.5f, 20, {0.5f, 1, 1.5f}},
        {1, 5, 0.5f, 1, 10, {1, 2, 3}},
    };
    // The steps share one controller and run in order, so each starts from the live values the
    // step before left behind; that is what would expose compounding.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.scale);
        c->SetScale(s.scale);
        EXPECT_FLOAT_EQ(ps->main.startSpeed.constant, s.speed);
        // Both ends of the range are multiplied and the mode is kept, so the pair does not
        // collapse into a single constant.
        EXPECT_EQ(ps->main.gravityModifier.mode, ParticleSystemCurveMode::TwoConstants);
        EXPECT_FLOAT_EQ(ps->main.gravityModifier.constantMin, s.gravityMin);
        EXPECT_FLOAT_EQ(ps->main.gravityModifier.constantMax, s.gravityMax);
        EXPECT_FLOAT_EQ(ps->emission.rateOverDistance.constant, s.rate);
        EXPECT_EQ(ps->transform()->localScale(), s.localScale);
        EXPECT_EQ(c->mOldScale, s.scale);
    }
}

// A curve is scaled through its multiplier, and only when that is at least 2: 1.9 stays 1.9, while
// 2 becomes 2 * 2 = 4. The mode is the same afterwards in both groups.
TEST_F(ParticleScalingTest, CurveValuesScaleOnlyFromAMultiplierOfTwo) {
    const AnimationCurve rise = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve fall = AnimationCurve::Linear(0, 1, 1, 0);
    struct Case {
        const char* name;
        MinMaxCurve speed;
        float multiplierAt2;
    } cases[] = {
        {"curve, multiplier 1: left alone", MinMaxCurve(1.0f, rise), 1},
        {"curve, multiplier 3: doubled", MinMaxCurve(3.0f, rise), 6},
        {"two curves, multiplier 1.9: left alone", MinMaxCurve(1.9f, rise, fall), 1.9f},
        {"two curves, multiplier 2: doubled", MinMaxCurve(2.0f, rise, fall), 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ParticleSystem* ps = System(k.name);
        ps->main.startSpeed = k.speed;
        auto* c = Controller(ps);
        // Set after the record was saved, so that putting back a saved curve would be noticed
        // below.
        ps->main.startSpeed.curveMax = fall;  // the live curve is the one written back
        c->SetScale(2);
        EXPECT_EQ(ps->main.startSpeed.mode, k.speed.mode);
        EXPECT_FLOAT_EQ(ps->main.startSpeed.curveMultiplier, k.multiplierAt2);
        EXPECT_EQ(ps->main.startSpeed.curveMax, fall);
        // Returning to 1 must give the starting multiplier in both groups: 6 goes back to 3, and
        // the untouched 1.9 is still 1.9.
        c->SetScale(1);
        EXPECT_FLOAT_EQ(ps->main.startSpeed.curveMultiplier, k.speed.curveMultiplier);
    }
}

// Gives each child a feature that decides whether a value is scaled, then scales them all by 2
// through the root's controller. Flags and values are set before the controller is added, because
// its records are taken at that moment.
TEST_F(ParticleScalingTest, ModulesAreRescaledOnlyWhenTheirRecordSaysSo) {
    ParticleSystem* root = System("fx");
    ParticleSystem* sizeAll = System("sizeAll", root->gameObject());
    sizeAll->sizeOverLifetime.enabled = true;
    sizeAll->sizeOverLifetime.size = 2.0f;
    ParticleSystem* sizeAxes = System("sizeAxes", root->gameObject());
    sizeAxes->sizeOverLifetime.enabled = true;
    sizeAxes->sizeOverLifetime.separateAxes = true;
    // With separate axes the combined size must be left alone; 7 is a marker that would turn into
    // 14 if it were scaled as well.
    sizeAxes->sizeOverLifetime.size = 7.0f;
    sizeAxes->sizeOverLifetime.x = 1.0f;
    sizeAxes->sizeOverLifetime.y = 2.0f;
    sizeAxes->sizeOverLifetime.z = 3.0f;
    ParticleSystem* moving = System("moving", root->gameObject());
    moving->velocityOverLifetime.enabled = true;
    moving->velocityOverLifetime.y = MinMaxCurve(1.0f, 2.0f);
    moving->limitVelocityOverLifetime.enabled = true;
    moving->limitVelocityOverLifetime.dampen = 0.25f;
    ParticleSystem* sheet = System("sheet", root->gameObject());
    // Start size is rescaled only under certain conditions: here an enabled texture sheet, and for
    // the next child a stretched renderer. Both go from 3 to 6, while the plain child, which has
    // neither, stays at 3.
    sheet->textureSheetAnimation.enabled = true;
    sheet->main.startSize = 3.0f;
    ParticleSystem* stretched = System("stretched", root->gameObject());
    stretched->GetComponent<engine::ParticleSystemRenderer>()->renderMode = engine::ParticleSystemRenderMode::Stretch;
    stretched->main.startSize = 3.0f;
    // The counterexample: its material, its disabled emission and its disabled velocity module
    // each rule out one kind of rescaling, so the numbers set here must come through SetScale(2)
    // unchanged.
    ParticleSystem* plain = System("plain", root->gameObject(), "Default-ParticleSystem");
    plain->main.startSize = 3.0f;
    plain->emission.enabled = false;
    plain->emission.rateOverDistance = 10.0f;
    plain->transform()->SetLocalScale({1, 1, 1});
    plain->velocityOverLifetime.x = 4.0f;  // the module is off

    auto* c = Controller(root);
    // One record for the root and one for each of its six children.
    ASSERT_EQ(c->mArray->size(), 7u);
    EXPECT_EQ((*c->mArray)[0]->particle.get(), root);  // the subtree's own order, the root first
    EXPECT_EQ((*c->mArray)[6]->particle.get(), plain);
    c->SetScale(2);

    EXPECT_FLOAT_EQ(sizeAll->sizeOverLifetime.size.constant, 4);
    EXPECT_FLOAT_EQ(sizeAxes->sizeOverLifetime.size.constant, 7);  // separate axes: only x, y, z
    EXPECT_FLOAT_EQ(sizeAxes->sizeOverLifetime.x.constant, 2);
    EXPECT_FLOAT_EQ(sizeAxes->sizeOverLifetime.y.constant, 4);
    EXPECT_FLOAT_EQ(sizeAxes->sizeOverLifetime.z.constant, 6);
    EXPECT_EQ(moving->velocityOverLifetime.y, MinMaxCurve(2.0f, 4.0f));
    // Dampen is a plain number, not a curve value, and is multiplied directly: 0.25 * 2 = 0.5.
    EXPECT_FLOAT_EQ(moving->limitVelocityOverLifetime.dampen, 0.5f);
    EXPECT_FLOAT_EQ(sheet->main.startSize.constant, 6);
    EXPECT_FLOAT_EQ(stretched->main.startSize.constant, 6);
    EXPECT_FLOAT_EQ(plain->main.startSize.constant, 3);                  // plain billboard
    EXPECT_FLOAT_EQ(plain->emission.rateOverDistance.constant, 10);      // emission off
    EXPECT_EQ(plain->transform()->localScale(), (engine::Vector3{1, 1, 1}));  // the default material
    EXPECT_FLOAT_EQ(plain->velocityOverLifetime.x.constant, 4);
    // The children's own transforms are scaled too, not only the root's.
    EXPECT_EQ(sizeAll->transform()->localScale(), (engine::Vector3{2, 2, 2}));
}

// SetScale checks and applies a scale at once, while a write to mScale waits for the next frame
// step. Both refuse a bad scale with one error and leave the last applied one in force.
TEST_F(ParticleScalingTest, ABadScaleIsRefusedAndADirectWriteIsAppliedNextFrame) {
    ParticleSystem* ps = System("fx");
    ps->main.startSpeed = 5.0f;
    auto* c = Controller(ps);
    c->SetScale(2);
    for (float bad : {0.0f, -1.0f}) {
        c->SetScale(bad);
        EXPECT_EQ(c->mScale, 2);
        EXPECT_FLOAT_EQ(ps->main.startSpeed.constant, 10);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "scale must be above 0"), 2);

    c->mScale = 3;  // a stored or scripted scale
    // No frame has run since the write, so the speed is still 5 * 2 = 10; the frame below makes it
    // 5 * 3 = 15.
    EXPECT_FLOAT_EQ(ps->main.startSpeed.constant, 10);
    Frames(1);
    EXPECT_FLOAT_EQ(ps->main.startSpeed.constant, 15);
    EXPECT_EQ(c->mOldScale, 3);

    c->mScale = 0;  // the frame step refuses it too, once, and keeps the applied scale
    // Two frames add just one error, 3 in all: the first puts mScale back to 3, so the second
    // finds nothing to refuse.
    Frames(2);
    EXPECT_EQ(c->mScale, 3);
    EXPECT_FLOAT_EQ(ps->main.startSpeed.constant, 15);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "scale must be above 0"), 3);
}

// Fix compares the live systems with the records and returns true when it had to save again. The
// new records take the live values as their base, and the scale goes back to 1 without the systems
// being written.
TEST_F(ParticleScalingTest, FixResavesOnlyWhenTheLiveSystemsChanged) {
    ParticleSystem* ps = System("fx");
    ps->main.startSpeed = 5.0f;
    auto* c = Controller(ps);
    c->mScale = 2;  // unchanged systems: nothing to fix, the scale stays
    EXPECT_FALSE(c->Fix());
    EXPECT_EQ(c->mScale, 2);

    // mScale already holds 2 from the direct write, so going through 1 makes the next call a real
    // change that brings the live speed to 5 * 2 = 10.
    c->SetScale(1);
    c->SetScale(2);  // the live speed now differs from the saved one
    // The live 10 no longer matches the saved 5, so 10 becomes the new base. Scaling by 2 further
    // down therefore gives 20, not 10.
    EXPECT_TRUE(c->Fix());
    EXPECT_EQ(c->mScale, 1);
    EXPECT_EQ(c->mOldScale, 1);
    EXPECT_FLOAT_EQ(ps->main.startSpeed.constant, 10);  // Init writes nothing
    EXPECT_FALSE(c->Fix());
    c->SetScale(2);
    EXPECT_FLOAT_EQ(ps->main.startSpeed.constant, 20);  // from the new saved value

    struct Case {
        const char* name;
        void (*change)(ParticleSystem* root);
    } changes[] = {
        {"a system added", [](ParticleSystem* root) {
             // An extra child changes the number of systems, which comparing the existing records
             // one by one would not reveal.
             GameObject* go = GameObject::Create("more");
             go->transform()->SetParent(root->transform(), false);
             go->AddComponent<ParticleSystem>();
         }},
        {"a flag changed", [](ParticleSystem* root) { root->emission.enabled = false; }},
        {"a saved value changed", [](ParticleSystem* root) { root->main.gravityModifier = MinMaxCurve(0.0f, 1.0f); }},
    };
    for (const Case& k : changes) {
        SCOPED_TRACE(k.name);
        ParticleSystem* root = System(k.name);
        auto* fx = Controller(root);
        k.change(root);
        // The first call sees the change and saves again; the second must find nothing left to do,
        // or each call would reset the scale anew.
        EXPECT_TRUE(fx->Fix());
        EXPECT_FALSE(fx->Fix());
    }
}

// With no system on the object, mArray holds no value at all, and the methods must cope with that.
// UpdateScale still marks the scale as applied, Play logs an error, and Fix returns false yet puts
// mScale back to 1.
TEST_F(ParticleScalingTest, AnEffectWithoutParticleSystems) {
    auto* c = GameObject::Create("empty")->AddComponent<ParticleSystemController>();
    EXPECT_FALSE(c->mArray.has_value());
    c->mScale = 2;
    c->UpdateScale();
    EXPECT_EQ(c->mOldScale, 2);
    c->Play();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "mArray is NULL!!"), 1);
    EXPECT_FALSE(c->Fix());
    EXPECT_EQ(c->mScale, 1);
}

TEST_F(ParticleScalingTest, PlayStartsTheSavedSystemsThatAreNotPlaying) {
    ParticleSystem* root = System("fx");
    ParticleSystem* child = System("child", root->gameObject());
    auto* c = Controller(root);
    // Root and child are stopped by separate calls; the single Play on the controller must then
    // start both.
    root->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    child->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ASSERT_FALSE(root->isPlaying());
    c->Play();
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
}

// A mode the code does not handle yields a null record, and a null record means there is nothing
// to write, so the live value comes through SetScale(2) untouched.
TEST_F(ParticleScalingTest, AValueOfAnUnknownModeIsNeitherSavedNorWritten) {
    ParticleSystem* ps = System("fx", nullptr, "");  // no material: its local scale stays
    MinMaxCurve odd(4.0f);
    odd.mode = static_cast<ParticleSystemCurveMode>(7);
    ps->main.startSpeed = odd;
    auto* c = Controller(ps);
    EXPECT_EQ(c->GetSaveMinMaxCurve(odd), nullptr);
    EXPECT_EQ((*c->mArray)[0]->startSpeed, nullptr);
    c->SetScale(2);
    EXPECT_EQ(ps->main.startSpeed, odd);
    EXPECT_FALSE(c->Fix());  // a missing record equals a missing one

    // A stored record of an unknown mode writes the neutral value.
    SaveMinMaxCurve stored(3.0f);
    stored.mode = 9;
    // Neither the record's 3, the scale 2 nor the live 5 gets through: a record with an unhandled
    // mode gives a constant 0.
    const MinMaxCurve neutral = stored.GetToScaleMinMaxCurve(2, MinMaxCurve(5.0f));
    EXPECT_EQ(neutral.mode, ParticleSystemCurveMode::Constant);
    EXPECT_EQ(neutral.constant, 0);
    EXPECT_EQ(neutral.curveMultiplier, 0);
}

// Both comparisons accept null: two nulls are equal, and a null never equals a real record or
// curve. Records with the same constant still differ when their modes do.
TEST_F(ParticleScalingTest, RecordsAndCurvesCompareFieldByField) {
    auto rec = [](float constant, int mode) {
        auto r = std::make_shared<SaveMinMaxCurve>(constant);
        r->mode = mode;
        return r;
    };
    EXPECT_TRUE(ScaleParticleInfo::IsTwoMinMaxCurveEqual(nullptr, nullptr));
    EXPECT_FALSE(ScaleParticleInfo::IsTwoMinMaxCurveEqual(rec(1, 0), nullptr));
    EXPECT_TRUE(ScaleParticleInfo::IsTwoMinMaxCurveEqual(rec(1, 0), rec(1, 0)));
    EXPECT_FALSE(ScaleParticleInfo::IsTwoMinMaxCurveEqual(rec(1, 0), rec(1, 1)));  // whatever the mode
    EXPECT_FALSE(ScaleParticleInfo::IsTwoMinMaxCurveEqual(rec(1, 1), rec(2, 1)));

    // Each key reads time, value, in tangent, out tangent. Apart from the first, each case below
    // changes one thing and must make the curves unequal.
    const AnimationCurve base({{0, 0, 0, 1}, {1, 1, 1, 0}});
    struct Case {
        const char* name;
        void (*change)(AnimationCurve& c);
        bool equal;
    } cases[] = {
        {"same keys", [](AnimationCurve&) {}, true},
        {"one more key", [](AnimationCurve& c) { c.AddKey(0.5f, 3); }, false},
        {"post-wrap", [](AnimationCurve& c) { c.postWrapMode = engine::WrapMode::Loop; }, false},
        {"pre-wrap", [](AnimationCurve& c) { c.preWrapMode = engine::WrapMode::PingPong; }, false},
        {"in tangent", [](AnimationCurve& c) { c = AnimationCurve({{0, 0, 0.5f, 1}, {1, 1, 1, 0}}); }, false},
        {"tangent mode", [](AnimationCurve& c) {
             // The keys are copied out, one is edited and a new curve is built from them, so the
             // tangent mode is the sole difference from base.
             auto keys = c.keys();
             keys[1].tangentMode = 1;
             c = AnimationCurve(keys);
         }, false},
        {"value", [](AnimationCurve& c) { c = AnimationCurve({{0, 0, 0, 1}, {1, 2, 1, 0}}); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AnimationCurve other = base;
        k.change(other);
        EXPECT_EQ(ScaleParticleInfo::IsTwoAnimationCurveEqual(&base, &other), k.equal);
    }
    EXPECT_TRUE(ScaleParticleInfo::IsTwoAnimationCurveEqual(nullptr, nullptr));
    EXPECT_FALSE(ScaleParticleInfo::IsTwoAnimationCurveEqual(&base, nullptr));
}

// The package's click effect stores its record: start speed 2, start size 0.5 to 1, both rescaled
// with the object's scale. Without a renderer a fresh record would leave the object's scale alone,
// so a rescaled scale shows that the stored record is used, not rebuilt.
TEST_F(ParticleScalingTest, ATemplateInThePackageBringsItsRecordsAndScalesByThem) {
    // The type has to be registered before the text is loaded, because the template names its
    // components by type.
    ParticleSystemController::RegisterComponent();
    GameObject* tmpl = engine::Template::LoadText(testsupport::SourceFile("data/Assets/effects/ui_click_effect.json"),
                                                  "effects/ui_click_effect.json");
    ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
    // The second copy must give the same numbers as the first, speed 2 * 2 = 4 included. Each copy
    // needs its own record, since one shared record could not name both particle systems.
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        GameObject* fx = engine::Instantiate(tmpl);
        auto* c = fx->GetComponent<ParticleSystemController>();
        auto* ps = fx->GetComponent<ParticleSystem>();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->mArray.has_value());
        ASSERT_EQ(c->mArray->size(), 1u);
        ASSERT_TRUE((*c->mArray)[0]);
        EXPECT_EQ((*c->mArray)[0]->particle.get(), ps) << "the copy's record names the copy's particle system";
        EXPECT_TRUE((*c->mArray)[0]->isNeedTransformScale);
        c->SetScale(2);
        EXPECT_FLOAT_EQ(ps->main.startSpeed.constant, 4);
        EXPECT_EQ(ps->main.startSize.mode, ParticleSystemCurveMode::TwoConstants);
        EXPECT_FLOAT_EQ(ps->main.startSize.constantMin, 1);
        EXPECT_FLOAT_EQ(ps->main.startSize.constantMax, 2);
        EXPECT_EQ(ps->transform()->localScale(), engine::Vector3(2, 2, 2));
    }
    // Rescaling one copy changed only its own records, not the template's.
    const auto& authored = *tmpl->GetComponent<ParticleSystemController>()->mArray;
    EXPECT_FLOAT_EQ(authored[0]->startSpeed->constant, 2);
    EXPECT_EQ(authored[0]->particle.get(), tmpl->GetComponent<ParticleSystem>());
}

// Each text has one mistake in mArray; the load must return null and the last console message must
// say why. An unknown key is an error, so a misspelt name in a stored effect cannot silently lose
// its value.
TEST_F(ParticleScalingTest, StoredRecordsTheTemplateCannotReadFailTheLoad) {
    ParticleSystemController::RegisterComponent();
    struct Case {
        const char* array;
        const char* why;
    } cases[] = {
        {R"([{"speed": {}}])", "unknown key \"speed\""},
        {R"([{"startSpeed": {"mode": "one"}}])", "mode: expects an integer"},
        {R"([{"startSpeed": {"constnt": 1}}])", "unknown key \"constnt\""},
        {R"([{"dampen": true}])", "dampen: expects a number"},
        {R"([{"particle": {"path": "Nowhere"}}])", "particle: "},
        {R"([7])", "expects {\"particle\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.array);
        // Cleared for each case, so that the message read from the end of the console belongs to
        // this load.
        ClearConsole();
        const std::string text =
            std::string(R"({"name": "fx", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemController", )") +
            R"("fields": {"mArray": )" + c.array + "}}]}";
        EXPECT_EQ(engine::Template::LoadText(text, "effects/bad.json"), nullptr);
        ASSERT_FALSE(Console().empty());
        EXPECT_NE(Console().back().text.find(c.why), std::string::npos) << Console().back().text;
    }
    // null is no records: the controller builds them itself.
    GameObject* tmpl = engine::Template::LoadText(
        R"({"name": "fx", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemController", "fields": {"mArray": null}}]})",
        "effects/fx.json");
    ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
    auto* c = engine::Instantiate(tmpl)->GetComponent<ParticleSystemController>();
    ASSERT_TRUE(c->mArray.has_value());
    EXPECT_EQ(c->mArray->size(), 1u);
}

class ParticleMaskTest : public testsupport::EngineTest {};

// The rectangle is the centre plus and minus half the size: x runs from 10 - 100 = -90 to 110, and
// y from 20 - 50 = -30 to 70.
TEST_F(ParticleMaskTest, HandsItsWorldRectangleToTheParticleMaterials) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    GameObject* maskGo = GameObject::Create("Mask");
    auto* rect = maskGo->AddComponent<engine::RectTransform>();
    rect->SetParent(canvas->transform(), false);
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition({10, 20});
    auto shared = NamedMaterial("Fx-Masked");
    GameObject* a = GameObject::Create("a");
    a->transform()->SetParent(maskGo->transform(), false);
    a->AddComponent<ParticleSystem>();
    a->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(shared);
    GameObject* b = GameObject::Create("b");  // inactive ones too
    b->transform()->SetParent(maskGo->transform(), false);
    b->SetActive(false);
    b->AddComponent<ParticleSystem>();
    auto other = NamedMaterial("Fx-Other");
    b->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(other);
    GameObject* bare = GameObject::Create("bare");  // no material: skipped
    bare->transform()->SetParent(maskGo->transform(), false);
    bare->AddComponent<ParticleSystem>();
    bare->AddComponent<engine::ParticleSystemRenderer>();

    // Another mask elsewhere whose particles share the first material.
    GameObject* otherMask = GameObject::Create("OtherMask");
    auto* otherRect = otherMask->AddComponent<engine::RectTransform>();
    otherRect->SetParent(canvas->transform(), false);
    otherRect->SetSizeDelta({20, 20});
    GameObject* c = GameObject::Create("c");
    c->transform()->SetParent(otherMask->transform(), false);
    c->AddComponent<ParticleSystem>();
    auto* cRenderer = c->AddComponent<engine::ParticleSystemRenderer>();
    // Shares a's material on purpose: without a copy per renderer, the mask written last would
    // overwrite the other's rectangle.
    cRenderer->SetSharedMaterial(shared);

    maskGo->AddComponent<ParticleMask>();
    otherMask->AddComponent<ParticleMask>();
    Frames(1);
    // Looks the material up on each call, because the mask swaps the one assigned above for the
    // renderer's own copy.
    auto own = [](GameObject* go) { return go->GetComponent<engine::ParticleSystemRenderer>()->sharedMaterial(); };
    for (GameObject* go : {a, b}) {
        const auto m = own(go);
        EXPECT_FLOAT_EQ(m->GetFloat("_MinX"), -90);
        EXPECT_FLOAT_EQ(m->GetFloat("_MinY"), -30);
        EXPECT_FLOAT_EQ(m->GetFloat("_MaxX"), 110);
        EXPECT_FLOAT_EQ(m->GetFloat("_MaxY"), 70);
    }
    // Each renderer writes its own copy: the shared materials and the other mask's particles
    // keep their own rectangles.
    EXPECT_NE(own(a), shared);
    EXPECT_EQ(own(a)->name(), "Fx-Masked (Instance)");
    EXPECT_NE(own(b), other);
    // Holds both when the property is absent and when it exists with the value 0.
    EXPECT_FALSE(shared->HasProperty("_MinX") && shared->GetFloat("_MinX") != 0);
    EXPECT_FALSE(other->HasProperty("_MinX") && other->GetFloat("_MinX") != 0);
    // The other mask is 20 by 20 around the origin, hence edges at -10 and 10.
    EXPECT_FLOAT_EQ(cRenderer->sharedMaterial()->GetFloat("_MinX"), -10);
    EXPECT_FLOAT_EQ(cRenderer->sharedMaterial()->GetFloat("_MaxY"), 10);

    rect->SetAnchoredPosition({0, 0});  // a later move is not followed by itself
    Frames(1);
    EXPECT_FLOAT_EQ(own(a)->GetFloat("_MinX"), -90);
    const auto instance = own(a);
    // Code that moves a mask has to call this afterwards. With the centre now at 0, the left edge
    // becomes 0 - 100 = -100.
    maskGo->GetComponent<ParticleMask>()->RefreshCullMaskRange();
    EXPECT_FLOAT_EQ(own(a)->GetFloat("_MinX"), -100);
    EXPECT_EQ(own(a), instance) << "one copy, written again";
}

// The mask object has no RectTransform, so there is no rectangle to hand over. The 7 is a marker
// that a write to this material would replace.
TEST_F(ParticleMaskTest, AMaskWithoutARectangleDoesNothing) {
    GameObject* maskGo = GameObject::Create("Mask");
    auto material = NamedMaterial("Fx");
    material->SetFloat("_MinX", 7);
    GameObject* a = GameObject::Create("a");
    a->transform()->SetParent(maskGo->transform(), false);
    a->AddComponent<ParticleSystem>();
    a->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(material);
    maskGo->AddComponent<ParticleMask>();
    Frames(1);
    EXPECT_FLOAT_EQ(material->GetFloat("_MinX"), 7);
    EXPECT_FALSE(material->HasProperty("_MaxY") && material->GetFloat("_MaxY") != 0);
}

}  // namespace
