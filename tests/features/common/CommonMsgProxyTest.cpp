// The common proxy's notices on the real road: the records come from a game server on 127.0.0.1,
// through the socket, the network manager's dispatch and the handlers the proxy registered.
#include <gtest/gtest.h>

#include <any>

#include "core/LogicTimer.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "features/FeatureHooks.h"
#include "features/common/CommonModel.h"
#include "features/common/CommonMsgProxy.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/TableFixture.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/WaitingView.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace {

using namespace client;

// No state factory here: a request for the empty game state (the restart) shows as this line.
const std::string kRestart = "=== GameStateManager:ChangeState error, no state object for type 1!";
const char* kCommonCollectionView = "uicommon_collectionconfirm";

// Each test starts with the texts loaded, the proxies registered and the session in the Connecting
// state, with an empty console.
class CommonMsgProxyTest : public nettest::NetTest {
protected:
    // The proxies must be registered before the login, because the handshake answer is handled by
    // one of them. The console is cleared last, so lines logged by the login cannot satisfy or
    // spoil a test's console checks.
    void SetUp() override {
        NetTest::SetUp();
        FeatureHooks::Install();  // the server-result box and the restart are handed up through hooks
        testsupport::TableFixture tables(mPackaged);
        tables.Text(49, "OK").Text(85, "The server is closing.").Text(86, "The server closes in {0} s.");
        tables.Text(88, "T88").Text(558, "Bought!").Text(559, "Not bought.");
        ASSERT_TRUE(tables.Load());
        MsgProxyManager::Register();  // the login state's registration: the handshake answer is the proxy's
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        ClearConsole();
    }

    void TearDown() override {
        // The handlers are taken out while the network fixture is still up.
        MsgProxyManager::UnRegister();
        NetTest::TearDown();
    }

    // A record from the server, handled once the frames have carried it through. (The common
    // proxy handles the server time itself, so the fixture's probe cannot settle here.)
    void Deliver(const tvrprotocol::Message& record) {
        // A failed ASSERT in a helper leaves only the helper. The test is marked as failed but
        // carries on after the call.
        ASSERT_TRUE(ServerSend(record));
        StepFor(0.3f);
    }
    // Gives null when no such box is queued, or when its parameter has another type, as the
    // pointer form of any_cast does not throw. The result points into the caller's holder, so the
    // holder must outlive it and must not be assigned again while it is in use.
    static const MsgBoxOkView::ParamData* OkBox(std::any& holder) {
        if (!UIManager::GetInstance()->IsInQueue(MsgBoxOkView::VIEW_NAME)) return nullptr;
        holder = UIManager::GetInstance()->FindView(MsgBoxOkView::VIEW_NAME)->externParam;
        return std::any_cast<MsgBoxOkView::ParamData>(&holder);
    }
};

TEST_F(CommonMsgProxyTest, AServiceCloseEndsTheSessionWithANoteThatRestartsTheGame) {
    tvrprotocol::PBServiceCloseNOTIFY close;
    Deliver(close);
    std::any holder;
    const MsgBoxOkView::ParamData* box = OkBox(holder);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "The server is closing.");
    EXPECT_EQ(box->buttonTextId, 49u);
    EXPECT_TRUE(box->mPlayAnimation);
    EXPECT_EQ(mNet->GetNetState(), ENetState::Fail);
    EXPECT_EQ(mNet->GetClientSocket(), nullptr) << "the failure note closes the connection";
    // Checked before the box is answered, so the line expected afterwards is known to come from
    // closing the note and not from the notice itself.
    EXPECT_FALSE(ConsoleHas(kRestart));
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxOkView>(true));
    EXPECT_TRUE(ConsoleHas(kRestart)) << "closing the note restarts at the empty game state";
}

TEST_F(CommonMsgProxyTest, AServiceCloseTimeIsAnnouncedWithItsSecondsAndTheSessionGoesOn) {
    tvrprotocol::PBServiceCloseTimeNOTIFY notice;
    // The seconds fill the {0} of text 86, which gives "The server closes in 300 s." below.
    notice.sec = 300;
    Deliver(notice);
    std::any holder;
    const MsgBoxOkView::ParamData* box = OkBox(holder);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "The server closes in 300 s.");
    EXPECT_EQ(box->buttonTextId, 49u);
    // With no callback, answering the box only closes it. The checks after the answer confirm that
    // neither a restart nor a disconnect follows.
    EXPECT_FALSE(box->callback) << "no closing action";
    EXPECT_EQ(mNet->GetNetState(), ENetState::Connecting);
    ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxOkView>(true));
    EXPECT_FALSE(ConsoleHas(kRestart));
    EXPECT_NE(mNet->GetClientSocket(), nullptr);
}

TEST_F(CommonMsgProxyTest, AGMOrderGoesOutNumberedAndItsAnswerIsShown) {
    MsgProxyManager::GetRequired<CommonMsgProxy>()->SendGMOrder("add item 1001 5");
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBGMOrderREQ").empty(); }));
    auto sent = SentOf("PBGMOrderREQ");
    ASSERT_EQ(sent.size(), 1u);
    // The expected number is 1 although the login has already run, so the login's own traffic must
    // not have used up a number.
    EXPECT_EQ(sent[0].env->head->client_msg_index, 1u);
    // Decodes the payload the server received, so the order's encoding is tested and not just the
    // call.
    auto req = tvrprotocol::Decode<tvrprotocol::PBGMOrderREQ>(*sent[0].env->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->order, "add item 1001 5");

    tvrprotocol::PBGMOrderACK ack;
    ack.text = "added 5 of 1001";
    Deliver(ack);
    std::any holder;
    const MsgBoxOkView::ParamData* box = OkBox(holder);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "added 5 of 1001");
    EXPECT_EQ(box->buttonTextId, 49u);
    EXPECT_EQ(mNet->GetNetState(), ENetState::Connecting);
    EXPECT_FALSE(ConsoleHas("=== OnGMOrderACK is null"));
}

