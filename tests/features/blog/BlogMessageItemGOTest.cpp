// The notice cells on a built cell object: each shows only its own block, puts the player's
// portrait where a post of the player has no picture, and writes the sum of its stacked parts
// into the notice record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "features/blog/BlogCellParts.h"
#include "features/blog/BlogCommentItem.h"
#include "features/blog/BlogFixture.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogMessageAtMeItem.h"
#include "features/blog/BlogMessageItemGO.h"
#include "features/blog/BlogMessageLikeMeItem.h"
#include "features/blog/BlogMessageReplyMeItem.h"
#include "core/global/Global.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/input/EventTriggerClick.h"

namespace blogtest {
namespace {

using NoticeParts = BlogCellParts;

// Feeds notice objects, built by hand from posts the model holds, to the three kinds of notice
// cell. Drawing a notice also measures it: the cell adds up its stacked parts and writes the sum
// into the notice, so a test keeps its own pointer to the notice and reads the height from there
// afterwards. The positions checked here count from the top of the parent part and are negative
// downwards. As mCell is overwritten by the next cell, the old one is destroyed first.
class BlogMessageItemGOTest : public BlogTest {
protected:
    // Post 15 has the same author and text as post 12 but no pictures, which makes the pair a test
    // of the portrait against the picture.
    void AddTables(testsupport::TableFixture& t) override {
        // The player's post 15 without pictures; Ren's post 16 with pictures 61 and 62.
        t.Table("weibo.bytes").AddRow({{2, 15u}, {9, 1u}, {11, 9014u}});
        t.Table("weibo.bytes").AddRow({{2, 16u}, {9, 2u}, {11, 9015u}, {13, UInt32s{61, 62}}});
    }
    // Takes the base type of the notices, so a test can hand a component a notice of the wrong
    // kind or none at all. The component type has to be named by the caller, as it appears in no
    // parameter.
    template <class GO>
    GO* Bind(std::shared_ptr<BlogMessageItem> notice) {
        mCell = NoticeParts::Cell();
        auto* go = mCell->AddComponent<GO>();
        go->SetItemData(std::move(notice), mTexture);
        return go;
    }
    // The blocks are returned in the fixed order of this list, so a comparison with a one-element
    // vector proves both that the block is shown and that the other three are hidden.
    std::vector<std::string> ShownBlocks() {
        std::vector<std::string> out;
        for (const char* block : {"NodeItemBlog", "NodeItemMessageAt_Mine", "NodeItemMessageComment", "NodeItemMessageLike"})
            if (NoticeParts::Shown(mCell, block)) out.emplace_back(block);
        return out;
    }
    // True when the portrait is active, carries exactly the texture object given to the cell and
    // has replaced the photo, which must be hidden. A missing portrait or image gives false and
    // not a crash.
    bool Portrait(const std::string& photoNode) {
        engine::GameObject* portrait = NoticeParts::Find(mCell, photoNode + "/PlayerPortrait");
        auto* raw = portrait ? portrait->GetComponent<engine::RawImage>() : nullptr;
        return portrait && portrait->activeSelf() && raw && raw->texture() == mTexture && !NoticeParts::Shown(mCell, photoNode + "/Photo");
    }
    engine::GameObject* mCell = nullptr;
    // Compared by identity, so its size and content do not matter.
    std::shared_ptr<engine::Texture> mTexture = engine::Texture2D::Create(8, 8);
};

TEST_F(BlogMessageItemGOTest, ALikeOnAPostWithoutPicturesShowsThePortraitAndHeightsSum) {
    List({Mine(15, 100), Mine(12, 100)});
    const std::string photos = "NodeItemMessageLike/NodeItemMessageMine/MineCommentPhotoNode";
    auto notice = std::make_shared<BlogMessageLikeMeItem>(2, mModel->GetBlogByID(15));
    Bind<BlogMessageLikeMeItemGO>(notice);
    EXPECT_EQ(ShownBlocks(), std::vector<std::string>{"NodeItemMessageLike"});
    EXPECT_TRUE(Portrait(photos));
    EXPECT_EQ(NoticeParts::TextAt(mCell, "NodeItemMessageLike/HeadNode/NameText"), notice->GetLikePeopleName());
    // Head 60, the liked post 10 + 30 + 10 + 40 + 10, foot 20; the picture takes no part.
    EXPECT_FLOAT_EQ(notice->GetNodeHeight(), 180);
    EXPECT_FLOAT_EQ(NoticeParts::H(mCell, ""), 180);
    // The liked post is 10 + 30 + 10 + 40 + 10 = 100. With the head of 60 above it the foot starts
    // at -160, and the foot's 20 makes the 180 checked above.
    EXPECT_FLOAT_EQ(NoticeParts::H(mCell, "NodeItemMessageLike/NodeItemMessageMine"), 100);
    EXPECT_FLOAT_EQ(NoticeParts::Y(mCell, "NodeItemMessageLike/NodeFoot"), -160);
    // Measured inside the liked post and not from the top of the cell: 10 + 30 + 10 = 50 lie above
    // the text.
    EXPECT_FLOAT_EQ(NoticeParts::Y(mCell, "NodeItemMessageLike/NodeItemMessageMine/MineContentText"), -50);
    engine::DestroyImmediate(mCell);

    Bind<BlogMessageLikeMeItemGO>(std::make_shared<BlogMessageLikeMeItem>(2, mModel->GetBlogByID(12)));
    EXPECT_TRUE(NoticeParts::Shown(mCell, photos + "/Photo"));
    EXPECT_FALSE(NoticeParts::Shown(mCell, photos + "/PlayerPortrait"));
}

TEST_F(BlogMessageItemGOTest, AnAnswerNoticeNestsTheCharactersPostAndMakesOnePictureSlot) {
    List({Npc(10, 100, true, 1)});
    auto post = mModel->GetBlogByID(10);
    // Taking front() needs a post that has comments, which is why post 10 is sent already
    // answered.
    auto notice = std::make_shared<BlogMessageReplyMeItem>(BlogMessageReplyMeType::Reply, post->GetBlogCommentListAllComment().front(), post);
    Bind<BlogMessageReplyMeItemGO>(notice);
    EXPECT_EQ(ShownBlocks(), std::vector<std::string>{"NodeItemMessageComment"});
    // 60 + 10 + 50 + 10, the player's comment (10 + 30 + 10, the post 10 + 20 + 10 + 40 + 10, 10), foot 20.
    EXPECT_FLOAT_EQ(notice->GetNodeHeight(), 300);
    // The innermost block is 10 + 20 + 10 + 40 + 10 = 90. The comment around it adds 50 above and
    // 10 below, giving 150, and the foot follows at 130 + 150 = 280.
    EXPECT_FLOAT_EQ(NoticeParts::H(mCell, "NodeItemMessageComment/NodeItemMessageMine/NodeItemMessageOri"), 90);
    EXPECT_FLOAT_EQ(NoticeParts::H(mCell, "NodeItemMessageComment/NodeItemMessageMine"), 150);
    EXPECT_FLOAT_EQ(NoticeParts::Y(mCell, "NodeItemMessageComment/NodeItemMessageMine/NodeItemMessageOri"), -50);
    EXPECT_FLOAT_EQ(NoticeParts::Y(mCell, "NodeItemMessageComment/NodeFoot"), -280);
    engine::GameObject* ori = NoticeParts::Find(mCell, "NodeItemMessageComment/NodeItemMessageMine/NodeItemMessageOri/OriPhotoNode");
    int slots = 0;
    // Counts active children only, so a hidden child of the node does not matter. Post 10 lists no
    // pictures and still gets one slot.
    for (int c = 0; c < ori->transform()->childCount(); ++c) slots += ori->transform()->GetChild(c)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(slots, 1);
}

TEST_F(BlogMessageItemGOTest, AtMeNoticesShowTheirBlockAndPostNoticesDropTheButtons) {
    List({Mine(12, 100, true), Npc(10, 100), Npc(16, 100)});
    // A comment on the player's post 12, which has pictures: its picture, not the portrait.
    auto mine = mModel->GetBlogByID(12);
    auto at = std::make_shared<BlogMessageAtMeItem>(BlogMessageAtMeType::At, mine->GetBlogCommentListAllComment().front(), mine, mine);
    Bind<BlogMessageAtMeItemGO>(at);
    EXPECT_EQ(ShownBlocks(), std::vector<std::string>{"NodeItemMessageAt_Mine"});
    EXPECT_TRUE(NoticeParts::Shown(mCell, "NodeItemMessageAt_Mine/NodeItemMessageMine/MineCommentPhotoNode/Photo"));
    // 60 + 10 + 50 + 10, the post commented on 100, buttons 50.
    EXPECT_FLOAT_EQ(at->GetNodeHeight(), 280);
    engine::DestroyImmediate(mCell);

    struct Case {
        int32_t id;
        bool pictures;
        float height;
    };
    // The post block: 60 + 10 + 80 + 10, pictures 120 when there are any, buttons 50.
    const Case cases[] = {{10, false, 210}, {16, true, 330}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A notice about a post itself has no comment to show, hence the null. It is drawn in the
        // block that post cells use.
        auto notice = std::make_shared<BlogMessageAtMeItem>(BlogMessageAtMeType::Blog, nullptr, mModel->GetBlogByID(c.id));
        mCell = NoticeParts::Cell();
        // The post block's buttons as a post cell would have left them.
        int presses = 0;
        // The handlers are attached before the cell is fed, because the feed is what must take
        // them out of action. That is also why this loop does not use Bind.
        for (const char* button : {"NodeItemBlog/BlogItemBtnNode/ButtonLikeImage", "NodeItemBlog/BlogItemBtnNode/ButtonComment"})
            Global::RegisterButtonClick(NoticeParts::Find(mCell, button), DelegateUtils::GameObjectDelegate([&presses](engine::GameObject*) { ++presses; }),
                                        false);
        mCell->AddComponent<BlogMessageAtMeItemGO>()->SetItemData(notice, mTexture);
        EXPECT_EQ(ShownBlocks(), std::vector<std::string>{"NodeItemBlog"});
        EXPECT_EQ(NoticeParts::Shown(mCell, "NodeItemBlog/CommentPhotoNode"), c.pictures);
        EXPECT_FLOAT_EQ(notice->GetNodeHeight(), c.height);
        for (const char* hidden : {"NodeItemBlog/BlogItemBtnNode/ThumbText", "NodeItemBlog/BlogItemBtnNode/ButtonLikeImage_True",
                                   "NodeItemBlog/BlogItemBtnNode/ButtonComment/Red", "NodeItemBlog/ScrollView_Comment",
                                   "NodeItemBlog/HeadNode/PlayerIcon"})
            EXPECT_FALSE(NoticeParts::Shown(mCell, hidden)) << hidden;
        for (const char* button : {"NodeItemBlog/BlogItemBtnNode/ButtonLikeImage", "NodeItemBlog/BlogItemBtnNode/ButtonComment"}) {
            Step([] { return false; }, 0.5f);
            engine::PointerEventData data;
            // The click component must still be there after the feed, or this line would
            // dereference null; what has to be gone is its effect on the counter.
            NoticeParts::Find(mCell, button)->GetComponent<EventTriggerClick>()->OnPointerClick(data);
        }
        EXPECT_EQ(presses, 0);
        // The handlers refer to the counter of this pass of the loop, so the cell goes before the
        // counter does.
        engine::DestroyImmediate(mCell);
    }
}

TEST_F(BlogMessageItemGOTest, ANoticeOfAnotherKindDrawsNothingAndKeepsItsHeight) {
    List({Mine(15, 100)});
    auto like = std::make_shared<BlogMessageLikeMeItem>(2, mModel->GetBlogByID(15));
    Bind<BlogMessageAtMeItemGO>(like);
    EXPECT_EQ(Lines("@@@SetItemData err: BlogMessageAtMeItem is null"), 1);
    // 400 is the height the notice has before a cell measures it. A cell that refuses the notice
    // must leave that value alone.
    EXPECT_FLOAT_EQ(like->GetNodeHeight(), 400);
    engine::DestroyImmediate(mCell);
    Bind<BlogMessageReplyMeItemGO>(nullptr);
    EXPECT_EQ(Lines("@@@SetItemData err: BlogMessageReplyMeItem is null"), 1);
}

}  // namespace
}  // namespace blogtest
