// The mail box and its proxy on a client logged in to a game server on 127.0.0.1: the counts
// before the box is loaded, the box in step with the replies and pushes, expiry and the order.
#include <gtest/gtest.h>

#include "features/social/MailMsgProxy.h"
#include "features/social/SocialFixture.h"

namespace socialtest {
namespace {

// Drives the mail model without any screen: Load and Add deliver server messages, Sids reads the
// resulting box, and Events lists the codes of the events raised meanwhile. Tests clear
// mMailEvents after loading when they want to see the later events alone.
class MailModelTest : public SocialTest {
protected:
    // Status 0 is unread and 1 is read. An id of 0 means the mail carries its own title and text.
    // Each mail falls due at kNoon + 3600, which the expiry and date tests count on.
    static std::shared_ptr<pb::PBMailData> Mail(uint64_t sid, uint32_t id = 0, uint32_t status = 0, uint32_t sent = 0,
                                                uint32_t items = 0) {
        auto m = std::make_shared<pb::PBMailData>();
        m->sid = sid;
        m->id = id;
        m->status = status;
        m->timestamp = sent;
        m->deadline = static_cast<uint32_t>(kNoon + 3600);
        m->title = "Title " + std::to_string(sid);
        m->content = "Text " + std::to_string(sid);
        for (uint32_t i = 0; i < items; ++i) {
            auto item = std::make_shared<pb::PBMailData::PBMailItemData>();
            item->category = 6;
            item->id = 4;
            // Amounts differ per item, 10 for the first and 20 for the second, so a test can tell
            // which attachment it is looking at.
            item->num = 10 * (i + 1);
            m->items.push_back(item);
        }
        return m;
    }
    // An ASSERT inside a helper leaves the helper but not the test, so after a failed delivery the
    // caller carries on and may fail a second time.
    void Load(std::vector<std::shared_ptr<pb::PBMailData>> mails) {
        pb::PBMailInitACK ack;
        ack.mails = std::move(mails);
        ASSERT_TRUE(Deliver(ack));
    }
    void Add(std::vector<std::shared_ptr<pb::PBMailData>> mails) {
        pb::PBMailAddNOTIFY push;
        push.mails = std::move(mails);
        ASSERT_TRUE(Deliver(push));
    }
    // Reads the box in its stored order, without sorting, so insertion and update positions can be
    // checked.
    std::vector<uint64_t> Sids() {
        std::vector<uint64_t> out;
        for (const auto& m : Mails()->ListMailItem()) out.push_back(m->Sid());
        return out;
    }
    std::vector<int32_t> Events() {
        std::vector<int32_t> out;
        for (const auto& e : mMailEvents) out.push_back(e.first);
        return out;
    }
    static int32_t Code(MailModelType t) { return static_cast<int32_t>(t); }
};

// The later record replaces the earlier one's content but keeps its position, hence 7 before 8.
// Since the later one is read, mail 8 is the one unread mail left.
TEST_F(MailModelTest, ALoadReplyListingASidTwiceKeepsTheLaterRecord) {
    auto first = Mail(7, 0, 0, 100);
    auto later = Mail(7, 0, 1, 200);
    later->title = "Later";
    Load({first, Mail(8), later});
    EXPECT_EQ(Sids(), (std::vector<uint64_t>{7, 8}));
    auto mail = Mails()->GetMailBySid(7);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->Title(), "Later");
    EXPECT_EQ(mail->TimeStamp(), 200u);
    EXPECT_EQ(mail->Status(), 1u);
    EXPECT_TRUE(Mails()->MailBoxInited());
    EXPECT_EQ(Events(), std::vector<int32_t>{Code(MailModelType::InitMailInfo)});
    EXPECT_EQ(Mails()->GetUnreadMailNum(), 1);
}

// Three added mails raise both counters to 3 while the list stays empty, and the event is NewMail,
// not the AddMail of a loaded box.
TEST_F(MailModelTest, BeforeLoadingAddedMailIsOnlyCounted) {
    Add({Mail(1), Mail(2), Mail(3)});
    EXPECT_EQ(Mails()->UnreadMailNum(), 3u);
    EXPECT_EQ(Mails()->MailBoxNum(), 3u);
    EXPECT_TRUE(Mails()->ListMailItem().empty());
    EXPECT_EQ(Events(), std::vector<int32_t>{Code(MailModelType::NewMail)});
    EXPECT_EQ(Mails()->GetUnreadMailNum(), 3);
    Add({});
    EXPECT_EQ(Mails()->UnreadMailNum(), 3u);
    EXPECT_EQ(Events().size(), 1u) << "an empty push raises nothing";
}

TEST_F(MailModelTest, AfterLoadingAddedMailGoesToTheFrontInReverseOrder) {
    Load({Mail(1), Mail(2)});
    mMailEvents.clear();
    Add({Mail(10), Mail(11)});
    // Each new mail is put at the front in turn: 10 goes before 1, then 11 before 10.
    EXPECT_EQ(Sids(), (std::vector<uint64_t>{11, 10, 1, 2}));
    EXPECT_EQ(Mails()->MailBoxNum(), 4u);
    EXPECT_EQ(Events(), std::vector<int32_t>{Code(MailModelType::AddMail)});
    Add({Mail(2, 0, 1)});  // known: updated in place
    EXPECT_EQ(Sids(), (std::vector<uint64_t>{11, 10, 1, 2}));
    EXPECT_EQ(Mails()->GetMailBySid(2)->Status(), 1u);
}

// A count of 0 changes nothing and raises no event; a count of 5 is stored and announced as
// NewMail, like mail added before loading.
TEST_F(MailModelTest, TheUnreadPush) {
    pb::PBMailUnreadNOTIFY push;
    push.num = 0;
    ASSERT_TRUE(Deliver(push));
    EXPECT_EQ(Mails()->UnreadMailNum(), 0u);
    EXPECT_TRUE(mMailEvents.empty());
    push.num = 5;
    ASSERT_TRUE(Deliver(push));
    EXPECT_EQ(Mails()->GetUnreadMailNum(), 5);
    EXPECT_EQ(Events(), std::vector<int32_t>{Code(MailModelType::NewMail)});
}

// A mail is valid while the time is below its deadline: at 3599 seconds it passes, at 3600 it does
// not.
TEST_F(MailModelTest, AMailExpiresAtItsDeadlineSecond) {
    Load({Mail(1), Mail(2)});
    mMailEvents.clear();
    auto mail = Mails()->GetMailBySid(1);
    mNow = kNoon + 3599;
    EXPECT_TRUE(Mails()->CheckMailValid(mail));
    EXPECT_TRUE(mMailEvents.empty());
    mNow = kNoon + 3600;
    // The check is more than a query: an expired mail is taken out of the box and RemoveMail is
    // raised.
    EXPECT_FALSE(Mails()->CheckMailValid(mail));
    EXPECT_EQ(Sids(), std::vector<uint64_t>{2});
    EXPECT_EQ(Events(), std::vector<int32_t>{Code(MailModelType::RemoveMail)});
    EXPECT_FALSE(Mails()->CheckMailValid(nullptr));
    // A deadline of 0 counts as long past, not as a mail without an end.
    Mails()->GetMailBySid(2)->SetDeadLine(0);
    EXPECT_FALSE(Mails()->CheckMailValid(Mails()->GetMailBySid(2)));
}

TEST_F(MailModelTest, TheMailOrder) {
    // Mail 1 is read and comes last although it is the newest and has an attachment, so unread
    // outranks both. Mails 2 and 3 share status and time, and the attachments put 3 ahead.
    Load({Mail(1, 0, 1, 300, 1), Mail(2, 0, 0, 100, 0), Mail(3, 0, 0, 100, 2)});
    // Sorting works on this copy, which is why the box itself can be checked for its old order
    // afterwards.
    MailModel::MailList list = Mails()->ListMailItem();
    Mails()->SortMailList(list);
    std::vector<uint64_t> sids;
    for (const auto& m : list) sids.push_back(m->Sid());
    EXPECT_EQ(sids, (std::vector<uint64_t>{3, 2, 1}));
    EXPECT_EQ(Sids(), (std::vector<uint64_t>{1, 2, 3})) << "the box keeps its arrival order";
    // Same status and one attachment each, so the time alone decides: 300 before 100.
    Load({Mail(1, 0, 0, 100, 1), Mail(2, 0, 0, 300, 1)});
    list = Mails()->ListMailItem();
    Mails()->SortMailList(list);
    EXPECT_EQ(list.front()->Sid(), 2u) << "the newer first";
}

// Id 0 uses the mail's own text, id 1 finds a mail row whose text replaces it, and id 99 finds no
// row and shows question marks, even though the message carried a title.
TEST_F(MailModelTest, TitlesComeFromTheMailRowOrTheMailItself) {
    auto own = Mail(1, 0);
    auto templated = Mail(2, 1);
    auto missing = Mail(3, 99);
    Load({own, templated, missing, Mail(4, 0, 0, 0, 2)});
    EXPECT_EQ(Mails()->GetMailBySid(1)->Title(), "Title 1");
    EXPECT_EQ(Mails()->GetMailBySid(1)->Content(), "Text 1");
    EXPECT_EQ(Mails()->GetMailBySid(2)->Title(), "Gift for Mira");
    EXPECT_EQ(Mails()->GetMailBySid(2)->Content(), "Enjoy it");
    EXPECT_EQ(Mails()->GetMailBySid(3)->Title(), "?????");
    EXPECT_EQ(Mails()->GetMailBySid(3)->Content(), "?????");
    const auto& items = Mails()->GetMailBySid(4)->ListItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].catagory, 6u);
    EXPECT_EQ(items[1].id, 4u);
    EXPECT_EQ(items[1].num, 20u);
}

