/*
 * Keeps the text and slider of the object it sits on equal to those of a source object.
 * SetItemData looks up both sides once, and Update then calls RefreshItem every frame.
 */
#include "features/tutorial/TutorialUpdateTextOrSlider.h"

#include "core/Hotfix.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace client {

TutorialUpdateTextOrSlider::TutorialUpdateTextOrSlider() { HOTFIX_CTOR(TutorialUpdateTextOrSlider, 0); }

void TutorialUpdateTextOrSlider::SetItemData(engine::GameObject* source) {
    HOTFIX_VOID(TutorialUpdateTextOrSlider, SetItemData, 0, source);
    if (!engine::IsAlive(source)) return;
    mText = GetComponent<engine::Text>();
    mSlider = GetComponent<engine::Slider>();
    mTransform = source->transform();
    mOriText = source->GetComponent<engine::Text>();
    mOriSlider = source->GetComponent<engine::Slider>();
}

void TutorialUpdateTextOrSlider::RefreshItem() {
    HOTFIX_VOID(TutorialUpdateTextOrSlider, RefreshItem, 0);
    // Unset until SetItemData has been given a live source.
    if (!mTransform) return;
    // Written only on a difference, so an unchanged control is not set again every frame.
    if (mText && mOriText && mText->text() != mOriText->text()) mText->SetText(mOriText->text());
    if (mSlider && mOriSlider && mSlider->value() != mOriSlider->value()) mSlider->SetValue(mOriSlider->value());
}

void TutorialUpdateTextOrSlider::Update() {
    HOTFIX_VOID(TutorialUpdateTextOrSlider, Update, 0);
    RefreshItem();
}

}  // namespace client
