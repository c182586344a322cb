/*
 * Runs the blog's main dialog, where the home, message and own pages share one recycled list that
 * holds posts or notices according to mPageType. Awake finds the nodes and hooks the list, Init
 * asks for fresh data and loads the player's portrait, and the portrait's callback wires the
 * buttons and picks the first tab. From then on a tap goes to BlogModel or to the server, and the
 * display follows when the model raises an event, which BlogRefresh turns into a refresh. Each
 * list refresh drops the old cell components, then hands new heights to the list, which asks for
 * its cells by index.
 */
#include "features/blog/BlogView.h"

#include <functional>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/IModel.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/blog/BlogCycleList.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogItemGO.h"
#include "features/blog/BlogMessageAtMeItem.h"
#include "features/blog/BlogMessageItem.h"
#include "features/blog/BlogMessageItemGO.h"
#include "features/blog/BlogMessageLikeMeItem.h"
#include "features/blog/BlogMessageReplyMeItem.h"
#include "features/blog/BlogModel.h"
#include "features/blog/BlogMsgProxy.h"
#include "features/blog/BlogText.h"
#include "features/blog/BlogTypes.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/tween/DoTweenClass.h"

namespace client {

namespace {

// The arrow beside a filter title mirrors the state of its option list: up while the list is open,
// down while it is closed. Code that shows or hides an option list has to set the arrow too.
constexpr const char* kBlogViewArrowUp = "\xE2\x86\x91";    // ↑
constexpr const char* kBlogViewArrowDown = "\xE2\x86\x93";  // ↓

engine::Ref<engine::GameObject> BlogViewRef(engine::GameObject* go) { return engine::Ref<engine::GameObject>(go); }

}  // namespace

HOTFIX_EXPOSE(BlogView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_OnDestroy,
              BaseProxy_GetPreloadList);

BlogView::BlogView() { HOTFIX_CTOR(BlogView, 0); }

BlogView::~BlogView() = default;

// ------------------------------------------------------------------ opening and life cycle

std::vector<LoadAssetDesc> BlogView::GetPreloadList(std::any param) {
    // Asset ids below 1 are left out, so a post without a picture can carry 0 or a negative id and
    // no load is requested for it.
    HOTFIX_FN(BlogView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> out;
    for (int32_t id : ModelManager::GetRequired<BlogModel>()->GetListBlogAllAssetID())
        if (id >= 1) out.emplace_back(id, engine::AssetKind::Sprite);
    return out;
}

void BlogView::Awake() {
    HOTFIX_VOID(BlogView, Awake, 0);
    UIDialog::Awake();
    auto find = [this](const std::string& name) { return BlogViewRef(GetItem(name)); };
    // Searches below one parent only. The main and message titles both contain nodes with the same
    // title and option names, and several buttons contain a node named RedName, so a search from
    // the dialog's root could not tell them apart. A missing parent gives a null ref.
    auto inside = [](engine::GameObject* parent, const std::string& name) {
        return BlogViewRef(parent ? Global::GetGameObjectNoErrorLog(parent, name) : nullptr);
    };
    ButtonBack = find(ButtonBackName);
    ScrollViewBlog = find(ScrollViewBlogName);
    BlogNodeTitleMain = find(BlogNodeTitleMainName);
    BlogNodeTitleMessage = find(BlogNodeTitleMessageName);
    BlogNodeTitleMine = find(BlogNodeTitleMineName);
    BlogNodeFoot = find(BlogNodeFootName);
    BlogToggleMain = find(BlogToggleMainName);
    BlogToggleMessage = find(BlogToggleMessageName);
    BlogToggleMine = find(BlogToggleMineName);
    BlogMainTogglePeople = find(BlogMainTogglePeopleName);
    BlogMainToggleNews = find(BlogMainToggleNewsName);
    AddButton = find(AddButtonName);
    HeadIconPlayer = find(HeadIconPlayerName);
    FollowerCount = find(FollowerCountName);
    WeiboCount = find(WeiboCountName);
    ConcernCount = find(ConcernCountName);
    BlogMessageButton = find(BlogMessageButtonName);
    MessageNotification = find(MessageNotificationName);
    ReferMe = find(ReferMeName);
    CommentMe = find(CommentMeName);
    LikeMe = find(LikeMeName);
    BlogNodeTitleMessageDefault = find(BlogNodeTitleMessageDefaultName);
    // These lookups depend on the parents found above and must stay after them; an earlier call
    // would see a null parent and leave the ref empty.
    PlayerNameText = inside(BlogNodeTitleMine.get(), NameTextName);
    MessageFilterArrow = inside(BlogNodeTitleMessage.get(), BlogMessageTitleTextName);
    MessageFilterOption = inside(BlogNodeTitleMessage.get(), BlogNodeMessageOptionName);
    MainFilterArrow = inside(BlogNodeTitleMain.get(), BlogMessageTitleTextName);
    MainFilterOption = inside(BlogNodeTitleMain.get(), BlogNodeMessageOptionName);
    PeopleToggleText = inside(BlogMainTogglePeople.get(), TextName);
    RedMessage = inside(BlogToggleMessage.get(), RedName);
    RedMain = inside(BlogToggleMain.get(), RedName);
    RedReferMe = inside(ReferMe.get(), RedName);
    RedCommentMe = inside(CommentMe.get(), RedName);
    RedLikeMe = inside(LikeMe.get(), RedName);
    RedAdd = inside(AddButton.get(), RedName);

    // The list comes last, so a missing list still leaves the other nodes bound. mBlogCycleList is
    // then null, which is why later code tests it before each use.
    if (!ScrollViewBlog) {
        Log::LogError("@@@BlogView err: Can not find circle list node");
        return;
    }
    mBlogCycleList = ScrollViewBlog->GetComponent<BlogCycleList>();
    if (!mBlogCycleList) {
        Log::LogError("@@@BlogView err: Can not find circle list");
        return;
    }
    mBlogCycleList->RegisterCellRefresh(BlogCycleList::ListCellCallback::Method(this, &BlogView::OnCircleListCellCallback));
    mBlogCycleList->RegisterScrollRectonValueChangedcellRefreshCallback(
        BlogCycleList::ScrollPositionCallback::Bind(this, [](engine::Vector2, bool) {}));
    // Pulling at the top only sends the request; the cells are rebuilt when the model raises
    // OnPBBlogRefreshACK.
    mBlogCycleList->RegisterTopRefreshCallback(BlogCycleList::ListTopRefreshCallback::Method(this, &BlogView::OnScrollTopRefreshCallback));
}

void BlogView::Init(std::any param) {
    HOTFIX_VOID(BlogView, Init, 0, param);
    UIDialog::Init(param);
    MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogRefreshREQ();
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    // Without a bundle the page is none, which RefreshToggle later replaces with the home page.
    // Passing BlogPageType::messagePage, for example, opens the dialog on the message tab instead.
    mPageType = bundle && *bundle ? (*bundle)->GetValue<BlogPageType>("BlogPageType") : BlogPageType::none;
    if (!HeadIconPlayer) return;
    // OnLive2DReady can run inside this call, before mRender is assigned, so the callback has to
    // work from its own argument and not from mRender.
    mRender = engine::Ref<Live2DRender>(Live2DRender::LoadGirlLive2D(
        HeadIconPlayer.get(), true, OnLive2DRenderReady::Method(this, &BlogView::OnLive2DReady), true, {}, E_LIVE2D::HALF));
    // The portrait's texture is kept because the same one is handed to the post and notice cells
    // in OnCircleListCellCallback.
    auto* image = HeadIconPlayer->GetComponent<engine::RawImage>();
    mTexture = image ? image->texture() : nullptr;
}

void BlogView::OnLive2DReady(Live2DRender* render) {
    HOTFIX_VOID(BlogView, OnLive2DReady, 0, render);
    // A model that is ready at once calls back before Init has taken the texture; the cells the
    // refresh below fills need it.
    if (!mTexture && HeadIconPlayer)
        if (auto* image = HeadIconPlayer->GetComponent<engine::RawImage>()) mTexture = image->texture();
    // The render, its model and the animation control may each be null. In that case only the
    // animation setup is skipped; the buttons and the first page below are still set up.
    Live2DComponent* model = render ? render->Live2DComp() : nullptr;
    if (Live2DAnimationControl* animation = model ? model->aniCtrl() : nullptr) {
        animation->EnableBreathe = false;
        animation->EnableEyeBlink = false;
        if (!Live2DMotionName.empty()) animation->PlayMotion(Live2DMotionName, false);
    }
    // Listeners have to be registered before RefreshToggle switches a tab on, because that switch
    // is what reaches OnChooseToggleMain and its siblings and starts the first page refresh.
    RefreshOperationBtn();
    RefreshToggle();
}

void BlogView::OnEnable() {
    HOTFIX_VOID(BlogView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key under which OnDisable removes the delegate again. The lambda holds a raw
    // this, so the pairing of OnEnable and OnDisable is what keeps the model from calling a view
    // that is gone. An event code that is not an int32_t is ignored.
    ModelManager::GetRequired<BlogModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any& param) {
        if (const auto* v = std::any_cast<int32_t>(&ty)) BlogRefresh(*v, param);
    });
    // The contacts model is reached through a hook that may give null; the view then works without
    // its events.
    if (IModel* contacts = sContactsModelHook())
        contacts->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any& param) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) Contacts_IndividualInfoModelRefresh(*v, param);
        });
}

