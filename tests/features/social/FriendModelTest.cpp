// The friend model and its proxy on a client logged in to a game server on 127.0.0.1: replies and
// pushes cross the real codec and proxy manager, and the requests are read at the server.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/social/FriendMsgProxy.h"
#include "features/social/SocialFixture.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace socialtest {
namespace {

using Op = pb::PBFriendOperateType;

// The tests compare whole lists of event codes in mFriendEvents, so one event too many, one
// missing or a changed order fails them. Most clear that list after the first data reply, so that
// only the events of the step under test remain.
class FriendModelTest : public SocialTest {
protected:
    // Builds an operation reply. Code 0 takes the normal path, while a non-zero code sends ACCEPT
    // and REQUEST replies down their error branches.
    static pb::PBFriendOperateACK Operate(Op type, std::vector<std::shared_ptr<pb::PBFriend>> friends, uint32_t code = 0) {
        pb::PBFriendOperateACK ack;
        ack.type = type;
        ack.friends = std::move(friends);
        ack.error_code = code;
        return ack;
    }
    // Holds only what has reached the server so far, so callers run WaitSent for the expected
    // number first. Otherwise a request still on its way would be missing.
    std::vector<std::shared_ptr<pb::PBFriendOperateREQ>> Operations() {
        return Sent<pb::PBFriendOperateREQ>("PBFriendOperateREQ");
    }
    static int32_t Code(FriendModelType t) { return static_cast<int32_t>(t); }
};

TEST_F(FriendModelTest, AFriendWithUnreadChatComesFirstAfterTheNpcRow) {
    // After the uid come the unread count, the online flag and the logout time. Here b left
    // earliest (100) but leads with its 2 unread messages, and a precedes c because 300 is later
    // than 200.
    GiveFriends({Friend("a", 0, false, 300), Friend("b", 2, false, 100), Friend("c", 0, false, 200)}, {Friend("x")});
    EXPECT_TRUE(Friends()->HasUnreadMsg);
    EXPECT_EQ(Uids(Friends()->FriendList()), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(Uids(Friends()->FriendListShow()), (std::vector<std::string>{"DUVAROVI", "b", "a", "c"}));
    EXPECT_EQ(Uids(Friends()->FriendRequestList()), std::vector<std::string>{"x"});
    // A count of 0 means there is an entry with nothing unread, and -1 means there is no entry at
    // all. The sort depends on the difference, because its unread rule skips friends without an
    // entry.
    EXPECT_EQ(Friends()->GetUnreadMsgCount("b"), 2);
    EXPECT_EQ(Friends()->GetUnreadMsgCount("a"), 0);
    EXPECT_EQ(Friends()->GetUnreadMsgCount("x"), -1) << "applications have no unread entry";
    // One friend data reply raises exactly these three events, in this order. The throttling test
    // below relies on that when it counts 3 events for each handling of a reply.
    EXPECT_EQ(mFriendEvents, (std::vector<int32_t>{Code(FriendModelType::RefreshFriend), Code(FriendModelType::RefreshRequest),
                                                   Code(FriendModelType::RefreshAll)}));
    // The NPC row is only shown: it counts for nothing.
    EXPECT_FALSE(FriendModel::ContainsFriendNode(Friends()->FriendList(), FriendModel::DuVaRovi_UID));
}

// Both lists are derived from the friend list, so a changed visit count has to show at the next
// read without any new reply.
TEST_F(FriendModelTest, TheCafeListsAreRefilledOnEveryRead) {
    auto withCard = [](std::shared_ptr<pb::PBFriend> f, uint32_t visits) {
        f->prayCard = std::make_shared<pb::PBItem>();
        f->interviewTimes = visits;
        return f;
    };
    auto a = Friend("a", 0, false, 100);
    // Many visits but no pray card: a must lead the cafe list and still come last in the pray
    // list.
    a->interviewTimes = 9;
    GiveFriends({a, withCard(Friend("b", 0, false, 50), 1), withCard(Friend("c", 4, false, 10), 3), Friend("d", 0, true)});
    // Pray cards first, each part in the friend order: unread, then online, then the later logout.
    EXPECT_EQ(Uids(Friends()->FriendListPray()), (std::vector<std::string>{"c", "b", "d", "a"}));
    // The highest interviewTimes come first: a has 9, c has 3 and b has 1. Neither the pray card
    // nor c's 4 unread messages outrank the visits.
    EXPECT_EQ(Uids(Friends()->FriendListCafe()), (std::vector<std::string>{"a", "c", "b", "d"}));
    const FriendModel::FriendList_t* cafe = &Friends()->FriendListCafe();
    // The change goes to the entries the model holds. The objects built above only fed the reply,
    // which crossed the codec. With c down to 0 and a up to 20, b's single visit now places it
    // ahead of c.
    FriendModel::GetFriendUserByUid("c", Friends()->FriendList())->interviewTimes = 0;
    FriendModel::GetFriendUserByUid("a", Friends()->FriendList())->interviewTimes = 20;
    EXPECT_EQ(Uids(Friends()->FriendListCafe()), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The accessor returns a reference to one list that lives on in the model, so a caller that
    // keeps the reference sees its contents change at the next read by anyone.
    EXPECT_EQ(&Friends()->FriendListCafe(), cafe) << "the same list, refilled";
}

TEST_F(FriendModelTest, APlayerWithoutFriendsSeesExactlyTheNpcRow) {
    GiveFriends({});
    EXPECT_EQ(Uids(Friends()->FriendListShow()), std::vector<std::string>{"DUVAROVI"});
    EXPECT_FALSE(Friends()->HasUnreadMsg);
    auto npc = Friends()->FriendListShow().front();
    // A missing name and an empty one both pass: the row carries only its uid and no name of its
    // own.
    EXPECT_FALSE(npc->name.has_value() && !npc->name->empty());
    EXPECT_EQ(npc->level, 0u);
}

TEST_F(FriendModelTest, TheFriendOrder) {
    // Unread counts: "u" 3, "z" 0, "n" none.
    auto model = Friends();
    // The entries are written straight into the model's map, so no reply is needed and "n" can
    // stay without one. That gives the cases all three states: unread, read and no entry.
    model->DictUnreadMsgCount() = {{"u", 3}, {"z", 0}, {"z2", 0}, {"u2", 1}};
    // The unread rule applies only when both friends have an entry. For example, n is online
    // without an entry and goes before u with 3 unread, because only the online state and the
    // logout time are compared for that pair.
    struct Case {
        const char* what;
        FriendModel::FriendList_t list;
        std::vector<std::string> order;
    } cases[] = {
        {"unread before none read", {Friend("z", 0, true, 900), Friend("u", 0, false, 1)}, {"u", "z"}},
        {"two with unread: online decides", {Friend("u", 0, false, 900), Friend("u2", 0, true, 1)}, {"u2", "u"}},
        {"no entry is placed by online state and logout only, before a 0",
         {Friend("z", 0, false, 100), Friend("n", 0, false, 200)}, {"n", "z"}},
        {"no entry is placed by online state and logout only, after an unread",
         {Friend("n", 0, true, 50), Friend("u", 0, false, 100)}, {"n", "u"}},
        {"two offline: the later logout first", {Friend("z", 0, false, 100), Friend("z2", 0, false, 500)}, {"z2", "z"}},
        {"two online: the later logout first", {Friend("z", 0, true, 100), Friend("z2", 0, true, 500)}, {"z2", "z"}},
        {"online before offline", {Friend("z", 0, false, 900), Friend("z2", 0, true, 1)}, {"z2", "z"}},
        {"the NPC row first", {Friend("u", 0, true, 900), Friend("DUVAROVI")}, {"DUVAROVI", "u"}},
    };
    // The loop variable is a non-const reference because SortFriendList reorders the list it is
    // given.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        model->SortFriendList(c.list);
        EXPECT_EQ(Uids(c.list), c.order);
    }
}

// An example from the data below: f3 (1 unread, logout 10) goes before f24 (0 unread, logout 80),
// f24 before f1 (no entry, logout 37) by logout, and f1 before f3 by logout again. No sequence
// satisfies all three, so only the set of friends is checked, not their order.
TEST_F(FriendModelTest, ASortOfFriendsWithoutUnreadEntriesAmongOthersKeepsEveryFriend) {
    // Friends without an entry make the order cyclic (the unread rule skips them); the sort still
    // ends with each friend once.
    auto model = Friends();
    FriendModel::FriendList_t list;
    model->DictUnreadMsgCount().clear();
    for (uint32_t i = 0; i < 60; ++i) {
        const std::string uid = "f" + std::to_string(i);
        // Every third friend gets an entry, alternating between 0 and 1 unread, and the others get
        // none. The logout times are scattered by the modulus, so the three kinds end up
        // interleaved.
        if (i % 3 == 0) model->DictUnreadMsgCount()[uid] = i % 2;
        list.push_back(Friend(uid, 0, i % 5 == 0, (i * 37) % 101));
    }
    model->SortFriendList(list);
    std::vector<std::string> uids = Uids(list);
    // Sorting brings equal uids together, which std::unique needs to find a duplicate. It does not
    // shrink the vector, so the size checked afterwards is still that of the sorted friend list
    // and would reveal a lost friend.
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(std::unique(uids.begin(), uids.end()), uids.end());
    EXPECT_EQ(uids.size(), 60u);
}

TEST_F(FriendModelTest, TheLimitIsTheFriendsMaxOfThePlayersLevel) {
    // Level 2: 20.
    EXPECT_EQ(Friends()->GetMaxFriendsNum(), 20u);
    EXPECT_EQ(Friends()->MaxFriendsNum, 20u);
    std::vector<std::shared_ptr<pb::PBFriend>> friends;
    for (int i = 0; i < 19; ++i) friends.push_back(Friend("f" + std::to_string(i)));
    GiveFriends(friends);
    // With 19 of 20 there is still room, and f19 as the twentieth fills the list. Reaching the
    // limit counts as full; it need not be exceeded.
    EXPECT_FALSE(Friends()->isFullFriendList());
    friends.push_back(Friend("f19"));
    GiveFriends(friends);
    EXPECT_TRUE(Friends()->isFullFriendList());
}

TEST_F(FriendModelTest, The101stSelfRequestPushesOutTheFirst) {
    auto model = Friends();
    // A missing uid is answered with false, so callers may pass an optional uid without checking
    // it first.
    EXPECT_FALSE(model->ifSelfRequested(std::nullopt));
    // Fills the record to its capacity of 100, p0 to p99, with p0 the oldest.
    for (int i = 0; i < 100; ++i) model->AddSelfRequested("p" + std::to_string(i));
    model->AddSelfRequested(std::string("p5"));  // held already: nothing changes
    EXPECT_TRUE(model->ifSelfRequested(std::string("p0")));
    // The record is full, so p100 displaces the oldest uid, p0, and p1 becomes the next to go. Had
    // the repeated p5 been stored a second time, p0 would have been gone before this line.
    model->AddSelfRequested(std::string("p100"));
    EXPECT_FALSE(model->ifSelfRequested(std::string("p0")));
    EXPECT_TRUE(model->ifSelfRequested(std::string("p1")));
    EXPECT_TRUE(model->ifSelfRequested(std::string("p100")));
}

TEST_F(FriendModelTest, ARejectedAcceptanceShowsItsTextOnceAndRefusesTheFriendsStillListed) {
    GiveFriends({}, {Friend("x"), Friend("y")});
    mFriendEvents.clear();
    // The reply names x, which is still among the applications, and "gone", which is not. The
    // refusal may therefore contain only x, and y stays out of it because the reply does not name
    // it.
    ASSERT_TRUE(Deliver(Operate(Op::ACCEPT, {Friend("x"), Friend("gone")}, 5000)));
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxOkView::VIEW_NAME); }));
    // The pointer form of any_cast yields null for another type instead of throwing, so a wrong
    // parameter type fails at the assertion below.
    auto* box = std::any_cast<MsgBoxOkView::ParamData>(&View(MsgBoxOkView::VIEW_NAME)->externParam);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "Full list");
    EXPECT_EQ(box->buttonTextId, 49u);
    ASSERT_TRUE(WaitSent<pb::PBFriendOperateREQ>("PBFriendOperateREQ", 1));
    auto refusal = Operations().front();
    EXPECT_EQ(refusal->type, Op::REFUSE);
    EXPECT_EQ(refusal->friends, std::vector<std::string>{"x"});
    EXPECT_EQ(refusal->system_type, 1u);
    EXPECT_EQ(Uids(Friends()->FriendList()), std::vector<std::string>{});
    EXPECT_EQ(Uids(Friends()->FriendRequestList()), (std::vector<std::string>{"x", "y"})) << "until the refusal's reply";
    // Both refresh events are raised even though the rejected acceptance leaves the two lists as
    // they were.
    EXPECT_EQ(mFriendEvents, (std::vector<int32_t>{Code(FriendModelType::RefreshFriend), Code(FriendModelType::RefreshRequest)}));
}

