// The blog's main view on its committed template, logged in to a loopback server: the page the
// opening bundle names, the refresh and look requests, the mine page's counters that grow once per
// change, the person filters, the new-post button, the way back from a notice list, and the post
// and notice cells of the template's list reached through the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/blog/BlogCommentView.h"
#include "features/blog/BlogConcernView.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogItemGO.h"
#include "features/blog/BlogMessageItemGO.h"
#include "features/blog/BlogSendView.h"
#include "features/blog/BlogView.h"
#include "features/blog/BlogViewFixture.h"
#include "features/ControlsShown.h"
#include "features/LaidOut.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/phone/Facetime_OptionLoveAddView.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/tween/DoTweenClass.h"

namespace blogtest {
namespace {

class BlogMainViewTest : public BlogViewTest {
protected:
    void AddViews() override {
        AddView<BlogView>(2901);
        AddView<BlogSendView>(2902);
        AddView<BlogConcernView>(2903);
        AddView<BlogCommentView>(2904);
        AddView<Facetime_OptionLoveAddView>(2806);
    }
    BlogView* OpenBlog(int32_t page) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue<BlogPageType>("BlogPageType", static_cast<BlogPageType>(page));
        ui()->Show(BlogView::VIEW_NAME, std::any(bundle));
        BlogView* view = Open<BlogView>(BlogView::VIEW_NAME);
        if (view) Wait([this] { return mModel->GetBlogPageType() != BlogPageType::none; }, 2);
        return view;
    }
    static bool Shown(engine::GameObject* go) { return Global::IsItemShow(go); }
    static std::string Label(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static bool IsOn(engine::GameObject* go) {
        auto* toggle = go ? go->GetComponent<engine::Toggle>() : nullptr;
        return toggle && toggle->isOn();
    }
    static bool Growing(engine::GameObject* go) {
        if (!go) return false;
        for (DoTweenClass* tween : go->GetComponents<DoTweenClass>())
            if (tween->doTweenName == "grow" && tween->GetPlayStatus()) return true;
        return false;
    }
    static std::vector<int32_t> ShownIds(BlogView* view) {
        std::vector<int32_t> out;
        for (const auto& post : view->mListBlogItem) out.push_back(post->GetBlogID());
        return out;
    }
    static std::vector<int32_t> Ids(const BlogModel::BlogList& list) {
        std::vector<int32_t> out;
        for (const auto& post : list) out.push_back(post->GetBlogID());
        return out;
    }
    // The post cell that shows the post, or null.
    static BlogItemGO* PostCell(BlogView* view, int32_t id) {
        for (const auto& [object, cell] : view->mDicBlogsItemGO)
            if (engine::IsAlive(cell) && cell->blogItem && cell->blogItem->GetBlogID() == id) return cell;
        return nullptr;
    }
    // The labels of a filter panel's shown entries, in order.
    static std::vector<std::string> Entries(engine::GameObject* panel) {
        std::vector<std::string> out;
        if (!panel) return out;
        for (int32_t i = 0; i < panel->transform()->childCount(); ++i) {
            engine::GameObject* entry = panel->transform()->GetChild(i)->gameObject();
            if (entry->activeSelf()) out.push_back(Label(Global::GetGameObjectNoErrorLog(entry, "Text")));
        }
        return out;
    }
    void TapPanelEntry(engine::GameObject* panel, int32_t child) {
        ASSERT_NE(panel, nullptr);
        ASSERT_LT(child, panel->transform()->childCount());
        Tap(panel->transform()->GetChild(child)->gameObject());
    }
    // Posts: Ren's 10 (mentions the player, its choice open), Zoe's hot 11, the player's 12 and
    // Kai's 13, all sent and refreshed.
    void PostsOfEveryKind() { List({Npc(10, 100, true), Npc(11, 200, true), Mine(12, 300, true), Npc(13, 150, true)}); }
};

TEST_F(BlogMainViewTest, OpeningAsksForARefreshAndPageZeroShowsTheHomePageOfPeople) {
    PostsOfEveryKind();
    BlogView* view = OpenBlog(0);
    ASSERT_NE(view, nullptr);
    Wait([this] { return Sent<pb::PBWeiBoRefreshREQ>().size() == 1; }, 2);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Sent<pb::PBWeiBoRefreshREQ>().size(), 1u) << "one refresh request on opening";
    EXPECT_EQ(mModel->GetBlogPageType(), BlogPageType::homePage);
    EXPECT_EQ(mModel->GetBlogHomePageType(), BlogHomePageType::people);
    EXPECT_EQ(view->mPageType, BlogPageType::homePage);
    EXPECT_TRUE(IsOn(view->BlogToggleMain.get()));
    EXPECT_TRUE(IsOn(view->BlogMainTogglePeople.get()));
    EXPECT_TRUE(Shown(view->BlogNodeTitleMain.get()));
    EXPECT_FALSE(Shown(view->BlogNodeTitleMessage.get()));
    EXPECT_FALSE(Shown(view->BlogNodeTitleMine.get()));
    EXPECT_FALSE(Shown(view->MessageNotification.get()));
    EXPECT_EQ(Label(view->PeopleToggleText.get()), "Everyone");
    EXPECT_EQ(ShownIds(view), Ids(mModel->GetListBlogItemBySelected()));
    EXPECT_FALSE(view->mListBlogItem.empty());
    // The list starts under the home title bar, 240 high in the template (at the design size).
    auto* listRect = view->ScrollViewBlog->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(listRect->offsetMax().y, -240);

