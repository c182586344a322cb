// The follows view on its committed template: who is listed, the rename's checks in their order
// with the message of each, the request of a good name, and the server's answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "core/global/Global.h"
#include "engine/ui/Text.h"
#include "features/blog/BlogConcernView.h"
#include "features/blog/BlogViewFixture.h"
#include "support/TempDir.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace blogtest {
namespace {

// Opens the follows view over posts delivered by the server and works its items as a player would:
// rename, type a name, confirm. Refused names are recognised by the text of the OK box and by the
// lack of a request, a good one by the request that reaches the server. After that the server's
// messages go the other way, and the item must return from its rename display to the normal one.
// TakeBox both reads and answers a box, so that the next check starts without one.
class BlogConcernViewTest : public BlogViewTest {
protected:
    void AddViews() override {
        AddView<BlogConcernView>(2903);
        AddDialog(4, MsgBoxOkView::VIEW_NAME);
        mViews->Asset(10336, "animatorController", "ui/uimsgbox_ok_anim.json", testsupport::SourceFile("data/Assets/ui/uimsgbox_ok_anim.json"));
        // Names of at most 12 units.
        mTables->Table("global.bytes").AddRow({{2, 67u}, {3, 12u}});
        // The length message has a placeholder, filled with the limit from the table row above:
        // "At most {0}" is expected as "At most 12".
        mTables->Text(322, "Letters and digits only").Text(318, "Not allowed").Text(292, "At most {0}").Text(49, "OK");
    }
    void SetUp() override {
        BlogViewTest::SetUp();
        // The bad word list is given as text with one word and a line ending. It is loaded after
        // the base setup and makes "damnRen" a forbidden name.
        ConfigManager::GetInstance()->InitBadWord(std::string("damn\r\n"));
    }
    BlogConcernView* OpenFollows() {
        ui()->Show(BlogConcernView::VIEW_NAME, std::any());
        BlogConcernView* view = Open<BlogConcernView>(BlogConcernView::VIEW_NAME);
        // Runs 0.3 simulated seconds so that the view has settled before its items are read or
        // tapped.
        Wait([] { return false; }, 0.3f);
        return view;
    }
    // Finds an item by the character's id, since the map is keyed by cell. Null means that this
    // character is not listed.
    BlogConcernItemGO* Item(BlogConcernView* view, uint32_t people) {
        for (const auto& [cell, item] : view->mDicBlogConcernsItemGO)
            if (item->GetPeopleID() == people) return item;
        return nullptr;
    }
    static std::string Label(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The message of the queued OK box, answered; "" without one.
    std::string TakeBox() {
        // No box gives an empty string, which lets the case table express "no message" with the
        // same comparison as the texts. A box with another parameter type gives "<other>" and so
        // cannot pass for either.
        if (!IsOpen(MsgBoxOkView::VIEW_NAME)) return "";
        std::any param = ui()->FindView(MsgBoxOkView::VIEW_NAME)->externParam;
        const auto* box = std::any_cast<MsgBoxOkView::ParamData>(&param);
        std::string message = box ? box->mMsg : "<other>";
        // The text has been copied by now, so answering the box cannot affect what is returned.
        uitest::AnswerQueuedBox<MsgBoxOkView>(true);
        return message;
    }
};

TEST_F(BlogConcernViewTest, TheFollowedAreTheCharactersWithAffectionWhoPosted) {
    // Ren twice, Zoe (no affection level), the player, Kai.
    List({Npc(10, 100), Npc(11, 100), Mine(12, 100), Npc(14, 100), Npc(13, 100)});
    BlogConcernView* view = OpenFollows();
    ASSERT_NE(view, nullptr);
    // Five posts give two entries: Ren appears once in spite of two posts, and Zoe and the player
    // are left out. Comparing whole vectors checks the order too.
    EXPECT_EQ(view->mListPeopleID, (std::vector<uint32_t>{2, 3}));
    ASSERT_NE(Item(view, 2), nullptr);
    EXPECT_EQ(Label(Item(view, 2)->NameText.get()), "Ren");
    EXPECT_TRUE(Global::IsItemShow(Item(view, 2)->CommonNode.get()));
    EXPECT_FALSE(Global::IsItemShow(Item(view, 2)->RenameNode.get()));
}

TEST_F(BlogConcernViewTest, ARenameIsCheckedInOrderAndAGoodNameIsAskedFor) {
    List({Npc(10, 100)});
    BlogConcernView* view = OpenFollows();
    ASSERT_NE(view, nullptr);
    BlogConcernItemGO* ren = Item(view, 2);
    ASSERT_NE(ren, nullptr);
    Tap(ren->ButtonRename.get());
    EXPECT_TRUE(Global::IsItemShow(ren->RenameNode.get()));
    // The field starts with the current name, so the cases below replace it rather than add to it.
    EXPECT_EQ(Global::GetInputField<std::string>(ren->NameFrame.get()), "Ren");

    std::string ideographs;
    // Three UTF-8 bytes for one character. Thirteen of them are over the limit of 12 whether a
    // character counts as one unit or more.
    for (int i = 0; i < 13; ++i) ideographs += "\xE4\xB8\xAD";  // U+4E2D
    struct Case {
        const char* what;
        std::string name;
        std::string box;
    };
    // An empty name is the odd one out: it is refused without a box, so just the missing request
    // shows the refusal.
    const Case cases[] = {
        {"a space", "Ren Ren", "Letters and digits only"},
        {"e acute: a letter, refused by the name check", "Ren\xC3\xA9", "Not allowed"},
        {"13 ideographs against 12", ideographs, "At most 12"},
        {"a bad word", "damnRen", "Not allowed"},
        {"empty", "", ""},
    };
    // ButtonRename is not tapped again between the cases, so the loop also relies on the item
    // staying in its rename display after a refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global::SetInputField(ren->NameFrame.get(), c.name);
        Tap(ren->ButtonConfirm.get());
        Wait([] { return false; }, 0.2f);
        EXPECT_EQ(TakeBox(), c.box);
        ASSERT_TRUE(testsupport::FenceRequests(mServer));
        // The list is cumulative, so a request sent late by an earlier case would still fail the
        // test here.
        EXPECT_TRUE(Sent<pb::PBWeiBoRenamePeopleREQ>().empty());
    }

