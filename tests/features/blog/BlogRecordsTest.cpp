// The post, comment, option and notice records, built from posts pushed by a game server on
// 127.0.0.1 through the codec, the dispatch and BlogMsgProxy into BlogModel.
#include <algorithm>

#include "features/blog/BlogCommentItem.h"
#include "features/blog/BlogFixture.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogMessageAtMeItem.h"
#include "features/blog/BlogMessageLikeMeItem.h"
#include "features/blog/BlogMessageReplyMeItem.h"
#include "features/blog/BlogOptionItem.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"

namespace blogtest {
namespace {

using Kinds = std::vector<BlogCommentType>;

// Reduces a comment list to its types in list order, so one comparison with a Kinds value checks
// count, order and type together.
Kinds KindsOf(const std::vector<std::shared_ptr<BlogCommentItem>>& list) {
    Kinds out;
    for (const auto& c : list) out.push_back(c->GetCommentType());
    return out;
}

class BlogRecordsTest : public BlogTest {
protected:
    // Sends a list holding just this post and returns what the model built from it. The check is
    // EXPECT because a gtest ASSERT needs a void function, so on an empty list the caller gets
    // nullptr. A size of 1 after repeated calls with different ids also shows that each list
    // replaces the one before.
    std::shared_ptr<BlogItem> One(std::shared_ptr<pb::PBWeiBo> record) {
        List({std::move(record)});
        EXPECT_EQ(mModel->mListBlog.size(), 1u);
        return mModel->mListBlog.empty() ? nullptr : mModel->mListBlog.front();
    }
    // Body and Name spell out the rich text tags by hand, so the tests do not lean on the code
    // that adds them. They nest: Body("Hi " + Name("@Mia") + "!") gives <color=#454545FF>Hi
    // <color=#59A7E4FF>@Mia</color>!</color>.
    static std::string Body(const std::string& s) { return "<color=#454545FF>" + s + "</color>"; }
    static std::string Name(const std::string& s) { return "<color=#59A7E4FF>" + s + "</color>"; }
};

TEST_F(BlogRecordsTest, ACharactersPostBuildsItsCommentsFromItsChoice) {
    // No choice: only the options record, and the choice is open.
    auto open = One(Npc(10, 100, true));
    ASSERT_TRUE(open);
    EXPECT_EQ(KindsOf(open->GetBlogCommentListAllComment()), (Kinds{BlogCommentType::Options}));
    EXPECT_FALSE(open->IsBlogOptionFinish());
    EXPECT_FALSE(open->GetBlogCommentListAllComment().front()->IsCommentShow());

    // Option 3 chosen: the options record, then the comments (the 0 slot skipped).
    auto chosen = One(Npc(10, 100, false, 3));
    const auto& all = chosen->GetBlogCommentListAllComment();
    EXPECT_EQ(KindsOf(all), (Kinds{BlogCommentType::Options, BlogCommentType::Comment, BlogCommentType::Comment}));
    // Choice 3 counts as finished even though the option list, tested further down, leaves option
    // 3 out.
    EXPECT_TRUE(chosen->IsBlogOptionFinish());
    EXPECT_EQ(all[1]->GetCommentPeople(), 2u);
    EXPECT_EQ(all[2]->GetCommentPeople(), 3u);
    EXPECT_FALSE(all[1]->IsCommentShow()) << "comments show once the post is refreshed";

    // The like reply comes last once it has arrived.
    auto record = Npc(10, 100, true, 3);
    // The flag has to be set before One sends the record, since the post is built from the frame
    // that arrives and not from this object.
    record->isRefreshed_Like = true;
    auto liked = One(record);
    // KindsOf returns a temporary; it lives until the comparison is done, so the reference from
    // back() stays valid here.
    EXPECT_EQ(KindsOf(liked->GetBlogCommentListAllComment()).back(), BlogCommentType::LikeReply);
    EXPECT_EQ(liked->GetBlogCommentListAllComment().back()->GetCommentContent(), "Thanks!");
}

TEST_F(BlogRecordsTest, UnsentAndUnrefreshedPostsHaveNoComments) {
    auto npc = One(Npc(10));
    EXPECT_TRUE(npc->GetBlogCommentListAllComment().empty());
    EXPECT_FALSE(npc->IsBlogOptionFinish());
    auto mine = One(Mine(12));
    EXPECT_TRUE(mine->GetBlogCommentListAllComment().empty());
    EXPECT_FALSE(mine->IsBlogOptionFinish());
    // For the player's own post a send time is enough to finish the option step, but the comments
    // still wait for the refresh, as the next post shows.
    auto sent = One(Mine(12, 100));
    EXPECT_TRUE(sent->GetBlogCommentListAllComment().empty());
    EXPECT_TRUE(sent->IsBlogOptionFinish());
    auto refreshed = One(Mine(12, 100, true));
    EXPECT_EQ(KindsOf(refreshed->GetBlogCommentListAllComment()), (Kinds{BlogCommentType::Comment, BlogCommentType::Comment}));
}

TEST_F(BlogRecordsTest, AReplyTextOfZeroIsNoLikeReply) {
    auto record = Npc(11, 100, true);
    record->isRefreshed_Like = true;
    auto post = One(record);
    EXPECT_FALSE(post->IsBlogHaveLikeReply());
    // Post 11 has no options record, and the raised like flag adds nothing because there is no
    // reply text, which leaves the single comment.
    EXPECT_EQ(KindsOf(post->GetBlogCommentListAllComment()), (Kinds{BlogCommentType::Comment}));
    EXPECT_EQ(post->GetBlogPeopleType(), BlogHomePageType::hot);
}

TEST_F(BlogRecordsTest, LikeCountFollowsTheFansAndItsGrowthSteps) {
    // Seven quality-2 cards at 1.0 each: 7 fans.
    auto cards = std::make_shared<pb::PBHistoryCardsNOTIFY>();
    cards->ids = {501, 502, 503, 504, 505, 506, 507};
    // The cards go straight to the user model without passing through the server, so the fan count
    // can be checked at once. That check is an ASSERT because the like counts below are worked out
    // from 7 fans.
    ModelManager::GetRequired<UserDataModel>()->OnHistoryCardsNotify(cards);
    ASSERT_EQ(mModel->GetCurrentCountFans(), 7u);
    auto record = Npc(10, 100, true);
    record->isLike = true;
    pb::PBWeiBoNOTIFY notify;
    notify.weibo = {record, Npc(13, 100, true)};
    // The model starts the test with no posts, so a size of 2 means that both have been built.
    Deliver(notify, [&] { return mModel->mListBlog.size() == 2; });
    auto liked = mModel->GetBlogByID(10);
    // The fans' share is cut to a whole number before the player's like is added: 10 + 3.5 becomes
    // 13, and the like makes it 14.
    EXPECT_EQ(liked->GetBlogThumbCount(), 14u) << "10 + 3.5 truncated, plus the player's like";
    EXPECT_EQ(liked->GetCurrentThumbNum(0), 2u);
    EXPECT_EQ(liked->GetCurrentThumbNum(1), 7u);
    EXPECT_EQ(liked->GetCurrentThumbNum(2), 14u);
    EXPECT_EQ(liked->GetCurrentThumbNum(3), 14u) << "past the fractions: the whole count";
    auto plain = mModel->GetBlogByID(13);
    EXPECT_EQ(plain->GetBlogThumbCount(), 3u);
    EXPECT_EQ(plain->GetCurrentThumbNum(0), 0u);
    EXPECT_TRUE(plain->IsThumbNumChangeFinish()) << "a character's post does not grow";
}

TEST_F(BlogRecordsTest, TextsCarryTheirColours) {
    auto post = One(Npc(10, 100));
    EXPECT_EQ(post->GetBlogContent(), Body("Hi " + Name("@Mia") + "!"));
    EXPECT_EQ(post->GetBlogPeopleName(), "Ren");
    EXPECT_EQ(post->GetBlogName(), "Sunny day");
    auto mine = One(Mine(12, 100));
    EXPECT_EQ(mine->GetBlogPeopleName(), "Mia");
    EXPECT_EQ(mine->GetBlogIconList(), (std::vector<uint32_t>{55}));
    EXPECT_EQ(mine->GetBlogOnePicture(), 55u);
}

TEST_F(BlogRecordsTest, OptionsListOnlyCompleteOnesAndAnswersSortByTheirTime) {
    auto open = One(Npc(10, 100, true));
    std::vector<uint32_t> ids;
    for (const auto& o : open->GetBlogOptionList()) ids.push_back(o->GetBlogOptionID());
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 4})) << "option 3 has no reply id";
    EXPECT_EQ(open->GetBlogOptionList().front()->GetBlogOptionTitle(), "Agree");

    // Empties the console first, so that the count of 1 below belongs to the GetChosenOptionItem
    // call alone and not to building the post.
    ClearConsole();
    // Asking for the chosen option while the choice is open logs an error but still returns an
    // object, not null. Its ids and love number are all 0, which is why the lines below can read
    // it without a check.
    auto none = open->GetBlogCommentListAllComment().front()->GetChosenOptionItem();
    EXPECT_EQ(Lines("@@@GetOptionItem err: Option not in 1---4"), 1);
    EXPECT_EQ(none->GetBlogOptionItemTextID(), 0u);
    EXPECT_EQ(none->GetBlogOptionItemCommentID(), 0u);
    EXPECT_EQ(none->GetBlogOptionItemLoveNum(), 0u);

    // The answer given after the like reply is listed above it; the comments take the send time.
    auto record = Npc(10, 100, true, 1);
    // Three different times fix the order, newest first: the answer at 300, the like reply at 200,
    // then both comments at the post's send time of 100.
    record->timestamp_Comment = 300;
    record->isRefreshed_Like = true;
    record->timestamp_Like = 200;
    record->optionList = {1};
    auto answered = One(record);
    const auto shown = answered->GetBlogCommentListWithChoice();
    EXPECT_EQ(KindsOf(shown), (Kinds{BlogCommentType::Options, BlogCommentType::LikeReply, BlogCommentType::Comment,
                                     BlogCommentType::Comment}));
    const auto& answer = shown.front();
    // Once a choice is made, the options record speaks for the player: it carries the chosen
    // option's text with the player's name and icon, and the character's answer becomes its reply.
    EXPECT_EQ(answer->GetCommentContent(), "I agree");
    EXPECT_EQ(answer->GetCommentPeopleName(), "Mia");
    EXPECT_EQ(answer->GetCommentPeopleIcon(), 701u);
    EXPECT_TRUE(answer->IsCommentHaveReply());
    // The separator after the name is inside the name's colour here, while the answer notice puts
    // it in the body's colour.
    EXPECT_EQ(answer->GetCommentReplyContentWithName(), Name("Ren\xEF\xBC\x9A") + Body("Glad you agree"));
    EXPECT_EQ(shown[2]->GetCommentReplyContentWithName(), "") << "a character's comment has no reply";
    EXPECT_TRUE(answered->IsShowBtnReset());
    // Only option 1, which is both the choice and the one entry in optionList, counts as done; the
    // next option in the list does not.
    EXPECT_TRUE(answered->GetBlogOptionList().front()->IsBlogOptionDone());
    EXPECT_FALSE(answered->GetBlogOptionList()[1]->IsBlogOptionDone());
}