TEST_F(MailModelTest, TheDatesAreLocalTimesInThePatternOfTheText) {
    // 65 seconds past noon is 12:01:05; the pattern drops the seconds and leaves 12:01.
    Load({Mail(1, 0, 0, static_cast<uint32_t>(kNoon + 65))});
    auto mail = Mails()->GetMailBySid(1);
    EXPECT_EQ(mail->GetMailTimeStamp(), "2025-12-31 12:01");
    EXPECT_EQ(mail->GetMailDeadlineStamp(), "2025-12-31 13:00");
}

TEST_F(MailModelTest, RepliesNamingUnknownSidsStillRaiseTheirEvents) {
    Load({Mail(1, 0, 0, 0, 1), Mail(2, 0, 0, 0, 2), Mail(3)});
    mMailEvents.clear();
    pb::PBMailReadACK read;
    read.succeed = {1, 77};
    ASSERT_TRUE(Deliver(read));
    EXPECT_EQ(Mails()->GetMailBySid(1)->Status(), 1u);
    pb::PBMailRewardACK reward;
    reward.succeed = {2, 78};
    ASSERT_TRUE(Deliver(reward));
    pb::PBMailRemoveACK removed;
    removed.succeed = {79};
    ASSERT_TRUE(Deliver(removed));
    removed.succeed = {3};
    ASSERT_TRUE(Deliver(removed));
    // Collecting took mail 2 out of the box and the second removal took mail 3; the unknown sids
    // changed nothing.
    EXPECT_EQ(Sids(), std::vector<uint64_t>{1});
    EXPECT_EQ(Events(), (std::vector<int32_t>{Code(MailModelType::ReadMail), Code(MailModelType::RewardMailEnd),
                                              Code(MailModelType::RemoveMail), Code(MailModelType::RemoveMail)}));
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload fails the assertion below. The list is the reply's own, with the unknown 77 still in
    // it.
    const auto* ids = std::any_cast<std::vector<uint64_t>>(&mMailEvents[0].second);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(*ids, (std::vector<uint64_t>{1, 77}));
    const auto* collected = std::any_cast<std::vector<MailItem::ItemData>>(&mMailEvents[1].second);
    ASSERT_NE(collected, nullptr);
    // Both items come from mail 2, with amounts 10 and 20; the unknown sid 78 adds none.
    ASSERT_EQ(collected->size(), 2u);
    EXPECT_EQ((*collected)[1].num, 20u);
}