TEST_F(CommonMsgProxyTest, AnOrderNoticeHidesTheWaitTellsTheResultAndNotifiesTheListeners) {
    auto model = ModelManager::GetRequired<CommonModel>();
    std::vector<int32_t> notices;
    // The listener stays attached through both cases, so the vector collects one entry for each
    // notice. It captures a local by reference and must not be called once the test has returned.
    model->AddDelegate("view-1", [&](int32_t type, std::any) { notices.push_back(type); });
    struct Case {
        bool success;
        std::string text;
    };
    const Case cases[] = {{true, "Bought!"}, {false, "Not bought."}};
    for (const Case& c : cases) {
        testsupport::Journal::Clear();
        // The flag is static and keeps its value between deliveries. Without this reset, the first
        // case's true would satisfy the second case's check.
        WaitingView::mWillHide = false;
        tvrprotocol::PBVelMoOrderNOTIFY notice;
        notice.success = c.success;
        notice.cash = 60;
        Deliver(notice);
        EXPECT_EQ(TwoButtonNoteText(), c.text) << c.success;
        EXPECT_TRUE(WaitingView::mWillHide) << c.success;
        WaitingView::mWillHide = false;
        // Answers the note so that the next case reads its own text and not the one still queued
        // from this case.
        ASSERT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    }
    EXPECT_EQ(notices, (std::vector<int32_t>{0, 0})) << "listeners hear of every result, failed ones too";
    EXPECT_EQ(mNet->GetNetState(), ENetState::Connecting);
}

TEST_F(CommonMsgProxyTest, ItemsGainedAreShownInTheCollectionPopupUnlessThereAreNone) {
    // A record left at its defaults has no items. This case goes first, while no earlier popup can
    // be in the queue.
    tvrprotocol::PBGainItemNotify none;
    Deliver(none);
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(kCommonCollectionView)) << "an empty list shows nothing";

    tvrprotocol::PBGainItemNotify gain;
    for (uint32_t id : {1001u, 2002u}) {
        auto item = std::make_shared<tvrprotocol::PBItemDis>();
        item->category = 1;
        item->id = id;
        // Integer division gives each item its own amount: 1001 gives 1 and 2002 gives 2, the
        // number checked at the end.
        item->num = id / 1000;
        gain.items.push_back(item);
    }
    Deliver(gain);
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue(kCommonCollectionView));
    // A local copy of the parameter. The bundle pointer taken below points into it, so it has to
    // stay in scope until the list has been read.
    std::any param = UIManager::GetInstance()->FindView(kCommonCollectionView)->externParam;
    auto* bundle = std::any_cast<std::shared_ptr<client::Bundle>>(&param);
    // Two things can be missing: the cast gives null for a parameter of another type, and the
    // shared pointer inside may itself be empty.
    ASSERT_TRUE(bundle && *bundle);
    auto list = (*bundle)->GetValue<std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>>("list_pbitemdis");
    auto* items = &list;
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0]->id, 1001u);
    EXPECT_EQ((*items)[1]->id, 2002u);
    EXPECT_EQ((*items)[1]->num, 2u);
}

TEST_F(CommonMsgProxyTest, TheNameAndIntroductionRepliesReachThePlayersData) {
    auto user = ModelManager::GetRequired<UserDataModel>();
    auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
    role->name = "Mia";
    role->signature = "Hello.";
    // Fills in the old name and introduction before the listener is added, so an event raised by
    // this call is not recorded with the two expected below.
    user->OnPBRoleInfoNOTIFY(role);
    std::vector<int32_t> events;
    user->AddDelegate("view-1", [&](int32_t type, std::any) { events.push_back(type); });

    tvrprotocol::PBSetRoleNameACK name;
    name.name = "Noa";
    Deliver(name);
    tvrprotocol::PBSetSignatureACK intro;
    intro.ret = 0;
    intro.signature = "Tea first.";
    Deliver(intro);
    EXPECT_EQ(user->GetRoleName(), "Noa");
    EXPECT_EQ(user->GetRoleIntro(), "Tea first.");
    // The name reply raises 100 and the introduction reply 101, in the order they were delivered.
    EXPECT_EQ(events, (std::vector<int32_t>{100, 101}));
}

TEST_F(CommonMsgProxyTest, TheRoleReportTimerGoesWithTheProxy) {
    // Deliver runs 0.3 seconds of frames, less than the half second the report waits, so the timer
    // is still pending when it is fetched.
    Deliver(tvrprotocol::PBInitEndNOTIFY());
    // Holding the shared pointer keeps the timer object alive after the proxy is gone, so its
    // validity can still be read.
    std::shared_ptr<LogicTimer> report = MsgProxyManager::GetRequired<CommonMsgProxy>()->GetSubmitTimer();
    ASSERT_NE(report, nullptr) << "the role is reported half a second after the end";
    ASSERT_TRUE(report->get_Valid());
    // The proxies are dropped (a logout) before the report is due: the timer must not call into them.
    MsgProxyManager::UnRegister();
    EXPECT_FALSE(report->get_Valid());
    // Runs well past the moment the report was due, so a timer that still fired into the dropped
    // proxy would do so within the test.
    StepFor(1.0f);
    // Puts the proxies back, so that TearDown unregisters from the state SetUp had left.
    MsgProxyManager::Register();
}

}  // namespace
