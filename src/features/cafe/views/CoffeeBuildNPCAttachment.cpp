/*
 * Drives the extras attached to a cafe character: which props are visible for an animation
 * trigger, the two foot shadows, and a head turn toward a point. Awake must run before the props
 * are switched, because it gathers the list that ShowAttachment clears first. Shadows move only
 * while showShadow is set. The head turn is a small state machine: StartLookAt arms it, LateUpdate
 * applies it on top of the current pose, and StopLookAt disarms it and takes the last turn back.
 */
#include "features/cafe/views/CoffeeBuildNPCAttachment.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/animation/Animator.h"
#include "engine/base/Mathf.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/cafe/model/CoffeeBuildNPCLocation.h"

namespace client {

namespace {

using NodeRef = engine::Ref<engine::GameObject>;

// Tolerates an unset node, so a character may lack any prop or shadow without checks in the
// callers.
void SetActive(const NodeRef& node, bool active) {
    if (node) node->SetActive(active);
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Degrees about the vertical axis from +z, positive toward +x.
float Yaw(engine::Vector3 v) { return std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg; }

// Takes only x, z and the heading from the foot. The height comes from the caller, so a lifted
// foot does not lift its shadow: a foot at (1, 0.3, 2) with y 0.17 puts the shadow at (1, 0.17,
// 2). If either node is missing, nothing moves.
void PlaceShadow(const NodeRef& shadow, const NodeRef& foot, float y) {
    if (!shadow || !foot) return;
    const engine::Vector3 at = foot->transform()->position();
    shadow->transform()->SetPosition({at.x, y, at.z});
    shadow->transform()->SetEulerAngles({0, foot->transform()->eulerAngles().y, 90});
}

}  // namespace

CoffeeBuildNPCAttachment::CoffeeBuildNPCAttachment() { HOTFIX_CTOR(CoffeeBuildNPCAttachment, 0); }

void CoffeeBuildNPCAttachment::RegisterComponent() {
    HOTFIX_STATIC_VOID(CoffeeBuildNPCAttachment, RegisterComponent, 0);
    // Only the fields set from outside are registered. The prop list, the book animator and the
    // look-at state are filled at run time by the methods below.
    engine::ComponentFactory::Register<CoffeeBuildNPCAttachment>("CoffeeBuildNPCAttachment")
        .Field("hair", &CoffeeBuildNPCAttachment::hair)
        .Field("head", &CoffeeBuildNPCAttachment::head)
        .Field("phone", &CoffeeBuildNPCAttachment::phone)
        .Field("plate", &CoffeeBuildNPCAttachment::plate)
        .Field("cup", &CoffeeBuildNPCAttachment::cup)
        .Field("fork", &CoffeeBuildNPCAttachment::fork)
        .Field("book", &CoffeeBuildNPCAttachment::book)
        .Field("cake", &CoffeeBuildNPCAttachment::cake)
        .Field("tray", &CoffeeBuildNPCAttachment::tray)
        .Field("menu", &CoffeeBuildNPCAttachment::menu)
        .Field("pen", &CoffeeBuildNPCAttachment::pen)
        .Field("leftFoot", &CoffeeBuildNPCAttachment::leftFoot)
        .Field("rightFoot", &CoffeeBuildNPCAttachment::rightFoot)
        .Field("leftShadow", &CoffeeBuildNPCAttachment::leftShadow)
        .Field("rightShadow", &CoffeeBuildNPCAttachment::rightShadow)
        .Field("showShadow", &CoffeeBuildNPCAttachment::showShadow);
}

void CoffeeBuildNPCAttachment::Awake() {
    HOTFIX_VOID(CoffeeBuildNPCAttachment, Awake, 0);
    // Copies the references as they stand now. A prop assigned after this point could still be
    // shown by ShowAttachment but would not be hidden by it. Hair and head are left out, so
    // changing props does not touch them.
    attachments = {phone, plate, cup, fork, book, cake, tray, menu, pen};
    if (book) bookAnimator = book->GetComponent<engine::Animator>();
}

engine::Animator* CoffeeBuildNPCAttachment::HairAnimator() {
    HOTFIX_FN(CoffeeBuildNPCAttachment, get_HairAnimator, 0);
    return hair ? hair->GetComponent<engine::Animator>() : nullptr;
}

void CoffeeBuildNPCAttachment::ShowAttachment(std::string triggerName) {
    HOTFIX_VOID(CoffeeBuildNPCAttachment, ShowAttachment, 0, triggerName);
    const std::string_view name = triggerName;
    // A customer holding a cup keeps it while nodding.
    if (IsOneOf(name, {"nod_start", "nod_loop", "nodEnd"})) return;
    // Clearing everything first means a trigger needs to name only what it shows. Going from
    // "serve_food" to "walk_easy" drops the cake and keeps the tray, and a trigger matched by no
    // branch leaves all the props hidden.
    for (const NodeRef& prop : attachments) SetActive(prop, false);
    std::vector<const NodeRef*> shown;
    if (IsOneOf(name, {"play_start", "play_loop", "play_end", "selfie"}))
        shown = {&phone};
    else if (IsOneOf(name, {"drink_start", "drink_idle", "drink_loop", "drink_end"}))
        shown = {&cup, &plate};
    else if (name == "eat")
        shown = {&fork, &cake};
    else if (name == "book")
        shown = {&book};
    else if (IsOneOf(name, {"order", "order_start", "order_loop", "order_end"}))
        shown = {&pen, &menu};
    else if (IsOneOf(name, {"serve_food", "walk_single_hand"}))
        shown = {&tray, &cake};
    else if (name == "walk_easy")
        shown = {&tray};
    else if (IsOneOf(name, {"clear_palte", "walk_double_hand"}))
        shown = {&tray, &plate};
    for (const NodeRef* prop : shown) SetActive(*prop, true);
}

void CoffeeBuildNPCAttachment::ShowShadow(bool isShow) {
    HOTFIX_VOID(CoffeeBuildNPCAttachment, ShowShadow, 0, isShow);
    // Remembered as well as applied, because UpdateShadow tests it. Shadows switched on again stay
    // at their last placement until UpdateShadow next runs.
    showShadow = isShow;
    SetActive(leftShadow, isShow);
    SetActive(rightShadow, isShow);
}

void CoffeeBuildNPCAttachment::UpdateShadow(std::string location) {
    HOTFIX_VOID(CoffeeBuildNPCAttachment, UpdateShadow, 0, location);
    if (!showShadow) return;
    // Fixed world heights, not offsets from the foot. The right shadow sits 0.01 higher, so the
    // pair lies at 0.02 and 0.03 on a chair and at 0.17 and 0.18 elsewhere, which keeps
    // overlapping shadows off the same plane.
    const float y = location == CoffeeBuildNPCLocation::Chair ? 0.02f : 0.17f;
    PlaceShadow(leftShadow, leftFoot, y);
    PlaceShadow(rightShadow, rightFoot, y + 0.01f);
}

void CoffeeBuildNPCAttachment::UpdateAnim(float deltaTime) {
    HOTFIX_VOID(CoffeeBuildNPCAttachment, UpdateAnim, 0, deltaTime);
    // The book's animation advances only while the book itself is switched on, so no time is
    // stepped for it while ShowAttachment has it hidden.
    if (book && book->activeSelf() && bookAnimator) bookAnimator->StepTime(deltaTime);
}

void CoffeeBuildNPCAttachment::StartLookAt(engine::Vector3 targetPos) {
    HOTFIX_VOID(CoffeeBuildNPCAttachment, StartLookAt, 0, targetPos);
    // The point is stored by value, so following a moving companion takes another call. Calling
    // again during a turn is fine: the saved pose is kept and only the target changes.
    lookAtTarget = targetPos;
    lookingAtCompanion = true;
}

void CoffeeBuildNPCAttachment::StopLookAt() {
    HOTFIX_VOID(CoffeeBuildNPCAttachment, StopLookAt, 0);
    lookingAtCompanion = false;
    // Left where the last turn put it, the head goes back to its pose.
    if (mTurned && head && head->transform()->localRotation() == mTurnedLocal)
        head->transform()->SetLocalRotation(mPosedLocal);
    mTurned = false;
}

// Measures the signed heading from the body's facing, shifted by ANIM_ROTATION_OFFSET, to the
// target. It uses the body and not the head, so a turn already applied does not feed back into the
// next angle. Height differences are ignored.
float CoffeeBuildNPCAttachment::HeadTurn() {
    HOTFIX_FN(CoffeeBuildNPCAttachment, HeadTurn, 0);
    engine::Transform* self = transform();
    const engine::Vector3 toTarget = lookAtTarget - self->position();
    const engine::Vector3 reference =
        engine::Quaternion::AngleAxis(ANIM_ROTATION_OFFSET, engine::Vector3::up()) * self->forward();
    // Each yaw lies within -180 to 180, so their difference can reach a full circle and is wrapped
    // to the shorter way round. A target at 170 with the reference at -170 gives 340, which
    // becomes -20.
    float angle = std::fmod(Yaw(toTarget) - Yaw(reference), 360.0f);
    if (angle < 0) angle += 360.0f;
    if (angle > 180.0f) angle -= 360.0f;
    // A target beyond the limit, even one behind the body, holds the head at the limit on the
    // nearer side.
    return std::clamp(angle, -HEAD_ROTATION_LIMIT, HEAD_ROTATION_LIMIT);
}

void CoffeeBuildNPCAttachment::LateUpdate() {
    HOTFIX_VOID(CoffeeBuildNPCAttachment, LateUpdate, 0);
    if (!lookingAtCompanion || !head) return;
    engine::Transform* headTransform = head->transform();
    if (!mTurned || headTransform->localRotation() != mTurnedLocal) mPosedLocal = headTransform->localRotation();
    // Starts again from the pose without the turn. Otherwise, when nothing has reposed the head
    // since the last frame, a 30 degree turn would grow to 60 and then 90.
    headTransform->SetLocalRotation(mPosedLocal);
    // Multiplying on the left turns the head about the world's vertical axis, whatever tilt the
    // pose gives it.
    headTransform->SetRotation(engine::Quaternion::AngleAxis(HeadTurn(), engine::Vector3::up()) *
                               headTransform->rotation());
    // Read back from the transform so that the next comparison uses the value it really holds. A
    // different rotation then means something else has posed the head, and that becomes the new
    // base.
    mTurnedLocal = headTransform->localRotation();
    mTurned = true;
}

}  // namespace client
