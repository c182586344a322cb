// The mail screens on their committed templates, opened by name on a client logged in to a game
// server on 127.0.0.1: the box's load, collect-all and its requests, the notices, one mail's page.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "features/social/MailContentView.h"
#include "features/social/MailMsgProxy.h"
#include "features/social/MailView.h"
#include "features/social/SocialFixture.h"
#include "support/TempDir.h"
#include "net/MsgProxyManager.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace socialtest {
namespace {

using engine::GameObject;
using Request = std::pair<std::string, std::vector<uint64_t>>;
using Items = std::vector<std::shared_ptr<pb::PBItemDis>>;

// Runs the mail screens against the test server: OpenBox answers the load request, clicks make the
// screens send their requests, MailRequests reads those back, and Deliver plays the server's
// replies. OK boxes are counted as they are built, which lets tests tell one notice from several.
class MailViewTest : public SocialTest {
protected:
    void AddViews() override {
        UIPaths::SetDialogFactory(MailView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<MailView>(); });
        UIPaths::SetDialogFactory(MailContentView::VIEW_NAME,
                                  [](GameObject* go) -> UIDialog* { return go->AddComponent<MailContentView>(); });
        // Every OK box built is counted, with its text read once it is up.
        UIPaths::SetDialogFactory(MsgBoxOkView::VIEW_NAME, [this](GameObject* go) -> UIDialog* {
            ++mOkBoxes;
            return go->AddComponent<MsgBoxOkView>();
        });
        AddDialog(185, MailContentView::VIEW_NAME);
        AddDialog(40, UICommonCollectionConfirm::VIEW_NAME);
        mViews->Asset(10336, "animatorController", "ui/uimsgbox_ok_anim.json", testsupport::SourceFile("data/Assets/ui/uimsgbox_ok_anim.json"));
        // 395 and 396 are the notices for a full box and for expired mail. 397 gets the deadline
        // in place of {0}, and 398 labels the page's button when there is nothing to collect.
        mTables->Text(395, "Box full").Text(396, "Expired").Text(397, "Until {0}").Text(398, "Delete");
    }
    // The base class goes first, because the template and the warm-up box need the client it sets
    // up.
    void SetUp() override {
        SocialTest::SetUp();
        // The view framework's fixture row "uimailbox" (asset 512) gets the committed layout.
        mViews->Template(kQuietViewAsset, MailView::VIEW_NAME, testsupport::SourceFile("data/Assets/ui/uimailbox.json"));
        // The OK box's first showing loads its template and builds it twice; every later showing
        // builds it once, so the count starts after one.
        MsgBoxOkView::Show("warm-up", {}, true, MailView::kTextOk);
        // Reading the text waits until the box is really up, so both builds of the first showing
        // are over before the counter is set back.
        ASSERT_NE(OkBoxText(), "<none>");
        CloseOkBox();
        mOkBoxes = 0;
    }
    void TearDown() override {
        for (const char* name : {MailView::VIEW_NAME, MailContentView::VIEW_NAME}) UIPaths::SetDialogFactory(name, nullptr);
        // The factory registered by AddViews holds this fixture's address. It is replaced by one
        // that captures nothing, since a later box would otherwise count into a destroyed object.
        UIPaths::SetDialogFactory(MsgBoxOkView::VIEW_NAME, [](GameObject* go) -> UIDialog* { return go->AddComponent<MsgBoxOkView>(); });
        SocialTest::TearDown();
    }

    // An attached mail carries one item whose amount equals its sid. The deadline can be set per
    // mail, so that one box can mix expiring and lasting mail.
    static std::shared_ptr<pb::PBMailData> Mail(uint64_t sid, bool attached, uint32_t status = 0, int64_t deadline = kNoon + 3600) {
        auto m = std::make_shared<pb::PBMailData>();
        m->sid = sid;
        m->timestamp = static_cast<uint32_t>(kNoon - 60);
        m->deadline = static_cast<uint32_t>(deadline);
        m->status = status;
        m->title = "Mail " + std::to_string(sid);
        m->content = "Text " + std::to_string(sid);
        if (attached) {
            auto item = std::make_shared<pb::PBMailData::PBMailItemData>();
            item->category = 6;
            item->id = 1;
            item->num = static_cast<uint32_t>(sid);
            m->items.push_back(item);
        }
        return m;
    }
    static Items Rewards(std::vector<uint32_t> ids) {
        Items out;
        for (uint32_t id : ids) {
            out.push_back(std::make_shared<pb::PBItemDis>());
            out.back()->category = 6;
            out.back()->id = id;
            out.back()->num = 1;
        }
        return out;
    }