TEST_F(FriendModelTest, AnAcceptanceErrorWithoutATextShowsItsNumberAndWithoutARowNothing) {
    GiveFriends({}, {Friend("x")});
    ASSERT_TRUE(Deliver(Operate(Op::ACCEPT, {Friend("x")}, 7000)));  // no ERROR_CODE row
    // The condition never holds, so this uses up its limit of 5 and gives a box the chance to open
    // before its absence is checked.
    StepUntil([] { return false; }, 5);
    EXPECT_FALSE(IsOpen(MsgBoxOkView::VIEW_NAME));
    // The row exists but has no text, so the number itself becomes the message. Code 7000 above
    // has no row and stays silent, without a refusal either.
    ASSERT_TRUE(Deliver(Operate(Op::ACCEPT, {Friend("x")}, 6000)));  // a row without a text
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxOkView::VIEW_NAME); }));
    EXPECT_EQ(std::any_cast<MsgBoxOkView::ParamData>(&View(MsgBoxOkView::VIEW_NAME)->externParam)->mMsg, "6000");
    ASSERT_TRUE(WaitSent<pb::PBFriendOperateREQ>("PBFriendOperateREQ", 1)) << "one refusal: the second reply's";
}

TEST_F(FriendModelTest, OperationRepliesChangeTheLists) {
    GiveFriends({Friend("a", 0, true), Friend("b")}, {Friend("x"), Friend("y")});
    mFriendEvents.clear();
    // A successful acceptance moves x from the applications to the friends and raises
    // RefreshFriend, then RefreshRequest.
    ASSERT_TRUE(Deliver(Operate(Op::ACCEPT, {Friend("x")})));
    EXPECT_EQ(Uids(Friends()->FriendList()), (std::vector<std::string>{"a", "b", "x"}));
    // Accepting also creates an unread entry of 0. Without it the count would be -1 and the unread
    // rule of the sort would skip the new friend.
    EXPECT_EQ(Friends()->GetUnreadMsgCount("x"), 0);
    EXPECT_EQ(Uids(Friends()->FriendRequestList()), std::vector<std::string>{"y"});
    ASSERT_TRUE(Deliver(Operate(Op::REFUSE, {Friend("y")})));
    EXPECT_TRUE(Friends()->FriendRequestList().empty());
    ASSERT_TRUE(Deliver(Operate(Op::DELETE, {Friend("a")})));
    EXPECT_EQ(Uids(Friends()->FriendListShow()), (std::vector<std::string>{"DUVAROVI", "b", "x"}));
    ASSERT_TRUE(Deliver(Operate(Op::DELETE, {})));  // nothing named: only shown again
    EXPECT_EQ(Uids(Friends()->FriendList()), (std::vector<std::string>{"b", "x"}));
    // An application raises ApplyReceived and then RefreshRequest, and sets the flag for new
    // applications.
    ASSERT_TRUE(Deliver(Operate(Op::APPLY, {Friend("z")})));
    EXPECT_TRUE(Friends()->HasNewApply);
    ASSERT_TRUE(Deliver(Operate(Op::RECOMMEND, {Friend("r1"), Friend("r2")})));
    ASSERT_TRUE(Deliver(Operate(Op::RECOMMEND, {})));  // an empty list keeps them
    EXPECT_EQ(Uids(Friends()->FriendRecommendList()), (std::vector<std::string>{"r1", "r2"}));
    // The error code decides the event: 0 raises RequestSended, 323 raises
    // RequestRejected_ListFull, and 5 raises none.
    ASSERT_TRUE(Deliver(Operate(Op::REQUEST, {Friend("r1")}, 0)));
    ASSERT_TRUE(Deliver(Operate(Op::REQUEST, {Friend("r1")}, 323)));
    ASSERT_TRUE(Deliver(Operate(Op::REQUEST, {Friend("r1")}, 5)));  // dropped
    ASSERT_TRUE(Deliver(Operate(Op::SEARCH, {Friend("s")})));
    using T = FriendModelType;
    // Twelve events for eleven replies: ACCEPT and APPLY raise two each, the REQUEST with code 5
    // raises none, and the other eight raise one each. The DELETE and RECOMMEND replies with empty
    // lists still raise theirs.
    EXPECT_EQ(mFriendEvents, (std::vector<int32_t>{Code(T::RefreshFriend), Code(T::RefreshRequest), Code(T::RefreshRequest),
                                                   Code(T::RefreshFriend), Code(T::RefreshFriend), Code(T::ApplyReceived),
                                                   Code(T::RefreshRequest), Code(T::RefreshRecommend), Code(T::RefreshRecommend),
                                                   Code(T::RequestSended), Code(T::RequestRejected_ListFull),
                                                   Code(T::SearchResult)}));
}

