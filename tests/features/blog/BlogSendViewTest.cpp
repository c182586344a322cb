// The post composer on its committed template: which tab it opens on, a tap that picks a post for
// the preview, Send's one request until the reply, and the reply that opens the player's own page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/Global.h"
#include "engine/ui/Text.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogSendItemGO.h"
#include "features/blog/BlogSendModel.h"
#include "features/blog/BlogSendView.h"
#include "features/blog/BlogViewFixture.h"
#include "support/ViewPackage.h"
#include "ui/framework/Bundle.h"
#include "ui/layers/BubbleTipsModel.h"

namespace blogtest {
namespace {

// The main view the reply opens, as an empty dialog.
class BlogSendTestMainPage : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiweibo_mainpage";
};

class BlogSendViewTest : public BlogViewTest {
protected:
    // Runs before the package is written, so the rows, texts and templates that these tests need
    // are added here.
    void AddViews() override {
        AddView<BlogSendView>(2902);
        UIPaths::SetDialogFactory(BlogSendTestMainPage::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<BlogSendTestMainPage>(); });
        // AddView does this for the composer; a factory set by hand needs its name added too, or
        // TearDown would leave it registered.
        mViewNames.emplace_back(BlogSendTestMainPage::VIEW_NAME);
        // The row's asset number, 3901, has to match the number the template is stored under
        // below, since that is how the two are tied together.
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 2901, .name = BlogSendTestMainPage::VIEW_NAME, .sortBase = 100, .type = 2, .orientation = 1, .asset = 3901});
        mViews->Template(3901, BlogSendTestMainPage::VIEW_NAME, R"({"name": "uiweibo_mainpage", "rect": {"sizeDelta": [100, 100]}})");
        // The player's text posts 15 and 16 ("Morning", "Evening"), beside the picture post 12.
        mTables->Table("weibo.bytes").AddRow({{2, 15u}, {3, 9040u}, {9, 1u}, {11, 9041u}});
        // Columns 3 and 11 hold text ids for the title and the content, so post 16 reads 9042,
        // "Evening", and 9043, "Good night!".
        mTables->Table("weibo.bytes").AddRow({{2, 16u}, {3, 9042u}, {9, 1u}, {11, 9043u}});
        mTables->Text(9040, "Morning").Text(9041, "Good morning!").Text(9042, "Evening").Text(9043, "Good night!");
        mTables->Text(392, "Popularity +{0}");
    }
    BlogSendView* OpenComposer() {
        ui()->Show(BlogSendView::VIEW_NAME, std::any());
        BlogSendView* view = Open<BlogSendView>(BlogSendView::VIEW_NAME);
        // The condition is never true, so this simply runs about six frames of 0.05 s to let the
        // view settle before it is checked. The pointer returned is not owned, and a test that
        // closes the composer has to open it again for a new one.
        Wait([] { return false; }, 0.3f);
        return view;
    }
    bool Shown(BlogSendView* view, const std::string& name) { return Global::IsItemShow(view->GetItem(name)); }
    // The text list's cells that show a post, by their label.
    engine::GameObject* TextCell(BlogSendView* view, const std::string& title) {
        // Finds a cell by its label, so the tests do not depend on the map's order. Returns
        // nullptr when no cell shows the title.
        for (const auto& [cell, item] : view->mDicTextItemGO)
            if (item->Text && item->Text->GetComponent<engine::Text>()->text() == title) return cell;
        return nullptr;
    }
    // Waits only until the composer has closed, so it must be open when this is called. The main
    // page may open later, and callers wait for that themselves.
    void Reply(int32_t id, int32_t popularity) {
        pb::PBWeiBoPostACK ack;
        ack.weiboId = id;
        ack.addPopularity = popularity;
        Deliver(ack, [this] { return !IsOpen(BlogSendView::VIEW_NAME); });
    }
};

TEST_F(BlogSendViewTest, NothingToSendShowsTheEmptyTextTabAndSendStaysInert) {
    List({Npc(10, 100)});
    BlogSendView* view = OpenComposer();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view, "NodeTypeTextScrollView"));
    EXPECT_FALSE(Shown(view, "NodeTypeImageScrollView"));
    EXPECT_TRUE(Shown(view, "NodeNoneTextText"));
    EXPECT_TRUE(Shown(view, "NodeItemEmpty"));
    EXPECT_FALSE(Shown(view, "NodeItemFull"));
    Click(view, "ButtonSend");
    Wait([] { return false; }, 0.3f);
    // A request still on its way would be missing from Sent(), so the fence comes before the check
    // that nothing was sent.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent<pb::PBWeiBoPostREQ>().empty());
    EXPECT_TRUE(IsOpen(BlogSendView::VIEW_NAME));
}

