// BlogModel and BlogMsgProxy on the real road: pushes and replies from a game server on 127.0.0.1
// through the codec and the dispatch; the requests as the server receives them.
#include "features/blog/BlogFixture.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogMsgProxy.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/stage/TollgateModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/Bundle.h"
#include "support/TutorialRows.h"
#include "ui/framework/UILogicView.h"
#include "support/ModuleLocks.h"
#include "ui/layers/BubbleTipsModel.h"

namespace blogtest {
namespace {

using V = std::vector<std::string>;

// Reduces posts to their ids in list order, so that one comparison checks the content, the order
// and that nothing appears twice.
std::vector<int32_t> Ids(const BlogModel::BlogList& list) {
    std::vector<int32_t> out;
    for (const auto& p : list) out.push_back(p->GetBlogID());
    return out;
}

// Drives the model through pushes and replies and watches three things: the posts it holds, the
// codes it raises in order, and the requests that reach the server. Waiting for a code is the
// usual sign that a message was handled; where none is raised, a test waits for a log line or a
// change of state instead.
class BlogModelTest : public BlogTest {
protected:
    // The condition row names the arrival of post 10, so the tests that add this post can see the
    // trigger start.
    void AddTables(testsupport::TableFixture& tables) override {
        // A tutorial trigger (9) waiting for 61:10 to arrive (HaveGoods 2), its order a wait.
        tables.Table("conditions.bytes").AddRow({{1, 1u}, {2, 90u}, {3, std::string("goods")}, {4, 2u}, {5, testsupport::Strings{"61"}},
                                                {6, testsupport::Strings{"10"}}, {7, testsupport::Strings{"1"}}});
        testsupport::AddTutorialTrigger(tables.Table("trigger.bytes"), {.id = 9, .begin = 90, .end = 90, .conditions = {90}});
        testsupport::AddTutorialSteps(tables.Table("tutorial.bytes"), {{.order = 90, .step = 1, .type = 26, .single = "3"}});
    }
    std::shared_ptr<BlogMsgProxy> Proxy() { return MsgProxyManager::GetRequired<BlogMsgProxy>(); }
};

TEST_F(BlogModelTest, TheFullListReplacesThePostsAndAnnouncesEach) {
    List({Npc(10, 1), Npc(11, 2), Mine(12, 3)});
    // The full list raises code 0 once per post, so three posts give three codes, while an empty
    // list clears the posts and raises nothing.
    EXPECT_EQ(Codes(), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(Ids(mModel->mListBlog), (std::vector<int32_t>{10, 11, 12}));
    mEvents.clear();
    List({});
    EXPECT_TRUE(mModel->mListBlog.empty());
    EXPECT_TRUE(mEvents.empty());
}

TEST_F(BlogModelTest, AnAddPushSkipsARecordWithoutIdAndAsksTheTutorialOnce) {
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    tutorial->CheckTutorial(0, {});
    pb::PBWeiBoAddNOTIFY add;
    add.weibo = {Npc(10, 5), Npc(0)};
    DeliverRaising(add);
    EXPECT_EQ(Ids(mModel->mListBlog), (std::vector<int32_t>{10}));
    // The record with id 0 is logged and left out without stopping the push. The valid post beside
    // it is still added, and the push raises a single code 1.
    EXPECT_EQ(Lines("@@@OnPBBlogAddNotify err! List<PBWeiBo> one item is null"), 1);
    EXPECT_EQ(tutorial->GetStartedTriggerIDs(), (std::vector<uint32_t>{9})) << "the post's arrival started its trigger";
    EXPECT_EQ(Codes(), (std::vector<int32_t>{1}));

    pb::PBWeiBoAddNOTIFY empty;
    // An empty push raises no code to wait for, so its log line tells when it has been handled.
    Deliver(empty, [&] { return Lines("@@@OnPBBlogAddNotify err: list == null || list.Count <= 0") == 1; });
    EXPECT_EQ(Codes(), (std::vector<int32_t>{1}));
}

// A post pushed a second time (a resend) is held once, in its place, as the second push has it.
TEST_F(BlogModelTest, APostAddedAgainTakesItsPlaceInsteadOfShowingTwice) {
    // Post 10 starts with the time 1 and is pushed again with 7, together with the new post 13.
    // The known post keeps the first place and the new one goes to the end.
    List({Npc(10, 1), Npc(11, 2)});
    pb::PBWeiBoAddNOTIFY again;
    again.weibo = {Npc(10, 7), Npc(13, 3)};
    DeliverRaising(again);
    EXPECT_EQ(Ids(mModel->mListBlog), (std::vector<int32_t>{10, 11, 13}));
    ASSERT_TRUE(mModel->GetBlogByID(10));
    EXPECT_EQ(mModel->GetBlogByID(10)->GetBlogTimestamp_Send(), 7u) << "the second push's post is the one held";
}

TEST_F(BlogModelTest, ModifyAndRemovalKeepTheOrderAndAnnounceAChange) {
    List({Npc(5, 1), Npc(10, 2), Npc(7, 3), Mine(12, 4)});
    mEvents.clear();
    pb::PBWeiBoModifyNOTIFY unknown;
    unknown.weibo = {Npc(99, 1)};
    // A change to a post the model does not hold still raises code 1, but it must not add the
    // post.
    DeliverRaising(unknown);
    EXPECT_EQ(Ids(mModel->mListBlog), (std::vector<int32_t>{5, 10, 7, 12}));
    // Holding the old object keeps its address from being reused, so the comparison of pointers
    // below really tells a new object from the old one.
    auto before = mModel->GetBlogByID(10);
    pb::PBWeiBoModifyNOTIFY modify;
    modify.weibo = {Npc(10, 50, true)};
    DeliverRaising(modify);
    EXPECT_NE(mModel->GetBlogByID(10), before) << "a modified post is a new object";
    EXPECT_EQ(mModel->GetBlogByID(10)->GetBlogTimestamp_Send(), 50u);

    // Removing an id that is not held leaves the list as it was and raises the code all the same.
    pb::PBWeiBoRemoveACK none;
    none.succeed = {42};
    DeliverRaising(none);
    EXPECT_EQ(Ids(mModel->mListBlog), (std::vector<int32_t>{5, 10, 7, 12}));
    pb::PBWeiBoRemoveACK removal;
    // Takes out the posts on both sides of post 10, so an error in stepping through the list while
    // removing would show in what remains.
    removal.succeed = {5, 7};
    DeliverRaising(removal);
    EXPECT_EQ(Ids(mModel->mListBlog), (std::vector<int32_t>{10, 12}));
    // The list's own codes were cleared above, which leaves one code 1 for each of the four
    // messages, two changes and two removals.
    EXPECT_EQ(Codes(), (std::vector<int32_t>{1, 1, 1, 1}));
}

TEST_F(BlogModelTest, HomeListsBySubPageAndAFilterBeyondTheFollowedIsCleared) {
    // Ren (followed), Zoe's hot post (not followed), the player's post, an unsent post of Kai.
    List({Npc(10, 10), Npc(11, 20), Mine(12, 30), Npc(13)});
    mModel->OnBlogPageTypeChange(BlogPageType::homePage);
    mModel->OnBlogHomePageTypeChange(BlogHomePageType::people);
    // Newest first: the player's post sent at 30 comes before Ren's at 10. Zoe is not followed,
    // and Kai's post has no sending time, so both are left out.
    EXPECT_EQ(Ids(mModel->GetListBlogItemBySelected()), (std::vector<int32_t>{12, 10}));
    mModel->OnBlogHomePageTypeChange(BlogHomePageType::hot);
    EXPECT_EQ(Ids(mModel->GetListBlogItemBySelected()), (std::vector<int32_t>{11}));

    mModel->OnBlogHomePageTypeChange(BlogHomePageType::people);
    // A positive filter counts from 1 through the followed people, here 2 and 3. So 1 picks Ren,
    // and 3 points past the end.
    mModel->SetSiftParam(1);
    EXPECT_EQ(Ids(mModel->GetListBlogItemBySelected()), (std::vector<int32_t>{10}));
    EXPECT_EQ(mModel->GetSiftTitleText(), "Ren");
    mModel->SetSiftParam(3);
    EXPECT_EQ(Ids(mModel->GetListBlogItemBySelected()), (std::vector<int32_t>{12, 10})) << "two people are followed";
    EXPECT_EQ(mModel->GetSiftParam(), 0);
    EXPECT_EQ(mModel->GetSiftTitleText(), "Everyone");
    mModel->SetSiftParam(-1);
    EXPECT_EQ(mModel->GetSiftTitleText(), "Others");

    // A negative filter on the notice page is reset and every notice is kept.
    mModel->OnBlogPageTypeChange(BlogPageType::messagePage);
    mModel->mMessageType = BlogMessagePageType::at;
    mModel->SetSiftParam(-1);
    // The one notice is Ren's post, which mentions the player. The same -1 that stands for
    // "Others" on the home page is not a filter here.
    EXPECT_EQ(mModel->GetListBlogMessage().size(), 1u);
    EXPECT_EQ(mModel->GetSiftParam(), 0);
    EXPECT_EQ(mModel->GetSiftTitleText(), "All");
    EXPECT_EQ(mModel->GetCurrentConcernList(), (std::vector<uint32_t>{2, 3}));
}

TEST_F(BlogModelTest, FansCountTheSentPostsAndTheirOwnAddition) {
    EXPECT_EQ(mModel->GetCurrentCountFans(), 0u);
    List({Mine(12, 30), Npc(10, 5)});
    // One sent post of the player gives 1.5, cut to 1, and the post's own addition of 10 makes 11.
    // Ren's sent post adds nothing.
    EXPECT_EQ(mModel->GetCurrentCountFans(), 11u) << "1.5 truncated to 1, plus 10";
    // The completed stages come from the stage model (no weight for them here).
    auto cleared = std::make_shared<tvrprotocol::PBTollgateRecordData>();
    cleared->id = 101;
    ModelManager::GetRequired<TollgateModel>()->AddTollgate(cleared);
    EXPECT_EQ(mModel->GetCurrentCountFans(), 11u);
}

TEST_F(BlogModelTest, BadgeCountsUnsentPostsAndOpenChoices) {
    // A post without a sending time counts as unsent, which holds for 13 and 12. Post 10 is sent
    // and counts twice, once for its open choice and once for the mention, so 2 + 1 + 1 = 4.
    List({Npc(13), Mine(12), Npc(10, 5)});
    EXPECT_EQ(mModel->GetShowRedCountOutside(), 4) << "two unsent posts, one open choice, Ren's mention";
    EXPECT_TRUE(mModel->IsHaveNotCommentBlog());
    EXPECT_TRUE(mModel->IsShowRedOutside());
    EXPECT_TRUE(mModel->IsHaveBlogByID(13));
    // Post 13 is held but not sent, so the two lookups must differ for it.
    EXPECT_FALSE(mModel->IsHaveBlogAndSentByID(13));
    EXPECT_TRUE(mModel->IsHaveBlogAndSentByID(10));
    EXPECT_EQ(mModel->GetCurrentCountMessageAt(), 1) << "Ren's post mentions the player";
}

TEST_F(BlogModelTest, NamesComeFromTheNamePushElseFromTheTable) {
    EXPECT_EQ(mModel->GetBlogPeopleNameByID(4), "Zoe");
    pb::PBWeiBoNameNOTIFY names;
    auto empty = std::make_shared<pb::PBWeiBoName>();
    empty->peopleID = 4;
    empty->peopleName = std::string();
    auto given = std::make_shared<pb::PBWeiBoName>();
    given->peopleID = 2;
    given->peopleName = std::string("Renny");
    names.nameList = {empty, given};
    Deliver(names, [&] { return mModel->mBlogNameList.size() == 2; });
    // The lookup by id returns the pushed name as it is, even when empty. The fallback to the
    // table belongs to the post, as the last check shows for the same person.
    EXPECT_EQ(mModel->GetBlogPeopleNameByID(4), "");
    List({Npc(10, 5), Npc(11, 6)});
    EXPECT_EQ(mModel->GetBlogByID(10)->GetBlogPeopleName(), "Renny");
    EXPECT_EQ(mModel->GetBlogByID(11)->GetBlogPeopleName(), "Zoe") << "an empty name falls back to the table";
}

TEST_F(BlogModelTest, EnterAsksForTheModuleAndSendsOnlyWhenOpen) {
    mModel->Enter(false);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size(), 1u) << "the lock tip";
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBWeiBoEnterSystemREQ>().empty());
    // The shared rows add module 2 locked, so the call before this one could only give the tip.
    // Opening it here lets the same call reach the server.
    testsupport::LockModule(2, false);
    mModel->Enter(true);
    EXPECT_TRUE(WaitSent<pb::PBWeiBoEnterSystemREQ>(1));
}

TEST_F(BlogModelTest, AnEmptyEnterReplyOpensTheMainPage) {
    pb::PBWeiBoEnterSystemACK ack;
    // The reply raises no code that is waited for here; the queued view is the sign that it was
    // handled.
    Deliver(ack, [] { return UIManager::GetInstance()->IsInQueue("uiweibo_mainpage"); });
    std::any param = UIManager::GetInstance()->FindView("uiweibo_mainpage")->externParam;
    auto bundle = std::any_cast<std::shared_ptr<Bundle>>(param);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetValue<BlogPageType>("BlogPageType"), BlogPageType::homePage);
}