    // Opens the box, answers its load request with the mails and lets the list fill.
    MailView* OpenBox(std::vector<std::shared_ptr<pb::PBMailData>> mails) {
        UIManager::GetInstance()->Show(MailView::VIEW_NAME, {});
        Wait([&] { return View(MailView::VIEW_NAME) && View(MailView::VIEW_NAME)->uiDialog(); }, 5);
        auto* view = Open<MailView>(MailView::VIEW_NAME);
        // The reply is delivered after the load request has reached the server, as in real play. A
        // view that does not open or a request that does not come gives null, which the tests
        // assert on.
        if (!view || !WaitSent<pb::PBMailInitREQ>("PBMailInitREQ", 1)) return nullptr;
        pb::PBMailInitACK ack;
        ack.mails = std::move(mails);
        if (!Deliver(ack)) return nullptr;
        StepUntil([] { return false; }, 3);
        return view;
    }
    // The read, collect and delete requests the server got, in order.
    std::vector<Request> MailRequests() {
        // The list is rebuilt from every frame the server holds, so counts add up over a test: two
        // presses with two requests each make four. Frames that do not decode, lack a payload or
        // carry another message are passed over.
        std::vector<Request> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || !env.value->payload) continue;
            const std::string proto = env.value->proto.value_or("");
            if (proto == "PBMailReadREQ") {
                if (auto r = pb::Decode<pb::PBMailReadREQ>(*env.value->payload); r.Ok()) out.emplace_back("read", r.value->sids);
            } else if (proto == "PBMailRewardREQ") {
                if (auto r = pb::Decode<pb::PBMailRewardREQ>(*env.value->payload); r.Ok()) out.emplace_back("reward", r.value->sids);
            } else if (proto == "PBMailRemoveREQ") {
                if (auto r = pb::Decode<pb::PBMailRemoveREQ>(*env.value->payload); r.Ok()) out.emplace_back("remove", r.value->sids);
            }
        }
        return out;
    }
    // Waits until the server holds this many of them, then fences: all it holds. A request the
    // client has written may be held back long on a busy machine: it is waited for in real time
    // without moving the clock on.
    std::vector<Request> WaitRequests(size_t count) {
        const auto there = [&] { return MailRequests().size() >= count; };
        // The result of the wait is not used: after a timeout the caller compares what did arrive,
        // and the failure then shows the actual requests.
        Wait(there, 10);
        // The fence brings in requests beyond the number waited for, so a surplus one shows up in
        // the comparison.
        EXPECT_TRUE(testsupport::FenceRequests(mServer));
        return MailRequests();
    }
    // The shown cells of the list.
    std::vector<GameObject*> Cells(UIDialog* view) { return ShownCells(view->GetItem("ScrollViewCards")); }
    // Returns a marker text when no box appears in time, so a comparison with the expected notice
    // fails without touching a missing dialog.
    std::string OkBoxText() {
        if (!Wait([&] { return View(MsgBoxOkView::VIEW_NAME) && View(MsgBoxOkView::VIEW_NAME)->uiDialog(); }, 5)) return "<none>";
        return TextOf(View(MsgBoxOkView::VIEW_NAME)->uiDialog(), "maintext_OK");
    }
    void CloseOkBox() {
        UIManager::GetInstance()->Close(MsgBoxOkView::VIEW_NAME);
        StepUntil([&] { return !IsOpen(MsgBoxOkView::VIEW_NAME); });
    }
    // The items the reward-collection view was opened with, the tests' fences left out.
    std::vector<uint32_t> CollectedIds() {
        std::vector<uint32_t> out;
        if (!Wait([&] { return View(UICommonCollectionConfirm::VIEW_NAME) && View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog(); }, 5))
            return out;
        // The parameter is kept in a local variable because any_cast below returns a pointer into
        // it.
        std::any param = View(UICommonCollectionConfirm::VIEW_NAME)->uiDialog()->GetInitParam();
        const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
        // Either the parameter is not a bundle or the shared pointer in it is empty; both give an
        // empty list.
        if (!bundle || !*bundle) return out;
        for (const auto& item : (*bundle)->GetValue<Items>("list_pbitemdis"))
            if (item && item->category != kFenceCategory) out.push_back(item->id);
        return out;
    }
    // Taps the row of the mail and waits for its page.
    MailContentView* OpenContent(MailView* view, uint64_t sid) {
        for (GameObject* cell : Cells(view)) {
            auto* row = cell->GetComponent<MailView::UIMailItem>();
            // A row may have no mail bound to it, so that is checked before its sid is compared.
            if (!row || !row->GetMailItem() || row->GetMailItem()->Sid() != sid) continue;
            StepUntil([] { return false; }, 12);
            ClickNode(cell);
            Wait([&] { return View(MailContentView::VIEW_NAME) && View(MailContentView::VIEW_NAME)->uiDialog(); }, 5);
            return Open<MailContentView>(MailContentView::VIEW_NAME);
        }
        // No shown row has this sid. The result is null, as it is when the page does not open.
        return nullptr;
    }

    // OK boxes built since the warm-up in SetUp. Closing a box does not lower it, so later
    // expectations in a test include the earlier ones.
    int mOkBoxes = 0;
};

