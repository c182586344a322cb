/*
 * Runs a marquee as a loop of one timer and one tween sequence. PlayTextFly stores the list and
 * calls Play, which writes the current text and arms a short timer. The timer fires
 * CreateAndPlaySequence, and the end of that sequence advances nowIndex and calls Play again. The
 * list, nowIndex and mSequence are shared by these steps, so a new list may arrive in the middle
 * of a pass. An empty list ends the loop when the running pass completes.
 */
#include "features/lobby/LobbyFlyText.h"

#include "core/TimerManager.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace client {

LobbyFlyText::LobbyFlyText() { HOTFIX_CTOR(LobbyFlyText, 0); }

void LobbyFlyText::OnDestroy() {
    HOTFIX_VOID(LobbyFlyText, OnDestroy, 0);
    // Nothing may call back into a destroyed banner.
    TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &LobbyFlyText::CreateAndPlaySequence));
    if (mSequence) mSequence->Kill();
    mSequence.reset();
}

void LobbyFlyText::Init() {
    HOTFIX_VOID(LobbyFlyText, Init, 0);
    if (isInit) return;
    // Set before the nodes are checked, so the lookup runs once: parentObj and textObj must be in
    // place by the first call.
    isInit = true;
    if (!parentObj || !textObj) return;
    text = engine::Ref<engine::Text>(textObj->GetComponent<engine::Text>());
    parentRectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(parentObj->transform()));
    textRectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(textObj->transform()));
}

void LobbyFlyText::PlayTextFly(const std::vector<std::string>& textList) {
    HOTFIX_VOID(LobbyFlyText, PlayTextFly, 0, textList);
    Init();
    if (!text || !parentRectTransform || !textRectTransform) return;
    flyTextList = textList;
    // A new list that is shorter than the running index starts from its first text.
    if (nowIndex < 0 || nowIndex >= static_cast<int32_t>(flyTextList.size())) nowIndex = 0;
    if (!parentObj) return;
    parentObj->SetActive(!flyTextList.empty());
    if (!flyTextList.empty()) Play();
}

void LobbyFlyText::Play() {
    HOTFIX_VOID(LobbyFlyText, Play, 0);
    if (!text || flyTextList.empty()) return;
    if (nowIndex < 0 || nowIndex >= static_cast<int32_t>(flyTextList.size())) nowIndex = 0;
    text->SetText(flyTextList[static_cast<size_t>(nowIndex)]);
    // Two frames later, so that the text's new size is laid out before it moves.
    const auto start = DelegateUtils::VoidDelegate::Method(this, &LobbyFlyText::CreateAndPlaySequence);
    // Play may be called again before the timer fires, so the pending start is dropped and a
    // single one stays queued.
    TimerManager::GetInstance()->RemoveTimer(start);
    TimerManager::GetInstance()->AddTimer(2 * engine::Time::deltaTime(), start, {});
}

void LobbyFlyText::CreateAndPlaySequence() {
    HOTFIX_VOID(LobbyFlyText, CreateAndPlaySequence, 0);
    if (!text || !parentRectTransform || !textRectTransform) return;
    const float frame = parentRectTransform->rect().width;
    const float width = textRectTransform->rect().width;
    const float f = engine::Time::deltaTime();
    engine::Transform* moving = textRectTransform.get();
    const engine::Vector3 at = moving->localPosition();
    // A running pass ends here: only one sequence moves the text.
    if (mSequence) mSequence->Kill();
    mSequence = engine::Sequence::Create();
    // The text travels the frame's width plus its own, so long texts take longer at the same
    // speed: frame 600, width 200 and 0.5 give 0.5 * 800 / 100 = 4 seconds.
    auto across = engine::Tweens::LocalMove(moving, {-width, at.y, at.z}, flySingleTextTime * (frame + width) / 100.0f);
    across->SetEase(engine::Ease::Linear);
    // The jump to the right edge comes while the text is still scaled to 0 by the previous pass,
    // so it is not seen moving back.
    mSequence->Append(engine::Tweens::LocalMove(moving, {frame, at.y, at.z}, f));
    mSequence->Append(engine::Tweens::Scale(moving, 1.0f, f));
    mSequence->Append(across);
    mSequence->Append(engine::Tweens::Scale(moving, 0.0f, f));
    mSequence->SetTarget(gameObject());
    mSequence->OnComplete([this] {
        if (flyTextList.empty()) return;
        // The index wraps, so a list of one repeats its text: (0 + 1) % 1 = 0. The empty check
        // above also keeps the modulo from dividing by zero.
        nowIndex = (nowIndex + 1) % static_cast<int32_t>(flyTextList.size());
        Play();
    });
}

void LobbyFlyText::RegisterComponent() {
    HOTFIX_STATIC_VOID(LobbyFlyText, RegisterComponent, 0);
    engine::ComponentFactory::Register<LobbyFlyText>("LobbyFlyText")
        .Field("flySingleTextTime", &LobbyFlyText::flySingleTextTime)
        .Field("parentObj", &LobbyFlyText::parentObj)
        .Field("textObj", &LobbyFlyText::textObj);
}

HOTFIX_EXPOSE(LobbyFlyText, flyTextList, isInit, nowIndex, mSequence);

}  // namespace client
