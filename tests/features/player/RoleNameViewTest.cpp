// The naming dialog on its committed template, opened by name through the view manager: the two
// modes, the confirmation boxes, and closing on the player data's name event.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>

#include "config/launch/ConfigManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/ModelManager.h"
#include "core/global/DelegateUtils.h"
#include "core/global/Global.h"
#include "engine/ui/InputField.h"
#include "engine/scene/Transform.h"
#include "features/FeatureHooks.h"
#include "features/player/RoleNameView.h"
#include "features/player/UserDataModel.h"
#include "net/NetFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"
#include "support/RowFields.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/MsgBoxCostView.h"

namespace uitest {
namespace {

using namespace client;

// The tests log a role in, open the dialog, click its buttons and read what the confirmation boxes
// were handed. No server takes part: a test raises the player data's event itself to stand for the
// reply.
class RoleNameViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The factory is registered by view name for the whole process, so it has to be in place
        // before the first Show, and TearDown clears it again.
        UIPaths::SetDialogFactory(RoleNameView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<RoleNameView>(); });
        // The confirmation boxes, by their names.
        AddDialog(40, MsgBoxView::VIEW_NAME);
        AddDialog(41, MsgBoxCostView::VIEW_NAME);
        mTables->Text(292, "At most {0} characters").Text(298, "is her name?").Text(299, "Sure?").Text(318, "Not allowed");
        mTables->Text(321, "Unchanged").Text(322, "Bad character").Text(386, "Guest").Text(501, "Ann").Text(502, "Lee");
        // The value 10 in row 67 is the length limit that fills the {0} of text 292, giving "At
        // most 10 characters" in the tips label.
        mTables->Table("global.bytes").AddRow({{2, 67u}, {3, 10u}});
        // Cost is item type, item id and amount: {74, 7, 50} asks for 50 of item 7 of type 74. An
        // override returning an empty list leaves the row out altogether.
        if (!Cost().empty()) mTables->Table("global.bytes").AddRow({{2, 66u}, {5, Cost()}});
        // One name part per position leaves the random choice a single outcome: text 501 and text
        // 502 join to "AnnLee".
        mTables->Table("username.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 501u}});
        mTables->Table("username.bytes").AddRow({{2, 2u}, {3, 2u}, {4, 502u}});
        using tvrtemplate::ITEM;
        mTables->Table("item.bytes").AddRow({{testsupport::FieldNumber<ITEM>("type"), 74u},
                                             {testsupport::FieldNumber<ITEM>("id"), 7u},
                                             {testsupport::FieldNumber<ITEM>("icon"), 900u}});
        Start();
        // The view framework's fixture already rows "uirolename" as a bare popup: its file becomes
        // the committed template before the first opening reads it.
        const char* source = std::getenv("QVN_SOURCE_DIR");
        // The path below must not be built from a null pointer. A fatal assertion leaves SetUp at
        // once, and gtest then skips the test body but still runs TearDown.
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / "uirolename.json");
        std::stringstream json;
        json << in.rdbuf();
        mViews->Template(509, RoleNameView::VIEW_NAME, json.str());
        ConfigManager::GetInstance()->InitBadWord(std::string("damn\r\n"));
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(RoleNameView::VIEW_NAME, nullptr);
        // Models are shared through the manager, so the role logged in here would otherwise still
        // be there for the next test.
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    virtual testsupport::UInt32s Cost() { return {74, 7, 50}; }

