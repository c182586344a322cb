// The draw results on their committed templates: the single result "uicommon_bigcard" and the
// multiple result "uiluckydraw_multicollection", their prices, draw again and collect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/drawcard/DrawCardFixture.h"
#include "features/drawcard/DrawCardSingleCardView.h"
#include "features/drawcard/UILuckydraw_MultiCollectionView.h"
#include "features/player/IconFactory.h"
#include "support/TempDir.h"
#include "ui/lists/NormalCircleList.h"

namespace drawcardtest {
namespace {

using client::DrawCardSingleCardView;
using client::UILuckydraw_MultiCollectionView;
using pb::PBE_DrawType;

// Opens each result view with a hand-built reply as its parameter, presses its buttons and checks
// the texts, the layout and where the player ends up. The draw view and the show are mere probes,
// so a test reads only whether they are open and with which parameter. The views take price and
// pool from the reply, but the balances and records set through SetRole and PushRecords decide
// what another draw does. Closing and list building need a few steps before their effect is
// checked.
class DrawCardResultsTest : public DrawCardTest {
protected:
    void AddViews() override {
        client::Icon::IconFactory::InstallHooks();
        AddView<DrawCardSingleCardView>(9620, DrawCardSingleCardView::VIEW_NAME);
        AddView<UILuckydraw_MultiCollectionView>(9621, UILuckydraw_MultiCollectionView::VIEW_NAME);
        // Probes are enough for these two views, as the tests only look at whether they are open
        // and at their parameter.
        AddProbe(9622, "uiluckydraw");
        AddProbe(9623, "uiluckydraw_show");
        // The card icon of the list's cells, as the package has it.
        mViews->Template(4501, "IconCard", testsupport::SourceFile("data/Assets/ui/icons/IconCard.json"));
        // Short texts make the expected strings plain: a price of 100 reads "$100" and one draw
        // reads "1 draws".
        mTables->Text(155, "${0}").Text(371, "{0} draws");
    }
    template <class T>
    T* OpenResult(const char* name, std::any param) {
        ui()->Show(name, std::move(param));
        return Open<T>(name);
    }
    // "uiluckydraw"'s opening parameter: "none", "uint N"; "" while it is not queued.
    std::string DrawView() {
        // View() is dereferenced below, so a view that is not open has to be sorted out first.
        if (!IsOpen("uiluckydraw")) return "";
        const std::any& param = View("uiluckydraw")->externParam;
        if (!param.has_value()) return "none";
        const auto* id = std::any_cast<uint32_t>(&param);
        return id ? "uint " + std::to_string(*id) : "other";
    }
};

TEST_F(DrawCardResultsTest, TheSingleResultShowsThePriceOfTheRepliesKindAndAlwaysOneDraw) {
    struct Case {
        PBE_DrawType type;
        const char* cost;
    };
    // The free draw shows $100 because it shares the price slot of the single draw. The ticket
    // draw shows $1, which is its count of tickets.
    for (const Case c : {Case{PBE_DrawType::FREE, "$100"}, Case{PBE_DrawType::TICKET, "$1"}, Case{PBE_DrawType::SINGLE, "$100"}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* view = OpenResult<DrawCardSingleCardView>(DrawCardSingleCardView::VIEW_NAME, Ack(1, c.type, 0, 1));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view, "One_Cost"), c.cost);
        EXPECT_EQ(TextOf(view, "One_Times"), "1 draws");
        EXPECT_FALSE(view->GetItem("Center")->activeSelf());
        // Closes the result, so that the next kind opens a new one with its own reply.
        ui()->Close(DrawCardSingleCardView::VIEW_NAME);
        Steps(0.1f);
    }
}

TEST_F(DrawCardResultsTest, TheSingleResultDrawsASingleAgainAndCollectGoesBackToThePool) {
    // Pool 5 has no free draw, so a single draw there is paid and needs 100 of this cash.
    SetRole(1000, 0, 0);
    ReplyTo("PBShopDrawREQ", *Ack(5, PBE_DrawType::SINGLE, 0, 1));
    // The show is opened first with an empty parameter, so that a reply found in it later must
    // come from the new draw.
    ui()->Show("uiluckydraw_show", std::any());
    // Pool 5 has no ticket price, so a view that repeated the reply's kind could not send the
    // single draw expected below.
    auto* view = OpenResult<DrawCardSingleCardView>(DrawCardSingleCardView::VIEW_NAME, Ack(5, PBE_DrawType::TICKET, 0, 1));
    ASSERT_NE(view, nullptr);
    Click(view, "Button_Again");
    EXPECT_EQ(WaitDraws(1), std::vector<std::string>{"5:1"}) << "a single draw, whatever the reply was";
    // The reply with an item replaces the result by the show.
    ASSERT_TRUE(Wait([&] { return !IsOpen(DrawCardSingleCardView::VIEW_NAME); }, 2));
    EXPECT_TRUE(std::any_cast<std::shared_ptr<pb::PBShopDrawACK>>(&View("uiluckydraw_show")->externParam));
    // The reply has closed the first result, so the view is opened anew and the old pointer must
    // not be used again.
    view = OpenResult<DrawCardSingleCardView>(DrawCardSingleCardView::VIEW_NAME, Ack(5, PBE_DrawType::SINGLE, 0, 1));
    Click(view, "Button_Collect");
    Steps(0.1f);
    EXPECT_EQ(DrawView(), "uint 5");
    EXPECT_FALSE(IsOpen(DrawCardSingleCardView::VIEW_NAME));
    EXPECT_FALSE(IsOpen("uiluckydraw_show"));
}

TEST_F(DrawCardResultsTest, TheMultipleResultListsEveryItemInOrderAndMarksOnlyNewCards) {
    auto ack = Ack(1, PBE_DrawType::MULTIPLE, 0, 10);
    // The item is flagged as new but is of type 6, so a mark that looked at the flag alone would
    // show up on cell 4.
    ack->cards[4] = Dis(6, 4, 50, true);  // a new item that is no card
    auto* view = OpenResult<UILuckydraw_MultiCollectionView>(UILuckydraw_MultiCollectionView::VIEW_NAME, ack);
    ASSERT_NE(view, nullptr);
    Steps(0.1f);
    EXPECT_EQ(TextOf(view, "Ten_Cost"), "$900");
    EXPECT_EQ(TextOf(view, "Ten_Times"), "10 draws");
    auto* list = view->GetItem("ContentNode")->GetComponent<client::NormalCircleList>();
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* cell = list->GetGameObjectByIndex(i);
        ASSERT_NE(cell, nullptr);
        engine::GameObject* mark = cell->transform()->Find("NewCard")->gameObject();
        EXPECT_EQ(mark->activeSelf(), i == 0) << "only item 0 is a new card";
        // The mark has to stay the last child, so that it is drawn over the card icon in the same
        // cell.
        EXPECT_EQ(mark->transform()->GetSiblingIndex(), static_cast<int>(cell->transform()->childCount()) - 1);
    }
}

