/*
 * Declares a dialog driven from three sides: life-cycle overrides, handlers for toggles and
 * buttons, and two model callbacks that take a code with a payload. They meet in shared state:
 * mPageType, and two parallel sets of cell map and item list, one for posts and one for notices,
 * which serve a single mBlogCycleList. Code that touches a set has to match the current page,
 * since the same cell objects can stand for either kind.
 */
#pragma once
// "uiweibo_mainpage": the phone's microblog. Three pages chosen by the tabs at its foot (home with
// its people and hot sub-pages and a person filter, the notices to the player with their menu of
// three kinds, the player's own posts and counters) share one recycled list whose cells become
// post cells or notice cells. The view keeps no blog data: it asks BlogModel, sends through
// BlogMsgProxy and redraws on the model's codes.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/blog/BlogTypes.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Texture;
}

namespace tvrprotocol {
struct PBWeiBoLikeACK;
struct PBWeiBoLikeCountsUploadACK;
}

namespace client {

class IModel;
class BlogItem;
class BlogItemGO;
class BlogCycleList;
class BlogMessageItem;
class BlogMessageItemGO;
class Live2DRender;

class BlogView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiweibo_mainpage";
    // Filter captions: the people outside the list, everyone on the home page, all elsewhere.
    static constexpr uint32_t kSiftOthersText = 507;
    static constexpr uint32_t kSiftAllHomeText = 508;
    static constexpr uint32_t kSiftAllText = 294;

    // The favour model of the phone, whose gains open the affection gain view; the phone stands on
    // this folder's floor, so the features hand it over.
    using ContactsModelHook = Hook<IModel*()>;
    // Being static inline, this is one hook shared by all views and all source files that include
    // the header, so whatever is set on it outlives a single dialog.
    static inline ContactsModelHook sContactsModelHook{"BlogView:Contacts_IndividualInfoModel"};

    BlogView();
    ~BlogView() override;

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;

    void OnLive2DReady(Live2DRender* render);
    void RefreshOperationBtn();
    void RefreshToggle();
    // Test ty before casting param, because the any carries no static type. any_cast wants the
    // exact stored type and does no conversion: a payload stored as int32_t throws bad_any_cast
    // when read as uint32_t, while the pointer form of the cast returns null.
    void BlogRefresh(int32_t ty, const std::any& param);
    void Contacts_IndividualInfoModelRefresh(int32_t ty, const std::any& param);

    void OnChooseToggleMain(bool isOn);
    void OnChooseToggleMessage(bool isOn);
    void OnChooseToggleMine(bool isOn);
    void OnChooseToggleMainPeople(bool isOn);
    void OnChooseToggleMainNews(bool isOn);
    void OnClickBtnMessageFilter(engine::GameObject* go);
    void OnClickMessageFilterItem(int32_t index);
    void OnClickBtnAdd(engine::GameObject* go);
    void OnClickBtnConcernCount(engine::GameObject* go);
    void OnClickBtnReferMe(engine::GameObject* go);
    void OnClickBtnCommentMe(engine::GameObject* go);
    void OnClickBtnLikeMe(engine::GameObject* go);
    void OnClickBtnBack(engine::GameObject* go);
    void OnScrollTopRefreshCallback();

    void RefreshAll();
    void RefreshMessageCommon();
    void ShowMessageDefaultPage();
    void CloseMessageDefaultPage();
    void RefreshBlogTitle();
    void RefreshBlogListPosition();
    void RefreshBlogByPageType();
    void RefreshTitleMain();
    void RefreshTitleMessage();
    void RefreshTitleMine();
    void RefreshAddBtn();
    void RefreshBlogMessageOnePage();
    void SetMineFansCount(uint32_t count);
    void SetMineConcernCount(uint32_t count);
    void RefreshBlogList(bool gotoTop);
    // The cell is reused, so its index is good only until the next call: an object that showed row
    // 0 may come back for row 6. Take the content from the index given here rather than from a row
    // remembered for the cell.
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void SetBlogHeightBlog(int32_t index);
    void SetBlogHeightMessage(int32_t index);
    void RefreshBlogItemLike(std::shared_ptr<tvrprotocol::PBWeiBoLikeACK> ack);
    void RefreshBlogItemLikeCountRefresh(std::shared_ptr<tvrprotocol::PBWeiBoLikeCountsUploadACK> ack);
    void SetRedNumAll();
    void SetRedNum(engine::GameObject* red, int32_t count);
    void RefreshMainFilterDisplay();
    void RefreshMessageFilterDisplay();
    void SetMessageFilterNodeGO(int32_t index, engine::GameObject* entry);

