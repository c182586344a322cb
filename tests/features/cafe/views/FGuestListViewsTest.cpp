// The familiar guests' order and story lists on their committed templates, opened by name through
// the view manager with the guest model fed directly: the sort by guest and story index, the row
// contents, the row buttons, and the lists following the model's events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ModelManager.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/FGuestModel.h"
#include "features/cafe/views/FGuestOrderListView.h"
#include "features/cafe/views/FGuestOrderView.h"
#include "features/cafe/views/FGuestStoryListView.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/GameActor.h"

namespace {

using namespace client;
namespace pb = tvrprotocol;
using testsupport::UInt32s;

// A null parent or an unknown name gives null, so lookups can be nested without a check between
// them: the failure comes out at the end of the chain.
engine::GameObject* GuestListFind(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
std::string GuestListText(engine::GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}
template <class T>
void GuestListFactory(const char* name) {
    // The lambda captures nothing: the view class is fixed by the template argument, and the
    // manager gets a builder that adds that component to the object it made.
    UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<T>(); });
}

// Tables and factories are set up before Start(); a test then feeds the model, opens a list with
// OpenList and reads it back through GetTempList or the drawn cells.
class FGuestListViewsTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        GuestListFactory<FGuestOrderListView>(FGuestOrderListView::VIEW_NAME);
        GuestListFactory<FGuestStoryListView>(FGuestStoryListView::VIEW_NAME);
        GuestListFactory<FGuestOrderView>(FGuestOrderView::VIEW_NAME);
        AddDialog(2412, FGuestOrderListView::VIEW_NAME);
        AddDialog(2413, FGuestStoryListView::VIEW_NAME);
        AddDialog(2411, FGuestOrderView::VIEW_NAME);
        // FVISITOR: 2 id, 3 people_id, 5 unlock_fam, 7 unlock_story. Guests 2, 3, 5, 7, each with
        // three stories open from familiarity 0.
        for (uint32_t id : {2u, 3u, 5u, 7u}) {
            // Columns 11 to 13 hold the text ids of the three story titles. For guest 5 they are
            // 905, 915 and 925, which read "Tale 1", "Tale 2" and "Tale 3".
            mTables->Table("fvisitor.bytes")
                .AddRow({{2, id}, {3, 10 * id}, {5, UInt32s{0, 0, 0}}, {7, testsupport::Strings{"a", "b", "c"}}, {11, 900u + id}, {12, 910u + id}, {13, 920u + id}});
            mTables->Table("people.bytes").AddRow({{2, 10 * id}, {3, 800u + id}, {7, 700u + id}});
        }
        // The name text is reached through the people row: guest 5 has people id 50, whose column
        // 3 holds text 805, "Guest 5".
        for (uint32_t id : {2u, 3u, 5u, 7u}) mTables->Text(800 + id, "Guest " + std::to_string(id)).Text(900 + id, "Tale 1").Text(910 + id, "Tale 2").Text(920 + id, "Tale 3");
        mTables->Text(623, "Special order");
        Start();
    }
    void TearDown() override {
        // The factories are registered through a static call and would outlast the fixture, so
        // each is reset before the models are cleared.
        for (const char* name : {FGuestOrderListView::VIEW_NAME, FGuestStoryListView::VIEW_NAME, FGuestOrderView::VIEW_NAME})
            UIPaths::SetDialogFactory(name, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    static std::shared_ptr<FGuestModel> Guests() { return ModelManager::GetRequired<FGuestModel>(); }
    // A guest with an open order, or at step None with the stories of `read` read.
    static std::shared_ptr<pb::FVisitor> Visitor(uint32_t id, bool order, std::vector<uint32_t> read = {}) {
        auto v = std::make_shared<pb::FVisitor>();
        v->id = id;
        // Familiarity 5 is above the table's thresholds of 0, so what a guest still lists depends
        // on `read` alone. Its entries are story numbers counted from 1.
        v->familiarity = 5;
        v->storys = std::move(read);
        if (order) {
            v->step = 1;
            v->orderinfo = std::make_shared<pb::PBOrderData>();
            v->orderinfo->id = "o" + std::to_string(id);
        }
        return v;
    }
    template <class T>
    T* OpenList(const char* name) {
        UIManager::GetInstance()->Show(name, {});
        T* view = Open<T>(name);
        // The condition is never met, so this runs to its limit of 3 and gives the list time to
        // build its cells.
        StepUntil([] { return false; }, 3);
        return view;
    }
    static std::vector<std::string> Names(UIDialog* view) {
        std::vector<std::string> out;
        engine::GameObject* content = GuestListFind(view->gameObject(), "Content");
        // Cells are named by their index. Inactive ones are skipped, as a shrunken list may keep
        // cells it no longer shows, and at most 8 are looked at.
        for (int i = 0; content && i < 8; ++i)
            if (engine::GameObject* cell = GuestListFind(content, std::to_string(i)); cell && cell->activeSelf())
                out.push_back(GuestListText(GuestListFind(cell, "NameText")) + "|" + GuestListText(GuestListFind(GuestListFind(cell, "OrderNode"), "Text")));
        return out;
    }
};

TEST_F(FGuestListViewsTest, OrdersAreListedByGuestIdAndARowOpensTheOrderAndClosesTheList) {
    // Guest 7 is fed before guest 3, so the arrival order differs from the expected order by id.
    Guests()->OnGuestInfoListNotify({Visitor(7, true), Visitor(3, true)});
    auto* view = OpenList<FGuestOrderListView>(FGuestOrderListView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    auto list = view->GetTempList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetGuestData()->Id, 3u);
    EXPECT_EQ(list[1]->GetGuestData()->Id, 7u);
    EXPECT_EQ(Guests()->GetSpecialOrderList().front()->GetGuestData()->Id, 7u) << "the model's list keeps its order";
    view->OnRowClick(GuestListFind(GuestListFind(GuestListFind(view->gameObject(), "Content"), "0"), "OrderNode"));
    // Both conditions are awaited together, because the list has to be gone and the order view up
    // for the click to have done its work.
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(FGuestOrderListView::VIEW_NAME) && IsOpen(FGuestOrderView::VIEW_NAME); }, 30));
    auto* order = Open<FGuestOrderView>(FGuestOrderView::VIEW_NAME);
    ASSERT_NE(order, nullptr);
    // Row "0" is the first of the sorted list, so the click has to open guest 3 and not guest 7,
    // who arrived first.
    EXPECT_EQ(order->GetOrderData()->GetGuestData()->Id, 3u);
}