TEST_F(MailViewTest, TheFirstOpeningLoadsTheBoxAndTheReplyFillsTheList) {
    MailView* view = OpenBox({Mail(1, false), Mail(2, true, 1), Mail(3, true)});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Mails()->MailBoxInited());
    auto cells = Cells(view);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(Global::GetGameObjectNoErrorLog(cells[0], "MailTitle")->GetComponent<engine::Text>()->text(), "Mail 1");
    // Exactly one marker per row: unread plain, read with attachment, unread with attachment.
    const std::vector<std::vector<bool>> markers = {{true, false, false, false}, {false, false, true, false}, {false, true, false, false}};
    for (size_t i = 0; i < cells.size(); ++i)
        for (int m = 0; m < 4; ++m) EXPECT_EQ(Active(cells[i], "ItemIcon_" + std::to_string(m)), markers[i][m]) << i << "/" << m;
    EXPECT_FALSE(Active(view->gameObject(), "TextNone"));
    EXPECT_TRUE(Active(view->gameObject(), "Button_CollectAll"));

    // A second opening in the same login asks nothing more and shows the loaded box.
    UIManager::GetInstance()->Close(MailView::VIEW_NAME);
    StepUntil([&] { return !IsOpen(MailView::VIEW_NAME); });
    UIManager::GetInstance()->Show(MailView::VIEW_NAME, {});
    view = Open<MailView>(MailView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(Cells(view).size(), 3u);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Sent<pb::PBMailInitREQ>("PBMailInitREQ").size(), 1u);
}

TEST_F(MailViewTest, AnEmptyBoxShowsTheTextAndHidesCollectAll) {
    MailView* view = OpenBox({});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Cells(view).empty());
    EXPECT_TRUE(Active(view->gameObject(), "TextNone"));
    EXPECT_FALSE(Active(view->gameObject(), "Button_CollectAll"));
}

// Mails are split by attachment, each part in box order: 11 and 12 are plain, 20 is not. Both
// parts are read before the plain ones are removed and the rest collected. As no reply is
// delivered, the collection stays under way.
TEST_F(MailViewTest, CollectAllReadsEverythingThenDeletesThePlainAndCollectsTheRest) {
    MailView* view = OpenBox({Mail(11, false), Mail(20, true), Mail(12, false)});
    ASSERT_NE(view, nullptr);
    Click(view, "Button_CollectAll");
    EXPECT_EQ(WaitRequests(4), (std::vector<Request>{{"read", {11, 12}}, {"read", {20}}, {"remove", {11, 12}}, {"reward", {20}}}));
    EXPECT_TRUE(view->IfCollectAll());
    // Under way, the button does nothing.
    Click(view, "Button_CollectAll");
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(MailRequests().size(), 4u);
}

TEST_F(MailViewTest, CollectAllWithoutAttachmentsOnlyReadsAndDeletes) {
    MailView* view = OpenBox({Mail(1, false), Mail(2, false)});
    ASSERT_NE(view, nullptr);
    Click(view, "Button_CollectAll");
    EXPECT_EQ(WaitRequests(2), (std::vector<Request>{{"read", {1, 2}}, {"remove", {1, 2}}}));
    // No collect reply will come: the collection is over at once and the button works again.
    EXPECT_FALSE(view->IfCollectAll());
    // The mails are still in the box because the server has not confirmed their removal, so the
    // second press sends the same two requests again and the total becomes four.
    Click(view, "Button_CollectAll");
    EXPECT_EQ(WaitRequests(4).size(), 4u);
}