    // The qualified UIDialog:: call in these wrappers switches off virtual dispatch. Without it,
    // Awake() would land in the override of this class again, and an override that goes through
    // its wrapper would recurse without end.
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(BlogView);

    // These names are ordinary members, so each view carries its own copies. The identifier is no
    // guide to the exact value: ScrollViewBlogName, HeadIconPlayerName and MessageNotificationName
    // hold an underscore that the identifier lacks.
    std::string ButtonBackName = "ButtonBack";
    std::string ScrollViewBlogName = "ScrollView_Blog";
    std::string BlogNodeTitleMainName = "BlogNodeTitleMain";
    std::string BlogNodeTitleMessageName = "BlogNodeTitleMessage";
    std::string BlogNodeTitleMineName = "BlogNodeTitleMine";
    std::string BlogNodeFootName = "BlogNodeFoot";
    std::string BlogToggleMainName = "BlogToggleMain";
    std::string BlogToggleMessageName = "BlogToggleMessage";
    std::string BlogToggleMineName = "BlogToggleMine";
    std::string BlogMainTogglePeopleName = "BlogMainTogglePeople";
    std::string BlogMainToggleNewsName = "BlogMainToggleNews";
    std::string AddButtonName = "AddButton";
    std::string HeadIconPlayerName = "HeadIcon_Player";
    std::string FollowerCountName = "FollowerCount";
    std::string WeiboCountName = "WeiboCount";
    std::string ConcernCountName = "ConcernCount";
    std::string BlogMessageButtonName = "BlogMessageButton";
    std::string BlogMessageTitleTextName = "BlogMessageTitleText";
    std::string BlogNodeMessageOptionName = "BlogNodeMessageOption";
    std::string MessageNotificationName = "Message_Notification";
    std::string ReferMeName = "ReferMe";
    std::string CommentMeName = "CommentMe";
    std::string LikeMeName = "LikeMe";
    std::string BlogNodeTitleMessageDefaultName = "BlogNodeTitleMessageDefault";
    std::string TextName = "Text";
    std::string NameTextName = "NameText";
    std::string RedName = "Red";
    std::string Live2DMotionName = "WeiBo_NvZhu";
    std::string TweenGrowName = "grow";

    engine::Ref<engine::GameObject> ButtonBack, ScrollViewBlog, BlogNodeTitleMain, BlogNodeTitleMessage, BlogNodeTitleMine,
        BlogNodeFoot, BlogToggleMain, BlogToggleMessage, BlogToggleMine, BlogMainTogglePeople, BlogMainToggleNews, AddButton,
        HeadIconPlayer, FollowerCount, WeiboCount, ConcernCount, BlogMessageButton, MessageNotification, ReferMe, CommentMe,
        LikeMe, BlogNodeTitleMessageDefault;
    // Found inside a parent.
    engine::Ref<engine::GameObject> PlayerNameText, MessageFilterArrow, MessageFilterOption, MainFilterArrow, MainFilterOption,
        PeopleToggleText, RedMessage, RedMain, RedReferMe, RedCommentMe, RedLikeMe, RedAdd;

    // Keyed by the address of the cell object. Use find for a lookup, since operator[] on an
    // unknown cell inserts a null entry; iteration follows addresses, not rows. The map does not
    // own its values: clearing it deletes no BlogItemGO.
    std::map<engine::GameObject*, BlogItemGO*> mDicBlogsItemGO;
    std::vector<std::shared_ptr<BlogItem>> mListBlogItem;
    // Null until assigned, so a refresh that can arrive early has to test it first.
    BlogCycleList* mBlogCycleList = nullptr;
    std::map<engine::GameObject*, BlogMessageItemGO*> mDicBlogMessageItemGO;
    std::vector<std::shared_ptr<BlogMessageItem>> mListMessageItem;
    engine::Ref<Live2DRender> mRender;
    std::shared_ptr<engine::Texture> mTexture;
    // The braces zero the value, so it is defined even before a page has been chosen.
    BlogPageType mPageType{};

protected:
    // Protected here, so outside code holding a BlogView cannot call these overrides directly; the
    // public wrappers above reach only the base versions, not the work added in this class.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The title bar of the page, or null.
    engine::GameObject* PageTitle();
    void DropCells();
};

}  // namespace client
