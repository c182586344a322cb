// The link list "uimsgbox_link" on its packaged template, and the link button component: rows
// made from a path, go closing the list before following the link, and the button's link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "core/standin/StandIn.h"
#include "features/player/InnerLinkJumpTo.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/InnerLinkUIView.h"
#include "ui/MsgBoxOkView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace uitest {
namespace {

using namespace client;

class InnerLinkUIViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        StandIn::Reset();
        ModelManager::ClearAll();
        UIPaths::SetDialogFactory(InnerLinkUIView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<InnerLinkUIView>(); });
        AddDialog(43, InnerLinkUIView::VIEW_NAME);
        mTables->Text(201, "Main stages").Text(215, " album").Text(204, "Any card pool").Text(205, "This card pool");
        mTables->Text(303, "Stage closed").Text(49, "OK");
        Start();
    }
    void TearDown() override {
        ModelManager::ClearAll();
        StandIn::Reset();
        DialogTest::TearDown();
    }

    InnerLinkUIView* Show(const std::string& path) {
        ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(path);
        return Open<InnerLinkUIView>(InnerLinkUIView::VIEW_NAME);
    }
    struct Row {
        std::string title;
        bool go, invalidNote;
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> Rows(InnerLinkUIView* view) {
        std::vector<Row> rows;
        for (auto& cell : view->mInnerLinkItemCells) {
            EXPECT_TRUE(engine::IsAlive(cell.get()));
            if (!engine::IsAlive(cell.get())) continue;
            rows.push_back({cell->mTitle ? cell->mTitle->text() : "<no title>", cell->mBtn && cell->mBtn->activeSelf(),
                            cell->mInvalid && cell->mInvalid->activeSelf()});
        }
        return rows;
    }
    static bool EmptyNoteShown(InnerLinkUIView* view) {
        return engine::IsAlive(view->mNodeTextEmpty.get()) && view->mNodeTextEmpty->activeSelf();
    }
    // A tap on the object's click component, after frames enough for its repeat interval.
    void Tap(engine::GameObject* go) {
        StepUntil([] { return false; }, 12);
        ASSERT_TRUE(engine::IsAlive(go));
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
};

TEST_F(InnerLinkUIViewTest, APathGivesOneRowPerLinkInItsOrder) {
    InnerLinkUIView* view = Show("1,0;14,7;13");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(EmptyNoteShown(view));
    EXPECT_EQ(Rows(view), (std::vector<Row>{{"Main stages", true, false}, {"7 album", true, false}, {"", true, false}}));
    ASSERT_TRUE(engine::IsAlive(view->mTemplateObj.get()));
    EXPECT_FALSE(view->mTemplateObj->activeSelf()) << "the row template stays hidden";
    for (auto& cell : view->mInnerLinkItemCells)
        EXPECT_EQ(cell->transform()->parent(), view->mTemplateObj->transform()->parent());

    ClearConsole();
    Tap(view->mInnerLinkItemCells[2]->mBtn.get());
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(InnerLinkUIView::VIEW_NAME); }));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "unsupport inner link type : 13"), 1);
}

TEST_F(InnerLinkUIViewTest, APathWithoutLinksShowsOnlyTheEmptyNote) {
    for (const std::any& param : {std::any(std::string("0;0,3")), std::any(), std::any(5u)}) {
        ui()->Show(InnerLinkUIView::VIEW_NAME, param);
        InnerLinkUIView* view = Open<InnerLinkUIView>(InnerLinkUIView::VIEW_NAME);
        ASSERT_NE(view, nullptr);
        StepUntil([] { return false; }, 2);
        EXPECT_TRUE(EmptyNoteShown(view));
        EXPECT_TRUE(view->mInnerLinkItemCells.empty());
    }
}

TEST_F(InnerLinkUIViewTest, AnotherPathReplacesEveryOldRow) {
    InnerLinkUIView* view = Show("1,0;14,7");
    ASSERT_NE(view, nullptr);
    std::vector<engine::Ref<engine::GameObject>> old;
    for (auto& cell : view->mInnerLinkItemCells) old.emplace_back(cell->gameObject());
    view->Init(std::string("3,0;3,5"));  // the same list filled again
    EXPECT_EQ(Rows(view), (std::vector<Row>{{"Any card pool", true, false}, {"This card pool", true, false}}));
    StepUntil([] { return false; }, 2);
    for (auto& go : old) EXPECT_FALSE(engine::IsAlive(go.get()));

    ui()->Show(InnerLinkUIView::VIEW_NAME, std::string("9;3,0;14,7"));  // shown again on top
    StepUntil([] { return false; }, 3);
    view = Open<InnerLinkUIView>(InnerLinkUIView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view), (std::vector<Row>{{"", true, false}, {"Any card pool", true, false}, {"7 album", true, false}}));
}