// The committed layout: every card of a ten draw is on screen at once, whole, with its name, and
// none lies over another (the cells were once narrower than the cards they hold).
TEST_F(DrawCardResultsTest, TheTenCardsOfAMultipleDrawLieSideBySideEachWholeInItsOwnCell) {
    // The real card icons are needed here, because their size is compared with that of the cells.
    client::Icon::IconFactory::Init();
    Steps(0.1f);
    auto* view = OpenResult<UILuckydraw_MultiCollectionView>(UILuckydraw_MultiCollectionView::VIEW_NAME, Ack(1, PBE_DrawType::MULTIPLE, 0, 10));
    ASSERT_NE(view, nullptr);
    Steps(0.1f);
    auto* list = view->GetItem("ContentNode")->GetComponent<client::NormalCircleList>();
    ASSERT_NE(list, nullptr);
    // Half a unit of slack absorbs rounding in the layout. With one cell ending at 100 and the
    // next starting at 99.8, Meets is false, as 99.8 is not below 99.5; a start at 99 would count
    // as an overlap.
    struct Box {
        float x0, y0, x1, y1;
        bool Holds(const Box& b) const { return b.x0 >= x0 - 0.5f && b.x1 <= x1 + 0.5f && b.y0 >= y0 - 0.5f && b.y1 <= y1 + 0.5f; }
        bool Meets(const Box& b) const { return b.x0 < x1 - 0.5f && x0 < b.x1 - 0.5f && b.y0 < y1 - 0.5f && y0 < b.y1 - 0.5f; }
    };
    auto box = [](engine::GameObject* go) {
        engine::Vector3 c[4];
        go->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        // Corner 0 is the bottom left and corner 2 the top right, so y grows upwards.
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    const Box viewport = box(view->GetItem("Viewport"));
    std::vector<Box> cells;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* cell = list->GetGameObjectByIndex(i);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->activeInHierarchy());
        // World corners put viewport, cell, card and name in one space, so boxes from different
        // parents can be compared.
        const Box own = box(cell);
        EXPECT_TRUE(viewport.Holds(own)) << "the cell is on screen without scrolling";
        engine::GameObject* card = client::Global::GetGameObjectNoErrorLog(cell, "IconCard(Clone)");
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(own.Holds(box(card)));
        engine::GameObject* name = client::Global::GetGameObjectNoErrorLog(card, "Name");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(own.Holds(box(name))) << "the name under the card is in the cell too";
        // Each cell is compared only with those before it, which covers every pair once.
        for (size_t j = 0; j < cells.size(); ++j) EXPECT_FALSE(own.Meets(cells[j])) << "over cell " << j;
        cells.push_back(own);
    }
    // Two rows of five, in the reply's order.
    EXPECT_LT(cells[0].x1, cells[1].x0 + 0.5f);
    // As y grows upwards, the bottom of cell 0 lying above the top of cell 5 means that cell 5
    // starts the lower row.
    EXPECT_GT(cells[0].y0, cells[5].y1 - 0.5f);
}

