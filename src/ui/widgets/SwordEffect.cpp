/*
 * One coroutine carries the effect from its start to its end: two timed drawing loops, then a wait
 * on a flag that all instances share. The loops count time1 and time2 down in the component
 * itself, while the intervals are passed in by value. The routine holds a Ref and tests it after
 * each wait, because the object can be destroyed while the routine sleeps. Awake fetches the
 * animator that the strokes trigger.
 */
#include "ui/widgets/SwordEffect.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/GUI.h"
#include "engine/base/Random.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

namespace {

// The trigger fires even when there is no line to copy. The offset moves x and y by up to 100
// units either way and leaves z alone; the turn is about the effect's own forward axis.
void Stroke(SwordEffect& self) {
    if (self.myAnimator) self.myAnimator->SetTrigger("Start");
    engine::Transform* t = self.transform();
    const engine::Vector3 position =
        t->position() + engine::Vector3{engine::Random::Range(-100.0f, 100.0f), engine::Random::Range(-100.0f, 100.0f), 0};
    const engine::Quaternion rotation = engine::Quaternion::AngleAxis(engine::Random::Range(0.0f, 720.0f), t->forward());
    if (!self.line) return;
    if (engine::GameObject* stroke = engine::Instantiate(self.line.get(), position, rotation))
        stroke->transform()->SetParent(t, true);
}

// What the closing destroys: the effect's highest ancestor that is not a root, or the effect's
// own object when it is a root itself.
engine::GameObject* TreeOf(engine::GameObject* go) {
    // For UI/Panel/Sword the walk goes from Sword to Panel and stops there, since Panel's parent
    // UI has no parent: Panel is returned.
    engine::Transform* top = go->transform();
    while (top->parent() && top->parent()->parent()) top = top->parent();
    return top->gameObject();
}

engine::Routine Draw(engine::Ref<SwordEffect> self, float interval1, float interval2) {
    // The wait also follows the last stroke, so the second series starts a full interval1 after
    // the first ends. With the defaults the closing is reached after about 2 × 0.5 + 15 × 0.1 =
    // 2.5 seconds.
    while (self && self->time1-- > 0) {
        Stroke(*self);
        co_await engine::WaitForSeconds(interval1);
    }
    while (self && self->time2-- > 0) {
        Stroke(*self);
        co_await engine::WaitForSeconds(interval2);
    }
    while (self) {
        // While the flag is down the routine looks again once a frame, and the tree stays alive.
        if (SwordEffect::boolTest) {
            if (self->effect)
                if (engine::GameObject* closing = engine::Instantiate(self->effect.get())) engine::Destroy(closing, 3);
            // The closing was made without a parent, so it is not part of the tree destroyed here
            // and lives out its own 3 seconds.
            engine::Destroy(TreeOf(self->gameObject()));
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace

SwordEffect::SwordEffect() { HOTFIX_CTOR(SwordEffect, 0); }

engine::Routine SwordEffect::draw(float firstInterval, float secondInterval) {
    HOTFIX_FN(SwordEffect, draw, 0, firstInterval, secondInterval);
    return Draw(this, firstInterval, secondInterval);
}

void SwordEffect::Awake() {
    HOTFIX_VOID(SwordEffect, Awake, 0);
    myAnimator = GetComponent<engine::Animator>();
}

void SwordEffect::Start() {
    HOTFIX_VOID(SwordEffect, Start, 0);
    StartCoroutine(draw(interval1, interval2));
}

void SwordEffect::OnGUI() {
    HOTFIX_VOID(SwordEffect, OnGUI, 0);
    if (!engine::Debug::isDebugBuild()) return;
    // The flag is static, so one press releases every effect that is waiting.
    if (engine::GUI::Button({10, 10, 200, 100}, "play")) boolTest = true;
}

void SwordEffect::RegisterComponent() {
    HOTFIX_STATIC_VOID(SwordEffect, RegisterComponent, 0);
    engine::ComponentFactory::Register<SwordEffect>("SwordEffect")
        .Field("line", &SwordEffect::line)
        .Field("interval1", &SwordEffect::interval1)
        .Field("time1", &SwordEffect::time1)
        .Field("interval2", &SwordEffect::interval2)
        .Field("time2", &SwordEffect::time2)
        .Field("effect", &SwordEffect::effect);
}

}  // namespace client
