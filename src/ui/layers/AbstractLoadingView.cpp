/*
 * Gives the life-cycle calls of a loading element empty defaults, so a subclass overrides just
 * those it needs and has to provide only ShowLoadingProgress.
 */
#include "ui/layers/AbstractLoadingView.h"

namespace client {

AbstractLoadingView::AbstractLoadingView(engine::GameObject* element, LoadingMainView* owner) : GameActor(element) {
    HOTFIX_CTOR(AbstractLoadingView, 0, element, owner);
}

// The element stays: the controllers that own one destroy it themselves.
void AbstractLoadingView::Destory() { HOTFIX_VOID(AbstractLoadingView, Destory, 0); }

void AbstractLoadingView::OnOpen() { HOTFIX_VOID(AbstractLoadingView, OnOpen, 0); }

void AbstractLoadingView::Update() { HOTFIX_VOID(AbstractLoadingView, Update, 0); }

void AbstractLoadingView::OnDisable() { HOTFIX_VOID(AbstractLoadingView, OnDisable, 0); }

void AbstractLoadingView::Close() { HOTFIX_VOID(AbstractLoadingView, Close, 0); }

// BaseProxy_Destory still reaches GameActor::Destory, which a virtual call no longer does past the
// empty override above.
HOTFIX_EXPOSE(AbstractLoadingView, progress, BaseProxy_Destory);

}  // namespace client