void BlogView::OnDisable() {
    HOTFIX_VOID(BlogView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<BlogModel>()->RemoveDelegate(GetGUID());
    if (IModel* contacts = sContactsModelHook()) contacts->RemoveDelegate(GetGUID());
}

void BlogView::OnDestroy() {
    HOTFIX_VOID(BlogView, OnDestroy, 0);
    // The render is given back to its pool and not destroyed here. Clearing the ref afterwards
    // keeps a second pass from returning it twice.
    if (mRender) mRender->ReturnToPool();
    mRender = nullptr;
    UIDialog::OnDestroy();
}

void BlogView::RefreshOperationBtn() {
    HOTFIX_VOID(BlogView, RefreshOperationBtn, 0);
    using Click = DelegateUtils::GameObjectDelegate;
    using Choose = DelegateUtils::BoolDelegate;
    // Each control is optional: a node that Awake did not find is passed over, and the remaining
    // ones still get their handlers.
    if (ButtonBack) RegisterButtonClick(ButtonBack.get(), Click::Method(this, &BlogView::OnClickBtnBack));
    if (BlogToggleMain) RegisterToggleValueChanged(BlogToggleMain.get(), Choose::Method(this, &BlogView::OnChooseToggleMain));
    if (BlogToggleMessage) RegisterToggleValueChanged(BlogToggleMessage.get(), Choose::Method(this, &BlogView::OnChooseToggleMessage));
    if (BlogToggleMine) RegisterToggleValueChanged(BlogToggleMine.get(), Choose::Method(this, &BlogView::OnChooseToggleMine));
    if (BlogMainTogglePeople)
        RegisterToggleValueChanged(BlogMainTogglePeople.get(), Choose::Method(this, &BlogView::OnChooseToggleMainPeople));
    if (BlogMainToggleNews) RegisterToggleValueChanged(BlogMainToggleNews.get(), Choose::Method(this, &BlogView::OnChooseToggleMainNews));
    if (AddButton) RegisterButtonClick(AddButton.get(), Click::Method(this, &BlogView::OnClickBtnAdd));
    if (BlogMessageButton) RegisterButtonClick(BlogMessageButton.get(), Click::Method(this, &BlogView::OnClickBtnMessageFilter));
    if (ReferMe) RegisterButtonClick(ReferMe.get(), Click::Method(this, &BlogView::OnClickBtnReferMe));
    if (CommentMe) RegisterButtonClick(CommentMe.get(), Click::Method(this, &BlogView::OnClickBtnCommentMe));
    if (LikeMe) RegisterButtonClick(LikeMe.get(), Click::Method(this, &BlogView::OnClickBtnLikeMe));
    if (ConcernCount) RegisterButtonClick(ConcernCount.get(), Click::Method(this, &BlogView::OnClickBtnConcernCount));
}

void BlogView::RefreshToggle() {
    HOTFIX_VOID(BlogView, RefreshToggle, 0);
    if (BlogNodeFoot && BlogNodeFoot->GetComponent<engine::ToggleGroup>()) {
        // All tabs are switched off first so that switching one on below is a real change of
        // value. A tab that was already on would otherwise raise no change, and no page would be
        // loaded.
        SetAllTogglesOff(BlogNodeFoot.get());
        // A page outside the three tabs, such as none from an opening without a bundle, falls back
        // to the home page so that there is a tab to select.
        if (mPageType != BlogPageType::homePage && mPageType != BlogPageType::messagePage && mPageType != BlogPageType::minePage)
            mPageType = BlogPageType::homePage;
        engine::GameObject* tab = mPageType == BlogPageType::messagePage ? BlogToggleMessage.get()
                                  : mPageType == BlogPageType::minePage  ? BlogToggleMine.get()
                                                                         : BlogToggleMain.get();
        if (tab) SetToggleEnable(tab, true);
    }
    SetRedNumAll();
}

// ------------------------------------------------------------------ model events

void BlogView::BlogRefresh(int32_t ty, const std::any& param) {
    HOTFIX_VOID(BlogView, BlogRefresh, 0, ty, param);
    // Events without a case fall to default and change nothing here. Several cases pass through a
    // full list rebuild, while the two like events touch only the cells that show the post
    // concerned.
    switch (static_cast<BlogUpdateType>(ty)) {
        // A new comment can change a post's height, so the list is rebuilt, but with false it is
        // not sent back to the top and the player keeps his place.
        case BlogUpdateType::OnPBBlogCommentPostACK: RefreshBlogList(false); break;
        case BlogUpdateType::OnPBBlogRefreshACK:
        case BlogUpdateType::OnSiftParamChanged: RefreshBlogByPageType(); break;
        case BlogUpdateType::OnPBBlogLikeACK:
            // The parameter is used only if it holds exactly this pointer type; otherwise the
            // cells are left alone. The badges are refreshed in either case.
            if (const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBWeiBoLikeACK>>(&param)) RefreshBlogItemLike(*ack);
            SetRedNumAll();
            break;
        case BlogUpdateType::OnPBBlogLikeCountsUploadACK:
            if (const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBWeiBoLikeCountsUploadACK>>(&param))
                RefreshBlogItemLikeCountRefresh(*ack);
            break;
        case BlogUpdateType::OnPBBlogLookACK: RefreshBlogMessageOnePage(); break;
        case BlogUpdateType::OnPBBlogResetACK: RefreshBlogList(true); break;
        case BlogUpdateType::OnPageTypeChange:
            // mPageType is a copy of the model's page. It has to be taken before RefreshAll, since
            // the title, the list position and the kind of cell are all chosen from it.
            mPageType = ModelManager::GetRequired<BlogModel>()->GetBlogPageType();
            RefreshAll();
            break;
        case BlogUpdateType::OnHomePageTypeChange: RefreshTitleMain(); break;
        case BlogUpdateType::OnClickBtnComment: UIManager::GetInstance()->Show(UIPaths::UIBlog_Comment, param); break;
        default: break;
    }
}

void BlogView::Contacts_IndividualInfoModelRefresh(int32_t ty, const std::any& param) {
    HOTFIX_VOID(BlogView, Contacts_IndividualInfoModelRefresh, 0, ty, param);
    // Code 0 is the only contacts event that this view answers.
    if (ty != 0) return;
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    // The parameter is passed on only when it holds a non-null Bundle; otherwise the dialog opens
    // with an empty parameter.
    UIManager::GetInstance()->Show(UIPaths::UIFaceTime_OptionLoveAdd, bundle && *bundle ? param : std::any());
}

// ------------------------------------------------------------------ user actions

void BlogView::OnChooseToggleMain(bool isOn) {
    HOTFIX_VOID(BlogView, OnChooseToggleMain, 0, isOn);
    // Changing tabs reports false for the tab left and true for the one entered. Acting on true
    // alone gives one page change per tap, and the other two tab handlers follow the same rule.
    if (isOn) ModelManager::GetRequired<BlogModel>()->OnBlogPageTypeChange(BlogPageType::homePage);
}

void BlogView::OnChooseToggleMessage(bool isOn) {
    HOTFIX_VOID(BlogView, OnChooseToggleMessage, 0, isOn);
    if (isOn) ModelManager::GetRequired<BlogModel>()->OnBlogPageTypeChange(BlogPageType::messagePage);
}

void BlogView::OnChooseToggleMine(bool isOn) {
    HOTFIX_VOID(BlogView, OnChooseToggleMine, 0, isOn);
    if (isOn) ModelManager::GetRequired<BlogModel>()->OnBlogPageTypeChange(BlogPageType::minePage);
}

void BlogView::OnChooseToggleMainPeople(bool isOn) {
    HOTFIX_VOID(BlogView, OnChooseToggleMainPeople, 0, isOn);
    if (!isOn) return;
    auto model = ModelManager::GetRequired<BlogModel>();
    // The people tab has two jobs. Coming from the hot sub-page it only changes the sub-page; when
    // people is already current, it opens or closes the filter list instead.
    if (model->GetBlogHomePageType() != BlogHomePageType::people) {
        model->OnBlogHomePageTypeChange(BlogHomePageType::people);
        return;
    }
    if (!Global::IsItemShow(MainFilterOption.get())) {
        Global::ShowItem(MainFilterOption.get(), true);
        RefreshMainFilterDisplay();
        Global::SetItemText(MainFilterArrow.get(), kBlogViewArrowUp);
    } else {
        Global::ShowItem(MainFilterOption.get(), false);
        Global::SetItemText(MainFilterArrow.get(), kBlogViewArrowDown);
    }
}

void BlogView::OnChooseToggleMainNews(bool isOn) {
    HOTFIX_VOID(BlogView, OnChooseToggleMainNews, 0, isOn);
    auto model = ModelManager::GetRequired<BlogModel>();
    // The comparison stops a loop: RefreshTitleMain switches this toggle on while showing the hot
    // sub-page, and without the test that would raise another sub-page change, which leads back to
    // RefreshTitleMain.
    if (isOn && model->GetBlogHomePageType() != BlogHomePageType::hot) model->OnBlogHomePageTypeChange(BlogHomePageType::hot);
}

void BlogView::OnClickBtnMessageFilter(engine::GameObject* go) {
    HOTFIX_VOID(BlogView, OnClickBtnMessageFilter, 0, go);
    // The entries are filled on each opening and not on closing, so the list shows the people and
    // the selection as they are at that moment.
    if (!Global::IsItemShow(MessageFilterOption.get())) {
        Global::ShowItem(MessageFilterOption.get(), true);
        RefreshMessageFilterDisplay();
        Global::SetItemText(MessageFilterArrow.get(), kBlogViewArrowUp);
    } else {
        Global::ShowItem(MessageFilterOption.get(), false);
        Global::SetItemText(MessageFilterArrow.get(), kBlogViewArrowDown);
    }
}

void BlogView::OnClickMessageFilterItem(int32_t index) {
    HOTFIX_VOID(BlogView, OnClickMessageFilterItem, 0, index);
    // The index is 0 for everyone, 1 and up for one person, and -1 for the "others" entry of the
    // home page. The option list is not closed here; that happens in the title refresh that
    // follows OnSiftParamChanged.
    ModelManager::GetRequired<BlogModel>()->OnBlogSiftParamChanged(index);
}

void BlogView::OnClickBtnAdd(engine::GameObject* go) {
    HOTFIX_VOID(BlogView, OnClickBtnAdd, 0, go);
    // Uses the same condition that RefreshAddBtn uses to enable the button, so a tap arriving
    // after the last unsent post is gone opens nothing.
    if (ModelManager::GetRequired<BlogModel>()->IsHaveMineNotSendBlog()) UIManager::GetInstance()->Show(UIPaths::UIBlog_Send, std::any());
}

void BlogView::OnClickBtnConcernCount(engine::GameObject* go) {
    HOTFIX_VOID(BlogView, OnClickBtnConcernCount, 0, go);
    UIManager::GetInstance()->Show(UIPaths::UIBlog_Concern, std::any());
}

void BlogView::OnClickBtnReferMe(engine::GameObject* go) {
    HOTFIX_VOID(BlogView, OnClickBtnReferMe, 0, go);
    // Only the request goes out here, as in the two handlers below. The notification page stays up
    // until OnPBBlogLookACK leads to RefreshBlogMessageOnePage, which fills the list and then
    // hides it.
    MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogLookAtREQ();
}

void BlogView::OnClickBtnCommentMe(engine::GameObject* go) {
    HOTFIX_VOID(BlogView, OnClickBtnCommentMe, 0, go);
    MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogLookCommentREQ();
}

void BlogView::OnClickBtnLikeMe(engine::GameObject* go) {
    HOTFIX_VOID(BlogView, OnClickBtnLikeMe, 0, go);
    MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogLookLikeREQ();
}

void BlogView::OnClickBtnBack(engine::GameObject* go) {
    HOTFIX_VOID(BlogView, OnClickBtnBack, 0, go);
    auto model = ModelManager::GetRequired<BlogModel>();
    // Back has two levels on the message page. While a list of notices is open, the page is set
    // again, and the resulting OnPageTypeChange brings the notification page back through
    // RefreshMessageCommon; a second tap then finds that page showing and closes the dialog.
    if (model->GetBlogPageType() == BlogPageType::messagePage && !Global::IsItemShow(MessageNotification.get())) {
        model->OnBlogPageTypeChange(BlogPageType::messagePage);
        return;
    }
    // The model was fetched before the close, so the reset that follows needs no member of this
    // view.
    UIManager::GetInstance()->Close(VIEW_NAME);
    model->Reset();
}

void BlogView::OnScrollTopRefreshCallback() {
    HOTFIX_VOID(BlogView, OnScrollTopRefreshCallback, 0);
    MsgProxyManager::GetRequired<BlogMsgProxy>()->SendPBBlogRefreshREQ();
}

// ------------------------------------------------------------------ page refresh

void BlogView::RefreshAll() {
    HOTFIX_VOID(BlogView, RefreshAll, 0);
    // The order matters at the end: the list's area is fitted under the page's title before
    // RefreshBlogByPageType fills the list.
    RefreshMessageCommon();
    RefreshBlogTitle();
    RefreshBlogListPosition();
    RefreshBlogByPageType();
}

void BlogView::RefreshMessageCommon() {
    HOTFIX_VOID(BlogView, RefreshMessageCommon, 0);
    // Leaving the message page hides the notification page. Entering it shows that page first, so
    // the player chooses a kind of notice before the list is uncovered; if it is already showing,
    // nothing is done.
    if (mPageType != BlogPageType::messagePage) CloseMessageDefaultPage();
    else if (!Global::IsItemShow(MessageNotification.get())) ShowMessageDefaultPage();
}

void BlogView::ShowMessageDefaultPage() {
    HOTFIX_VOID(BlogView, ShowMessageDefaultPage, 0);
    Global::ShowItem(BlogNodeTitleMessageDefault.get(), true);
    Global::ShowItem(MessageNotification.get(), true);
}

void BlogView::CloseMessageDefaultPage() {
    HOTFIX_VOID(BlogView, CloseMessageDefaultPage, 0);
    Global::ShowItem(MessageNotification.get(), false);
    Global::ShowItem(BlogNodeTitleMessageDefault.get(), false);
    // The badges lie partly on the page just hidden and partly on the tabs, so all of them are
    // brought up to date together.
    SetRedNumAll();
}

engine::GameObject* BlogView::PageTitle() {
    HOTFIX_FN(BlogView, PageTitle, 0);
    // A page without a title gives null, which RefreshBlogListPosition treats as an error and
    // leaves the list where it is.
    switch (mPageType) {
        case BlogPageType::homePage: return BlogNodeTitleMain.get();
        case BlogPageType::messagePage: return BlogNodeTitleMessage.get();
        case BlogPageType::minePage: return BlogNodeTitleMine.get();
        default: return nullptr;
    }
}

void BlogView::RefreshBlogTitle() {
    HOTFIX_VOID(BlogView, RefreshBlogTitle, 0);
    Global::ShowItem(BlogNodeTitleMain.get(), mPageType == BlogPageType::homePage);
    Global::ShowItem(BlogNodeTitleMine.get(), mPageType == BlogPageType::minePage);
    Global::ShowItem(BlogNodeTitleMessage.get(), mPageType == BlogPageType::messagePage);
}

void BlogView::RefreshBlogListPosition() {
    HOTFIX_VOID(BlogView, RefreshBlogListPosition, 0);
    engine::GameObject* title = PageTitle();
    auto* titleRect = title ? title->GetComponent<engine::RectTransform>() : nullptr;
    auto* listRect = ScrollViewBlog ? ScrollViewBlog->GetComponent<engine::RectTransform>() : nullptr;
    if (!titleRect || !listRect) {
        Log::LogError("@@@RefreshBlogTitle err! title or list rect is null");
        return;
    }
    // Only the top edge moves, and the horizontal offset is kept. offsetMax is measured from the
    // upper anchor with y pointing up, so a title 120 high gives y = -120 and the list starts 120
    // below its anchor.
    const engine::Vector2 offset = listRect->offsetMax();
    listRect->SetOffsetMax({offset.x, -titleRect->rect().height});
}

void BlogView::RefreshBlogByPageType() {
    HOTFIX_VOID(BlogView, RefreshBlogByPageType, 0);
    switch (mPageType) {
        case BlogPageType::minePage:
            RefreshTitleMine();
            RefreshBlogList(true);
            break;
        case BlogPageType::messagePage:
            RefreshTitleMessage();
            RefreshBlogList(true);
            break;
        // The home page has no RefreshBlogList call here because RefreshTitleMain makes it itself,
        // once it knows that a sub-page is set.
        case BlogPageType::homePage: RefreshTitleMain(); break;
        default: break;
    }
}

void BlogView::RefreshTitleMain() {
    HOTFIX_VOID(BlogView, RefreshTitleMain, 0);
    auto model = ModelManager::GetRequired<BlogModel>();
    Global::SetItemText(PeopleToggleText.get(), model->GetSiftTitleText());
    // Each title refresh closes the option list and turns the arrow back down, which is how the
    // list disappears after a filter has been chosen.
    Global::ShowItem(MainFilterOption.get(), false);
    Global::SetItemText(MainFilterArrow.get(), kBlogViewArrowDown);
    RefreshAddBtn();
    switch (model->GetBlogHomePageType()) {
        case BlogHomePageType::hot:
            // The sub-page comes from the model and the toggle is made to match it, so a change
            // made elsewhere also shows on the right tab.
            if (BlogMainToggleNews) SetToggleEnable(BlogMainToggleNews.get(), true);
            break;
        case BlogHomePageType::people:
            if (BlogMainTogglePeople) SetToggleEnable(BlogMainTogglePeople.get(), true);
            break;
        default:
            // The model's event 10 comes back here with the people sub-page.
            model->OnBlogHomePageTypeChange(BlogHomePageType::people);
            // Leaves before the list is built: the event caused by the call above runs this method
            // again with a valid sub-page, and that run fills the list.
            return;
    }
    RefreshBlogList(true);
}

void BlogView::RefreshTitleMessage() {
    HOTFIX_VOID(BlogView, RefreshTitleMessage, 0);
    // The label is looked up again at each refresh because, unlike the other nodes, it is not kept
    // as a member. The lookup is skipped when the button is missing.
    engine::GameObject* label = BlogMessageButton ? Global::GetGameObjectNoErrorLog(BlogMessageButton.get(), TextName) : nullptr;
    Global::SetItemText(label, ModelManager::GetRequired<BlogModel>()->GetSiftTitleText());
    Global::ShowItem(MessageFilterOption.get(), false);
    Global::SetItemText(MessageFilterArrow.get(), kBlogViewArrowDown);
}

void BlogView::RefreshTitleMine() {
    HOTFIX_VOID(BlogView, RefreshTitleMine, 0);
    auto model = ModelManager::GetRequired<BlogModel>();
    // Fans and followed people go through the animated counters, while the number of posts is
    // written directly and never animates.
    SetMineFansCount(model->GetCurrentCountFans());
    SetMineConcernCount(static_cast<uint32_t>(model->GetCurrentConcernList().size()));
    Global::SetItemText(WeiboCount.get(), std::to_string(model->GetCurrentPlayerSendCountBlogs()));
    Global::SetItemText(PlayerNameText.get(), ModelManager::GetRequired<UserDataModel>()->GetRoleName());
}

void BlogView::RefreshAddBtn() {
    HOTFIX_VOID(BlogView, RefreshAddBtn, 0);
    const bool open = ModelManager::GetRequired<BlogModel>()->IsHaveMineNotSendBlog();
    // One flag drives both the badge and whether the button can be pressed, so the two cannot
    // disagree.
    Global::ShowItem(RedAdd.get(), open);
    if (AddButton) Global::SetButtonInteractable(AddButton.get(), open);
}

void BlogView::RefreshBlogMessageOnePage() {
    HOTFIX_VOID(BlogView, RefreshBlogMessageOnePage, 0);
    // The list is filled while the notification page still covers it, and only then is that page
    // hidden, so the notices of the previous choice are not uncovered.
    RefreshBlogByPageType();
    CloseMessageDefaultPage();
}

namespace {

// Shows the counter: a changed value first empties the label and plays its "grow" tweens, and
// is stored, so the animation runs once per change, across restarts too.
void BlogViewSetCounter(engine::GameObject* label, uint32_t count, int32_t stored, const std::string& tween,
                        const std::function<void(int32_t)>& store) {
    // With 12 stored and 15 as the new count, the label is emptied, the tweens play, "15" is
    // written and 15 is stored; the next call with 15 only writes the text. A negative stored
    // value counts as changed even when the new count is 0.
    const bool changed = stored < 0 || static_cast<uint32_t>(stored) != count;
    if (changed && label) {
        Global::SetItemText(label, "0");
        // The label may carry several tweens, and only those whose name matches are started.
        for (DoTweenClass* t : label->GetComponents<DoTweenClass>())
            if (t->doTweenName == tween) t->Play();
    }
    Global::SetItemText(label, std::to_string(count));
    // Storing does not depend on the label: with no label node the new count is still saved, and
    // the change is then not animated later.
    if (changed) store(static_cast<int32_t>(count));
}

}  // namespace

void BlogView::SetMineFansCount(uint32_t count) {
    HOTFIX_VOID(BlogView, SetMineFansCount, 0, count);
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    // The lambda keeps its own copy of prefs and is called, if at all, before BlogViewSetCounter
    // returns.
    BlogViewSetCounter(FollowerCount.get(), count, prefs->BlogFansCount(), TweenGrowName,
                       [prefs](int32_t value) { prefs->SetBlogFansCount(value); });
}

void BlogView::SetMineConcernCount(uint32_t count) {
    HOTFIX_VOID(BlogView, SetMineConcernCount, 0, count);
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    BlogViewSetCounter(ConcernCount.get(), count, prefs->BlogConcernCount(), TweenGrowName,
                       [prefs](int32_t value) { prefs->SetBlogConcernCount(value); });
}

// ------------------------------------------------------------------ the list

void BlogView::DropCells() {
    HOTFIX_VOID(BlogView, DropCells, 0);
    // The maps hold raw pointers to engine objects, which may have died along with their cell, so
    // both are checked. Destruction is immediate so that a recycled cell no longer has the old
    // component when the list fills it again; a delayed one would leave two on the same cell for
    // the rest of the frame.
    for (auto& [object, cell] : mDicBlogsItemGO)
        if (engine::IsAlive(object) && engine::IsAlive(cell)) engine::DestroyImmediate(cell);
    mDicBlogsItemGO.clear();
    for (auto& [object, cell] : mDicBlogMessageItemGO)
        if (engine::IsAlive(object) && engine::IsAlive(cell)) engine::DestroyImmediate(cell);
    mDicBlogMessageItemGO.clear();
}

void BlogView::RefreshBlogList(bool gotoTop) {
    HOTFIX_VOID(BlogView, RefreshBlogList, 0, gotoTop);
    // Items and cell components go together, since a component left behind would still show an
    // item from the old list.
    mListBlogItem.clear();
    mListMessageItem.clear();
    DropCells();
    auto model = ModelManager::GetRequired<BlogModel>();
    std::vector<float> heights;
    switch (mPageType) {
        case BlogPageType::homePage:
        case BlogPageType::minePage:
            // Heights are collected in the order of the items, so position i in heights, index i
            // from the list and element i of mListBlogItem all mean the same post. The notices
            // below keep the same rule.
            mListBlogItem = model->GetListBlogItemBySelected();
            for (const auto& post : mListBlogItem) heights.push_back(post->GetBlogHeightTotal());
            break;
        case BlogPageType::messagePage:
            mListMessageItem = model->GetListBlogMessage();
            for (const auto& notice : mListMessageItem) heights.push_back(notice->GetNodeHeight());
            break;
        // Without a valid page the list widget is not touched; only the badges are refreshed.
        default: SetRedNumAll(); return;
    }
    // The item list must be complete before this call, because OnCircleListCellCallback looks
    // items up by the index that the list asks for.
    if (mBlogCycleList) mBlogCycleList->InitListByCell(heights, gotoTop);
    SetRedNumAll();
}

void BlogView::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(BlogView, OnCircleListCellCallback, 0, cell, index);
    if (!cell) return;
    if (mPageType == BlogPageType::homePage || mPageType == BlogPageType::minePage) {
        // The sign is tested before the cast, since -1 as size_t would become a huge number. With
        // 5 posts, indexes 0 to 4 pass and 5 is logged and dropped.
        if (index < 0 || static_cast<size_t>(index) >= mListBlogItem.size()) {
            Log::LogError("@@@BlogView err: OnCircleListCellCallBack index >= count");
            return;
        }
        const auto& post = mListBlogItem[static_cast<size_t>(index)];
        // A cell object is recycled while scrolling, so its component is reused and merely given
        // another post. One is added only for a cell not seen since the last DropCells, or when
        // the stored component has died; insert_or_assign then replaces the dead pointer.
        auto found = mDicBlogsItemGO.find(cell);
        if (found == mDicBlogsItemGO.end() || !engine::IsAlive(found->second))
            found = mDicBlogsItemGO.insert_or_assign(cell, cell->AddComponent<BlogItemGO>()).first;
        found->second->SetItemData(post, mTexture);
        // The height is reported again after filling, so the list uses the value the post has now
        // and not the one taken when the list was built.
        SetBlogHeightBlog(index);
        return;
    }
    if (mPageType != BlogPageType::messagePage) return;
    if (index < 0 || static_cast<size_t>(index) >= mListMessageItem.size()) {
        Log::LogError("@@@BlogView err: OnCircleListCellCallBack index >= count");
        return;
    }
    // Unlike posts, notices come in three kinds with a component each, so a recycled cell may
    // carry the wrong one. The old component is dropped even when the kind stays the same, and the
    // entry is erased so that the map does not keep a pointer to it.
    if (mDicBlogMessageItemGO.count(cell)) {
        // The old kind's component goes at the end of the frame; the new one takes its place now.
        if (auto* at = cell->GetComponent<BlogMessageAtMeItemGO>()) engine::Destroy(at);
        if (auto* reply = cell->GetComponent<BlogMessageReplyMeItemGO>()) engine::Destroy(reply);
        if (auto* like = cell->GetComponent<BlogMessageLikeMeItemGO>()) engine::Destroy(like);
        mDicBlogMessageItemGO.erase(cell);
    }
    const auto& notice = mListMessageItem[static_cast<size_t>(index)];
    BlogMessageItemGO* item = nullptr;
    // The notice's runtime type picks the component. A notice of another type leaves item null,
    // and the cell is then neither filled nor entered in the map.
    if (std::dynamic_pointer_cast<BlogMessageAtMeItem>(notice)) item = cell->AddComponent<BlogMessageAtMeItemGO>();
    else if (std::dynamic_pointer_cast<BlogMessageReplyMeItem>(notice)) item = cell->AddComponent<BlogMessageReplyMeItemGO>();
    else if (std::dynamic_pointer_cast<BlogMessageLikeMeItem>(notice)) item = cell->AddComponent<BlogMessageLikeMeItemGO>();
    if (!item) return;
    item->SetItemData(notice, mTexture);
    mDicBlogMessageItemGO[cell] = item;
    SetBlogHeightMessage(index);
}