TEST_F(FriendModelTest, AnAllAcceptReplyChangesNothing) {
    GiveFriends({Friend("a")}, {Friend("x")});
    mFriendEvents.clear();
    // Names one applicant who is listed and one who is not, so neither moving x nor adding y could
    // go unnoticed.
    ASSERT_TRUE(Deliver(Operate(Op::ALLACCEPT, {Friend("x"), Friend("y")})));
    EXPECT_TRUE(mFriendEvents.empty());
    EXPECT_EQ(Uids(Friends()->FriendList()), std::vector<std::string>{"a"});
    EXPECT_EQ(Uids(Friends()->FriendRequestList()), std::vector<std::string>{"x"});
}

TEST_F(FriendModelTest, FriendDataGoesOutOnceIn12SecondsAndTheKeptReplyAnswersMeanwhile) {
    auto proxy = MsgProxyManager::GetRequired<FriendMsgProxy>();
    proxy->SendRequestFriendData();
    ASSERT_TRUE(WaitSent<pb::PBRequestFriendDataREQ>("PBRequestFriendDataREQ", 1));
    proxy->SendRequestFriendData();  // the answer is on its way: nothing to hand over yet
    EXPECT_TRUE(mFriendEvents.empty());
    GiveFriends({Friend("a", 1)});
    // Sets the count to 0, so that finding it at 1 again shows the kept reply was really handled a
    // second time and not just announced.
    Friends()->ClearUnreadMsgCount("a");
    mFriendEvents.clear();

    mNow = kNoon + 5;
    proxy->SendRequestFriendData();
    EXPECT_EQ(mFriendEvents.size(), 3u) << "the kept reply, handled again at once";
    EXPECT_EQ(Friends()->GetUnreadMsgCount("a"), 1) << "with the reply's unread counts";
    // Exactly 12 seconds is still inside the window, so the kept reply is used again: 3 more
    // events make 6. Only at 13 seconds does a new request go out.
    mNow = kNoon + 12;
    proxy->SendRequestFriendData();
    EXPECT_EQ(mFriendEvents.size(), 6u);
    mNow = kNoon + 13;
    proxy->SendRequestFriendData();
    ASSERT_TRUE(WaitSent<pb::PBRequestFriendDataREQ>("PBRequestFriendDataREQ", 2)) << "the calls at 5 and 12 s sent nothing";
    // The time of the last request actually sent is recorded. The calls answered from the kept
    // reply do not move the window.
    EXPECT_EQ(Friends()->RequestFriendDataTime, kNoon + 13);
}

