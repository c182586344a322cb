/*
 * Stretches and restores a dialogue frame and switches its arrow. Awake records the frame's rect
 * and position, and ModifyHeight always computes from those records, not from the current size, so
 * repeated calls do not add up and a delta of 0 restores the start.
 */
#include "features/story/DialogBoxBg.h"

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"

namespace client::Story {

void DialogBoxBg::RegisterComponent() { engine::ComponentFactory::Register<DialogBoxBg>("DialogBoxBg"); }

void DialogBoxBg::Awake() {
    engine::Transform* arrow = transform()->Find("TalkBoxClickArrow");
    clickArrow = engine::Ref<engine::GameObject>(arrow ? arrow->gameObject() : nullptr);
    if (clickArrow) clickArrow->SetActive(false);
    bgRect = dynamic_cast<engine::RectTransform*>(transform());
    if (bgRect) {
        originalRect = bgRect->rect();
        originalPosition = bgRect->anchoredPosition();
    }
}

void DialogBoxBg::OnDisable() { ResetHeight(); }

void DialogBoxBg::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
    if (clickArrow) clickArrow->SetActive(false);
}

void DialogBoxBg::SetArrowVisible(bool visible) {
    if (clickArrow) clickArrow->SetActive(visible);
}

void DialogBoxBg::ModifyHeight(float deltaHeight) {
    if (!bgRect) return;
    // With deltaHeight 40 the middle moves down by 20 while the height grows by 40, so only the
    // bottom edge moves.
    bgRect->SetAnchoredPosition({originalPosition.x, originalPosition.y - 0.5f * deltaHeight});
    bgRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, originalRect.height + deltaHeight);
}

}  // namespace client::Story
