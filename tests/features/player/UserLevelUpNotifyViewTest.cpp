// The level-up notice on its committed template, opened by name through the view manager.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "features/player/UserLevelUpNotifyView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"

namespace uitest {
namespace {

using namespace client;
using LevelUpView = UserLevelUpNotifyView;

// Opens the level-up notice by name with a parameter bag and reads back its six texts. SetUp
// registers the dialog factory, the view's config row and the level rows before Start, and each
// test then goes through OpenWith and Texts. The cases cover a normal jump, a level without a row
// and a parameter of the wrong kind.
class UserLevelUpNotifyViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(LevelUpView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<LevelUpView>(); });
        AddDialog(90, LevelUpView::VIEW_NAME);
        // Level: id 2, level 3, stamina maximum 6, spirit maximum 8.
        for (uint32_t level : {4u, 5u, 6u})
            mTables->Table("playerlv.bytes").AddRow({{2, level}, {3, level}, {6, level * 10}, {8, level * 100}});
        Start();
    }
    // Shows the view and returns the opened dialog. The tests check the result for null before
    // they use it.
    LevelUpView* OpenWith(std::any param) {
        ui()->Show(LevelUpView::VIEW_NAME, std::move(param));
        return Open<LevelUpView>(LevelUpView::VIEW_NAME);
    }
    // The keys and the uint32_t values match the bag that UserDataModel queues on a level rise. A
    // changed key or number type has to change on both sides.
    static std::shared_ptr<Bundle> Levels(uint32_t oldLevel, uint32_t newLevel) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("old level", oldLevel).SetValue("new level", newLevel);
        return bundle;
    }
    // The six texts: level, stamina and spirit, each before and after.
    static std::vector<std::string> Texts(LevelUpView* view) {
        std::vector<std::string> out;
        // The names are those of the template's items, so "Sprit" must keep this spelling for the
        // lookup to succeed. The result runs row by row, before and then after.
        for (const char* row : {"Level", "Stamina", "Sprit"})
            for (const char* side : {"BeforeText", "AfterText"}) {
                engine::GameObject* go = view->GetItem(view->GetItem(row), side);
                auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
                out.push_back(text ? text->text() : "<none>");
            }
        return out;
    }
};

TEST_F(UserLevelUpNotifyViewTest, AJumpShowsBothLevelsWithTheirRowsMaxima) {
    LevelUpView* view = OpenWith(Levels(4, 6));
    ASSERT_NE(view, nullptr);
    // The row of level n holds 10n for stamina and 100n for spirit, so 4 gives 40 and 400, and 6
    // gives 60 and 600. Level 5 is jumped over and does not appear.
    EXPECT_EQ(Texts(view), (std::vector<std::string>{"lv.4", "Lv.6", "40", "60", "400", "600"}));
    EXPECT_EQ(view->oldLevelText.get(), view->GetItem(view->GetItem("Level"), "BeforeText"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);

    // The view need not be gone as soon as the click returns, so the test steps until it has
    // closed.
    Click(view, "BackBg");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(LevelUpView::VIEW_NAME); }));
}

TEST_F(UserLevelUpNotifyViewTest, ALevelWithoutARowLeavesItsMaximaBlank) {
    // Level 6 is the last level with a row. For level 9 the number itself is still shown, and only
    // the two maxima stay blank.
    LevelUpView* view = OpenWith(Levels(6, 9));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Texts(view), (std::vector<std::string>{"lv.6", "Lv.9", "60", "", "600", ""}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "no level row for level 9"), 1);
}

TEST_F(UserLevelUpNotifyViewTest, AParameterThatIsNotTheLevelBagShowsNothing) {
    // A std::any holding a string is a valid parameter but no bag. The view still opens, leaves
    // all six texts empty and logs one error.
    LevelUpView* view = OpenWith(std::string("4"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Texts(view), (std::vector<std::string>(6, "")));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "opened without the level notice's levels"), 1);
}

}  // namespace
}  // namespace uitest