void BlogView::SetBlogHeightBlog(int32_t index) {
    HOTFIX_VOID(BlogView, SetBlogHeightBlog, 0, index);
    // The index is checked again because this is a method of its own; a missing list or an index
    // out of range is ignored without a log entry.
    if (mBlogCycleList && index >= 0 && static_cast<size_t>(index) < mListBlogItem.size())
        mBlogCycleList->SetHeightByIndex(index, mListBlogItem[static_cast<size_t>(index)]->GetBlogHeightTotal());
}

void BlogView::SetBlogHeightMessage(int32_t index) {
    HOTFIX_VOID(BlogView, SetBlogHeightMessage, 0, index);
    if (mBlogCycleList && index >= 0 && static_cast<size_t>(index) < mListMessageItem.size())
        mBlogCycleList->SetHeightByIndex(index, mListMessageItem[static_cast<size_t>(index)]->GetNodeHeight());
}

void BlogView::RefreshBlogItemLike(std::shared_ptr<tvrprotocol::PBWeiBoLikeACK> ack) {
    HOTFIX_VOID(BlogView, RefreshBlogItemLike, 0, ack);
    if (!ack) return;
    // A copy: a like may rebuild the cells.
    const auto cells = mDicBlogsItemGO;
    // Only cells that currently exist are searched. A post scrolled out of view has no cell to
    // update and is drawn from its BlogItem when it comes back. The liveness checks run at each
    // step, so a cell destroyed by an earlier SetItemLike is passed over.
    for (const auto& [object, cell] : cells)
        if (engine::IsAlive(object) && engine::IsAlive(cell) && cell->GetBlogID() == ack->weiboID) cell->SetItemLike(ack->result);
}