    // The portrait is the heroine's talking model, drawn into the texture the cells get.
    ASSERT_TRUE(view->mRender);
    EXPECT_EQ(view->mRender->AssetID(), Live2DComponent::HEROINE_TALK_ASSET_ID);
    ASSERT_NE(view->mTexture, nullptr);
    Wait([view] { return !view->mDicBlogsItemGO.empty(); }, 1);
    ASSERT_FALSE(view->mDicBlogsItemGO.empty());
    for (const auto& [object, cell] : view->mDicBlogsItemGO) EXPECT_EQ(cell->texture, view->mTexture);

    // A pull past the refresh mark asks again; the answer rebuilds the page.
    view->OnScrollTopRefreshCallback();
    Wait([this] { return Sent<pb::PBWeiBoRefreshREQ>().size() == 2; }, 2);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Sent<pb::PBWeiBoRefreshREQ>().size(), 2u);

    // Any page other than 1, 2 and 3 is the home page too.
    Click(view, "ButtonBack");
    ASSERT_TRUE(Wait([this] { return !IsOpen(BlogView::VIEW_NAME); }, 2));
    EXPECT_EQ(mModel->GetBlogPageType(), BlogPageType::none) << "the model's page state is reset";
    BlogView* again = OpenBlog(7);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(mModel->GetBlogPageType(), BlogPageType::homePage);
}

TEST_F(BlogMainViewTest, APortraitRendererGoneBeforeTheViewIsNotHandedBackWhenTheViewGoes) {
    // A tear-down (or any end of the renderer's object) may take the pooled renderer first.
    BlogView* view = OpenBlog(0);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->mRender);
    engine::DestroyImmediate(view->mRender->gameObject());
    EXPECT_FALSE(view->mRender) << "the view sees it gone";
    const int pooled = Live2DRender::CachedCount();
    engine::Ref<BlogView> alive(view);
    engine::DestroyImmediate(view->gameObject());
    EXPECT_FALSE(alive);
    EXPECT_EQ(Live2DRender::CachedCount(), pooled) << "nothing went back to the pool";
}

