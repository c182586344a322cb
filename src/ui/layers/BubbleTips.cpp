/*
 * Runs the life of one tip from a single clock, current, which UpdateDelta advances. The tip does
 * not remove itself: it raises ready once grown and mTodie once past its duration, and its owner
 * acts on these flags and calls OnFinished. SetData belongs before the first UpdateDelta, as it
 * sets the duration that the end is measured by.
 */
#include "ui/layers/BubbleTips.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

BubbleTips::BubbleTips() { HOTFIX_CTOR(BubbleTips, 0); }

void BubbleTips::Awake() {
    HOTFIX_VOID(BubbleTips, Awake, 0);
    mCanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    tipContent = engine::Ref<engine::Text>(Global::GetComponent<engine::Text>(gameObject(), "tip_content"));
    UpdateAlpha(0);
    rectTrans = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (rectTrans) rectTrans->SetAnchoredPosition(engine::Vector2{0, 0});
}

void BubbleTips::SetData(std::shared_ptr<BubbleTipsModel::BubbleTipsData> data) {
    HOTFIX_VOID(BubbleTips, SetData, 0, data);
    if (!data) data = std::make_shared<BubbleTipsModel::BubbleTipsData>();
    if (tipContent) tipContent->SetText(data->conetnt);
    cachedData = data;
    duration = std::max(data->duration, MIN_DURATION);
}

void BubbleTips::UpdateDelta(float delta) {
    HOTFIX_VOID(BubbleTips, UpdateDelta, 0, delta);
    current += delta;
    // Growth has precedence over fading up to 1.3 s; from 0.3 s on the scale simply holds at 1.
    if (current <= GROWING_BOUND_SECONDS) {
        float grown = current / GROW_SECONDS;
        if (grown > 1) ready = true;
        float s = std::clamp(grown, 0.0f, 1.0f);
        transform()->SetLocalScale(engine::Vector3{s, s, 1});
        UpdateAlpha(grown);
    } else if (current > duration - FADE_SECONDS) {
        // With a duration of 2.5, fading starts at 2.1; at 2.3 the group's alpha is 0.5 and the
        // label's own, being squared, 0.25.
        UpdateAlpha((duration - current) / FADE_SECONDS);
    }
    if (duration < current) mTodie = true;
}

void BubbleTips::UpdateAlpha(float value) {
    HOTFIX_VOID(BubbleTips, UpdateAlpha, 0, value);
    if (!mCanvasGroup) return;
    mCanvasGroup->SetAlpha(value);
    if (tipContent) {
        engine::Color c = tipContent->color();
        c.a = value * value;
        tipContent->SetColor(c);
    }
}

void BubbleTips::MarkToDie() {
    HOTFIX_VOID(BubbleTips, MarkToDie, 0);
    ready = true;
    // Past the end, so the next UpdateDelta sets mTodie. ready is set as well, because a tip that
    // is still growing must first leave the view's current place to be removed.
    current = duration + 1;
}

void BubbleTips::OnFinished() {
    HOTFIX_VOID(BubbleTips, OnFinished, 0);
    if (cachedData && cachedData->callback) Global::SafelyInvoke(cachedData->callback);
    engine::Destroy(gameObject());
}

bool BubbleTips::todie() {
    HOTFIX_FN(BubbleTips, get_todie, 0);
    return mTodie;
}

void BubbleTips::SetTodie(bool value) {
    HOTFIX_VOID(BubbleTips, SetTodie, 0, value);
    mTodie = value;
}

HOTFIX_EXPOSE(BubbleTips, current, duration, ready);

}  // namespace client