    Global::SetInputField(ren->NameFrame.get(), std::string("Rex"));
    Tap(ren->ButtonConfirm.get());
    Wait([&] { return Sent<pb::PBWeiBoRenamePeopleREQ>().size() == 1; }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Sent<pb::PBWeiBoRenamePeopleREQ>().size(), 1u);
    auto req = Sent<pb::PBWeiBoRenamePeopleREQ>()[0];
    ASSERT_NE(req->weiboName, nullptr);
    EXPECT_EQ(req->weiboName->peopleID, 2);
    EXPECT_EQ(req->weiboName->peopleName.value_or(""), "Rex");
    EXPECT_TRUE(Global::IsItemShow(ren->RenameNode.get())) << "until the reply";

    // The server's name list, then its answer: the item shows the new name in its normal display.
    auto name = std::make_shared<pb::PBWeiBoName>();
    name->peopleID = 2;
    name->peopleName = "Rex";
    pb::PBWeiBoNameNOTIFY names;
    names.nameList = {name};
    // The name list goes first, and the model must hold "Rex" before the answer is delivered. The
    // label is then checked once the answer has brought back the normal display.
    Deliver(names, [&] { return mModel->GetBlogPeopleNameByID(2) == "Rex"; });
    pb::PBWeiBoRenamePeopleACK ack;
    ack.weiboName = name;
    Deliver(ack, [&] { return Global::IsItemShow(ren->CommonNode.get()); });
    EXPECT_EQ(Label(ren->NameText.get()), "Rex");
}

// Ren is left in the middle of a rename while an answer for id 3 arrives. With Ren's post as the
// only one listed, id 3 has no item, and Ren's rename must not be closed by it.
TEST_F(BlogConcernViewTest, AnAnswerForSomeoneNotShownChangesNoItem) {
    List({Npc(10, 100)});
    BlogConcernView* view = OpenFollows();
    ASSERT_NE(view, nullptr);
    BlogConcernItemGO* ren = Item(view, 2);
    Tap(ren->ButtonRename.get());
    auto name = std::make_shared<pb::PBWeiBoName>();
    name->peopleID = 3;
    name->peopleName = "Kit";
    pb::PBWeiBoRenamePeopleACK ack;
    ack.weiboName = name;
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(ack)));
    // No change is expected, so there is no condition to wait for. The time simply passes before
    // the display is checked.
    Wait([] { return false; }, 0.5f);
    EXPECT_TRUE(Global::IsItemShow(ren->RenameNode.get()));
}

}  // namespace
}  // namespace blogtest