TEST_F(MailViewTest, RewardPushesDuringCollectAllAccumulateAndShowOnceAtTheCollectReply) {
    MailView* view = OpenBox({Mail(1, true), Mail(2, true), Mail(3, false)});
    ASSERT_NE(view, nullptr);
    // A push before any collection is dropped.
    pb::PBMailRewardNOTIFY early;
    early.items = Rewards({90});
    ASSERT_TRUE(Deliver(early));
    Click(view, "Button_CollectAll");
    // The pushes count once the collection has begun, so the test first waits for the four
    // requests of the press.
    ASSERT_EQ(WaitRequests(4).size(), 4u);
    for (uint32_t id : {101u, 102u}) {
        pb::PBMailRewardNOTIFY push;
        push.items = Rewards({id});
        ASSERT_TRUE(Deliver(push));
    }
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(UICommonCollectionConfirm::VIEW_NAME)) << "nothing shows before the collect reply";
    pb::PBMailRewardACK ack;
    // This reply ends the collection: the items gathered from both pushes show together, without
    // the 90 that came too early.
    ack.succeed = {1, 2};
    ASSERT_TRUE(Deliver(ack));
    EXPECT_EQ(CollectedIds(), (std::vector<uint32_t>{101, 102}));
    EXPECT_FALSE(view->IfCollectAll());
    // The plain mail 3 stays, since no reply to its removal was delivered.
    EXPECT_EQ(Cells(view).size(), 1u) << "the collected mails left the list";
}

// The limit lies at 100 mails. At 99 an event shows nothing; from the hundredth on, each event
// builds a box.
TEST_F(MailViewTest, AFullBoxShowsItsNoticeAtEveryEventAndOneShortOfItNever) {
    std::vector<std::shared_ptr<pb::PBMailData>> mails;
    for (uint64_t sid = 1; sid <= 99; ++sid) mails.push_back(Mail(sid, false));
    MailView* view = OpenBox(mails);
    ASSERT_NE(view, nullptr);
    pb::PBMailReadACK read;
    read.succeed = {1};
    ASSERT_TRUE(Deliver(read));
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(mOkBoxes, 0) << "99 mails";

    // The hundredth arrives: the added-mail event and the fence's reward push each show it.
    pb::PBMailAddNOTIFY added;
    added.mails.push_back(Mail(100, false));
    ASSERT_TRUE(Deliver(added));
    EXPECT_EQ(OkBoxText(), "Box full");
    EXPECT_EQ(mOkBoxes, 2);
    CloseOkBox();
    // The same read reply is used again. At 99 mails it showed nothing and now it does, so the
    // number of mails makes the difference and not the message.
    ASSERT_TRUE(Deliver(read));
    EXPECT_EQ(OkBoxText(), "Box full");
    EXPECT_EQ(mOkBoxes, 4) << "the read reply and the fence: two more events";
}

// Mails 1 and 3 fall due at the very second the clock is set to, and mail 2 an hour after noon.
// The two expired ones leave the box, share one notice and appear in none of the requests.
TEST_F(MailViewTest, CollectAllMeetingExpiredMailShowsOneNoticeAndAsksForTheRestOnly) {
    MailView* view = OpenBox({Mail(1, false, 0, kNoon + 10), Mail(2, true), Mail(3, false, 0, kNoon + 10)});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Cells(view).size(), 3u);
    mNow = kNoon + 10;
    Click(view, "Button_CollectAll");
    EXPECT_EQ(WaitRequests(2), (std::vector<Request>{{"read", {2}}, {"reward", {2}}}));
    EXPECT_EQ(OkBoxText(), "Expired");
    EXPECT_EQ(mOkBoxes, 1);
    EXPECT_EQ(Mails()->ListMailItem().size(), 1u);
}

TEST_F(MailViewTest, AMailWithoutAttachmentsOffersDeleteAndItsButtonDeletes) {
    MailView* view = OpenBox({Mail(7, false), Mail(8, true)});
    ASSERT_NE(view, nullptr);
    MailContentView* page = OpenContent(view, 7);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page, "SecondaryTitleText"), "Mail 7");
    EXPECT_EQ(TextOf(page, "ContentText"), "Text 7");
    // The pattern "Until {0}" filled with the default deadline, one hour after noon.
    EXPECT_EQ(TextOf(page, "DateText"), "Until 2025-12-31 13:00");
    EXPECT_FALSE(Active(page->gameObject(), "RewardNode"));
    EXPECT_EQ(TextOf(page, "Text"), "Delete");
    EXPECT_EQ(WaitRequests(1), (std::vector<Request>{{"read", {7}}})) << "opening reads the mail";
    Click(page, "Button_Collect");
    EXPECT_EQ(WaitRequests(2).back(), (Request{"remove", {7}}));
}

