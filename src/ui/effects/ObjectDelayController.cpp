/*
 * Hides the animated and particle objects below its own object and shows them again after a delay.
 * Awake collects them, OnEnable hides them through Init, and a routine calls SetActive(true) once
 * the wait is over. Collecting has to precede hiding, since SetActive works only on the two lists
 * Awake fills.
 */
#include "ui/effects/ObjectDelayController.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

namespace {

// Takes its arguments by value because they must outlive the call that creates the routine. The
// controller may be gone when the wait ends, hence the test before it is used.
engine::Routine ShowAfter(engine::Ref<ObjectDelayController> self, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (self) self->SetActive(true);
}

}  // namespace

ObjectDelayController::ObjectDelayController() { HOTFIX_CTOR(ObjectDelayController, 0); }

void ObjectDelayController::RegisterComponent() {
    HOTFIX_STATIC_VOID(ObjectDelayController, RegisterComponent, 0);
    engine::ComponentFactory::Register<ObjectDelayController>("ObjectDelayController")
        .Field("mDelayTime", &ObjectDelayController::mDelayTime);
}

void ObjectDelayController::Awake() {
    HOTFIX_VOID(ObjectDelayController, Awake, 0);
    mAnimators.clear();
    mParticleSystems.clear();
    for (engine::Animator* a : gameObject()->GetComponentsInChildren<engine::Animator>(false)) mAnimators.emplace_back(a);
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false))
        mParticleSystems.emplace_back(p);
    mAnimatorList.clear();
    mParticleSystemList.clear();
}

void ObjectDelayController::OnEnable() {
    HOTFIX_VOID(ObjectDelayController, OnEnable, 0);
    Init();
}

void ObjectDelayController::Init() {
    HOTFIX_VOID(ObjectDelayController, Init, 0);
    SetActive(false);
    // With the flag off no routine starts, and the parts stay hidden until SetIsStartPlay(true) or
    // SetActive(true) is called.
    if (mIsStartPlay) StartCoroutine(PlayTheParticle());
}

void ObjectDelayController::SetActive(bool value) {
    HOTFIX_VOID(ObjectDelayController, SetActive, 0, value);
    // The controller's own object stays on: switched off, it could run no routine to show the
    // parts again, and every later enabling would hide them for good.
    engine::GameObject* own = gameObject();
    // The whole object of each part is switched, not just the component, so anything else on that
    // object goes with it. Empty references are skipped.
    for (const auto& a : mAnimators)
        if (a && a->gameObject() != own) a->gameObject()->SetActive(value);
    for (const auto& p : mParticleSystems)
        if (p && p->gameObject() != own) p->gameObject()->SetActive(value);
}

engine::Routine ObjectDelayController::PlayTheParticle() {
    HOTFIX_FN(ObjectDelayController, PlayTheParticle, 0);
    // The delay is read here, so a later SetDelayTime affects only routines created after it.
    return ShowAfter(engine::Ref<ObjectDelayController>(this), mDelayTime);
}

void ObjectDelayController::SetDelayTime(float value) {
    HOTFIX_VOID(ObjectDelayController, set_DelayTime, 0, value);
    mDelayTime = value;
}

bool ObjectDelayController::IsStartPlay() {
    HOTFIX_FN(ObjectDelayController, get_IsStartPlay, 0);
    return mIsStartPlay;
}

void ObjectDelayController::SetIsStartPlay(bool value) {
    HOTFIX_VOID(ObjectDelayController, set_IsStartPlay, 0, value);
    mIsStartPlay = value;
    // Setting true hides the parts and begins a new wait even if the flag was already true;
    // setting false only stores the value and leaves a running wait alone.
    if (value) Init();
}

void ObjectDelayController::GetAnimatorsInChildren(engine::Transform* target) {
    HOTFIX_VOID(ObjectDelayController, GetAnimatorsInChildren, 0, target);
    if (!target) return;
    // Visits the target itself first, then its children depth first, and appends to a list that
    // SetActive does not read. Repeated calls add the same animators again, as only Awake clears
    // the list.
    if (auto* a = target->gameObject()->GetComponent<engine::Animator>()) mAnimatorList.emplace_back(a);
    for (engine::Transform* child : target->children()) GetAnimatorsInChildren(child);
}

void ObjectDelayController::GetPartcileInChildren(engine::Transform* target) {
    HOTFIX_VOID(ObjectDelayController, GetPartcileInChildren, 0, target);
    if (!target) return;
    if (auto* p = target->gameObject()->GetComponent<engine::ParticleSystem>()) mParticleSystemList.emplace_back(p);
    for (engine::Transform* child : target->children()) GetPartcileInChildren(child);
}

HOTFIX_EXPOSE(ObjectDelayController, mDelayTime, mIsStartPlay, Init, SetActive);

}  // namespace client