TEST_F(FriendModelTest, TheRequestOperationsSendTheirTypeWithTheUid) {
    Friends()->SendRecommend();
    Friends()->SendSearch("s");
    Friends()->SendSelfRequest("q");
    Friends()->SendDelete("d");
    Friends()->SendRequestAccept("a");
    Friends()->SendRequestRefuse("r");
    // A missing uid is not the same as the empty list that SendRecommend sends: it logs an error
    // and sends nothing. That is why seven calls make only six requests.
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendFriendOperate(std::nullopt, Op::SEARCH);
    ASSERT_TRUE(WaitSent<pb::PBFriendOperateREQ>("PBFriendOperateREQ", 6));
    // The order is that of the calls above, and RECOMMEND alone travels without a uid.
    const std::pair<Op, std::vector<std::string>> expected[] = {{Op::RECOMMEND, {}}, {Op::SEARCH, {"s"}}, {Op::REQUEST, {"q"}},
                                                                {Op::DELETE, {"d"}},  {Op::ACCEPT, {"a"}}, {Op::REFUSE, {"r"}}};
    auto sent = Operations();
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i]->type, expected[i].first);
        EXPECT_EQ(sent[i]->friends, expected[i].second);
        EXPECT_EQ(sent[i]->system_type, 1u);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "SendFriendOperate Failed, friend ids is null"), 1);
}