TEST_F(BlogMainViewTest, TheHotTabShowsTheHotPostsAndThePeopleTabAgainFlipsTheFilter) {
    PostsOfEveryKind();
    BlogView* view = OpenBlog(1);
    ASSERT_NE(view, nullptr);
    const std::vector<int32_t> people = ShownIds(view);
    view->BlogMainToggleNews->GetComponent<engine::Toggle>()->SetIsOn(true);
    Wait([] { return false; }, 0.2f);
    EXPECT_EQ(mModel->GetBlogHomePageType(), BlogHomePageType::hot);
    EXPECT_EQ(ShownIds(view), Ids(mModel->GetListBlogItemBySelected()));
    EXPECT_NE(ShownIds(view), people);

    // Back on people: the first switch changes the sub-page, a switch while on it opens the filter.
    view->BlogMainTogglePeople->GetComponent<engine::Toggle>()->SetIsOn(true);
    Wait([] { return false; }, 0.2f);
    EXPECT_EQ(mModel->GetBlogHomePageType(), BlogHomePageType::people);
    EXPECT_FALSE(Shown(view->MainFilterOption.get()));
    view->OnChooseToggleMainPeople(true);
    EXPECT_TRUE(Shown(view->MainFilterOption.get()));
    EXPECT_EQ(Label(view->MainFilterArrow.get()), "\xE2\x86\x91");
    // Ren and Kai are the followed people: everyone, each of them, then the others.
    EXPECT_EQ(Entries(view->MainFilterOption.get()), (std::vector<std::string>{"Everyone", "Ren", "Kai", "Others"}));
    TapPanelEntry(view->MainFilterOption.get(), 1);
    Wait([] { return false; }, 0.2f);
    EXPECT_EQ(mModel->GetSiftParam(), 1);
    EXPECT_EQ(Label(view->PeopleToggleText.get()), "Ren");
    EXPECT_FALSE(Shown(view->MainFilterOption.get())) << "the rebuilt title closes the filter";
    EXPECT_EQ(Label(view->MainFilterArrow.get()), "\xE2\x86\x93");
    for (const auto& post : view->mListBlogItem) EXPECT_EQ(post->GetBlogPeopleID(), 2u);
}

TEST_F(BlogMainViewTest, TheMinePageCountersGrowOnlyWhenAValueDiffersFromTheStoredOne) {
    PostsOfEveryKind();
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    const uint32_t fans = mModel->GetCurrentCountFans();
    const auto follows = static_cast<uint32_t>(mModel->GetCurrentConcernList().size());
    ASSERT_GT(fans, 0u);
    ASSERT_GT(follows, 0u);

    ui()->Show(BlogView::VIEW_NAME, std::any([] {
                   auto bundle = std::make_shared<Bundle>();
                   bundle->SetValue<BlogPageType>("BlogPageType", BlogPageType::minePage);
                   return bundle;
               }()));
    BlogView* view = Open<BlogView>(BlogView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // Read the counters as soon as the page is built, while their tweens play.
    ASSERT_TRUE(StepUntil([view] { return Global::IsItemShow(view->BlogNodeTitleMine.get()); }, 60));
    EXPECT_EQ(mModel->GetBlogPageType(), BlogPageType::minePage);
    EXPECT_TRUE(IsOn(view->BlogToggleMine.get()));
    EXPECT_TRUE(Growing(view->FollowerCount.get()));
    EXPECT_TRUE(Growing(view->ConcernCount.get()));
    EXPECT_EQ(Label(view->FollowerCount.get()), std::to_string(fans));
    EXPECT_EQ(Label(view->ConcernCount.get()), std::to_string(follows));
    EXPECT_EQ(Label(view->WeiboCount.get()), "1");
    EXPECT_EQ(Label(view->PlayerNameText.get()), ModelManager::GetRequired<UserDataModel>()->GetRoleName());
    EXPECT_EQ(prefs->BlogFansCount(), static_cast<int32_t>(fans));
    EXPECT_EQ(prefs->BlogConcernCount(), static_cast<int32_t>(follows));
    EXPECT_EQ(ShownIds(view), std::vector<int32_t>{12}) << "the player's own posts";

    Click(view, "ButtonBack");
    ASSERT_TRUE(Wait([this] { return !IsOpen(BlogView::VIEW_NAME); }, 2));
    ui()->Show(BlogView::VIEW_NAME, std::any([] {
                   auto bundle = std::make_shared<Bundle>();
                   bundle->SetValue<BlogPageType>("BlogPageType", BlogPageType::minePage);
                   return bundle;
               }()));
    view = Open<BlogView>(BlogView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepUntil([view] { return Global::IsItemShow(view->BlogNodeTitleMine.get()); }, 60));
    EXPECT_FALSE(Growing(view->FollowerCount.get())) << "the same values again";
    EXPECT_FALSE(Growing(view->ConcernCount.get()));
    EXPECT_EQ(Label(view->FollowerCount.get()), std::to_string(fans));

    // The follow count opens the follows view.
    Click(view, "ConcernCount");
    EXPECT_TRUE(Wait([this] { return IsOpen(BlogConcernView::VIEW_NAME); }, 2));
}

TEST_F(BlogMainViewTest, TheNewPostButtonIsLiveOnlyWithAnUnsentPostOfThePlayer) {
    PostsOfEveryKind();
    BlogView* view = OpenBlog(1);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->RedAdd.get()));
    EXPECT_FALSE(view->AddButton->GetComponent<EventTriggerClick>()->interactable());
    view->OnClickBtnAdd(view->AddButton.get());
    Wait([] { return false; }, 0.3f);
    EXPECT_FALSE(IsOpen(BlogSendView::VIEW_NAME));

    // The player's post 12 not yet sent: the refresh's answer redraws the title.
    List({Npc(10, 100, true), Mine(12, 0)});
    Deliver(pb::PBWeiBoRefreshACK(), [view] { return Global::IsItemShow(view->RedAdd.get()); });
    EXPECT_TRUE(view->AddButton->GetComponent<EventTriggerClick>()->interactable());
    Click(view, "AddButton");
    EXPECT_TRUE(Wait([this] { return IsOpen(BlogSendView::VIEW_NAME); }, 2));
}