TEST_F(BlogSendViewTest, OnlyPicturePostsOpenThePictureTab) {
    List({Mine(12), Npc(10, 100)});
    BlogSendView* view = OpenComposer();
    ASSERT_NE(view, nullptr);
    // The picture tab opens only because there is no text post. With both kinds, as in the next
    // test, or with neither, the text tab opens.
    EXPECT_TRUE(Shown(view, "NodeTypeImageScrollView"));
    EXPECT_FALSE(Shown(view, "NodeTypeTextScrollView"));
    EXPECT_FALSE(Shown(view, "NodeNoneImageText"));
    EXPECT_EQ(view->mDicImageItemGO.size(), 1u);
}

TEST_F(BlogSendViewTest, APickedPostIsPreviewedSentOnceAndTheReplyOpensThePlayersPage) {
    List({Mine(12), Mine(15), Mine(16)});
    BlogSendView* view = OpenComposer();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shown(view, "NodeTypeTextScrollView")) << "a text post is there";
    ASSERT_EQ(view->mDicTextItemGO.size(), 2u);
    engine::GameObject* evening = TextCell(view, "Evening");
    ASSERT_NE(evening, nullptr);
    Tap(evening);
    EXPECT_TRUE(Shown(view, "NodeItemFull"));
    EXPECT_EQ(TextOf(view, "ContentText"), mModel->GetBlogByID(16)->GetBlogContent());
    EXPECT_FALSE(Shown(view, "CommentPhotoNode")) << "a text post has no pictures";
    EXPECT_TRUE(Global::IsItemShow(Global::GetGameObjectNoErrorLog(TextCell(view, "Evening"), "SelectedImage")));
    EXPECT_FALSE(Global::IsItemShow(Global::GetGameObjectNoErrorLog(TextCell(view, "Morning"), "SelectedImage")));
    // A second tap on the chosen one changes nothing.
    int events = 0;
    // Added after the first tap, so the event of that pick is not counted. The callback refers to
    // the local counter and has to be removed before the counter goes out of scope.
    ModelManager::GetRequired<BlogSendModel>()->AddDelegate("test", [&events](const std::any&, const std::any&) { ++events; });
    // Tap first waits out the click component's repeat interval, so a count of 0 means that the
    // choice was left alone, not that the click was ignored.
    Tap(TextCell(view, "Evening"));
    EXPECT_EQ(events, 0);

    Click(view, "ButtonSend");
    Wait([&] { return Sent<pb::PBWeiBoPostREQ>().size() == 1; }, 5);
    // The wait ends at the first request; the fence then lets a second one show up before the
    // count is checked.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Sent<pb::PBWeiBoPostREQ>().size(), 1u);
    EXPECT_EQ(Sent<pb::PBWeiBoPostREQ>()[0]->weiboId, 16);
    Click(view, "ButtonSend");
    Wait([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Sent<pb::PBWeiBoPostREQ>().size(), 1u) << "one request until the reply";

    ModelManager::GetRequired<BlogSendModel>()->RemoveDelegate("test");
    Reply(16, 5);
    ASSERT_TRUE(Wait([&] { return IsOpen(BlogSendTestMainPage::VIEW_NAME); }, 2));
    std::any param = ui()->FindView(BlogSendTestMainPage::VIEW_NAME)->externParam;
    // any_cast throws unless the type named is exactly the stored one, so the page parameter has
    // to be a shared_ptr to Bundle.
    auto bundle = std::any_cast<std::shared_ptr<Bundle>>(param);
    EXPECT_EQ(bundle->GetValue<BlogPageType>("BlogPageType"), BlogPageType::minePage);
    // The 5 from the reply fills the {0} of text 392.
    EXPECT_EQ(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(), std::vector<std::string>{"Popularity +5"});
    EXPECT_EQ(ModelManager::GetRequired<BlogSendModel>()->GetChooseSendItem(), nullptr);
}

TEST_F(BlogSendViewTest, AReplyWithoutPopularityShowsNoTipAndCancelSendsNothing) {
    List({Mine(15)});
    BlogSendView* view = OpenComposer();
    ASSERT_NE(view, nullptr);
    Tap(TextCell(view, "Morning"));
    Click(view, "ButtonSend");
    Wait([&] { return Sent<pb::PBWeiBoPostREQ>().size() == 1; }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Sent<pb::PBWeiBoPostREQ>().size(), 1u);
    Reply(15, 0);
    EXPECT_TRUE(ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().empty());
    EXPECT_TRUE(Wait([&] { return IsOpen(BlogSendTestMainPage::VIEW_NAME); }, 2));

    // No new list has been sent since the reply, so post 15 is still offered and can be picked
    // again.
    view = OpenComposer();
    ASSERT_NE(view, nullptr);
    Tap(TextCell(view, "Morning"));
    Click(view, "ButtonCancle");
    EXPECT_TRUE(Wait([&] { return !IsOpen(BlogSendView::VIEW_NAME); }, 2));
    EXPECT_EQ(ModelManager::GetRequired<BlogSendModel>()->GetChooseSendItem(), nullptr);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // Sent() covers the whole test, so the 1 is the request from the first half and cancelling has
    // added none.
    EXPECT_EQ(Sent<pb::PBWeiBoPostREQ>().size(), 1u);
}

}  // namespace
}  // namespace blogtest