TEST_F(FriendModelTest, ChatNoticesCountUnreadPerFriendOnceTheListIsShown) {
    GiveFriends({Friend("a")});
    auto message = [](const std::string& from) {
        pb::PBChatMsgNOTIFY n;
        n.msg = std::make_shared<pb::PBChatMsg>();
        n.msg->uid = from;
        n.msg->content = "hi";
        n.msg->timestamp = static_cast<uint32_t>(kNoon);
        return n;
    };
    // Before the friend list was shown, anyone's message lights the flags.
    ASSERT_TRUE(Deliver(message("stranger")));
    EXPECT_TRUE(Friends()->HasUnreadMsg);
    EXPECT_TRUE(Friends()->IsShowLobbyRedDot);
    EXPECT_TRUE(Friends()->GetRedDot());
    EXPECT_EQ(Friends()->GetUnreadMsgCount("a"), 0);

    // isInit marks the list as shown, and from here on a sender must be a friend to light the red
    // dot. The flags are cleared by hand because the stranger's first message lit them.
    Friends()->isInit = true;
    Friends()->HasUnreadMsg = false;
    Friends()->IsShowLobbyRedDot = false;
    mFriendEvents.clear();
    ASSERT_TRUE(Deliver(message("stranger")));
    EXPECT_FALSE(Friends()->IsShowLobbyRedDot);
    // The stranger's message is still announced, so a listener cannot take this event as a sign
    // that a friend's count changed.
    EXPECT_EQ(mFriendEvents, std::vector<int32_t>{Code(FriendModelType::NewMsgReceived)});
    ASSERT_TRUE(Deliver(message("a")));
    ASSERT_TRUE(Deliver(message("a")));
    EXPECT_EQ(Friends()->GetUnreadMsgCount("a"), 2);
    EXPECT_TRUE(Friends()->GetRedDot());
    // The read reply takes a's count from 2 to 0. As nobody else has unread messages, the overall
    // flag and the red dot go out with it.
    pb::PBChatMsgReadACK read;
    read.friendUid = "a";
    ASSERT_TRUE(Deliver(read));
    EXPECT_EQ(Friends()->GetUnreadMsgCount("a"), 0);
    EXPECT_FALSE(Friends()->GetHasUnreadMsg());
    EXPECT_FALSE(Friends()->GetRedDot());

    // This notice carries only a flag and no sender, so it lights the unread state although a's
    // count is 0.
    pb::PBChatUnreadNONIFY unread;
    unread.hasUnreadChatMsg = true;
    Friends()->isInit = false;
    Friends()->IsShowLobbyRedDot = false;
    ASSERT_TRUE(Deliver(unread));
    EXPECT_TRUE(Friends()->IsShowLobbyRedDot);
    EXPECT_TRUE(Friends()->GetHasUnreadMsg());
    // Only whether num is above zero matters: 2 sets the flag for new applications and 0 takes it
    // back.
    pb::PBFriendApplyListNOTIFY applies;
    applies.num = 2;
    ASSERT_TRUE(Deliver(applies));
    EXPECT_TRUE(Friends()->HasNewApply);
    applies.num = 0;
    ASSERT_TRUE(Deliver(applies));
    EXPECT_FALSE(Friends()->HasNewApply);
}

TEST_F(FriendModelTest, TheOnlineTextSaysHowLongAgoTheFriendLeft) {
    engine::GameObject* node = engine::GameObject::Create("OnlineText");
    auto* text = node->AddComponent<engine::Text>();
    const uint32_t now = static_cast<uint32_t>(kNoon);
    // The values sit on the borders between units, and the division rounds down: 3599 seconds are
    // 59 minutes, 3600 make 1 hour, and 86399 are still 23 hours. For a friend who is online the
    // logout time is ignored.
    const struct {
        uint32_t logout;
        bool online;
        const char* shown;
    } cases[] = {
        {now - 30, true, "Online"},          {now - 59 * 60 - 59, false, "59 min ago"}, {now - 3600, false, "1 h ago"},
        {now - 86399, false, "23 h ago"},    {now - 3 * 86400, false, "3 d ago"},
        {now + 600, false, "0 min ago"},  // a logout ahead of the clock reads as just now
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        FriendModel::SetOnlineText(node, c.logout, c.online);
        EXPECT_EQ(text->text(), c.shown);
    }
}

}  // namespace
}  // namespace socialtest
