// The dress-up's label filter on its committed template: toggles from text ids or literal
// captions, one choice or each alone, what confirming hands back, and a parameter it cannot read.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/makeup/MakeUpFilterView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/FilterViewInitParam.h"
#include "ui/widgets/GameActor.h"

namespace {

using namespace client;

// Opens the label filter through the dialog system, works its toggles and compares what it hands
// back. SetUp registers a factory and a dialog row for the view; Param then builds the options and
// a callback, and Show opens the dialog with them. Each confirmed id list lands in mChosen, so a
// test can check both the ids and how many times the callback ran.
class MakeUpFilterViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(MakeUpFilterView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MakeUpFilterView>(); });
        AddDialog(3502, MakeUpFilterView::VIEW_NAME);
        mTables->Text(901, "Sweet").Text(902, "Cool").Text(903, "Warm");
        Start();
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(MakeUpFilterView::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    // Three label options (ids 1 to 3, texts 901 to 903), the second selected at first.
    std::shared_ptr<FilterViewInitParam> Param(bool multi) {
        auto param = std::make_shared<FilterViewInitParam>();
        param->nodeList = std::make_shared<std::vector<FilterViewInitParam::Node>>();
        // For i = 2 this gives id 2, text 902 and the selected flag, so "Cool" starts switched on.
        for (uint32_t i = 1; i <= 3; ++i) param->nodeList->push_back({i, 900 + i, false, {}, i == 2});
        param->isMultiToggle = multi;
        // The pointer form of any_cast yields null for another payload type, so a confirm that
        // sent something else would show up as a missing entry in mChosen.
        param->selectCallBack = Delegate<void(std::any)>([this](std::any ids) {
            if (const auto* list = std::any_cast<std::vector<uint32_t>>(&ids)) mChosen.push_back(*list);
        });
        return param;
    }
    MakeUpFilterView* Show(std::any param) {
        ui()->Show(MakeUpFilterView::VIEW_NAME, std::move(param));
        auto* view = Open<MakeUpFilterView>(MakeUpFilterView::VIEW_NAME);
        // The condition never holds, so the wait runs to its limit of 2 and its result is dropped;
        // it gives the view time to build its toggles before a test reads them.
        StepUntil([] { return false; }, 2);
        return view;
    }
    // A null toggle, or one without a label or text, still adds an entry, so the result lines up
    // with Toggles() by index and a gap fails the comparison instead of crashing.
    static std::vector<std::string> Captions(MakeUpFilterView* view) {
        std::vector<std::string> out;
        for (engine::Toggle* t : view->Toggles()) {
            auto* label = t ? FindChildObject(t->gameObject(), "Label") : nullptr;
            auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
            out.push_back(text ? text->text() : "<none>");
        }
        return out;
    }
    std::vector<std::vector<uint32_t>> mChosen;
};

TEST_F(MakeUpFilterViewTest, ASingleChoiceFilterKeepsOneToggleOnAndConfirmsIt) {
    auto* view = Show(Param(false));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Toggles().size(), 3u);
    EXPECT_EQ(Captions(view), (std::vector<std::string>{"Sweet", "Cool", "Warm"}));
    EXPECT_TRUE(view->Toggles()[1]->isOn());
    // The second toggle is on at this point, so the count of one below holds only if the group
    // switches it off.
    view->Toggles()[2]->SetIsOn(true);
    int on = 0;
    for (engine::Toggle* t : view->Toggles()) on += t->isOn() ? 1 : 0;
    EXPECT_EQ(on, 1) << "one group, one choice";
    Click(view, "ButtonOK");
    EXPECT_EQ(mChosen, (std::vector<std::vector<uint32_t>>{{3}}));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(MakeUpFilterView::VIEW_NAME); }));
}

TEST_F(MakeUpFilterViewTest, IndependentTogglesConfirmEveryOneThatIsOnAndBackCallsNothing) {
    auto* view = Show(Param(true));
    ASSERT_NE(view, nullptr);
    view->Toggles()[0]->SetIsOn(true);
    view->Toggles()[1]->SetIsOn(false);
    view->Toggles()[2]->SetIsOn(true);
    // Called directly rather than through a click, with no frames stepped before the second
    // confirm, so one open view answers twice: toggles 0 and 2 give ids 1 and 3, then nothing is
    // on.
    view->OnButtonConfirm(nullptr);
    view->Toggles()[0]->SetIsOn(false);
    view->Toggles()[2]->SetIsOn(false);
    view->OnButtonConfirm(nullptr);
    EXPECT_EQ(mChosen, (std::vector<std::vector<uint32_t>>{{1, 3}, {}})) << "none on: an empty list";

    mChosen.clear();
    view = Show(Param(true));
    ASSERT_NE(view, nullptr);
    Click(view, "Back");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(MakeUpFilterView::VIEW_NAME); }));
    EXPECT_TRUE(mChosen.empty());
}

TEST_F(MakeUpFilterViewTest, LiteralCaptionsAndAnUnreadableParameter) {
    auto param = Param(true);
    param->isLanguageID = false;
    param->nodestringList = std::make_shared<std::vector<FilterViewInitParam::NodeString>>();
    // nodeList still holds its three options, so a lone "Lips" caption shows that isLanguageID
    // picks which list is read.
    param->nodestringList->push_back({7, "Lips", false, {}, true});
    auto* view = Show(param);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Captions(view), std::vector<std::string>{"Lips"});
    view->OnButtonConfirm(nullptr);
    EXPECT_EQ(mChosen, (std::vector<std::vector<uint32_t>>{{7}}));

    ClearConsole();
    // A string is not the shared pointer the view expects: it still opens, but without toggles and
    // with one logged error. The console is cleared first so that the count belongs to this
    // opening.
    view = Show(std::string("not a parameter"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Toggles().empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ FilterView:null init param"), 1);
}

}  // namespace
