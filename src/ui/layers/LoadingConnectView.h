#pragma once
// The controller of the loading elements without a progress display (the connecting indicator,
// the plain element, and any element of another name).
#include "ui/layers/AbstractLoadingView.h"

namespace client {

class LoadingConnectView : public AbstractLoadingView {
public:
    LoadingConnectView(engine::GameObject* element, LoadingMainView* owner);

    void ShowLoadingProgress(float progress) override;
    void Close() override;
    void Destory() override;

    void BaseProxy_Close() { AbstractLoadingView::Close(); }
    void BaseProxy_Destory() { AbstractLoadingView::Destory(); }
    HOTFIX_EXPOSED(LoadingConnectView);
};

}  // namespace client