void BlogView::RefreshBlogItemLikeCountRefresh(std::shared_ptr<tvrprotocol::PBWeiBoLikeCountsUploadACK> ack) {
    HOTFIX_VOID(BlogView, RefreshBlogItemLikeCountRefresh, 0, ack);
    if (!ack) return;
    // Copied for the same reason as in RefreshBlogItemLike: the loop must survive a change of the
    // map while a cell refreshes itself.
    const auto cells = mDicBlogsItemGO;
    for (const auto& [object, cell] : cells)
        if (engine::IsAlive(object) && engine::IsAlive(cell) && cell->GetBlogID() == ack->weiboId) cell->SetItemLikeCountsRefresh();
}

// ------------------------------------------------------------------ badges and filters

void BlogView::SetRedNum(engine::GameObject* red, int32_t count) {
    HOTFIX_VOID(BlogView, SetRedNum, 0, red, count);
    if (!red) return;
    // The text is set even for 0, although the badge is hidden on the next line, so an old number
    // cannot flash up when it is shown again.
    if (engine::GameObject* text = Global::GetGameObjectNoErrorLog(red, TextName)) Global::SetItemText(text, std::to_string(count));
    Global::ShowItem(red, count > 0);
}

void BlogView::SetRedNumAll() {
    HOTFIX_VOID(BlogView, SetRedNumAll, 0);
    auto model = ModelManager::GetRequired<BlogModel>();
    // The numbers are read from the model each time and nothing is counted here, so calling this
    // more often than needed does no harm. A badge whose node is missing is skipped by SetRedNum.
    SetRedNum(RedMessage.get(), model->GetCurrentCountMessageAll());
    SetRedNum(RedMain.get(), model->GetCurrentCountMainAll());
    SetRedNum(RedReferMe.get(), model->GetCurrentCountMessageAt());
    SetRedNum(RedCommentMe.get(), model->GetCurrentCountMessageReply());
    SetRedNum(RedLikeMe.get(), model->GetCurrentCountMessageLike());
}

