// The friend chat model and its proxy on a client logged in to a game server on 127.0.0.1: the
// history with its time titles, incoming messages with their sound and read mark, and the
// answers to the player's own messages.
#include <gtest/gtest.h>

#include "features/social/FriendChatMsgProxy.h"
#include "features/social/SocialFixture.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/framework/UIManager.h"

namespace socialtest {
namespace {

// Feeds server messages into the client through Deliver, then reads the outcome in three places:
// the model's conversation lists, the chat events noted in mChatEvents, and the requests the game
// server received.
class FriendChatModelTest : public SocialTest {
protected:
    // The uid is the sender's. It decides whether the model files the line as the player's own or
    // as the friend's. Times are given as 64-bit seconds for easy arithmetic and narrowed to the
    // message's 32 bits.
    static std::shared_ptr<pb::PBChatMsg> Msg(const std::string& from, int64_t at, const std::string& text = "hi") {
        auto m = std::make_shared<pb::PBChatMsg>();
        m->uid = from;
        m->content = text;
        m->timestamp = static_cast<uint32_t>(at);
        return m;
    }
    static pb::PBChatMsgNOTIFY Push(const std::string& from, int64_t at) {
        pb::PBChatMsgNOTIFY n;
        n.msg = Msg(from, at);
        return n;
    }
    // Each text holds its offset from noon, so the expected lines show which message ended up
    // where. A failed ASSERT here leaves only this helper, and the test itself goes on.
    void History(const std::string& friendUid, const std::vector<int64_t>& times) {
        pb::PBChatGetRecordACK ack;
        ack.friendUid = friendUid;
        for (int64_t t : times) ack.records.push_back(Msg(friendUid, t, "at " + std::to_string(t - kNoon)));
        ASSERT_TRUE(Deliver(ack));
    }
    // Each line as "title 12:00" or "friend at 540" / "me at 0".
    std::vector<std::string> Lines(const std::string& friendUid) {
        std::vector<std::string> out;
        // Indexing creates the conversation if it is not there, which to the model is the same as
        // having opened it. Tests that check that nothing was stored use count or empty instead.
        for (const auto& row : Chat()->FriendChat()[friendUid]) {
            switch (row->chatFromType) {
                case ChatFromType::timeTitle: out.push_back("title " + row->content); break;
                case ChatFromType::player: out.push_back("me " + row->content); break;
                case ChatFromType::otherPlayer: out.push_back("friend " + row->content); break;
            }
        }
        return out;
    }
    size_t ReadMarks() { return Sent<pb::PBChatMsgReadREQ>("PBChatMsgReadREQ").size(); }
};

TEST_F(FriendChatModelTest, AHistoryGetsATitleFirstAndAfterMoreThanTenMinutesOfSilence) {
    // The second message follows after 540 s, within the ten minutes. The third comes 1201 - 540 =
    // 661 s after the second, so it gets a title, and 1201 s past noon reads 12:20.
    History("f", {kNoon, kNoon + 540, kNoon + 1201});
    EXPECT_EQ(Lines("f"), (std::vector<std::string>{"title 12:00", "friend at 0", "friend at 540", "title 12:20",
                                                    "friend at 1201"}));
    ASSERT_FALSE(mChatEvents.empty());
    EXPECT_EQ(mChatEvents.back().first, static_cast<int32_t>(ChatNetMsgType::ReceiveFriendChats));
    // The event carries a pointer to the list, not a copy, which is why the addresses are compared
    // below.
    const auto* list = std::any_cast<FriendChatModel::ChatList*>(&mChatEvents.back().second);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, &Chat()->FriendChat()["f"]) << "the conversation's own list";
    const auto& rows = Chat()->FriendChat()["f"];
    EXPECT_EQ(rows[0]->timestamp, static_cast<uint32_t>(kNoon)) << "a title carries its message's time";
    EXPECT_TRUE(rows[0]->speakerUid.empty());
    EXPECT_EQ(rows[1]->speakerUid, "f");
    // The model leaves the text size at zero; the conversation screen measures it once it shows
    // the row.
    EXPECT_EQ(rows[1]->textHeight, 0.0f);
}

TEST_F(FriendChatModelTest, ALivelyConversationGetsATitleOnceMoreThanFifteenMinutesHavePassed) {
    // Every 5 minutes: 12:15 is exactly 900 s after the title (no title), 12:20 is 1200 s.
    History("f", {kNoon, kNoon + 300, kNoon + 600, kNoon + 900, kNoon + 1200});
    // No gap is longer than 300 s, so the silence rule never applies. Only the time since the last
    // title counts, and both limits must be passed, not just reached.
    EXPECT_EQ(Lines("f"), (std::vector<std::string>{"title 12:00", "friend at 0", "friend at 300", "friend at 600",
                                                    "friend at 900", "title 12:20", "friend at 1200"}));
}

TEST_F(FriendChatModelTest, TitlesOfAnotherDateShowTheDateAndOlderLinesGetATitle) {
    // 2025-12-30 23:59 is another date than the clock's; a line older than the last one gets a title.
    History("f", {kNoon - 12 * 3600 - 60, kNoon, kNoon - 30});
    // -43260 is 12 hours and one minute before noon, hence 23:59 on the day before. The last line,
    // 30 s before noon, is cut to the minute and reads 11:59.
    EXPECT_EQ(Lines("f"), (std::vector<std::string>{"title 2025-12-30 23:59", "friend at -43260", "title 12:00",
                                                    "friend at 0", "title 11:59", "friend at -30"}));
}

TEST_F(FriendChatModelTest, AHistoryRefillsTheSameListObject) {
    Chat()->FriendChat()["f"];  // the view opens the conversation
    // The view keeps this address, so a history has to refill the list in place. Replacing the
    // object would leave the view with a dead one.
    const auto* held = &Chat()->FriendChat()["f"];
    ASSERT_TRUE(Deliver(Push("f", kNoon)));
    // The title and the message itself.
    EXPECT_EQ(Lines("f").size(), 2u) << "a message for the opened conversation is kept until the history comes";
    History("f", {kNoon - 60});
    EXPECT_EQ(&Chat()->FriendChat()["f"], held);
    // The pushed noon message is gone: the history replaces the rows, it does not merge with them.
    EXPECT_EQ(Lines("f"), (std::vector<std::string>{"title 11:59", "friend at -60"}));
}

TEST_F(FriendChatModelTest, AMessageOfTheOpenConversationPlaysNoSoundAndIsMarkedRead) {
    GiveFriends({Friend("f")});
    // The history creates the conversation first. Without it the push below would have no list to
    // be filed in.
    History("f", {kNoon});
    Chat()->CurrentChatUID = "f";
    // Drops the event raised by the history, so that the one counted below belongs to the push.
    mChatEvents.clear();
    ASSERT_TRUE(Deliver(Push("f", kNoon + 60)));
    EXPECT_EQ(Lines("f").back(), "friend hi");
    EXPECT_EQ(mChatEvents.size(), 1u);
    EXPECT_EQ(mChatEvents.front().first, static_cast<int32_t>(ChatNetMsgType::ReceiveChat));
    ASSERT_TRUE(WaitSent<pb::PBChatMsgReadREQ>("PBChatMsgReadREQ", 1));
    EXPECT_EQ(Sent<pb::PBChatMsgReadREQ>("PBChatMsgReadREQ").front()->friendUid, "f");
    EXPECT_FALSE(ChatSoundPlays());
    EXPECT_EQ(Friends()->GetUnreadMsgCount("f"), 0) << "the friend model has had the message too, counting nothing before isInit";
}

TEST_F(FriendChatModelTest, AMessageOfAConversationNeverOpenedIsNotStoredButPlaysTheSound) {
    ASSERT_TRUE(Deliver(Push("g", kNoon)));
    // Asking with count is essential, since indexing would create the very entry that must not
    // exist.
    EXPECT_EQ(Chat()->FriendChat().count("g"), 0u);
    EXPECT_TRUE(mChatEvents.empty());
    EXPECT_TRUE(ChatSoundPlays());
    EXPECT_TRUE(Friends()->HasUnreadMsg) << "handed on to the friend model";
}

TEST_F(FriendChatModelTest, AViewOfTheQuietListKeepsTheSoundOff) {
    // The sound depends on the topmost view. While the waiting view covers the mailbox, the quiet
    // one is not on top, and the assertion on the asset id below makes sure that it is.
    ui()->Close("ui_waiting");  // the login's, above every other view
    ui()->Show("uimailbox", {});
    ASSERT_TRUE(Built("uimailbox"));
    StepUntil([] { return false; }, 3);
    ASSERT_EQ(ui()->GetTopUILogicView()->dlgAssetId(), kQuietViewAsset);
    ASSERT_TRUE(Deliver(Push("g", kNoon)));
    EXPECT_FALSE(ChatSoundPlays());
}

TEST_F(FriendChatModelTest, MarkingReadNeedsAnOpenConversationOfAFriend) {
    GiveFriends({Friend("f")});
    // Three calls are made and only the last meets both conditions. The wait is for one request,
    // and the first one received must name "f", so a request sent by an earlier call would show up
    // here.
    Chat()->SendPBChatGetRecordREQ();  // nothing open
    Chat()->CurrentChatUID = "stranger";
    Chat()->SendPBChatGetRecordREQ();
    Chat()->CurrentChatUID = "f";
    Chat()->SendPBChatGetRecordREQ();
    ASSERT_TRUE(WaitSent<pb::PBChatMsgReadREQ>("PBChatMsgReadREQ", 1));
    EXPECT_EQ(Sent<pb::PBChatMsgReadREQ>("PBChatMsgReadREQ").front()->friendUid, "f");
}

// Runs answer codes one after another on a single model. The conversation and the pending tips
// build up from case to case, while the events are cleared before each.
TEST_F(FriendChatModelTest, SendAnswers) {
    Chat()->CurrentChatUID = "f";
    auto answer = [](uint32_t code, bool withBan) {
        pb::PBChatSendACK ack;
        ack.code = code;
        ack.msg = Msg("role-1", kNoon, "mine");
        if (withBan) {
            ack.banInfo = std::make_shared<pb::PBChatBanInfo>();
            // The reason holds a placeholder of its own, and the expected tip still shows it as
            // "{1}". Filling the text in two passes would put the 600 there instead.
            ack.banInfo->reason = "spam {1}";  // the server's text is not a format
            ack.banInfo->time = 600;
        }
        return ack;
    };
    auto tips = [] { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); };
    // Only code 0 files the message, so the lines stay the same two in all later rows. The ban tip
    // appears at code 268 with ban information and is then repeated in the expectations because
    // pending tips are not removed, not because it is shown again.
    const struct {
        uint32_t code;
        bool ban;
        std::vector<std::string> lines;
        std::vector<int32_t> events;
        std::vector<std::string> tips;
    } cases[] = {
        {0, false, {"title 12:00", "me mine"}, {static_cast<int32_t>(ChatNetMsgType::SendChatSucceed)}, {}},
        {268, true, {"title 12:00", "me mine"}, {}, {"Banned for spam {1}: 600 s"}},
        {268, false, {"title 12:00", "me mine"}, {}, {"Banned for spam {1}: 600 s"}},  // no ban information: nothing
        {300, false, {"title 12:00", "me mine"}, {static_cast<int32_t>(ChatNetMsgType::SendChatError)}, {"Banned for spam {1}: 600 s"}},
        {5, false, {"title 12:00", "me mine"}, {}, {"Banned for spam {1}: 600 s"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        mChatEvents.clear();
        ASSERT_TRUE(Deliver(answer(c.code, c.ban)));
        EXPECT_EQ(Lines("f"), c.lines);
        std::vector<int32_t> events;
        for (const auto& e : mChatEvents) events.push_back(e.first);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(tips(), c.tips);
    }
}

// An answer is filed under CurrentChatUID, as its message names only the player as speaker. With
// no conversation open there is no key, so neither a list nor an event may appear.
TEST_F(FriendChatModelTest, ASendAnswerWithNoConversationOpenIsNotFiled) {
    pb::PBChatSendACK ack;
    ack.msg = Msg("role-1", kNoon, "mine");
    ASSERT_TRUE(Deliver(ack));
    EXPECT_TRUE(Chat()->FriendChat().empty());
    EXPECT_TRUE(mChatEvents.empty());
}

TEST_F(FriendChatModelTest, TheProxySendsTheChatRequests) {
    auto proxy = MsgProxyManager::GetRequired<FriendChatMsgProxy>();
    proxy->SendPBChatGetRecordREQ("f");
    proxy->SendPBChatSendREQ("hello", "f");
    proxy->SendPBChatGetTimeREQ();
    // The time request is sent last, so once it has arrived the two before it have arrived too and
    // can be checked without waiting.
    ASSERT_TRUE(WaitSent<pb::PBChatGetTimeREQ>("PBChatGetTimeREQ", 1));
    ASSERT_EQ(Sent<pb::PBChatGetRecordREQ>("PBChatGetRecordREQ").size(), 1u);
    EXPECT_EQ(Sent<pb::PBChatGetRecordREQ>("PBChatGetRecordREQ").front()->friendUid, "f");
    auto sent = Sent<pb::PBChatSendREQ>("PBChatSendREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front()->content, "hello");
    EXPECT_EQ(sent.front()->receiverId, "f");
    pb::PBChatGetTimeACK times;
    times.chatTimestamps.push_back(std::make_shared<pb::PBChatTime>());
    ASSERT_TRUE(Deliver(times));
    // A time answer is accepted by Deliver but raises no chat event.
    EXPECT_TRUE(mChatEvents.empty());
}

}  // namespace
}  // namespace socialtest
