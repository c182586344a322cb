// The post cell on a built cell object, fed posts of the model on a client logged into a game
// server on 127.0.0.1: how it stacks its parts and measures the post, the comment button's state,
// likes, the like count and its upload, and the reset's confirmation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/blog/BlogCellParts.h"
#include "features/blog/BlogFixture.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogItemGO.h"
#include "features/player/UserDataModel.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/framework/Bundle.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"

namespace blogtest {
namespace {

using ItemParts = BlogCellParts;

// Runs one post cell at a time against posts held by the model. A test pushes records with List,
// builds a cell with Show and then reads the cell's parts by path, or calls the component where a
// server reply would lead to it. List encodes the records as they are at that moment, so a change
// to a record such as likeCounts reaches the model after another List. mCell is a plain pointer
// that Show overwrites, so tests destroy the old cell before they show the next one.
class BlogItemGOTest : public BlogTest {
protected:
    // Runs inside SetUp before the tables are loaded, so rows a test needs must be added here and
    // not in the test body. The {0} in text 436 is filled with the number of items held: with 3 it
    // reads "Use one of your 3 cards?".
    void AddTables(testsupport::TableFixture& t) override {
        // A reset takes one item of type 6, id 40. The player's post 17 has 40 likes.
        t.Table("global.bytes").AddRow({{2, 119u}, {5, UInt32s{6, 40, 1}}});
        t.Table("weibo.bytes").AddRow({{2, 17u}, {9, 1u}, {11, 9014u}, {17, 40u}});
        t.Text(436, "Use one of your {0} cards?").Text(439, "No cards left");
    }
    // Builds a fresh cell and feeds it the post the model holds under this id, so the id must
    // already have been delivered with List. The component is added before it is fed, because the
    // parts are looked up when it is added.
    BlogItemGO* Show(int32_t id) {
        mCell = ItemParts::Cell();
        auto* go = mCell->AddComponent<BlogItemGO>();
        go->SetItemData(mModel->GetBlogByID(id), nullptr);
        return go;
    }
    // Clicks the part's own handler with empty pointer data, so no screen position or hit test is
    // involved. A missing part and a part without a handler both end as a null click and fail with
    // the path. The ASSERT returns from this helper alone; the calling test carries on.
    void Tap(const std::string& path) {
        Step([] { return false; }, 0.5f);
        auto* click = ItemParts::Find(mCell, path) ? ItemParts::Find(mCell, path)->GetComponent<EventTriggerClick>() : nullptr;
        ASSERT_NE(click, nullptr) << path;
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // Type 6 and id 40 must match the item named by the global row 119 above, or the reset would
    // find nothing to spend. The item goes straight into the player's data without passing the
    // server.
    void GiveResetItems(uint32_t num) {
        auto item = std::make_shared<pb::PBItem>();
        item->sid = 900;
        item->itemType = 6;
        item->id = 40;
        item->num = num;
        ModelManager::GetRequired<UserDataModel>()->OnPBItemAdd({item});
    }
    engine::GameObject* mCell = nullptr;
};

// Checks the stacking by adding up the heights of the parts that are shown. A part left out has to
// take its height with it, so the buttons, the background and the total all move together.
TEST_F(BlogItemGOTest, PartsStackTopDownAndAPostWithoutPicturesLeavesTheirRowOut) {
    List({Npc(10, 100, true, 1), Mine(12, 100), Npc(13, 100)});
    struct Case {
        int32_t id;
        bool pictures;
        float buttonsY, background, total;
        bool comments;
    };
    // Head 60, text head 10, text 80, text foot 10 (160), pictures 120, buttons 50, comments 200.
    const Case cases[] = {
        {10, false, -160, 210, 410, true},   // Ren's post, answered: no pictures, its comments listed
        {12, true, -280, 330, 330, false},   // the player's: pictures, no chosen answer to list
        {13, false, -160, 210, 210, false},  // Kai's: neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Show(c.id);
        EXPECT_EQ(ItemParts::Shown(mCell, "NodeItemBlog/CommentPhotoNode"), c.pictures);
        EXPECT_FLOAT_EQ(ItemParts::Y(mCell, "NodeItemBlog/ContentText"), -70);
        // The buttons begin where the parts above them end. Without pictures that is 60 + 10 + 80
        // + 10 = 160; post 12 has pictures, so 160 + 120 = 280. Positions run downwards and are
        // therefore negative.
        EXPECT_FLOAT_EQ(ItemParts::Y(mCell, "NodeItemBlog/BlogItemBtnNode"), c.buttonsY);
        EXPECT_FLOAT_EQ(ItemParts::Y(mCell, "NodeItemBlog/BGItemContent"), 0);
        EXPECT_FLOAT_EQ(ItemParts::H(mCell, "NodeItemBlog/BGItemContent"), c.background) << "ends at the buttons";
        EXPECT_EQ(ItemParts::Shown(mCell, "NodeItemBlog/ScrollView_Comment"), c.comments);
        // The comments lie below the background and count towards the total alone: for post 10 the
        // background is 160 + 50 = 210 and the total 210 + 200 = 410. Where no comments are listed
        // the two are equal, as with 330 for post 12.
        EXPECT_FLOAT_EQ(ItemParts::H(mCell, ""), c.total);
        EXPECT_FLOAT_EQ(ItemParts::H(mCell, "NodeItemBlog"), c.total);
        // The measured total has to reach the post object as well as the cell's own size.
        EXPECT_FLOAT_EQ(mModel->GetBlogByID(c.id)->GetBlogHeightTotal(), c.total);
        // The notice blocks of the same template stay hidden.
        EXPECT_FALSE(ItemParts::Shown(mCell, "NodeItemMessageLike"));
        EXPECT_FALSE(ItemParts::Shown(mCell, "NodeItemMessageAt_Mine"));
        engine::DestroyImmediate(mCell);
    }
}

// The first and third cases both have option 0, so the post's choice counts as unfinished in both.
// They differ in the CHOOSE row: post 14 points to row 2, which does not exist, and its button
// must stay dead all the same.
TEST_F(BlogItemGOTest, TheCommentButtonIsLiveOnlyWhileThePostsChoiceIsOpen) {
    struct Case {
        const char* what;
        std::shared_ptr<pb::PBWeiBo> record;
        bool open;
    };
    const Case cases[] = {
        {"options, none chosen", Npc(10, 100), true},
        {"chosen", Npc(10, 100, true, 1), false},
        {"no options at all, though its choice is open", Npc(14, 100), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A full list replaces the previous one, so the model holds just this case's post.
        List({c.record});
        ASSERT_EQ(mModel->GetBlogByID(c.record->weiboId)->IsBlogOptionFinish(), c.record->option != 0);
        Show(c.record->weiboId);
        EXPECT_EQ(ItemParts::Shown(mCell, "NodeItemBlog/BlogItemBtnNode/ButtonComment/Red"), c.open);
        auto* click = ItemParts::Find(mCell, "NodeItemBlog/BlogItemBtnNode/ButtonComment")->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr);
        EXPECT_EQ(click->interactable(), c.open);
        engine::DestroyImmediate(mCell);
    }
    List({Npc(10, 100)});
    // A tap on a live one asks the main view to open the choice, with the post.
    Show(10);
    // The lists above raised codes of their own. They are dropped here so that the code 11 checked
    // below can come from the tap alone, and so that front() is its parameter.
    mEvents.clear();
    Tap("NodeItemBlog/BlogItemBtnNode/ButtonComment");
    ASSERT_EQ(Codes(), std::vector<int32_t>{11});
    auto bundle = std::any_cast<std::shared_ptr<Bundle>>(mEvents.front().second);
    EXPECT_EQ(bundle->GetValue<std::shared_ptr<BlogItem>>("BlogItem")->GetBlogID(), 10);
}

TEST_F(BlogItemGOTest, ALikeSendsTheOppositeOnTheHomePageOnlyAndTheAnswerPlaysTheMark) {
    auto liked = Npc(13, 100);
    liked->isLike = true;
    auto plain = Npc(10, 100);
    // The list is sent twice because the counts can be computed only once the posts are in the
    // model. The first delivery gives the numbers, which are written into the records, and the
    // second brings them back as the server's stored counts.
    List({plain, liked});
    // The server's stored counts agree with the computed ones, so the labels show them.
    liked->likeCounts = mModel->GetBlogByID(13)->GetBlogThumbCount();
    plain->likeCounts = mModel->GetBlogByID(10)->GetBlogThumbCount();
    List({plain, liked});
    const std::string likeButton = "NodeItemBlog/BlogItemBtnNode/ButtonLikeImage";

    mModel->OnBlogPageTypeChange(BlogPageType::minePage);
    Show(10);
    Tap(likeButton);
    Step([] { return false; }, 0.3f);
    // An empty list of requests proves nothing while one may still be on its way. The fence makes
    // sure that whatever the tap queued has arrived before the check.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBWeiBoLikeREQ>().empty()) << "the mine page sends no like";

    // The cell is neither rebuilt nor fed again after the page changes, so this also shows that
    // the page is looked at when the button is tapped.
    mModel->OnBlogPageTypeChange(BlogPageType::homePage);
    Tap(likeButton);
    ASSERT_TRUE(WaitSent<pb::PBWeiBoLikeREQ>(1));
    engine::DestroyImmediate(mCell);
    Show(13);
    Tap(likeButton);
    ASSERT_TRUE(WaitSent<pb::PBWeiBoLikeREQ>(2));
    // Requests are kept in the order they arrived. Post 10 was not liked, so its request asks for
    // true; post 13 carried isLike, so its request asks for false.
    auto likes = Sent<pb::PBWeiBoLikeREQ>();
    EXPECT_EQ(likes[0]->weiboID, 10);
    EXPECT_TRUE(likes[0]->result);
    EXPECT_EQ(likes[1]->weiboID, 13);
    EXPECT_FALSE(likes[1]->result);

    // The liked post's count in red with the mark; Ren's in the body colour without it.
    const std::string count = std::to_string(mModel->GetBlogByID(13)->GetBlogThumbCount());
    EXPECT_EQ(ItemParts::TextAt(mCell, "NodeItemBlog/BlogItemBtnNode/ThumbText"), "<color=#F33E3E>" + count + "</color>");
    EXPECT_TRUE(ItemParts::Shown(mCell, "NodeItemBlog/BlogItemBtnNode/ButtonLikeImage_True"));

    // The server's like: the mark's "show" plays and the new count is uploaded.
    auto* go = mCell->GetComponent<BlogItemGO>();
    // Earlier steps may have uploaded counts already, so the wait below is for one more than there
    // are now and not for a fixed number.
    const size_t uploads = Sent<pb::PBWeiBoLikeCountsUploadREQ>().size();
    // Called directly in place of a like reply from the server, so the mark and the upload are
    // tested apart from the message path.
    go->SetItemLike(true);
    EXPECT_TRUE(ItemParts::Played(mCell, "NodeItemBlog/BlogItemBtnNode/ButtonLikeImage_True", "show"));
    ASSERT_TRUE(WaitSent<pb::PBWeiBoLikeCountsUploadREQ>(uploads + 1));
    EXPECT_EQ(Sent<pb::PBWeiBoLikeCountsUploadREQ>().back()->weiboId, 13);

    engine::DestroyImmediate(mCell);
    Show(10);
    EXPECT_EQ(ItemParts::TextAt(mCell, "NodeItemBlog/BlogItemBtnNode/ThumbText"),
              "<color=#454545FF>" + std::to_string(plain->likeCounts) + "</color>");
    EXPECT_FALSE(ItemParts::Shown(mCell, "NodeItemBlog/BlogItemBtnNode/ButtonLikeImage_True"));
}

// Follows a stored count that is one behind the computed one. The cell shows the stored number,
// uploads the computed one and switches to it when the confirmation comes.
TEST_F(BlogItemGOTest, AStoredCountThatDiffersIsShownUploadedOnceAndCountedWhenConfirmed) {
    auto stale = Npc(10, 100);
    List({stale});
    const uint32_t now = mModel->GetBlogByID(10)->GetBlogThumbCount();
    // Keeps now - 1 at 1 or more. The count is unsigned, so subtracting from 0 would wrap round to
    // a huge number.
    ASSERT_GT(now, 1u);
    stale->likeCounts = now - 1;
    List({stale});
    const std::string thumbs = "NodeItemBlog/BlogItemBtnNode/ThumbText";

    BlogItemGO* go = Show(10);
    EXPECT_EQ(go->fansCount, now - 1) << "the server's count until it confirms";
    ASSERT_TRUE(WaitSent<pb::PBWeiBoLikeCountsUploadREQ>(1));
    // The first upload has already arrived. The extra time and the fence give a second one the
    // chance to show up, without which "once" would not be tested.
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Sent<pb::PBWeiBoLikeCountsUploadREQ>().size(), 1u);
    EXPECT_EQ(Sent<pb::PBWeiBoLikeCountsUploadREQ>()[0]->likeCounts, now);
    EXPECT_FALSE(ItemParts::Played(mCell, thumbs, "grow")) << "a feed sets the label without the count animation";

