// The link list "uimsgbox_link" on its packaged template, and the link button component: rows
// made from a path, go closing the list before following the link, and the button's link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "support/Journal.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "features/LaidOut.h"
#include "features/FeatureHooks.h"
#include "features/player/InnerLinkJumpTo.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/InnerLinkUIView.h"
#include "features/shop/ShopOpened.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace uitest {
namespace {

using namespace client;

// Drives the real view and its cells: Show() opens the list by way of the model, Rows() reads back
// what a player would see, and Tap() presses a button. Tests also reach into the cells directly
// where a state cannot be had from a path.
class InnerLinkUIViewTest : public DialogTest {
protected:
    // Models left from an earlier test are dropped first. The view's factory, its dialog entry and
    // all rows and texts are in place before Start() is called at the end.
    void SetUp() override {
        DialogTest::SetUp();
        client::FeatureHooks::InstallFloorHooks();  // the hand-offs between feature floors
        testsupport::Journal::Clear();
        ModelManager::ClearAll();
        UIPaths::SetDialogFactory(InnerLinkUIView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<InnerLinkUIView>(); });
        AddDialog(43, InnerLinkUIView::VIEW_NAME);
        // The space at the start of text 215 belongs to it: the text is put straight after a name,
        // giving "Mia album", and stands alone as " album" when the link names nobody.
        mTables->Text(201, "Main stages").Text(215, " album").Text(204, "Any card pool").Text(205, "This card pool");
        mTables->Text(303, "Stage closed").Text(49, "OK");
        // The rows whose names some titles carry.
        mTables->Table("battle.bytes").AddRow({{2, 11u}, {5, 901u}});
        // The last column of each row is a text id, so a title takes two steps: person 7 points to
        // text 902, which is "Mia".
        mTables->Table("people.bytes").AddRow({{2, 7u}, {3, 902u}});
        mTables->Table("chapter.bytes").AddRow({{2, 3u}, {5, 903u}});
        mTables->Table("ranking_group.bytes").AddRow({{2, 5u}, {4, 904u}});
        mTables->Table("activity.bytes").AddRow({{2, 9u}, {3, 905u}});
        mTables->Text(901, "Forest").Text(902, "Mia").Text(903, "Dawn").Text(904, "Cooks").Text(905, "Festival");
        // The name found through the row replaces {0}: battle 11 has text 901, so its title is
        // "Stage Forest".
        mTables->Text(202, "Stage {0}").Text(155, "Chapter: {0}").Text(324, "Ranking {0}");
        // Each filler text contains its own id, so a wrong title shows at once which text was
        // taken instead.
        for (uint32_t id : {203u, 206u, 207u, 208u, 209u, 210u, 211u, 212u, 213u, 214u, 242u, 223u, 224u, 323u, 631u, 38104u})
            mTables->Text(id, "text " + std::to_string(id));
        Start();
    }
    void TearDown() override {
        ModelManager::ClearAll();
        testsupport::Journal::Clear();
        DialogTest::TearDown();
    }