    // Hands the role record straight to the player data. An empty name puts the dialog in its
    // first-naming mode, any other name in its rename mode.
    void LogIn(const std::string& name) {
        auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
        role->uid = "42";
        role->name = name;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    // The predicate never turns true, so StepUntil runs to its limit and the view gets its steps
    // before the test looks at it. Without an argument the view gets an empty any, meaning no
    // bundle and no success action.
    RoleNameView* OpenView(std::any param = {}) {
        ui()->Show(RoleNameView::VIEW_NAME, std::move(param));
        RoleNameView* view = Open<RoleNameView>(RoleNameView::VIEW_NAME);
        StepUntil([] { return false; }, 2);
        return view;
    }
    // Never returns null. If the object or its component is missing, the expectation fails and a
    // shared spare field is returned, so the calling test can go on without a null dereference.
    static engine::InputField* Input(RoleNameView* view) {
        engine::GameObject* go = view->GetItem("InputField");
        EXPECT_NE(go, nullptr);
        static engine::InputField none;
        auto* field = go ? go->GetComponent<engine::InputField>() : nullptr;
        EXPECT_NE(field, nullptr);
        return field ? field : &none;
    }
    // Null means that the view is not queued, or that its parameter is not exactly a P, since the
    // pointer form of any_cast does not throw. The result points into the view itself, so it is
    // usable only as long as that view lives.
    template <class P>
    P* Param(const char* name) {
        UILogicView* view = ui()->IsInQueue(name) ? ui()->FindView(name) : nullptr;
        return view ? std::any_cast<P>(&view->externParam) : nullptr;
    }
    // Hides the base version to add a short wait, so that whatever the click sets off has had
    // steps to happen before the next expectation.
    void Click(RoleNameView* view, const std::string& name) {
        DialogTest::Click(view, name);
        StepUntil([] { return false; }, 2);
    }
};

TEST_F(RoleNameViewTest, FirstNamingOpensOnARandomNameAndCannotBeLeftWithoutOne) {
    LogIn("");
    int successes = 0;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("OnSuccess", DelegateUtils::VoidDelegate([&] { ++successes; }));
    RoleNameView* view = OpenView(bundle);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Input(view)->text(), "AnnLee");
    EXPECT_FALSE(view->GetItem("ButtonCancel")->activeSelf());
    EXPECT_FALSE(view->GetItem("Cost")->activeSelf());
    // With cancel hidden, confirm stands alone and is expected in the centre, at x = 0.
    EXPECT_EQ(view->GetItem("ButtonConfirm")->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(TextOf(view, "TipsLabel"), "At most 10 characters");

    Click(view, "image_input_background_mask");
    Click(view, "ButtonCancel");
    EXPECT_TRUE(IsOpen(RoleNameView::VIEW_NAME)) << "neither the backdrop nor cancel closes it";

    Input(view)->SetText("Mia");
    Click(view, "ButtonConfirm");
    auto* box = Param<MsgBoxView::ParamData>(MsgBoxView::VIEW_NAME);
    ASSERT_NE(box, nullptr) << "first naming asks yes or no";
    // The message is the typed name, text 298 and text 299, one per line.
    EXPECT_EQ(box->mMsg, "Mia\nis her name?\nSure?");
    EXPECT_TRUE(box->mYesStr.empty());
    EXPECT_FALSE(IsOpen(MsgBoxCostView::VIEW_NAME));

    // The reply: the player data reports the name; the dialog closes, then the opener's action runs.
    ModelManager::GetRequired<UserDataModel>()->InvokeDelegates(99);
    EXPECT_TRUE(IsOpen(RoleNameView::VIEW_NAME)) << "other events are ignored";
    // The event alone closes the dialog; the box was never answered in this test.
    ModelManager::GetRequired<UserDataModel>()->InvokeDelegates(static_cast<int32_t>(UserDataModelType::UpdateRoleName));
    EXPECT_FALSE(IsOpen(RoleNameView::VIEW_NAME));
    EXPECT_EQ(successes, 1);
}

TEST_F(RoleNameViewTest, RenameShowsTheCostAndClosesByCancelOrBackdrop) {
    LogIn("Mia");
    // Each way of closing gets a full round on a freshly opened dialog, so the second round also
    // shows that reopening works.
    for (const char* closer : {"ButtonCancel", "image_input_background_mask"}) {
        RoleNameView* view = OpenView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Input(view)->text(), "Mia");
        EXPECT_TRUE(view->GetItem("ButtonCancel")->activeSelf());
        EXPECT_TRUE(view->GetItem("Cost")->activeSelf());
        EXPECT_EQ(TextOf(view, "CostText"), "50");

        Input(view)->SetText("Mia");
        Click(view, "ButtonConfirm");
        EXPECT_FALSE(IsOpen(MsgBoxCostView::VIEW_NAME)) << "the current name is refused first";
        Input(view)->SetText("");
        Click(view, "ButtonConfirm");  // empty: nothing at all

        Input(view)->SetText("Anna");
        Click(view, "ButtonConfirm");
        // This box takes its data as a shared pointer while the plain box takes it by value. The
        // type asked for must match that exactly, so both the cast and the pointer inside are
        // checked next.
        auto* box = Param<std::shared_ptr<MsgBoxCostView::ParamData>>(MsgBoxCostView::VIEW_NAME);
        ASSERT_TRUE(box && *box) << "a rename asks with its cost";
        EXPECT_EQ((*box)->TextContent, "Anna\nis her name?\nSure?");
        EXPECT_EQ((*box)->mYesStr, "50");
        EXPECT_EQ((*box)->CostItemType, 74u);
        EXPECT_EQ((*box)->CostItemID, 7u);
        EXPECT_FALSE(IsOpen(MsgBoxView::VIEW_NAME));
        Global::SafelyInvoke((*box)->callback, false);  // no: the dialog stays
        EXPECT_TRUE(IsOpen(RoleNameView::VIEW_NAME));

        Click(view, closer);
        EXPECT_FALSE(IsOpen(RoleNameView::VIEW_NAME)) << closer;
        // The cost box is still open after the "no", because the callback was called by hand. Left
        // open, it would fail the next round's check that the unchanged name opens no box.
        ui()->Close(MsgBoxCostView::VIEW_NAME);
        StepUntil([] { return false; }, 4);
    }
}

