// The familiar guest's special order "UICafe_SpecialOrder" on its committed template, opened by
// name through the guest model, over the food cabinet's bag: the dishes of the order's slots,
// the finish check at the exact amount, the completion request through the loopback server, and
// an open view following the cabinet and the guest events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/FGuestModel.h"
#include "features/cafe/proxy/FGuestMsgProxy.h"
#include "features/cafe/views/CoffeeBuildOrderFoodItem.h"
#include "features/cafe/views/FGuestOrderView.h"
#include "support/TempDir.h"
#include "support/ViewPackage.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/GameActor.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;

// Null in gives null out, so a search inside a search needs no check in between.
engine::GameObject* SpecialOrderFind(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
std::string SpecialOrderText(engine::GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// Guest 3 at level 0 orders by row 301: slot 1 two cakes (group 50), slot 3 one tart (group 60),
// the others empty; group 2 gives every special order its picture.
void SpecialOrderTables(testsupport::TableFixture& tables) {
    // FVISITOR: 2 id, 3 people_id, 5 unlock_fam, 6 unlock_order.
    tables.Table("fvisitor.bytes").AddRow({{2, 3u}, {3, 30u}, {5, UInt32s{10, 30}}, {6, UInt32s{301, 302}}});
    // Column 3 is the text id of the guest's name, 830, "Mina".
    tables.Table("people.bytes").AddRow({{2, 30u}, {3, 830u}, {9, 8300u}});
    // VORDER: 2 id, 3 txt_normal, then foodN_id and foodN_num in pairs from 9 (slot 3 at 13, 14).
    tables.Table("vorder.bytes").AddRow({{2, 301u}, {3, 840u}, {9, 50u}, {10, 2u}, {13, 60u}, {14, 1u}});
    // FGROUP: 2 id, 3 food_id. FOOD: 2 id, 3 txt_name, 4 icon.
    tables.Table("fgroup.bytes").AddRow({{2, 2u}, {3, UInt32s{201, 202}}});
    // Each dish group of the order holds one food, so group 50 stands for food 501 and group 60
    // for food 601.
    tables.Table("fgroup.bytes").AddRow({{2, 50u}, {3, UInt32s{501}}});
    tables.Table("fgroup.bytes").AddRow({{2, 60u}, {3, UInt32s{601}}});
    // Food 201 comes first in group 2, so its icon 7201 is the one expected as the order's
    // picture; 202 is there to show that the first is taken.
    tables.Table("food.bytes").AddRow({{2, 201u}, {3, 9201u}, {4, 7201u}});
    tables.Table("food.bytes").AddRow({{2, 202u}, {3, 9202u}, {4, 7202u}});
    tables.Table("food.bytes").AddRow({{2, 501u}, {3, 9501u}, {4, 7501u}});
    tables.Table("food.bytes").AddRow({{2, 601u}, {3, 9601u}, {4, 7601u}});
    tables.Text(830, "Mina").Text(840, "Something sweet, please").Text(623, "Special order").Text(1087, "Not enough dishes");
}

std::shared_ptr<FGuestModel> SpecialOrderGuests() { return ModelManager::GetRequired<FGuestModel>(); }
// Guest 3 at familiarity 10 (level 0) with its open order.
std::shared_ptr<pb::FVisitor> SpecialOrderMina() {
    // The open order takes three things: a step of 1, the order data, and a familiarity that picks
    // the first entry of unlock_order, row 301.
    auto v = std::make_shared<pb::FVisitor>();
    v->id = 3;
    v->familiarity = 10;
    v->step = 1;
    v->orderinfo = std::make_shared<pb::PBOrderData>();
    v->orderinfo->id = std::string("o3");
    return v;
}
void SpecialOrderBag(uint32_t cakes, uint32_t tarts) {
    auto n = std::make_shared<pb::PBFoodStoreNotify>();
    // Both groups are sent even at 0, so a call sets the two amounts afresh and does not add to
    // them: after (2, 1), a call with (1, 1) leaves one cake.
    for (const auto& [group, num] : {std::pair<uint32_t, uint32_t>{50, cakes}, {60, tarts}}) {
        auto food = std::make_shared<pb::PBFood>();
        food->fGroupID = group;
        food->num = num;
        n->foods.push_back(food);
    }
    ModelManager::GetRequired<Cafe_HangUpModel>()->PBFoodStoreNotifyFunc(n);
}
// Reads the flag that decides whether the button takes a player's press. A missing Button
// component counts as not usable.
bool SpecialOrderUsable(FGuestOrderView* view) {
    auto* button = SpecialOrderFind(view->gameObject(), "ButtonMake")->GetComponent<engine::Button>();
    return button && button->interactable();
}
std::vector<std::string> SpecialOrderCounts(FGuestOrderView* view) {
    std::vector<std::string> out;
    // The counts come in the order of the view's food list. The strings keep their colour tags, so
    // a comparison checks the colouring along with the numbers.
    for (auto* item : view->GetFoodList()) out.push_back(SpecialOrderText(SpecialOrderFind(item->GetParent(), "ItemCount")));
    return out;
}

// Opened by name through the view manager, the guest model fed directly.
class FGuestOrderViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The factory tells the manager which component to put on the opened template, so it has
        // to be known before a test opens the view.
        UIPaths::SetDialogFactory(FGuestOrderView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<FGuestOrderView>(); });
        AddDialog(2411, FGuestOrderView::VIEW_NAME);
        SpecialOrderTables(*mTables);
        Start();
    }
    void TearDown() override {
        // Set through a static call, the factory would otherwise still be there after this fixture
        // is gone.
        UIPaths::SetDialogFactory(FGuestOrderView::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    // Feeds the guest, takes the order the model built for it and opens the view through the
    // model's own call, so that path is tested too. Returns null when the model made no order.
    FGuestOrderView* OpenOrder() {
        SpecialOrderGuests()->OnGuestInfoListNotify({SpecialOrderMina()});
        auto guest = SpecialOrderGuests()->GetFGuestData(3);
        // This records the failure but does not stop the function, hence the same condition again
        // below before the order is used.
        EXPECT_TRUE(guest && guest->OrderDataData);
        if (!guest || !guest->OrderDataData) return nullptr;
        SpecialOrderGuests()->OpenSpecialOrderView(guest->OrderDataData);
        FGuestOrderView* view = Open<FGuestOrderView>(FGuestOrderView::VIEW_NAME);
        // The condition stays false, so the full limit of 3 passes and the view can fill its cells
        // before it is read.
        StepUntil([] { return false; }, 3);
        return view;
    }
    bool IsShown() { return IsOpen(FGuestOrderView::VIEW_NAME); }
};

// Through the loopback server, on the template instantiated by hand.
class FGuestOrderRequestTest : public CafeTest {
protected:
    // The same tables as in the other fixture, so both sets of tests speak of the same order: two
    // cakes and one tart.
    void AddTables(testsupport::TableFixture& tables) override { SpecialOrderTables(tables); }
    void TearDown() override {
        // The view is made by hand and belongs to no manager, so the fixture destroys it itself,
        // before the base class takes its own state down.
        if (mMade) engine::DestroyImmediate(mMade);
        CafeTest::TearDown();
    }
    // Does by hand what the view manager does in the other fixture: load the template, instantiate
    // it, add the view component and call Init with the order. Null means that the guest has no
    // order or the template did not load.
    FGuestOrderView* OpenOrder() {
        SpecialOrderGuests()->OnGuestInfoListNotify({SpecialOrderMina()});
        auto guest = SpecialOrderGuests()->GetFGuestData(3);
        if (!guest || !guest->OrderDataData) return nullptr;
        engine::GameObject* tmpl = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/UICafe_SpecialOrder.json")),
                                                              "ui/UICafe_SpecialOrder.json");
        if (!tmpl) return nullptr;
        // Kept in the member at once, so TearDown can destroy it however the test ends.
        mMade = engine::Instantiate(tmpl, nullptr, false);
        auto* view = mMade->AddComponent<FGuestOrderView>();
        // std::any gives its value back only for the exact type put in, so the order is passed as
        // the very pointer the guest data holds.
        view->Init(std::any(guest->OrderDataData));
        return view;
    }
    // Stays null until OpenOrder has made the view; TearDown relies on that.
    engine::GameObject* mMade = nullptr;
};