    // Stands in for the server's confirmation of the upload. Until this call the cell keeps the
    // stored count although the computed one is known.
    go->SetItemLikeCountsRefresh();
    EXPECT_EQ(go->fansCount, now);
    EXPECT_TRUE(ItemParts::Played(mCell, thumbs, "grow"));
    EXPECT_FALSE(ItemParts::Played(mCell, thumbs, "pulse")) << "only the tween of that name";

    // A count that agrees uploads nothing.
    stale->likeCounts = now;
    List({stale});
    engine::DestroyImmediate(mCell);
    Show(10);
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // The server's log of frames runs through the whole test, so the total staying at 1 means that
    // this second feed added no upload.
    EXPECT_EQ(Sent<pb::PBWeiBoLikeCountsUploadREQ>().size(), 1u);
}

TEST_F(BlogItemGOTest, ThePlayersNewPostCountsItsLikesUpStepByStep) {
    // 60 s in 3 steps of 20 s: 25 s after sending is step 1, half of the 40 likes; a fresh feed
    // shows step 0, a tenth.
    const auto sent = static_cast<uint32_t>(TimeUtil::GetUtcNowTimestamp() - 25);
    // The age of 25 s lies 5 s past the step edge at 20 s and 15 s before the one at 40 s, so a
    // slow run still lands in step 1.
    auto mine = Mine(17, sent);
    mine->likeCounts = 40;
    auto other = Npc(10, 100);
    List({mine, other});
    other->likeCounts = mModel->GetBlogByID(10)->GetBlogThumbCount();
    List({mine, other});
    BlogItemGO* go = Show(17);
    // Read before any time is stepped, so it is the value the feed itself set: 0.1 of 40 is 4.
    // After the short step below, 25 s / 20 s gives step 1 and 0.5 of 40 is 20.
    EXPECT_EQ(go->fansCount, 4u);
    Step([] { return false; }, 0.2f);
    EXPECT_EQ(go->fansCount, 20u);
    EXPECT_TRUE(ItemParts::Played(mCell, "NodeItemBlog/BlogItemBtnNode/ThumbText", "grow"));

    engine::DestroyImmediate(mCell);
    go = Show(10);
    Step([] { return false; }, 0.2f);
    EXPECT_EQ(go->fansCount, other->likeCounts) << "another author's count is final at once";
}

// Walks one cell through three taps: without an item, with items and the answer no, then with the
// answer yes. The cell is not rebuilt in between, so the number held is read at the time of the
// tap.
TEST_F(BlogItemGOTest, AResetAsksWithTheItemsHeldAndSendsOnYes) {
    // Ren's post answered with option 1 and refreshed: it may be reset.
    List({Npc(10, 100, true, 1)});
    ASSERT_TRUE(mModel->GetBlogByID(10)->IsShowBtnReset());
    Show(10);
    const std::string reset = "NodeItemBlog/ScrollView_Comment/ButtonReset";
    EXPECT_TRUE(ItemParts::Shown(mCell, reset));

    Tap(reset);
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(), std::vector<std::string>{"No cards left"});
    // Without an item the player gets the bubble text alone; no question may be queued.
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(MsgBoxView::VIEW_NAME));

