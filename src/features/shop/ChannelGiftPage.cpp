/*
 * Holds the steps a channel gift page runs around its own blocks: fetching the model, the first
 * draw, subscribing while enabled, and filling items and buttons. A derived page calls
 * GiftPageInit first, since GiftPageShow uses mModel without a check. GiftPageOnEnable and
 * GiftPageOnDisable must be paired, as they add and remove the same delegate.
 */
#include "features/shop/ChannelGiftPage.h"

#include <utility>

#include "config/tables/rows/GiftTables.h"
#include "core/ModelManager.h"
#include "features/shop/ChannelGiftItemGO.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/ChargeSpecialListView.h"

namespace client {

HOTFIX_EXPOSE(ChannelGiftPage, mModel);

ChannelGiftPage::ChannelGiftPage(ChargeSpecialListView* view, engine::GameObject* pageNode) : ChargePage(view, pageNode) {
    HOTFIX_CTOR(ChannelGiftPage, 0, view, pageNode);
}

void ChannelGiftPage::GiftPageInit(std::any param) {
    HOTFIX_VOID(ChannelGiftPage, GiftPageInit, 0, param);
    // The qualified name bypasses virtual dispatch. A plain Init call would land in the derived
    // override, which calls this method again without end.
    ChargePage::Init(param);
    mModel = ModelManager::GetRequired<ChannelGiftModel>();
}

void ChannelGiftPage::GiftPageShow(const std::string& showEvent) {
    HOTFIX_VOID(ChannelGiftPage, GiftPageShow, 0, showEvent);
    mModel->SendBI(showEvent);
    RefreshTopButton();
    RefreshAll();
}

void ChannelGiftPage::GiftPageOnEnable() {
    HOTFIX_VOID(ChannelGiftPage, GiftPageOnEnable, 0);
    ChargePage::OnEnable();
    // The delegate is keyed by GetGUID(), which GiftPageOnDisable uses to remove it. The lambda
    // holds a bare this, so it must be removed before the page is destroyed.
    if (mModel) mModel->AddDelegate(GetGUID(), [this](int32_t code, std::any param) { ChannelGiftRefresh(code, std::move(param)); });
}

void ChannelGiftPage::GiftPageOnDisable() {
    HOTFIX_VOID(ChannelGiftPage, GiftPageOnDisable, 0);
    ChargePage::OnDisable();
    if (mModel) mModel->RemoveDelegate(GetGUID());
}

void ChannelGiftPage::FillGiftItems(engine::GameObject* block, const std::shared_ptr<tvrtemplate::CHANNEL_GIFT>& row) {
    HOTFIX_VOID(ChannelGiftPage, FillGiftItems, 0, block, row);
    engine::GameObject* content = GetItem(block, "Content");
    if (!content || !row || !chanrgeSpecialView) return;
    auto nodes = chanrgeSpecialView->_CreateDefaultListItemsOnce(content, static_cast<int32_t>(row->gift_type.size()), true);
    // Item i shows entry i of the row: three gift_type entries give nodes with indexes 0, 1 and 2.
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->SetActive(true);
        AddComponentIfNotExist<ChannelGiftItemGO>(nodes[i])->SetData(row, static_cast<uint32_t>(i));
    }
}

bool ChannelGiftPage::TouchesEveryBlock(int32_t code) {
    HOTFIX_STATIC_FN(ChannelGiftPage, TouchesEveryBlock, 0, code);
    return code == 0 || code == 8 || code == 9;
}

// When shown, exactly one button is visible, and received wins over enough. For example, enough =
// false with received = true shows "Collected", not "CannotCollect".
void ChannelGiftPage::ShowGiftButtons(engine::GameObject* block, bool shown, bool enough, bool received) {
    HOTFIX_VOID(ChannelGiftPage, ShowGiftButtons, 0, block, shown, enough, received);
    ShowItem(GetItem(block, "ButtonCollect"), shown && enough && !received);
    ShowItem(GetItem(block, "Collected"), shown && received);
    ShowItem(GetItem(block, "CannotCollect"), shown && !received && !enough);
}

}  // namespace client