TEST_F(MailViewTest, AMailWithAttachmentsShowsThemAndItsButtonCollects) {
    MailView* view = OpenBox({Mail(8, true, 1)});
    ASSERT_NE(view, nullptr);
    MailContentView* page = OpenContent(view, 8);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Active(page->gameObject(), "RewardNode"));
    GameObject* reward = page->GetItem("RewardNode");
    int shown = 0;
    // activeSelf() adds 1 for a visible child and 0 for a hidden one, so the template the icon is
    // copied from does not count.
    for (int c = 0; c < reward->transform()->childCount(); ++c) shown += reward->transform()->GetChild(c)->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1) << "one copy of the hidden icon template";
    EXPECT_EQ(TextOf(page, "Text"), "Collect") << "the template's label";
    EXPECT_EQ(WaitRequests(1), (std::vector<Request>{{"read", {8}}})) << "a read mail is read again";
    Click(page, "Button_Collect");
    // The reward push comes before the reply, the order in which the screen gathers items first
    // and shows them when the reply ends the collection.
    pb::PBMailRewardNOTIFY push;
    push.items = Rewards({55});
    ASSERT_TRUE(Deliver(push));
    pb::PBMailRewardACK ack;
    ack.succeed = {8};
    ASSERT_TRUE(Deliver(ack));
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // Index 1 is the request after the read that opening the page sent.
    EXPECT_EQ(MailRequests().at(1), (Request{"reward", {8}}));
    EXPECT_EQ(CollectedIds(), (std::vector<uint32_t>{55}));
    EXPECT_TRUE(Wait([&] { return !IsOpen(MailContentView::VIEW_NAME); }, 2));
}

TEST_F(MailViewTest, ThePageClosesFiveSecondsAfterThePressUnansweredAndOnAnyRemoval) {
    MailView* view = OpenBox({Mail(7, false), Mail(8, false)});
    ASSERT_NE(view, nullptr);
    ASSERT_NE(OpenContent(view, 7), nullptr);
    StepUntil([] { return false; }, 12);
    GameObject* button = View(MailContentView::VIEW_NAME)->uiDialog()->GetItem("Button_Collect");
    ClickNode(button);
    // Taken right after the first press, so the waits below can be measured from it whatever the
    // steps in between have used up.
    const float pressedAt = engine::Time::time();
    Wait([] { return false; }, 1.0f);
    // A second press about a second later sends another removal but must not restart the
    // countdown, or the page would still be up when the last wait ends.
    ClickNode(button);
    EXPECT_EQ(WaitRequests(3).size(), 3u) << "read, then a delete per press";
    // Nobody answers; 4.85 s after the first press the page is still up, at 5 s it goes.
    EXPECT_FALSE(Wait([&] { return !IsOpen(MailContentView::VIEW_NAME); }, 4.85f - (engine::Time::time() - pressedAt)));
    // The two waits together reach to about 5.15 s after the first press, which brackets the 5 s
    // limit from both sides.
    EXPECT_TRUE(Wait([&] { return !IsOpen(MailContentView::VIEW_NAME); }, 0.3f));

    // A removal of another mail closes the page too.
    ASSERT_NE(OpenContent(view, 8), nullptr);
    pb::PBMailRemoveACK removed;
    // The removal names mail 7 while the page shows mail 8, so the page closes without comparing
    // the sid.
    removed.succeed = {7};
    ASSERT_TRUE(Deliver(removed));
    EXPECT_TRUE(Wait([&] { return !IsOpen(MailContentView::VIEW_NAME); }, 2));
}

TEST_F(MailViewTest, APageOpenedWithoutItsParameterBindsNothing) {
    UIManager::GetInstance()->Show(MailContentView::VIEW_NAME, std::string("not a mail"));
    auto* page = Open<MailContentView>(MailContentView::VIEW_NAME);
    ASSERT_NE(page, nullptr);
    // The button's click sound may have its click component; no click of the page is bound to it.
    auto* click = page->GetItem("Button_Collect")->GetComponent<EventTriggerClick>();
    EXPECT_TRUE(!click || click->onClick.callables().empty());
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // Opening a page for a real mail sends a read request at once; with a parameter of another
    // type there is no mail to name and nothing is sent.
    EXPECT_TRUE(MailRequests().empty());
}

}  // namespace
}  // namespace socialtest