TEST_F(FGuestListViewsTest, StoriesAreListedByGuestThenIndexAndTheListClosesAfterItsLast) {
    // Guest 5 has read story 2 (index 1); guest 2 stories 1 and 3; guests 3 and 7 all three.
    Guests()->OnGuestInfoListNotify({Visitor(5, false, {2}), Visitor(2, false, {1, 3}), Visitor(3, false, {1, 2, 3}), Visitor(7, false, {1, 2, 3})});
    auto* view = OpenList<FGuestStoryListView>(FGuestStoryListView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    std::vector<std::pair<uint32_t, uint32_t>> entries;
    for (const auto& entry : view->GetTempList()) entries.emplace_back(entry->GuestData->Id, entry->Index);
    // Stories are read by number from 1 but listed by index from 0: guest 5 with {2} read keeps
    // indexes 0 and 2, guest 2 with {1, 3} keeps index 1, and guests 3 and 7 drop out.
    EXPECT_EQ(entries, (std::vector<std::pair<uint32_t, uint32_t>>{{2, 1}, {5, 0}, {5, 2}}));
    EXPECT_EQ(Names(view), (std::vector<std::string>{"Guest 2|Tale 2", "Guest 5|Tale 1", "Guest 5|Tale 3"}));
    // Reported read one by one: the list redraws, then closes after the last.
    Guests()->OnGuestStoryCompleted(Visitor(2, false, {1, 2, 3}));
    // Guest 2's one entry is gone, which leaves the two of guest 5.
    EXPECT_EQ(view->GetTempList().size(), 2u);
    Guests()->OnGuestStoryCompleted(Visitor(5, false, {1, 2, 3}));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(FGuestStoryListView::VIEW_NAME); }, 30));
}

TEST_F(FGuestListViewsTest, TheOrderListStaysOpenWithoutRowsWhenItsLastOrderIsDone) {
    Guests()->OnGuestInfoListNotify({Visitor(3, true)});
    auto* view = OpenList<FGuestOrderListView>(FGuestOrderListView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // The finished guest comes back without order data, which takes the order out of the list.
    Guests()->OnOrderCompletedAck(Visitor(3, false, {1}));
    StepUntil([] { return false; }, 3);
    EXPECT_TRUE(view->GetTempList().empty());
    // Unlike the story list, which closes itself after its last entry, the order list stays up
    // when empty.
    EXPECT_TRUE(IsOpen(FGuestOrderListView::VIEW_NAME));
}

}  // namespace