// The dialog's object is inactive but still open for the view manager. The name event must then
// neither run the opener's action nor close the dialog.
TEST_F(RoleNameViewTest, ANameReplyWhileHiddenIsIgnored) {
    LogIn("Mia");
    int successes = 0;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("OnSuccess", DelegateUtils::VoidDelegate([&] { ++successes; }));
    RoleNameView* view = OpenView(bundle);
    ASSERT_NE(view, nullptr);
    view->gameObject()->SetActive(false);
    ModelManager::GetRequired<UserDataModel>()->InvokeDelegates(static_cast<int32_t>(UserDataModelType::UpdateRoleName));
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(IsOpen(RoleNameView::VIEW_NAME));
}

// Leaves the amount off the cost, so the list has two numbers where the dialog needs three.
class RoleNameViewWithoutCostTest : public RoleNameViewTest {
protected:
    testsupport::UInt32s Cost() override { return {74, 7}; }
};

TEST_F(RoleNameViewWithoutCostTest, ARenameWithoutAThreeNumberCostOpensNoBox) {
    LogIn("Mia");
    RoleNameView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Without an amount the label falls back to "0", and confirming a valid new name then opens
    // neither box.
    EXPECT_EQ(TextOf(view, "CostText"), "0");
    Input(view)->SetText("Anna");
    Click(view, "ButtonConfirm");
    EXPECT_FALSE(IsOpen(MsgBoxCostView::VIEW_NAME));
    EXPECT_FALSE(IsOpen(MsgBoxView::VIEW_NAME));
}

}  // namespace

namespace {

// The answer of the confirmation box on the real road: a yes sends the typed name to a game
// server on 127.0.0.1 through the common proxy and the record codec.
class RoleNameSendTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        FeatureHooks::InstallFloorHooks();  // the hand-offs between feature floors
        testsupport::TableFixture tables(mPackaged);
        ASSERT_TRUE(tables.Load());
        // A fatal assertion inside a helper only returns from that helper. The wrapper makes SetUp
        // stop as well, so the test does not run without a connection.
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
    }
    void TearDown() override {
        ModelManager::ClearAll();
        NetTest::TearDown();
    }
};

TEST_F(RoleNameSendTest, YesSendsTheTypedNameAndNoSendsNothing) {
    engine::GameObject* root = engine::GameObject::Create(RoleNameView::VIEW_NAME);
    // The root stays inactive until the input child and both components are in place, so the view
    // becomes active on a complete tree.
    root->SetActive(false);
    engine::GameObject* input = engine::GameObject::Create("InputField");
    input->transform()->SetParent(root->transform(), false);
    auto* field = input->AddComponent<engine::InputField>();
    auto* view = root->AddComponent<RoleNameView>();
    root->SetActive(true);
    field->SetText("Anna");
    // The "no" goes first, so a request wrongly sent for it would be counted along with the one
    // for "yes".
    view->OnRoleNameCOnfirm(false);
    view->OnRoleNameCOnfirm(true);
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBSetRoleNameREQ").empty(); }));
    // The wait above ends at the first request. These extra 0.2 seconds give a second one time to
    // arrive before the count is taken.
    StepFor(0.2f);
    auto sent = SentOf("PBSetRoleNameREQ");
    ASSERT_EQ(sent.size(), 1u) << "a no sends nothing";
    auto req = tvrprotocol::Decode<tvrprotocol::PBSetRoleNameREQ>(*sent[0].env->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->name, "Anna");
    // The tree was built by hand and not opened through the view manager, so the test removes it
    // itself.
    engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace uitest
