#pragma once
// What the channel gift pages of the carousel share ("Meizu", "Oppo"): the gift model, whose
// notices reach the page while it is shown, and the gift blocks "GiftNode1" to "GiftNode3", each
// with its items under "Content" and the buttons "ButtonCollect", "CannotCollect" and
// "Collected". Each page keeps its own blocks, refreshes, clicks and slots and calls these.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/shop/ChargePage.h"

namespace tvrtemplate {
struct CHANNEL_GIFT;
}

namespace client {

class ChannelGiftModel;

class ChannelGiftPage : public ChargePage {
public:
    std::shared_ptr<ChannelGiftModel> mModel;

    // The page's own steps the shared ones lead to.
    virtual void RefreshTopButton() = 0;
    virtual void RefreshAll() = 0;
    virtual void ChannelGiftRefresh(int32_t code, std::any param) = 0;

    HOTFIX_EXPOSED(ChannelGiftPage);

protected:
    ChannelGiftPage(ChargeSpecialListView* view, engine::GameObject* pageNode);

    // The carousel page's own start, then the model.
    void GiftPageInit(std::any param);
    // The page's show event, its top button and every block.
    void GiftPageShow(const std::string& showEvent);
    // The model's notices while the page is shown.
    void GiftPageOnEnable();
    void GiftPageOnDisable();
    // One item node per entry of the row's lists under the block's "Content".
    void FillGiftItems(engine::GameObject* block, const std::shared_ptr<tvrtemplate::CHANNEL_GIFT>& row);
    // The model's notices that touch every block: the channel's records (0), the VIP level (8)
    // and the deposit (9).
    static bool TouchesEveryBlock(int32_t code);
    // The block's three buttons: collect when it may, collected, or cannot; none when not shown.
    void ShowGiftButtons(engine::GameObject* block, bool shown, bool enough, bool received);
};

}  // namespace client
