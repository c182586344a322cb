// The one-yuan gift's model: the items of the RGIFT row cash good 8 names, the purchase only
// while the shop's records count none, and the paid-gift notice of good 8 alone.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "features/FeatureHooks.h"
#include "features/shop/OneYuanGiftModel.h"
#include "features/shop/ShopChargeModel.h"
#include "features/shop/ShopFixture.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace shoptest {
namespace {

using namespace client;

// Checks the gift model through what it sets off: the purchase requests, the text of the queued
// box and the delegate calls. SetUp loads small cash and rgift tables, then puts a recorder in
// sAllowBuyHook, so a started purchase shows up as a "type/id" string in mAllowRequests. Buy
// records go in through the shop model, with Bought, and the gift model has to follow them.
// TearDown runs FeatureHooks::Install before the base class takes the rest down.
class OneYuanGiftModelTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        testsupport::TableFixture tables = Tables();
        // CASH: 2 id, 7 buy_type, 8 buy_id. Good 8 sells RGIFT 80; good 9 is not a gift.
        tables.Table("cash.bytes").AddRow({{2, 8u}, {7, 2u}, {8, 80u}});
        tables.Table("cash.bytes").AddRow({{2, 9u}, {7, 1u}, {8, 81u}});
        // RGIFT: 2 id; slot n at 10 + 5 (n - 1): type, id, amount. Slots 1, 3 and 6 are filled.
        tables.Table("rgift.bytes").AddRow({{2, 80u}, {10, 6u}, {11, 4u}, {12, 100u}, {20, 6u}, {21, 5u}, {22, 20u}, {35, 3u}, {36, 7u}, {37, 1u}});
        Load(tables);
        // The hook is static while the lambda holds this fixture, so it must not be called once
        // the test object is gone.
        ShopChargeModel::sAllowBuyHook.Install([this](uint32_t type, uint32_t id) {
            mAllowRequests.push_back(std::to_string(type) + "/" + std::to_string(id));
        });
    }
    void TearDown() override {
        FeatureHooks::Install();
        ShopTest::TearDown();
    }
    static std::shared_ptr<OneYuanGiftModel> Gift() { return ModelManager::GetRequired<OneYuanGiftModel>(); }
    static std::string Box() {
        UILogicView* view = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME);
        if (!view || !UIManager::GetInstance()->IsInQueue(MsgBoxView::VIEW_NAME)) return "<none>";
        const auto* p = std::any_cast<MsgBoxView::ParamData>(&view->externParam);
        return p ? p->mMsg : "<none>";
    }
    static std::shared_ptr<tvrprotocol::PBPayGiftNotify> PaidGift(uint32_t id) {
        auto notify = std::make_shared<tvrprotocol::PBPayGiftNotify>();
        notify->id = id;
        notify->items.push_back(std::make_shared<tvrprotocol::PBItemDis>());
        notify->items.back()->category = 6;
        notify->items.back()->id = 4;
        notify->items.back()->num = 100;
        return notify;
    }

    std::vector<std::string> mAllowRequests;
};

// Slot 3 starts at 10 + 5 × 2 = 20 and slot 6 at 35, while slots 2, 4 and 5 have no cells; a
// reader that stopped at the first empty slot would return 6/4x100 alone.
TEST_F(OneYuanGiftModelTest, TheFilledSlotsOfTheGoodsGiftAreItsItemsInSlotOrder) {
    std::vector<std::string> items;
    for (const auto& item : Gift()->ListOneYuanRewards())
        items.push_back(std::to_string(item->category) + "/" + std::to_string(item->id) + "x" + std::to_string(item->num));
    EXPECT_EQ(items, (std::vector<std::string>{"6/4x100", "6/5x20", "3/7x1"})) << "empty slots are skipped, later ones still count";
}

TEST_F(OneYuanGiftModelTest, TheGiftIsBoughtOnlyWhileTheShopsRecordsCountNone) {
    EXPECT_FALSE(Gift()->HasBoughtOneYuanGift());
    Gift()->TryBuyOneYuanGift();
    EXPECT_EQ(mAllowRequests, (std::vector<std::string>{"65/8"}));
    EXPECT_EQ(Box(), "<none>");

    // Type 65 and id 8 match the request above, so this record counts for the same good.
    Bought(65, 8, 1);
    EXPECT_TRUE(Gift()->HasBoughtOneYuanGift());
    Gift()->TryBuyOneYuanGift();
    EXPECT_EQ(Box(), "您已购买过该礼包");
    EXPECT_EQ(mAllowRequests.size(), 1u) << "a second purchase is not started";
}

TEST_F(OneYuanGiftModelTest, OnlyThePaidNoticeOfGoodEightShowsTheItemsAndTellsTheViews) {
    std::vector<int32_t> heard;
    Gift()->AddDelegate("one-yuan-test", [&](int32_t ty, std::any) { heard.push_back(ty); });
    // 7 and 9 are the neighbours of good 8 and carry the same item, so nothing but the id tells
    // them apart; a null notice has to be ignored as well.
    for (uint32_t other : {7u, 9u}) Gift()->OnPBPayGiftNotify(PaidGift(other));
    Gift()->OnPBPayGiftNotify(nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(UICommonCollectionConfirm::VIEW_NAME));

    Gift()->OnPBPayGiftNotify(PaidGift(8));
    EXPECT_EQ(heard, (std::vector<int32_t>{static_cast<int32_t>(OneYuanGiftModel::OneYuanRefreshType::SuccessfullyBuy)}));
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue(UICommonCollectionConfirm::VIEW_NAME));
}

}  // namespace
}  // namespace shoptest