TEST_F(BlogMainViewTest, NoticeKindsSendTheirLookRequestsAndBackLeavesAListForTheMenu) {
    PostsOfEveryKind();
    BlogView* view = OpenBlog(2);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(IsOn(view->BlogToggleMessage.get()));
    EXPECT_TRUE(Shown(view->BlogNodeTitleMessage.get()));
    EXPECT_TRUE(Shown(view->MessageNotification.get()));
    EXPECT_TRUE(Shown(view->BlogNodeTitleMessageDefault.get()));
    // Ren's post mentions the player and the characters commented on the player's post.
    const int32_t atMe = mModel->GetCurrentCountMessageAt();
    ASSERT_GT(atMe, 0);
    EXPECT_TRUE(Shown(view->RedReferMe.get()));
    EXPECT_EQ(Label(Global::GetGameObjectNoErrorLog(view->RedReferMe.get(), "Text")), std::to_string(atMe));
    EXPECT_TRUE(Shown(view->RedMessage.get()));

    Click(view, "CommentMe");
    Click(view, "LikeMe");
    Click(view, "ReferMe");
    Wait([this] { return Sent<pb::PBWeiBoLookAtREQ>().size() == 1; }, 2);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Sent<pb::PBWeiBoLookAtREQ>().size(), 1u);
    EXPECT_EQ(Sent<pb::PBWeiBoLookCommentREQ>().size(), 1u);
    EXPECT_EQ(Sent<pb::PBWeiBoLookLikeREQ>().size(), 1u);
    EXPECT_TRUE(Shown(view->MessageNotification.get())) << "the list waits for the answer";

    Deliver(pb::PBWeiBoLookAtACK(), [view] { return !Global::IsItemShow(view->MessageNotification.get()); });
    EXPECT_FALSE(Shown(view->BlogNodeTitleMessageDefault.get()));
    ASSERT_FALSE(view->mListMessageItem.empty());
    EXPECT_EQ(view->mListMessageItem.size(), mModel->GetListBlogMessage().size());
    ASSERT_TRUE(Wait([view] { return !view->mDicBlogMessageItemGO.empty(); }, 1));
    for (const auto& [object, notice] : view->mDicBlogMessageItemGO) {
        EXPECT_NE(dynamic_cast<BlogMessageAtMeItemGO*>(notice), nullptr) << "at-me notices get the at-me cell";
        // A mention shows its own block, a comment on the player's post the post's block.
        EXPECT_NE(Shown(notice->mNodeItemMessageAtMine.get()), Shown(notice->mNodeItemBlog.get()));
        EXPECT_FALSE(Shown(notice->mNodeItemMessageLike.get()));
        EXPECT_FALSE(Shown(notice->mNodeItemMessageComment.get()));
        EXPECT_EQ(notice->texture, view->mTexture);
    }

    // Back from the list returns to the menu; back from the menu closes the view.
    Click(view, "ButtonBack");
    Wait([] { return false; }, 0.2f);
    EXPECT_TRUE(IsOpen(BlogView::VIEW_NAME));
    EXPECT_TRUE(Shown(view->MessageNotification.get()));
    EXPECT_EQ(mModel->GetBlogPageType(), BlogPageType::messagePage);
    Click(view, "ButtonBack");
    EXPECT_TRUE(Wait([this] { return !IsOpen(BlogView::VIEW_NAME); }, 2));
    EXPECT_EQ(mModel->GetBlogPageType(), BlogPageType::none);
}