    GiveResetItems(3);
    Tap(reset);
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue(MsgBoxView::VIEW_NAME));
    std::any param = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME)->externParam;
    EXPECT_EQ(std::any_cast<MsgBoxView::ParamData>(&param)->mMsg, "Use one of your 3 cards?");
    EXPECT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(false));
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBWeiBoResetREQ>().empty());

    // The answer no has used up the first box, so the question has to be opened again before it
    // can be answered with yes.
    Tap(reset);
    EXPECT_TRUE(uitest::AnswerQueuedBox<MsgBoxView>(true));
    ASSERT_TRUE(WaitSent<pb::PBWeiBoResetREQ>(1));
    EXPECT_EQ(Sent<pb::PBWeiBoResetREQ>()[0]->weiboId, 10);
}

TEST_F(BlogItemGOTest, MissingPartsAndUnknownPostsAreLoggedAndDrawNothing) {
    List({Npc(10, 100)});
    engine::GameObject* bare = ItemParts::Part(nullptr, "0", 100);
    // Adding the component is enough to log the missing block, since it looks for its parts at
    // that point and not when it is fed.
    bare->AddComponent<BlogItemGO>();
    EXPECT_EQ(Lines("@@@BlogItemGO err ! mNodeBlog is null"), 1);

    engine::GameObject* noList = ItemParts::Cell(false);
    auto* go = noList->AddComponent<BlogItemGO>();
    EXPECT_EQ(Lines("@@@BlogItemGO err: Can not find circle list node"), 1);
    // Post 99 is built by hand because it has no WEIBO row and the model does not hold it. The
    // feed has to fail with a log line and leave the cell without a post.
    go->SetItemData(std::make_shared<BlogItem>(Npc(99)), nullptr);
    EXPECT_EQ(Lines("@@@RefreshCommonInfo ERR"), 1);
    // This call writes the log line that the next check counts, so the order matters, and a second
    // call in between would make the count 2.
    EXPECT_EQ(go->GetBlogID(), 0);
    EXPECT_EQ(Lines("@@@GetBlogID() err: blogItem is null"), 1);
    // The same component is fed a known post after the failed one, so an earlier error must not
    // stop it from drawing. Its height is 160 down to the buttons plus 50 for them.
    go->SetItemData(mModel->GetBlogByID(10), nullptr);
    EXPECT_FLOAT_EQ(ItemParts::H(noList, ""), 210) << "drawn and measured without its comments";
}

}  // namespace
}  // namespace blogtest