TEST_F(BlogRecordsTest, AMissingOptionRowIsLoggedWithItsId) {
    auto post = One(Npc(14, 100, true));
    EXPECT_EQ(Lines("@@@BlogCommentItem err!! mTemplateOption is null by id2"), 1);
    // The options record is still made without its row, but it is empty and hidden. The size is an
    // ASSERT because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(post->GetBlogCommentListAllComment().size(), 1u);
    const auto& options = post->GetBlogCommentListAllComment().front();
    EXPECT_TRUE(options->GetOptionList().empty());
    EXPECT_FALSE(options->IsCommentShow());
    EXPECT_TRUE(post->GetBlogOptionList().empty());
}

TEST_F(BlogRecordsTest, NoticesFollowTheRefreshAndThePage) {
    auto unrefreshed = One(Mine(12, 100));
    EXPECT_TRUE(unrefreshed->GetBlogMessageListByType(BlogMessagePageType::at).empty());
    EXPECT_TRUE(unrefreshed->GetBlogMessageListByType(BlogMessagePageType::like).empty());

    auto mine = One(Mine(12, 100, true));
    const auto at = mine->GetBlogMessageListByType(BlogMessagePageType::at);
    ASSERT_EQ(at.size(), 2u);
    auto first = std::dynamic_pointer_cast<BlogMessageAtMeItem>(at.front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetAtType(), BlogMessageAtMeType::At);
    EXPECT_EQ(first->GetMessageName(), "Ren");
    EXPECT_EQ(first->GetMessagePeopleID(), 2u);
    EXPECT_TRUE(first->IsMessageOriBlogFromPlayer());
    const auto likes = mine->GetBlogMessageListByType(BlogMessagePageType::like);
    ASSERT_EQ(likes.size(), 2u) << "the 0 in the like list makes no notice";
    EXPECT_EQ(std::dynamic_pointer_cast<BlogMessageLikeMeItem>(likes[1])->GetLikePeopleName(), "Kai");
    EXPECT_TRUE(mine->GetBlogMessageListByType(BlogMessagePageType::none).empty());

    // A character's unsent post still yields its mention, at time 0, last in the list.
    pb::PBWeiBoNOTIFY notify;
    notify.weibo = {Npc(10), Mine(12, 100, true)};
    // The model held one post until now, so a size of 2 can only come from this new list.
    Deliver(notify, [&] { return mModel->mListBlog.size() == 2; });
    EXPECT_TRUE(mModel->GetBlogByID(10)->GetBlogMessageListByType(BlogMessagePageType::like).empty());
    // GetListBlogMessage gathers the notices of all posts for the page set in mMessageType, so the
    // page has to be set first. Two mentions from post 12 and one from post 10 make the 3 expected
    // below.
    mModel->mMessageType = BlogMessagePageType::at;
    const auto all = mModel->GetListBlogMessage();
    ASSERT_EQ(all.size(), 3u);
    auto last = std::dynamic_pointer_cast<BlogMessageAtMeItem>(all.back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->GetAtType(), BlogMessageAtMeType::Blog);
    EXPECT_EQ(last->GetMessageTimestamp(), 0u);
    EXPECT_EQ(last->GetMessageContent(), Body("Hi " + Name("@Mia") + "!"));
}