TEST_F(DrawCardResultsTest, TheMultipleResultRepeatsTheRepliesKindButAsksFirstWhenTheChestIsFull) {
    SetRole(10000, 0, 0);
    auto* view = OpenResult<UILuckydraw_MultiCollectionView>(UILuckydraw_MultiCollectionView::VIEW_NAME, Ack(1, PBE_DrawType::MULTIPLE, 0, 10));
    ASSERT_NE(view, nullptr);
    // The chest fills only after the view has opened, so the button has to look at the records
    // when it is pressed.
    PushRecords({{1, 0, 10}});
    Click(view, "Button_Again");
    EXPECT_EQ(BoxText<client::MsgBoxView>(), "Chest full");
    // No keeps the result open, so the same button can be pressed again.
    AnswerBox(false);
    EXPECT_TRUE(IsOpen(UILuckydraw_MultiCollectionView::VIEW_NAME));
    Click(view, "Button_Again");
    // Yes leaves for the draw view on the reply's pool and closes the result, without sending a
    // draw.
    AnswerBox(true);
    Steps(0.1f);
    EXPECT_EQ(DrawView(), "uint 1");
    EXPECT_FALSE(IsOpen(UILuckydraw_MultiCollectionView::VIEW_NAME));
    EXPECT_TRUE(WaitDraws(0).empty());

    // 3 draws are below the 10 that fill the chest, so the button draws at once.
    PushRecords({{1, 0, 3}});
    view = OpenResult<UILuckydraw_MultiCollectionView>(UILuckydraw_MultiCollectionView::VIEW_NAME, Ack(1, PBE_DrawType::MULTIPLE, 0, 10));
    Click(view, "Button_Again");
    // The 2 is the multiple kind of the reply. No answer is set up, so the result stays open for
    // the collect button.
    EXPECT_EQ(WaitDraws(1), std::vector<std::string>{"1:2"});
    // The draw view is still open from the yes above. It is closed so that the check below can
    // only see the one opened by collect.
    ui()->Close("uiluckydraw");
    Steps(0.1f);
    Click(view, "Button_Collect");
    Steps(0.1f);
    EXPECT_EQ(DrawView(), "uint 1");
    EXPECT_FALSE(IsOpen(UILuckydraw_MultiCollectionView::VIEW_NAME));
}

}  // namespace
}  // namespace drawcardtest
