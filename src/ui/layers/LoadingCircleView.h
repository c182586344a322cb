#pragma once
// The loading circle: an image whose fill amount shows the progress.
#include "engine/ui/Image.h"
#include "ui/layers/AbstractLoadingView.h"

namespace client {

class LoadingCircleView : public AbstractLoadingView {
public:
    LoadingCircleView(engine::GameObject* element, LoadingMainView* owner);

    void OnOpen() override;
    void Close() override;
    void Destory() override;
    // The fill moves to the progress over 0.1 s.
    void ShowLoadingProgress(float progress) override;
    void InitLoadingProgress();
    void ResetLoadingProgress();

    void BaseProxy_OnOpen() { AbstractLoadingView::OnOpen(); }
    void BaseProxy_Close() { AbstractLoadingView::Close(); }
    void BaseProxy_Destory() { AbstractLoadingView::Destory(); }
    HOTFIX_EXPOSED(LoadingCircleView);

    engine::Ref<engine::Image> _slider;
};

}  // namespace client
