// The visit reward list on its committed template, opened by name through the view manager, with
// the visit component fed directly: one cell per reward row in table order, its demand, its reward
// and its collected mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/GuestTables.h"
#include "core/ModelManager.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/views/UICafeVisitRewardItem.h"
#include "features/cafe/views/UICafeVisitRewardUI.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/widgets/GameActor.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace visitrewardtest {

using namespace client;
namespace pb = tvrprotocol;

// A null parent gives null, so lookups can be nested, as Cell does, and the test needs just one
// check at the end.
engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
std::string TextIn(engine::GameObject* under, const std::string& name) {
    engine::GameObject* go = Find(under, name);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

class VisitRewardViewTest : public uitest::DialogTest {
protected:
    // Factory, dialog row and tables have to be in place before Start; TearDown takes the factory
    // out again so that it does not reach other tests.
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(UICafeVisitRewardUI::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UICafeVisitRewardUI>(); });
        AddDialog(82, UICafeVisitRewardUI::VIEW_NAME);
        // Rows out of id order: the list keeps the table's order. Id 5 has no flag.
        struct Prize {
            uint32_t id, demand, itemId, count;
        };
        // Columns 4 and 5 name the prize item by type and id. Prize{2, 30, 1, 5} points at item
        // (6, 1), whose name is text 801, so its cell reads "Namex5" and, through text 618, "30
        // visits needed".
        for (const Prize& p : {Prize{2, 30, 1, 5}, Prize{1, 10, 1, 3}, Prize{3, 60, 2, 1}, Prize{5, 90, 2, 2}})
            mTables->Table("social_prize.bytes").AddRow({{2, p.id}, {3, p.demand}, {4, 6u}, {5, p.itemId}, {6, p.count}});
        mTables->Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 1u}, {3, 801u}});
        mTables->Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 2u}, {3, 802u}});
        mTables->Text(801, "Name").Text(802, "Gem").Text(618, "{0} visits needed");
        Start();
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(UICafeVisitRewardUI::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    static std::shared_ptr<CoffeeBuildModule> Cafe() { return ModelManager::GetRequired<CoffeeBuildModule>(); }
    // The flag at index i belongs to the row with id i + 1: {true, false, true} marks ids 1 and 3
    // as collected and leaves id 2 open.
    void Flags(std::vector<bool> flags) {
        auto notice = std::make_shared<pb::PBVisitInitNOTIFY>();
        notice->interactionBonusFlag = std::move(flags);
        Cafe()->GetModuleComponent<CoffeeBuildModuleVisit>()->OnPBVisitInitNOTIFY(notice);
    }
    UICafeVisitRewardUI* OpenRewards() {
        Cafe()->ShowUICafeVisitRewardUI();
        UICafeVisitRewardUI* view = Open<UICafeVisitRewardUI>(UICafeVisitRewardUI::VIEW_NAME);
        // The predicate never holds, so the loop runs for its whole allowance and the list can
        // build its cells before a test reads them.
        StepUntil([] { return false; }, 3);
        return view;
    }
    // Cells are named by their zero-based place in the list, not by the row's id: cell "0" shows
    // id 2 here.
    static engine::GameObject* Cell(UICafeVisitRewardUI* view, int index) {
        return Find(Find(view->GetItem("ScrollView"), "Content"), std::to_string(index));
    }
};

TEST_F(VisitRewardViewTest, EveryRowShowsItsDemandItsRewardAndWhetherItWasCollected) {
    Flags({true, false, true});
    UICafeVisitRewardUI* view = OpenRewards();
    ASSERT_NE(view, nullptr);
    struct Row {
        int index;
        std::string demand, reward;
        bool collected;
    };
    const Row rows[] = {
        {0, "30 visits needed", "Namex5", false},
        {1, "10 visits needed", "Namex3", true},
        {2, "60 visits needed", "Gemx1", true},
        {3, "90 visits needed", "Gemx2", false},  // no flag for id 5
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        engine::GameObject* cell = Cell(view, row.index);
        // A missing cell has to end the test here, because the check of the mark below
        // dereferences what it finds in the cell.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(TextIn(cell, "VisitValueText"), row.demand);
        EXPECT_EQ(TextIn(cell, "RewardsText"), row.reward);
        EXPECT_EQ(Find(cell, "Check")->activeSelf(), row.collected);
    }
}

// The same item component gets several rows in turn, so SetData has to switch the mark off as well
// as on.
TEST_F(VisitRewardViewTest, ACellGivenARowWithoutAFlagDropsTheMarkOfItsFormerRow) {
    Flags({true});
    UICafeVisitRewardUI* view = OpenRewards();
    ASSERT_NE(view, nullptr);
    engine::GameObject* cell = Cell(view, 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Find(cell, "Check")->activeSelf());
    UICafeVisitRewardItem* item = view->GetUICafeVisitRewardItem(cell, 1);
    ASSERT_NE(item, nullptr);
    // The row of id 1, second in the table.
    const auto collected = (TemplateManager::GetInstance()->GetSocialPrizeDic().begin() + 1)->second;
    // The single flag covers id 1. Id 0 lies before the first flag and id 5 beyond the last, so
    // both ends of the lookup are tried.
    for (uint32_t id : {0u, 5u}) {
        // The row is copied before its id changes, since the original is shared with the table.
        auto row = std::make_shared<tvrtemplate::SOCIAL_PRIZE>(*collected);
        row->id = id;
        item->SetData(row);
        EXPECT_FALSE(Find(cell, "Check")->activeSelf()) << id;
        // Giving the collected row back restores the mark, so the next id again starts from a
        // marked cell.
        item->SetData(collected);
        EXPECT_TRUE(Find(cell, "Check")->activeSelf()) << id;
    }
}

TEST_F(VisitRewardViewTest, BothTheMaskAndTheBackgroundCloseTheList) {
    for (const char* closer : {"image_mask", "Bg"}) {
        SCOPED_TRACE(closer);
        // The list is opened anew for each closer, because the pass before has closed it.
        UICafeVisitRewardUI* view = OpenRewards();
        ASSERT_NE(view, nullptr);
        Click(view, closer);
        EXPECT_TRUE(StepUntil([&] { return !IsOpen(UICafeVisitRewardUI::VIEW_NAME); }, 30));
    }
}

}  // namespace visitrewardtest