TEST_F(FGuestOrderViewTest, TheFilledSlotsListTheirDishesInSlotOrderUnderTheGuestsLine) {
    SpecialOrderBag(0, 0);
    FGuestOrderView* view = OpenOrder();
    ASSERT_NE(view, nullptr);
    auto order = view->GetOrderData();
    // Slots 1 and 3 filled: two dishes, cake then tart, each with its amount.
    auto list = order->GetDBItemDataBaseList();
    // The row fills columns 9 and 10 for slot 1 and 13 and 14 for slot 3. Slot 2 has no dish and
    // leaves no gap in the list.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ID, 50u);
    EXPECT_EQ(list[0]->count, 2u);
    EXPECT_EQ(list[1]->ID, 60u);
    EXPECT_EQ(list[1]->count, 1u);
    // Cells carry the dish group's id as their name, which is how the lines below find them.
    engine::GameObject* cells = SpecialOrderFind(view->gameObject(), "caipin_list");
    ASSERT_NE(SpecialOrderFind(cells, "50"), nullptr);
    ASSERT_NE(SpecialOrderFind(cells, "60"), nullptr);
    EXPECT_TRUE(SpecialOrderFind(cells, "50")->activeSelf());
    EXPECT_FALSE(SpecialOrderFind(cells, "ItemNode_1")->activeSelf()) << "the template stays hidden";
    // The hidden template cell is not counted among the items.
    EXPECT_EQ(view->GetFoodList().size(), 2u);
    EXPECT_EQ(SpecialOrderText(SpecialOrderFind(SpecialOrderFind(view->gameObject(), "Talk"), "Text")), "Something sweet, please");
    EXPECT_TRUE(SpecialOrderFind(view->gameObject(), "Special_Order")->activeSelf());
    EXPECT_FALSE(SpecialOrderFind(view->gameObject(), "start")->activeSelf());
    EXPECT_FALSE(SpecialOrderFind(view->gameObject(), "Finsh")->activeSelf());
    // Whatever the row asks, the order's name is text 623 and its picture the first dish of group 2.
    EXPECT_EQ(order->GetOrderName(), "Special order");
    // 7201 is the icon of food 201, the first of group 2; the dishes that row 301 asks for have
    // icons 7501 and 7601.
    EXPECT_EQ(order->GetFoodIcon(), 7201u);
    EXPECT_EQ(order->FoodGroupId(), 2u);
}

