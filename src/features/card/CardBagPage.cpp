/*
 * Holds what the bag's pages share: the link to their view, root node, model and filter, and the
 * order in which the page hooks run. SetVisible drives them: the first showing runs OnInit and
 * then OnShow, later showings run OnShow alone, and hiding runs OnHide.
 */
#include "features/card/CardBagView.h"

#include <charconv>

#include "config/TextManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/card/CardBagBigItemGO.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardBagMsgProxy.h"
#include "features/card/CardCycleList.h"
#include "features/card/CardFilter.h"
#include "features/card/CardFosterViewParts.h"
#include "features/card/CardFosterBagItemGO.h"
#include "features/card/CardFosterModel.h"
#include "features/card/CardFragmentCell.h"
#include "features/card/CardFragmentData.h"
#include "features/card/CardFragmentModel.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/CommonItemCell.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

// ------------------------------------------------------------------ the page base

CardBagView::CardBagPage::CardBagPage(CardBagView* view, engine::GameObject* pageRoot, CardBagPageType type)
    : GameActor(pageRoot), bagView(view), root(pageRoot), myPageType(type) {
    bagModel = ModelManager::GetRequired<CardBagModel>();
    // Null for a page type without a filter, so pages test myFilter before use.
    myFilter = bagModel->GetFilter(type);
}

void CardBagView::CardBagPage::SetVisible(bool visible) {
    cardview::ShowNode(root, visible);
    // OnHide also runs for a page that has not been shown yet, so it must not depend on anything
    // OnInit sets up.
    if (!visible) {
        OnHide();
        return;
    }
    if (!IsInitialized) {
        // Set before OnInit, so a nested SetVisible(true) during setup cannot initialise the page
        // twice.
        IsInitialized = true;
        OnInit();
    }
    OnShow();
}

engine::GameObject* CardBagView::CardBagPage::GetItem(engine::GameObject* node, const std::string& name) {
    return bagView && node ? bagView->GetItem2(node, name) : nullptr;
}

}  // namespace client