TEST_F(BlogMainViewTest, ThePostCellsOfTheTemplateLikeOpenCommentsAndTakeTheAnswers) {
    PostsOfEveryKind();
    BlogView* view = OpenBlog(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([view] { return PostCell(view, 10) != nullptr; }, 2));
    BlogItemGO* cell = PostCell(view, 10);
    EXPECT_TRUE(Shown(cell->NodeItemBlog.get()));
    EXPECT_FALSE(Shown(cell->NodeItemMessageAtMine.get()));
    // The cell measured the post; the list took that height.
    auto* cellRect = cell->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(cellRect->rect().height, mModel->GetBlogByID(10)->GetBlogHeightTotal());

    const bool liked = mModel->GetBlogByID(10)->IsBlogLike();
    Tap(cell->ButtonLikeImage.get());
    Wait([this] { return Sent<pb::PBWeiBoLikeREQ>().size() == 1; }, 2);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Sent<pb::PBWeiBoLikeREQ>().size(), 1u);
    EXPECT_EQ(Sent<pb::PBWeiBoLikeREQ>()[0]->weiboID, 10);
    EXPECT_EQ(Sent<pb::PBWeiBoLikeREQ>()[0]->result, !liked);

    // The answer reaches the cell through the view: the liked mark plays its "show".
    pb::PBWeiBoLikeACK ack;
    ack.weiboID = 10;
    ack.result = true;
    const size_t uploads = Sent<pb::PBWeiBoLikeCountsUploadREQ>().size();
    Deliver(ack, [this, uploads] { return Sent<pb::PBWeiBoLikeCountsUploadREQ>().size() > uploads; });
    bool shown = false;
    for (DoTweenClass* tween : cell->ButtonLikeImageTrue->GetComponents<DoTweenClass>())
        shown = shown || (tween->doTweenName == "show" && tween->GetPlayStatus());
    EXPECT_TRUE(shown);

    // Its comment button raises the model's event, on which the view opens the comment choice.
    Tap(cell->ButtonComment.get());
    EXPECT_TRUE(Wait([this] { return IsOpen(BlogCommentView::VIEW_NAME); }, 2));

    // An index past the posts is logged and fills nothing.
    ClearConsole();
    view->OnCircleListCellCallback(cell->gameObject(), 99);
    EXPECT_EQ(Lines("@@@BlogView err: OnCircleListCellCallBack index >= count"), 1);
}

// On the portrait screen the list stands inside the page under the title bar, its viewport over the
// list itself, and the first post, with its author and text, inside both.
// Which page and which feed the player is on, as drawn: the chosen page tab at the foot and the
// chosen feed tab on the phone's chosen face, the others on the plain one, as the player switches.
TEST_F(BlogMainViewTest, TheChosenPageAndFeedTabsAreDrawnOnTheChosenFace) {
    engine::Screen::SetResolution(1080, 1920);
    PostsOfEveryKind();
    BlogView* view = OpenBlog(1);
    ASSERT_NE(view, nullptr);
    auto expectShown = [&](const char* when) {
        Wait([] { return false; }, 0.2f);  // a face fades in over 0.1 s
        EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{}) << when;
    };
    expectShown("the people feed");
    ASSERT_TRUE(IsOn(view->BlogMainTogglePeople.get()));
    view->BlogMainToggleNews->GetComponent<engine::Toggle>()->SetIsOn(true);
    ASSERT_EQ(mModel->GetBlogHomePageType(), BlogHomePageType::hot);
    ASSERT_FALSE(IsOn(view->BlogMainTogglePeople.get()));
    expectShown("the hot feed");
    view->BlogToggleMessage->GetComponent<engine::Toggle>()->SetIsOn(true);
    ASSERT_FALSE(IsOn(view->BlogToggleMain.get()));
    expectShown("the messages page");
}

