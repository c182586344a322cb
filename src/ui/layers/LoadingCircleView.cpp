/*
 * Shows progress as the fill amount of one image, which the constructor looks up by name. Opening
 * and closing both run the base step first and then set the stored progress and the fill back to
 * zero, so a reopened view starts empty. Each progress call in between stores the value and starts
 * a short tween from the current fill towards it.
 */
#include "ui/layers/LoadingCircleView.h"

#include "engine/tween/Tweens.h"

namespace client {

LoadingCircleView::LoadingCircleView(engine::GameObject* element, LoadingMainView* owner)
    : AbstractLoadingView(element, owner), _slider(GetComponent<engine::Image>("Scrollbar_Loading")) {
    HOTFIX_CTOR(LoadingCircleView, 0, element, owner);
}

void LoadingCircleView::OnOpen() {
    HOTFIX_VOID(LoadingCircleView, OnOpen, 0);
    AbstractLoadingView::OnOpen();
    InitLoadingProgress();
}

void LoadingCircleView::Close() {
    HOTFIX_VOID(LoadingCircleView, Close, 0);
    AbstractLoadingView::Close();
    ResetLoadingProgress();
}

void LoadingCircleView::Destory() {
    HOTFIX_VOID(LoadingCircleView, Destory, 0);
    AbstractLoadingView::Destory();
    if (parent) engine::Destroy(parent.get());
}

void LoadingCircleView::ShowLoadingProgress(float value) {
    HOTFIX_VOID(LoadingCircleView, ShowLoadingProgress, 0, value);
    progress = value;
    if (!_slider) return;
    // The tween callbacks capture this reference instead of the view, so a tween still running
    // after the view is gone touches none of its members. Both test the image before using it.
    engine::Ref<engine::Image> image = _slider;
    engine::Tweens::Fill([image] { return image ? image->fillAmount() : 0.0f; },
                         [image](float v) {
                             if (image) image->SetFillAmount(v);
                         },
                         value, 0.1f)
        ->SetTarget(image.get());
}

void LoadingCircleView::InitLoadingProgress() {
    HOTFIX_VOID(LoadingCircleView, InitLoadingProgress, 0);
    progress = 0;
    if (_slider) _slider->SetFillAmount(0);
}

void LoadingCircleView::ResetLoadingProgress() {
    HOTFIX_VOID(LoadingCircleView, ResetLoadingProgress, 0);
    progress = 0;
    if (_slider) _slider->SetFillAmount(0);
}

HOTFIX_EXPOSE(LoadingCircleView, _slider, BaseProxy_OnOpen, BaseProxy_Close, BaseProxy_Destory);

}  // namespace client
