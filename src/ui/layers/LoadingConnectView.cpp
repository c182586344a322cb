/*
 * Serves loading elements that have no progress to show: progress calls are accepted and dropped,
 * while destroying runs the base teardown first and then destroys the parent object if there is
 * one.
 */
#include "ui/layers/LoadingConnectView.h"

namespace client {

LoadingConnectView::LoadingConnectView(engine::GameObject* element, LoadingMainView* owner)
    : AbstractLoadingView(element, owner) {
    HOTFIX_CTOR(LoadingConnectView, 0, element, owner);
}

void LoadingConnectView::ShowLoadingProgress(float value) { HOTFIX_VOID(LoadingConnectView, ShowLoadingProgress, 0, value); }

void LoadingConnectView::Close() {
    HOTFIX_VOID(LoadingConnectView, Close, 0);
    AbstractLoadingView::Close();
}

void LoadingConnectView::Destory() {
    HOTFIX_VOID(LoadingConnectView, Destory, 0);
    AbstractLoadingView::Destory();
    if (parent) engine::Destroy(parent.get());
}

HOTFIX_EXPOSE(LoadingConnectView, BaseProxy_Close, BaseProxy_Destory);

}  // namespace client