    // Goes through the model, which opens nothing for a path without links. Callers therefore
    // check the result for null before using it.
    InnerLinkUIView* Show(const std::string& path) {
        ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(path);
        return Open<InnerLinkUIView>(InnerLinkUIView::VIEW_NAME);
    }
    // A copy of what one row shows, free of engine objects, so whole lists can be compared with
    // ==. PrintTo() is found by the test library and makes a failed comparison readable.
    struct Row {
        std::string title;
        bool go, invalidNote;
        bool operator==(const Row&) const = default;
        friend void PrintTo(const Row& r, std::ostream* os) {
            *os << "\"" << r.title << "\"" << (r.go ? " go" : "") << (r.invalidNote ? " invalid" : "");
        }
    };
    static std::vector<Row> Rows(InnerLinkUIView* view) {
        std::vector<Row> rows;
        for (auto& cell : view->mInnerLinkItemCells) {
            // A destroyed cell fails the test and is skipped, since reading its parts would touch
            // a dead object. A missing title is reported as "<no title>", which differs from the
            // empty title that some types really have.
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
        // The condition is never true, so all 12 frames are run.
        StepUntil([] { return false; }, 12);
        ASSERT_TRUE(engine::IsAlive(go));
        auto* click = go->GetComponent<EventTriggerClick>();
        // A failed ASSERT leaves only this helper; the calling test goes on. The click is then
        // handed straight to the component, so a tap here does not show whether something else
        // covers the button.
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
};

TEST_F(InnerLinkUIViewTest, APathGivesOneRowPerLinkInItsOrder) {
    InnerLinkUIView* view = Show("1,0;14,7;13");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(EmptyNoteShown(view));
    // Type 13 has neither title nor target, yet it gets its row and its go button, because every
    // link of a non-zero type is listed.
    EXPECT_EQ(Rows(view), (std::vector<Row>{{"Main stages", true, false}, {"Mia album", true, false}, {"", true, false}}));
    ASSERT_TRUE(engine::IsAlive(view->mTemplateObj.get()));
    EXPECT_FALSE(view->mTemplateObj->activeSelf()) << "the row template stays hidden";
    // The rows hang beside the hidden template, under the same parent, not below it, where they
    // would be hidden along with it.
    for (auto& cell : view->mInnerLinkItemCells)
        EXPECT_EQ(cell->transform()->parent(), view->mTemplateObj->transform()->parent());
    // The rows stand one under the other in their order, none over another.
    StepUntil([] { return false; }, 2);
    // Compares the lower edge of each row with the upper edge of the next, y growing upwards. The
    // frames stepped before give the layout time to place the rows.
    for (size_t i = 1; i < view->mInnerLinkItemCells.size(); ++i)
        EXPECT_GT(featuretest::BoxOf(view->mInnerLinkItemCells[i - 1]->gameObject()).y0,
                  featuretest::BoxOf(view->mInnerLinkItemCells[i]->gameObject()).y1)
            << "rows " << i - 1 << " and " << i;

    ClearConsole();
    // Type 13 is tapped because it leads nowhere: the error it logs proves that the link was
    // followed, without another view opening.
    Tap(view->mInnerLinkItemCells[2]->mBtn.get());
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(InnerLinkUIView::VIEW_NAME); }));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "unsupport inner link type : 13"), 1);
}

// The tales book's row (23) carries a title of its own (text 38104), so that a player knows where
// its go leads; 13, 24 to 26 and the types above them have none.
TEST_F(InnerLinkUIViewTest, EachTypeHasItsTitle) {
    struct Case {
        const char* link;
        const char* title;
    };
    // A missing row is handled by type: "1,12" falls back to the general title, "14,8" shows the
    // id in place of the name, and "18,4", "20,6" and "21,1" stay empty. "2,11" keeps its general
    // text although battle 11 has a name.
    const Case cases[] = {
        {"1,11", "Stage Forest"},      {"1,12", "Main stages"},     {"2,11", "text 203"},
        {"3,0", "Any card pool"},      {"3,4", "This card pool"},   {"4,1", "text 206"},
        {"5,1", "text 207"},           {"6,1", "text 208"},         {"7", "text 209"},
        {"8", "text 210"},             {"9", "text 211"},           {"10", "text 212"},
        {"11", "text 213"},            {"12", "text 214"},          {"13", ""},
        {"14,0", " album"},            {"14,7", "Mia album"},       {"14,8", "8 album"},
        {"15", "text 242"},            {"16", "text 223"},          {"17", "text 224"},
        {"18,3", "Chapter: Dawn"},     {"18,4", ""},                {"19,2", "text 323"},
        {"20,5", "Ranking Cooks"},     {"20,6", ""},                {"21,9", "Festival"},
        {"21,1", ""},                  {"22,3", "text 631"},        {"23", "text 38104"},
        {"26", ""},                    {"1000,1", ""},              {"1001,1", ""},
        {"4000", ""},
    };
    std::string path;
    std::vector<Row> expected;
    // All cases go into one path and one view. None has type 0, so no link is dropped and row i
    // belongs to case i.
    for (const Case& c : cases) {
        path += std::string(c.link) + ";";
        expected.push_back({c.title, true, false});
    }
    ClearConsole();
    InnerLinkUIView* view = Show(path);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view), expected);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "InnerLink: can not find the battle by id=12"), 1);
}