TEST_F(BlogModelTest, RepliesRaiseTheirCodes) {
    pb::PBWeiBoRefreshACK refresh;
    DeliverRaising(refresh);
    pb::PBWeiBoLookCommentACK look;
    DeliverRaising(look);
    // This reply does more than raise its code: it also switches the notice page to the replies.
    EXPECT_EQ(mModel->mMessageType, BlogMessagePageType::reply);
    pb::PBWeiBoLikeACK like;
    like.weiboID = 10;
    like.result = true;
    DeliverRaising(like);
    pb::PBWeiBoCommentPostACK comment;
    comment.comment = Npc(10);
    DeliverRaising(comment);
    pb::PBWeiBoCommentPostACK bare;
    Deliver(bare, [&] { return Lines("@@@OnPBBlogCommentPostACK err: comment == null") == 1; });
    // The order is that of the deliveries: refresh 3, look 6, like 4, comment 2. The reply without
    // a comment is logged and adds no code, so the like's parameter is found at index 2.
    EXPECT_EQ(Codes(), (std::vector<int32_t>{3, 6, 4, 2}));
    auto held = std::any_cast<std::shared_ptr<pb::PBWeiBoLikeACK>>(mEvents[2].second);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->weiboID, 10);
}

TEST_F(BlogModelTest, TheCommentRequestCarriesOnlyIdTypeRefreshAndOption) {
    Proxy()->SendBlogCommentPostREQ(120, 2);
    ASSERT_TRUE(WaitSent<pb::PBWeiBoCommentPostREQ>(1));
    // comment (1, length 8): weiboId (1) 120, type (2) 2, isRefreshed (3) false, option (5) 2.
    const std::vector<uint8_t> expected{0x0a, 0x08, 0x08, 0x78, 0x10, 0x02, 0x18, 0x00, 0x28, 0x02};
    // Each tag byte is the field number times 8 plus the wire type, so option (5) as a plain
    // number gives 40, which is 0x28. The four fields take two bytes each, hence the length 8. The
    // false of isRefreshed is written out, while fields that were not set take no bytes.
    EXPECT_EQ(SentPayloads("PBWeiBoCommentPostREQ"), (std::vector<std::vector<uint8_t>>{expected}));
}