// Unlike an added mail, a modified one enters the list even before the box is loaded. The second
// push finds sid 5 and updates it, under the same event code.
TEST_F(MailModelTest, AModifiedMailIsAddedOrUpdatedLoadedOrNot) {
    pb::PBMailModifyNOTIFY push;
    push.mail = Mail(5);
    ASSERT_TRUE(Deliver(push));
    EXPECT_EQ(Sids(), std::vector<uint64_t>{5});
    EXPECT_EQ(Mails()->MailBoxNum(), 1u);
    push.mail = Mail(5, 0, 1);
    ASSERT_TRUE(Deliver(push));
    EXPECT_EQ(Mails()->GetMailBySid(5)->Status(), 1u);
    EXPECT_EQ(Events(), (std::vector<int32_t>{Code(MailModelType::ModifyMail), Code(MailModelType::ModifyMail)}));
}

TEST_F(MailModelTest, TheProxySendsTheMailRequests) {
    auto proxy = MsgProxyManager::GetRequired<MailMsgProxy>();
    proxy->SendMailInitREQ();
    proxy->SendMailReadREQ({3, 1});
    proxy->SendMailRewardREQ({});
    proxy->SendMailRemoveREQ({9});
    // Waiting for the last of the four requests covers the three sent before it, whose contents
    // are read next.
    ASSERT_TRUE(WaitSent<pb::PBMailRemoveREQ>("PBMailRemoveREQ", 1));
    EXPECT_EQ(Sent<pb::PBMailInitREQ>("PBMailInitREQ").size(), 1u);
    EXPECT_EQ(Sent<pb::PBMailReadREQ>("PBMailReadREQ").front()->sids, (std::vector<uint64_t>{3, 1}));
    EXPECT_TRUE(Sent<pb::PBMailRewardREQ>("PBMailRewardREQ").front()->sids.empty());
    EXPECT_EQ(Sent<pb::PBMailRemoveREQ>("PBMailRemoveREQ").front()->sids, std::vector<uint64_t>{9});
}

}  // namespace
}  // namespace socialtest