TEST_F(BlogRecordsTest, AnswerNoticesNeedAFinishedRefreshedChoice) {
    auto record = Npc(10, 100, true, 2);
    auto post = One(record);
    const auto replies = post->GetBlogMessageListByType(BlogMessagePageType::reply);
    ASSERT_EQ(replies.size(), 1u);
    auto reply = std::dynamic_pointer_cast<BlogMessageReplyMeItem>(replies.front());
    ASSERT_TRUE(reply);
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows it; a text starting with a letter such as A would otherwise be swallowed.
    EXPECT_EQ(reply->GetReplyContent(), Body("Replied ") + Name("@Mia") + Body("\xEF\xBC\x9A" "Really?"));
    EXPECT_EQ(reply->GetCommentContent(), Name("@Mia") + Body("\xEF\xBC\x9A" "Not sure"));
    EXPECT_EQ(reply->GetNPCName(), "Ren");
    // The same choice without the refresh gives no notice, so the choice alone is not enough.
    EXPECT_TRUE(One(Npc(10, 100, false, 2))->GetBlogMessageListByType(BlogMessagePageType::reply).empty());
}

TEST_F(BlogRecordsTest, NoticesKeepTheirPostAfterTheModelDropsIt) {
    // The returned post is dropped on purpose. If the test kept its own pointer, the post would
    // live on regardless, and the last check would prove nothing about the notices.
    One(Mine(12, 100, true));
    mModel->mMessageType = BlogMessagePageType::at;
    const auto notices = mModel->GetListBlogMessage();
    ASSERT_EQ(notices.size(), 2u);
    List({});
    ASSERT_TRUE(mModel->mListBlog.empty());
    auto at = std::dynamic_pointer_cast<BlogMessageAtMeItem>(notices.front());
    // The name belongs to the post, which is no longer in the model, so it can be read only if the
    // notice holds on to its post.
    EXPECT_EQ(at->GetMessageOriBlogPeopleName(), "Mia");
}

}  // namespace
}  // namespace blogtest