void BlogView::RefreshMainFilterDisplay() {
    HOTFIX_VOID(BlogView, RefreshMainFilterDisplay, 0);
    if (!MainFilterOption) return;
    const auto count = static_cast<int32_t>(ModelManager::GetRequired<BlogModel>()->GetListPoepleID().size());
    // Two entries are added to the people: "all" in front and "others" at the end. With 3 people
    // that makes 5 entries, where 0 is all, 1 to 3 are people, and position 4 is passed on as -1
    // for others.
    const std::vector<engine::GameObject*> entries = CreateDefaultListItemsOnce(MainFilterOption.get(), count + 2, false);
    for (int32_t i = 0; i < static_cast<int32_t>(entries.size()); ++i)
        SetMessageFilterNodeGO(i == count + 1 ? -1 : i, entries[static_cast<size_t>(i)]);
}

void BlogView::RefreshMessageFilterDisplay() {
    HOTFIX_VOID(BlogView, RefreshMessageFilterDisplay, 0);
    if (!MessageFilterOption) return;
    const auto count = static_cast<int32_t>(ModelManager::GetRequired<BlogModel>()->GetListPoepleID().size());
    // The message page has no "others" entry, so only one is added: 3 people give 4 entries, with
    // indexes 0 to 3 passed on unchanged.
    const std::vector<engine::GameObject*> entries = CreateDefaultListItemsOnce(MessageFilterOption.get(), count + 1, false);
    for (int32_t i = 0; i < static_cast<int32_t>(entries.size()); ++i) SetMessageFilterNodeGO(i, entries[static_cast<size_t>(i)]);
}

