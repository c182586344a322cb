/*
 * Opens the message boxes as callers would, clicks their buttons and checks the answers, texts,
 * icons and console warnings. SetUp fills the tables and templates first, then starts the client.
 * A test passes a record to Show, gets the box through Open, clicks, and uses Closed to step until
 * the view is gone. Answers go through Recorder into one shared list, so a test can see both their
 * values and how many came.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/rows/PlayerTables.h"
#include "core/ItemDataManager.h"
#include "support/Journal.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "protocol/messages/RoleMessages.h"
#include "support/RowFields.h"
#include "ui/ProbeIcon.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/MsgBoxBuyView.h"
#include "ui/widgets/MsgBoxCostView.h"
#include "ui/widgets/MsgBoxItemImage.h"
#include "ui/widgets/MsgBoxMailView.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace uitest {
namespace {

using namespace client;

// Makes the item record used both for prices and for the pictured item. Type 6 with id 2 or 3
// matches the icon rows that SetUp adds.
std::shared_ptr<tvrprotocol::PBItem> Cost(uint32_t type, uint32_t id, uint32_t num) {
    auto item = std::make_shared<tvrprotocol::PBItem>();
    item->itemType = type;
    item->id = id;
    item->num = num;
    return item;
}

// The packaged box templates with their rows, the texts of the default labels, and a mail notice
// under the spare name "uimyfriends" (nothing in the client opens it).
class MsgBoxTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The calls are searched by text later on, so entries left from an earlier test must not
        // be there to match.
        testsupport::Journal::Clear();
        AddDialog(4, MsgBoxOkView::VIEW_NAME);
        // The notice's animator controller, whose "Enter" and "Idle" states the tests read through
        // AnimatorState.
        AddPackagedAsset(10336, "animatorController", "ui/uimsgbox_ok_anim.json");
        // Cost icons: coins (resource 2) and gems (resource 3).
        mViews->Asset(4501, "sprite", "ui/coin.json", R"({"width": 8, "height": 8})");
        mViews->Asset(4502, "sprite", "ui/gem.json", R"({"width": 8, "height": 8})");
        using tvrtemplate::RESOURCEITEM;
        // Each row ties a type 6 item to its icon asset: id 2 leads to 4501, the coin, and id 3 to
        // 4502, the gem.
        for (auto [id, icon] : {std::pair<uint32_t, uint32_t>{2, 4501}, {3, 4502}})
            mTables->Table("resourceitem.bytes")
                .AddRow({{testsupport::FieldNumber<RESOURCEITEM>("type"), 6u},
                         {testsupport::FieldNumber<RESOURCEITEM>("id"), id},
                         {testsupport::FieldNumber<RESOURCEITEM>("icon"), icon}});
        AddDialog(5, MsgBoxView::VIEW_NAME);
        AddDialog(330, MsgBoxBuyView::VIEW_NAME);
        AddDialog(331, MsgBoxCostView::VIEW_NAME);
        AddDialog(332, MsgBoxItemImage::VIEW_NAME);
        // The row refers to its template by asset id, so 933 here and in the Template call below
        // must stay the same.
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 333, .name = kMail, .sortBase = 300, .type = 4, .orientation = 1, .asset = 933});
        mViews->Template(933, kMail,
                         R"({"name": "uimyfriends", "layer": "UI", "children": [
                              {"name": "maintext_OK", "components": [{"type": "Text", "fields": {"text": "Mail"}}]},
                              {"name": "ButtonOK", "components": [{"type": "Image"}, {"type": "Button"}]}]})");
        // The factory puts the mail component on whatever opens under the spare name.
        UIPaths::SetDialogFactory(kMail, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MsgBoxMailView>(); });
        // 49 and 50 are the labels expected when a caller gives none. 51 carries a placeholder
        // that the tests expect to be filled with "Guest", the text of 19211.
        mTables->Text(49, "OK").Text(50, "Cancel").Text(51, "Sell the {player} cup?").Text(52, "Use this key?").Text(19211, "Guest");
        Start();
        uitest::ProbeIcon::Install();
    }
    // A packaged asset the templates name, copied into the test package.
    void AddPackagedAsset(int id, const std::string& type, const std::string& file) {
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / file);
        // A stream that could not open its file tests false, so a missing asset is reported with
        // its name.
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        mViews->Asset(id, type, file, text.str());
    }
    // The sprite on the named image, once the asset manager has handed it over.
    std::string SpriteOf(UIDialog* box, const std::string& name) {
        engine::GameObject* go = box->GetItem(name);
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        if (!image) return "<none>";
        StepUntil([&] { return image->sprite() != nullptr; });
        return image->sprite() ? image->sprite()->name() : "";
    }
    static std::string AnimatorState(UIDialog* box) {
        auto* animator = box->gameObject()->GetComponent<engine::Animator>();
        return animator ? animator->GetCurrentAnimatorStateInfo(0).name : "<none>";
    }
    // The delegate holds a pointer to the fixture, so it can still record after the box that
    // called it is gone.
    DelegateUtils::BoolDelegate Recorder() {
        return DelegateUtils::BoolDelegate([this](bool answer) { answers.push_back(answer); });
    }
    // Gives false if the view is still open when the wait runs out, so a box that hangs fails the
    // test instead of blocking it.
    bool Closed(const std::string& name) { return StepUntil([&] { return !IsOpen(name); }); }

    static constexpr const char* kMail = "uimyfriends";
    std::vector<bool> answers;
};

TEST_F(MsgBoxTest, EveryButtonClosesTheBoxAndThenAnswers) {
    // Builds a fresh record for each opening. Both costs are filled in, since a record without the
    // second one opens nothing.
    auto buy = [this] {
        auto data = std::make_shared<MsgBoxBuyView::ParamData>();
        data->mYesCost = Cost(6, 2, 30);
        data->mNoCost = Cost(6, 3, 5);
        data->callback = Recorder();
        MsgBoxBuyView::Show(data);
    };
    auto cost = [this] {
        auto data = std::make_shared<MsgBoxCostView::ParamData>();
        // The type has to be non-zero here: a record with type 0 is refused with a warning.
        data->CostItemType = 6;
        data->CostItemID = 2;
        data->callback = Recorder();
        MsgBoxCostView::Show(data);
    };
    auto picture = [this] {
        auto data = std::make_shared<MsgBoxItemImage::ParamData>();
        data->mCardData = Cost(74, 7, 1);
        data->callback = Recorder();
        ui()->Show(MsgBoxItemImage::VIEW_NAME, data);
    };
    // An empty answers list means that the click closes the box without calling back, as the mask
    // does on the buy and picture boxes.
    struct Case {
        const char* view;
        std::function<void()> open;
        const char* button;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {MsgBoxView::VIEW_NAME, [this] { MsgBoxView::Show("Delete?", Recorder(), true, "", ""); }, "ButtonYes", {true}},
        {MsgBoxView::VIEW_NAME, [this] { MsgBoxView::Show("Delete?", Recorder(), true, "", ""); }, "ButtonNo", {false}},
        {MsgBoxOkView::VIEW_NAME, [this] { MsgBoxOkView::Show("Saved", Recorder(), false, 49); }, "ButtonOK", {true}},
        {MsgBoxOkView::VIEW_NAME, [this] { MsgBoxOkView::Show("Saved", Recorder(), true, 49); }, "ButtonOK", {true}},
        {MsgBoxBuyView::VIEW_NAME, buy, "ButtonRight", {true}},
        {MsgBoxBuyView::VIEW_NAME, buy, "ButtonLeft", {false}},
        {MsgBoxBuyView::VIEW_NAME, buy, "image_mask", {}},
        {MsgBoxCostView::VIEW_NAME, cost, "ButtonYes", {true}},
        {MsgBoxCostView::VIEW_NAME, cost, "ButtonNo", {false}},
        {MsgBoxItemImage::VIEW_NAME, picture, "ButtonYes", {true}},
        {MsgBoxItemImage::VIEW_NAME, picture, "ButtonNo", {false}},
        {MsgBoxItemImage::VIEW_NAME, picture, "image_mask", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.button);
        // The list is shared by the cases, and each of them has to begin with none of the previous
        // answers in it.
        answers.clear();
        c.open();
        auto* box = Open<UIDialog>(c.view);
        ASSERT_NE(box, nullptr);
        if (std::string(c.view) == MsgBoxOkView::VIEW_NAME) {
            // The notice plays its entry when asked to; the others never do.
            auto* record = std::any_cast<MsgBoxOkView::ParamData>(&View(c.view)->externParam);
            ASSERT_NE(record, nullptr);
            // The two notice cases differ only in the flag passed to Show: false has to leave the
            // animator in "Idle", true puts it in "Enter".
            EXPECT_EQ(AnimatorState(box), record->mPlayAnimation ? "Enter" : "Idle");
        }
        Click(box, c.button);
        // Compared once when the click returns and again after the box has closed. The first check
        // shows that the answer does not wait for the closing, the second catches a repeated
        // answer.
        EXPECT_EQ(answers, c.answers);
        EXPECT_TRUE(Closed(c.view));
        EXPECT_EQ(answers, c.answers) << "one answer at most";
    }
}

TEST_F(MsgBoxTest, EmptyLabelsTakeTheDefaultTextsAndAnEmptyMessageKeepsTheTemplates) {
    MsgBoxView::Show("", nullptr, true, "", "");
    auto* box = Open<MsgBoxView>(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    // This sentence comes from the packaged template, as the caller passed an empty message.
    EXPECT_EQ(TextOf(box, "MainText"), "Are you sure?");
    EXPECT_EQ(TextOf(box, "text_button_yes"), "OK");
    EXPECT_EQ(TextOf(box, "text_button_no"), "Cancel");
    Click(box, "ButtonNo");  // no callback: nothing to answer
    ASSERT_TRUE(Closed(MsgBoxView::VIEW_NAME));

    // A number in place of the message is a text id. Text 51 has its placeholder filled before it
    // is shown, and labels that are not empty replace the defaults.
    MsgBoxView::Show(51u, nullptr, true, "Sell", "Keep");
    box = Open<MsgBoxView>(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "MainText"), "Sell the Guest cup?");
    EXPECT_EQ(TextOf(box, "text_button_yes"), "Sell");
    EXPECT_EQ(TextOf(box, "text_button_no"), "Keep");

    auto data = std::make_shared<MsgBoxCostView::ParamData>();
    data->CostItemType = 6;
    data->CostItemID = 2;
    // Only the yes label is set, so the no label has to fall back to text 50.
    data->mYesStr = "x 20";
    data->TextContent = "Rename for 20 coins?";
    MsgBoxCostView::Show(data);
    auto* cost = Open<MsgBoxCostView>(MsgBoxCostView::VIEW_NAME);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(TextOf(cost, "MainText"), "Rename for 20 coins?");
    EXPECT_EQ(TextOf(cost, "text_button_yes"), "x 20");
    EXPECT_EQ(TextOf(cost, "text_button_no"), "Cancel");
    EXPECT_EQ(cost->costIconAsset(), 4501);
    EXPECT_EQ(SpriteOf(cost, "image_cost_type"), "coin");
}

TEST_F(MsgBoxTest, TheBuyBoxShowsBothAmountsOnItsButtons) {
    auto data = std::make_shared<MsgBoxBuyView::ParamData>();
    data->TextContent = "Buy ten cups?";
    // Both labels are given, yet the button texts checked below are the amounts.
    data->mYesStr = "Buy";
    data->mNoStr = "Later";
    data->mYesCost = Cost(6, 2, 300);
    data->mNoCost = Cost(6, 3, 0);
    MsgBoxBuyView::Show(data);
    auto* box = Open<MsgBoxBuyView>(MsgBoxBuyView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(box, "MainText"), "Buy ten cups?");
    // The yes cost belongs to the right button and the no cost to the left one. An amount of 0 is
    // written out as "0" and not left blank.
    EXPECT_EQ(TextOf(box, "text_button_right"), "300");
    EXPECT_EQ(TextOf(box, "text_button_left"), "0");
    EXPECT_EQ(SpriteOf(box, "image_cost_type_right"), "coin");
    EXPECT_EQ(SpriteOf(box, "image_cost_type_left"), "gem");
}

TEST_F(MsgBoxTest, BadRecordsOpenNothingAndSayWhy) {
    // The second cost stays null, which alone is enough to keep the buy box from opening.
    auto noCost = std::make_shared<MsgBoxBuyView::ParamData>();
    noCost->mYesCost = Cost(6, 2, 3);
    MsgBoxBuyView::Show(noCost);
    MsgBoxBuyView::Show(nullptr);
    auto zeroType = std::make_shared<MsgBoxCostView::ParamData>();
    zeroType->CostItemID = 3;
    zeroType->CostItemCount = 1;
    MsgBoxCostView::Show(zeroType);
    MsgBoxCostView::Show(nullptr);
    // This call opens nothing even though the view is registered. The last test opens the same
    // view through the UI manager.
    MsgBoxMailView::Show("You have mail");
    // A condition that is never true uses up the whole wait, so a box that opens late would still
    // be noticed.
    StepUntil([] { return false; }, 5);
    for (const char* view : {MsgBoxBuyView::VIEW_NAME, MsgBoxCostView::VIEW_NAME, kMail}) EXPECT_FALSE(IsOpen(view)) << view;
    // The detailed line checked next also contains "Err param", so it is one of these two. The
    // five calls together give just one other such warning.
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "Err param"), 2);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "Err param, itemtype=0, itemid=3, itemcount=1"), 1);
}

TEST_F(MsgBoxTest, AnEmptyNoticeAnswersFalseAtOnce) {
    // With an empty message the answer comes from Show itself, before any frame has run, and no
    // box follows.
    MsgBoxOkView::Show("", Recorder(), true, 49);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    StepUntil([] { return false; }, 5);
    EXPECT_FALSE(IsOpen(MsgBoxOkView::VIEW_NAME));

    // This overload takes a text id and the animation flag but no callback. The record shows that
    // it fills in 49 as the button text.
    MsgBoxOkView::Show(52u, true);
    auto* box = Open<MsgBoxOkView>(MsgBoxOkView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    auto* record = std::any_cast<MsgBoxOkView::ParamData>(&View(MsgBoxOkView::VIEW_NAME)->externParam);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->mPlayAnimation);
    EXPECT_EQ(record->buttonTextId, 49u);
    EXPECT_EQ(AnimatorState(box), "Enter");
    EXPECT_EQ(TextOf(box, "maintext_OK"), "Use this key?");
    EXPECT_EQ(TextOf(box, "text_button_OK"), "OK");
}

TEST_F(MsgBoxTest, AnAnswerMayOpenTheNextBox) {
    MsgBoxOkView::Show("Connection lost", DelegateUtils::BoolDelegate([this](bool) {
                           MsgBoxView::Show("Try again?", Recorder(), true, "", "");
                       }),
                       true, 49);
    auto* notice = Open<MsgBoxOkView>(MsgBoxOkView::VIEW_NAME);
    ASSERT_NE(notice, nullptr);
    Click(notice, "ButtonOK");
    // The second box is requested from inside the first one's answer, so opening must work while
    // the notice is still on its way out. The notice still has to close afterwards.
    auto* next = Open<MsgBoxView>(MsgBoxView::VIEW_NAME);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(Closed(MsgBoxOkView::VIEW_NAME));
    EXPECT_EQ(TextOf(next, "MainText"), "Try again?");
    Click(next, "ButtonYes");
    // The notice's own answer went to its lambda, so the single entry here belongs to the second
    // box.
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(MsgBoxTest, ThePictureBoxShowsTheItemAndTheMailNoticeClosesSilently) {
    auto data = std::make_shared<MsgBoxItemImage::ParamData>();
    data->mCardData = Cost(74, 7, 2);
    data->contentId = 52;
    ui()->Show(MsgBoxItemImage::VIEW_NAME, data);
    auto* picture = Open<MsgBoxItemImage>(MsgBoxItemImage::VIEW_NAME);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(TextOf(picture, "MainText"), "Use this key?");
    // The icon call is looked up in the journal with its type, id and count, which shows that the
    // record reached the icon unchanged.
    auto calls = testsupport::Journal::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Icon.SetPBItem(74, 7, 2)"), calls.end());

    // The mail notice takes a plain string as its parameter. It has no callback, so closing is the
    // only effect of its button.
    ui()->Show(kMail, std::string("A parcel arrived"));
    auto* mail = Open<MsgBoxMailView>(kMail);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(TextOf(mail, "maintext_OK"), "A parcel arrived");
    Click(mail, "ButtonOK");
    EXPECT_TRUE(Closed(kMail));
}

}  // namespace
}  // namespace uitest