TEST_F(InnerLinkUIViewTest, GoClosesTheListBeforeTheLinkIsTested) {
    InnerLinkUIView* view = Show("2,99");
    ASSERT_NE(view, nullptr);
    Tap(view->mInnerLinkItemCells[0]->mBtn.get());
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(InnerLinkUIView::VIEW_NAME); }));
    EXPECT_TRUE(IsOpen(MsgBoxOkView::VIEW_NAME)) << "the stage's refusal is left on the screen below";
}

TEST_F(InnerLinkUIViewTest, AnInvalidRowOrOneWithoutALinkDoesNotJump) {
    InnerLinkUIView* view = Show("9");
    ASSERT_NE(view, nullptr);
    InnerLinkItemCell* cell = view->mInnerLinkItemCells[0].get();
    cell->mData->IsValid = false;
    cell->Init(cell->mData, {});
    EXPECT_EQ(Rows(view), (std::vector<Row>{{"", false, true}})) << "the note instead of the button";
    ClearConsole();
    cell->OnGO(nullptr);
    cell->Init(nullptr, {});
    cell->OnGO(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not jump to the path"), 2);
    StepUntil([] { return false; }, 3);
    EXPECT_TRUE(IsOpen(InnerLinkUIView::VIEW_NAME));
    EXPECT_EQ(ui()->FindView("uicard_inventory"), nullptr);
}

TEST_F(InnerLinkUIViewTest, TheMaskClosesTheList) {
    InnerLinkUIView* view = Show("9");
    ASSERT_NE(view, nullptr);
    Tap(view->GetItem("image_mask"));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(InnerLinkUIView::VIEW_NAME); }));
}

TEST_F(InnerLinkUIViewTest, ALinkButtonFollowsTheTemplatesLinkOrTheTextGivenLater) {
    struct Case {
        const char* name;
        InnerLinkType type;
        uint32_t param;
        const char* before;  // text set before the first frame, "" for none
        const char* after;   // text set after it
        std::vector<std::string> calls;
        int unsupported;
    };
    const Case cases[] = {
        {"no link", InnerLinkType::NONE, 0, "", "", {}, 0},
        {"the template's link", InnerLinkType::SHOP_TOKEN, 2, "", "", {"ShopModel.Enter(1, 2)"}, 0},
        {"a text before the first frame", InnerLinkType::SHOP_TOKEN, 2, "0,5", "", {"ShopModel.Enter(1, 2)"}, 0},
        {"a type-0 text later", InnerLinkType::SHOP_TOKEN, 2, "", "0,5", {}, 1},
        {"a text later", InnerLinkType::SHOP_TOKEN, 2, "", "6,3", {"ShopModel.Enter(3, 3)"}, 0},
        {"a text on a button without a link", InnerLinkType::NONE, 0, "", "5,1", {"ShopModel.Enter(2, 1)"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandIn::ClearCalls();
        ClearConsole();
        engine::GameObject* go = engine::GameObject::Create("btn_link");
        auto* jump = go->AddComponent<InnerLinkJumpTo>();
        jump->innerLinkEnumType = c.type;
        jump->param = c.param;
        if (*c.before) jump->SetInnerLinkAtomItem(c.before);
        StepUntil([] { return false; }, 1);
        if (*c.after) jump->SetInnerLinkAtomItem(c.after);
        Tap(go);
        EXPECT_EQ(StandIn::Calls(), c.calls);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "unsupport inner link type : 0"), c.unsupported);
        const bool typeZeroLater = std::string(c.after).rfind("0,", 0) == 0;
        if (typeZeroLater) {
            EXPECT_EQ(jump->GetInnerLinkType(), c.type) << "a type-0 text keeps the component's type";
        }
        engine::Destroy(go);
    }
}

}  // namespace
}  // namespace uitest