TEST_F(FGuestOrderRequestTest, ExactlyTheAmountAskedPassesAndOneLessBlocksTheButtonAndTheRequest) {
    struct Case {
        uint32_t cakes, tarts;
        bool enough;
    };
    // The order asks for 2 cakes and 1 tart. The cases are the exact amount, one cake short, the
    // tart missing, and more than enough of both.
    const Case cases[] = {{2, 1, true}, {1, 1, false}, {2, 0, false}, {9, 9, true}};
    SpecialOrderBag(0, 0);
    FGuestOrderView* view = OpenOrder();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cakes) + " " + std::to_string(c.tarts));
        // The view stays open throughout, so the button has to follow the cabinet's notification
        // without a new Init.
        SpecialOrderBag(c.cakes, c.tarts);
        EXPECT_EQ(view->GetOrderData()->IsOrderCanFinish(), c.enough);
        EXPECT_EQ(SpecialOrderUsable(view), c.enough);
    }
    SpecialOrderBag(1, 1);
    ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
    // Calling the handler directly goes past the disabled button and shows that the handler checks
    // the amounts on its own.
    view->OnFinishClick(nullptr);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(), (std::vector<std::string>{"Not enough dishes"}));
    Step([] { return false; }, 0.3f);
    // The fence makes sure that what was sent before it has reached the server. Without it, an
    // empty list could just mean that the request was still on its way.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBFVisitorCompleteOrderREQ").empty());

    SpecialOrderBag(2, 1);
    view->OnFinishClick(nullptr);
    // Here a request is expected, so the wait ends as soon as one arrives.
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBFVisitorCompleteOrderREQ").empty(); }));
    auto req = pb::Decode<pb::PBFVisitorCompleteOrderREQ>(Frames("PBFVisitorCompleteOrderREQ").front()->payload.value());
    ASSERT_TRUE(req.Ok());
    // The request names the guest, id 3, and not the order, whose id is "o3".
    EXPECT_EQ(req.value->id, 3u);
}

TEST_F(FGuestOrderViewTest, ACabinetChangeUpdatesTheOpenViewAndACompletedOrderClosesIt) {
    SpecialOrderBag(1, 0);
    FGuestOrderView* view = OpenOrder();
    ASSERT_NE(view, nullptr);
    // With 1 of 2 cakes the owned number has a colour tag of its own and the "/2" another; once
    // the amount is reached, the whole "2/2" sits in a single tag.
    EXPECT_EQ(SpecialOrderCounts(view), (std::vector<std::string>{"<color=#d27215>1</color><color=#0f4b8c>/2</color>",
                                                      "<color=#d27215>0</color><color=#0f4b8c>/1</color>"}));
    EXPECT_FALSE(SpecialOrderUsable(view));
    // Remembered to compare by address after the update: the same pointer means that the cell was
    // kept.
    auto* first = view->GetFoodList().front();
    SpecialOrderBag(2, 1);
    EXPECT_EQ(SpecialOrderCounts(view), (std::vector<std::string>{"<color=#0f4b8c>2/2</color>", "<color=#0f4b8c>1/1</color>"}));
    EXPECT_TRUE(SpecialOrderUsable(view));
    EXPECT_EQ(view->GetFoodList().front(), first) << "cells are refilled, not remade";
    // A begun order refreshes; the completion of any guest's order closes the view.
    SpecialOrderGuests()->OnBeginMakeOrderAck(SpecialOrderMina());
    EXPECT_TRUE(IsShown());
    auto done = SpecialOrderMina();
    // A completed guest comes with step 2 and no order data, unlike the begun one above, which
    // still has its order.
    done->step = 2;
    done->orderinfo.reset();
    SpecialOrderGuests()->OnOrderCompletedAck(done);
    // Closing may take some steps, so the view is polled up to the limit and not checked at once.
    EXPECT_TRUE(StepUntil([&] { return !IsShown(); }, 30));
}

}  // namespace