TEST_F(InnerLinkUIViewTest, APathWithoutLinksShowsOnlyTheEmptyNote) {
    // Shown through the view manager directly, because the model would refuse to open the list for
    // these. An absent parameter and one of another type must be treated like a path without
    // links.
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
    // Tracked references instead of plain pointers, so they can be asked later whether the old row
    // objects are gone.
    std::vector<engine::Ref<engine::GameObject>> old;
    for (auto& cell : view->mInnerLinkItemCells) old.emplace_back(cell->gameObject());
    view->Init(std::string("3,0;3,5"));  // the same list filled again
    // The new rows are right at once, without a frame between. The old objects are checked only
    // after two more frames.
    EXPECT_EQ(Rows(view), (std::vector<Row>{{"Any card pool", true, false}, {"This card pool", true, false}}));
    StepUntil([] { return false; }, 2);
    for (auto& go : old) EXPECT_FALSE(engine::IsAlive(go.get()));

    ui()->Show(InnerLinkUIView::VIEW_NAME, std::string("9;3,0;14,7"));  // shown again on top
    StepUntil([] { return false; }, 3);
    // Fetched anew, since showing the list again need not give the same object as before.
    view = Open<InnerLinkUIView>(InnerLinkUIView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Rows(view), (std::vector<Row>{{"text 211", true, false}, {"Any card pool", true, false}, {"Mia album", true, false}}));
}

TEST_F(InnerLinkUIViewTest, GoClosesTheListBeforeTheLinkIsTested) {
    // No stage 99 exists, so the link is listed but refused with an OK box. Were the link tested
    // while the list was still open, closing the list afterwards could affect that box.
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
    // Set by hand, because links read from a path start out valid. Init() with the same data then
    // redraws the row.
    cell->mData->IsValid = false;
    cell->Init(cell->mData, {});
    EXPECT_EQ(Rows(view), (std::vector<Row>{{"text 211", false, true}})) << "the note instead of the button";
    ClearConsole();
    // Called directly, since the button is hidden for an invalid row. The second call covers a
    // cell without data; each must log one error and do nothing else.
    cell->OnGO(nullptr);
    cell->Init(nullptr, {});
    cell->OnGO(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "can not jump to the path"), 2);
    // A few frames pass first, so that a list wrongly closing or a view wrongly opening would have
    // shown by now.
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
    // A text given before the first frame is overridden by the component's own fields, while one
    // given later replaces them. A button with no link at all stays silent, but a later "0,5"
    // counts as a link and is reported as unsupported.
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
        testsupport::Journal::Clear();
        ClearConsole();
        engine::GameObject* go = engine::GameObject::Create("btn_link");
        auto* jump = go->AddComponent<InnerLinkJumpTo>();
        jump->innerLinkEnumType = c.type;
        jump->param = c.param;
        if (*c.before) jump->SetInnerLinkAtomItem(c.before);
        // This single frame is what separates the two moments at which a text can be given.
        StepUntil([] { return false; }, 1);
        if (*c.after) jump->SetInnerLinkAtomItem(c.after);
        Tap(go);
        EXPECT_EQ(shoptest::JournalWithShop(), c.calls);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "unsupport inner link type : 0"), c.unsupported);
        // True if the text starts with "0,": the search may match only at position 0.
        const bool typeZeroLater = std::string(c.after).rfind("0,", 0) == 0;
        if (typeZeroLater) {
            // The getter still answers with the field's type, although the tap has followed the
            // type-0 link.
            EXPECT_EQ(jump->GetInnerLinkType(), c.type) << "a type-0 text keeps the component's type";
        }
        engine::Destroy(go);
    }
}

TEST_F(InnerLinkUIViewTest, ALinkButtonOfAnObjectTemplateFollowsTheTemplatesLink) {
    // The type is registered before the template is read, because the template names its
    // components by type.
    InnerLinkJumpTo::RegisterComponentType();
    engine::GameObject* tmpl = engine::Template::LoadText(
        R"({"name": "btn_shop", "rect": {}, "components": [{"type": "Button"},
            {"type": "InnerLinkJumpTo", "fields": {"innerLinkEnumType": "SHOP_MARKET", "param": 2}}]})",
        "ui/btn_shop.json");
    ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
    engine::GameObject* go = engine::Instantiate(tmpl);
    auto* jump = go->GetComponent<InnerLinkJumpTo>();
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->GetInnerLinkType(), InnerLinkType::SHOP_MARKET);
    testsupport::Journal::Clear();
    // Tap() runs 12 frames before it clicks, so the new object has had its first frame and taken
    // over the link from its fields: type SHOP_MARKET gives the first argument 3, param the
    // second.
    Tap(go);
    EXPECT_EQ(shoptest::JournalWithShop(), std::vector<std::string>{"ShopModel.Enter(3, 2)"});
    // The instance is destroyed before the template it was made from is unloaded.
    engine::Destroy(go);
    engine::Template::Unload(tmpl);
}

}  // namespace
}  // namespace uitest
