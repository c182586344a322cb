#pragma once
// A customer's hand-held props, head and feet shadows: shows the props an animation needs, turns
// the head toward a point after the animation has posed it, keeps the shadows under the feet.
#include <string>
#include <string_view>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace client {

class CoffeeBuildNPCAttachment : public engine::Behaviour {
public:
    static constexpr float ANIM_ROTATION_OFFSET = -80.0f;
    static constexpr float HEAD_ROTATION_LIMIT = 50.0f;

    CoffeeBuildNPCAttachment();
    static void RegisterComponent();

    engine::Animator* HairAnimator();

    void ShowAttachment(std::string triggerName);
    void ShowShadow(bool isShow);
    void UpdateShadow(std::string location);
    void UpdateAnim(float deltaTime);
    void StartLookAt(engine::Vector3 targetPos);
    void StopLookAt();
    // The head's turn for lookAtTarget, in degrees about the vertical axis, clamped to the limit.
    float HeadTurn();

    engine::Ref<engine::GameObject> hair, head, phone, plate, cup, fork, book, cake, tray, menu, pen, leftFoot,
        rightFoot, leftShadow, rightShadow;
    // phone, plate, cup, fork, book, cake, tray, menu, pen: filled on Awake, absent ones included.
    std::vector<engine::Ref<engine::GameObject>> attachments;
    engine::Ref<engine::Animator> bookAnimator;
    bool showShadow = false;
    bool lookingAtCompanion = false;
    engine::Vector3 lookAtTarget;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // The head's local rotation before and after the last turn: when the animation has not posed
    // the head since, the new turn starts again from the pose instead of adding up.
    bool mTurned = false;
    engine::Quaternion mPosedLocal;
    engine::Quaternion mTurnedLocal;
};

}  // namespace client