void BlogView::SetMessageFilterNodeGO(int32_t index, engine::GameObject* entry) {
    HOTFIX_VOID(BlogView, SetMessageFilterNodeGO, 0, index, entry);
    if (!entry) return;
    Global::ShowItem(entry, true);
    auto model = ModelManager::GetRequired<BlogModel>();
    engine::GameObject* label = Global::GetGameObjectNoErrorLog(entry, TextName);
    // Negative, zero and positive indexes name the three sorts of entry. The text for "all"
    // differs between the home page and the other pages. If a person has no template, the label
    // keeps the text it had.
    if (index < 0) {
        Global::SetItemText(label, blog::Text(kSiftOthersText));
    } else if (index == 0) {
        Global::SetItemText(label, blog::Text(mPageType == BlogPageType::homePage ? kSiftAllHomeText : kSiftAllText));
    } else if (const tvrtemplate::PEOPLE* people = model->GetPeopleTemplateBySiftIndex(index)) {
        Global::SetItemText(label, blog::Text(people->txt_name));
    }
    // The mark is set without notifying, so showing the current choice does not count as choosing
    // it. The index is compared with the model's own filter value, which is why "others" must
    // arrive here as -1 and not as its position.
    if (auto* toggle = entry->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(index == model->GetSiftParam());
    // The index is captured by value, so each entry reports its own number after the loop that
    // made it has ended.
    RegisterButtonClick(entry, DelegateUtils::GameObjectDelegate::Bind(this, [this, index](engine::GameObject*) {
                            OnClickMessageFilterItem(index);
                        }));
}

}  // namespace client