TEST_F(BlogModelTest, AHandlerGivenAnotherTypeLogsAndChangesNothing) {
    // The proxy's own handler of the like-count reply, handed a like reply.
    struct Peek : BlogMsgProxy {
        // Deriving from the proxy gives access to its protected handler table. Naming the member
        // through Peek yields a pointer that works on the real proxy, so no Peek is ever created.
        // An unknown type gives an empty handler, which the ASSERT below catches.
        static OnReceiveProtocol Handler(BlogMsgProxy& proxy, const std::string& type) {
            auto& handlers = proxy.*(&Peek::mDicProtoHandler);
            auto it = handlers.find(type);
            return it == handlers.end() ? nullptr : it->second.callBack;
        }
    };
    OnReceiveProtocol handler = Peek::Handler(*Proxy(), "PBWeiBoLikeCountsUploadACK");
    ASSERT_TRUE(handler);
    // Calls the handler past the dispatch, which would pick it by the message's type and so never
    // hand it the wrong one. It has to return 0, log the mismatch and raise no code.
    EXPECT_EQ(handler(std::make_shared<pb::PBWeiBoLikeACK>(), false, {}), 0.0f);
    EXPECT_EQ(Lines("@@@OnPBBlogLikeCountsUploadACK err: PBWeiBoLikeCountsUploadACK is null"), 1);
    EXPECT_TRUE(mEvents.empty());
}

}  // namespace
}  // namespace blogtest