TEST_F(BlogMainViewTest, TheFeedsFirstPostStandsInsideTheListOnThePortraitScreen) {
    engine::Screen::SetResolution(720, 1280);
    PostsOfEveryKind();
    BlogView* view = OpenBlog(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Wait([view] { return !view->mListBlogItem.empty() && PostCell(view, view->mListBlogItem[0]->GetBlogID()); }, 2));
    BlogItemGO* cell = PostCell(view, view->mListBlogItem[0]->GetBlogID());
    const featuretest::ScreenBox page = featuretest::BoxOf(Global::GetGameObjectNoErrorLog(view->gameObject(), "NodeBlog"));
    const featuretest::ScreenBox list = featuretest::BoxOf(view->ScrollViewBlog.get());
    const featuretest::ScreenBox viewport = featuretest::BoxOf(Global::GetGameObjectNoErrorLog(view->ScrollViewBlog.get(), "Viewport"));
    const featuretest::ScreenBox title = featuretest::BoxOf(view->BlogNodeTitleMain.get());
    auto inside = [](const featuretest::ScreenBox& in, const featuretest::ScreenBox& out) {
        const float e = 0.5f;
        return in.x0 >= out.x0 - e && in.x1 <= out.x1 + e && in.y0 >= out.y0 - e && in.y1 <= out.y1 + e && in.x1 > in.x0 &&
               in.y1 > in.y0;
    };
    EXPECT_TRUE(inside(list, page));
    EXPECT_LE(list.y1, title.y0 + 0.5f) << "the list starts under the title bar";
    EXPECT_NEAR(viewport.x0, list.x0, 0.5f);
    EXPECT_NEAR(viewport.y1, list.y1, 0.5f);
    EXPECT_NEAR(viewport.x1, list.x1, 0.5f);
    EXPECT_NEAR(viewport.y0, list.y0, 0.5f);
    for (engine::GameObject* part : {cell->NodeItemBlog.get(), cell->NameText.get(), cell->ContentText.get()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(inside(featuretest::BoxOf(part), viewport)) << part->name();
    }
}

TEST_F(BlogMainViewTest, AFavourGainWhileTheBlogIsOpenOpensTheAffectionGainView) {
    PostsOfEveryKind();
    BlogView* view = OpenBlog(1);
    ASSERT_NE(view, nullptr);
    pb::PBAddFavorNOTIFY notify;
    notify.favor = std::make_shared<pb::PBFavor>();
    notify.favor->id = 2;
    notify.favor->val = 5;
    Deliver(notify, [this] { return IsOpen(Facetime_OptionLoveAddView::VIEW_NAME); });
    auto* gain = Open<Facetime_OptionLoveAddView>(Facetime_OptionLoveAddView::VIEW_NAME);
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->loveValue, 5u);
    EXPECT_EQ(gain->peopleId, 2u);
}

// No person is followed: the home filter has everyone and the others, the message filter all.
class BlogMainViewNoPeopleTest : public BlogMainViewTest {
protected:
    void AddViews() override {
        BlogMainViewTest::AddViews();
        mTables->Text(507, "Others").Text(508, "Everyone").Text(294, "All");
    }
    bool WithBlogTables() override { return false; }
};

TEST_F(BlogMainViewNoPeopleTest, AnEmptyFollowListGivesTheFiltersZeroAndMinusOne) {
    BlogView* view = OpenBlog(1);
    ASSERT_NE(view, nullptr);
    view->OnChooseToggleMainPeople(true);
    EXPECT_EQ(Entries(view->MainFilterOption.get()), (std::vector<std::string>{"Everyone", "Others"}));
    TapPanelEntry(view->MainFilterOption.get(), 1);
    Wait([] { return false; }, 0.2f);
    EXPECT_EQ(mModel->GetSiftParam(), -1);

    mModel->OnBlogPageTypeChange(BlogPageType::messagePage);
    Wait([] { return false; }, 0.2f);
    view->OnClickBtnMessageFilter(view->BlogMessageButton.get());
    EXPECT_TRUE(Shown(view->MessageFilterOption.get()));
    EXPECT_EQ(Entries(view->MessageFilterOption.get()), std::vector<std::string>{"All"});
    view->OnClickBtnMessageFilter(view->BlogMessageButton.get());
    EXPECT_FALSE(Shown(view->MessageFilterOption.get()));
    EXPECT_EQ(Label(view->MessageFilterArrow.get()), "\xE2\x86\x93");
}

}  // namespace
}  // namespace blogtest
