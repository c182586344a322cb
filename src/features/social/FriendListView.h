#pragma once
// "uimyfriends", the friend screen: the friend page (own uid with a copy button, friend count and
// limit, the application red dot, the friend list with the NPC row first) and the add page
// (recommendations with a refresh, applications received, a search by uid). It reads the friend
// model's live lists, asks for fresh friend data when it opens and redraws on the model's notices.
// The rows are components on the recycled cells, bound once and filled again per entry.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBFriend;
}

namespace engine {
class RectTransform;
class Tweener;
}  // namespace engine

namespace client {

class FriendModel;
class NormalCircleList;

enum class FriendListViewState : int32_t { Initial = 0, MyFriendList = 1, RecommendList = 2, ApplyList = 3, Chat = 4 };

class FriendListView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uimyfriends";
    // A friend's cafe visit and the NPC row's web page belong to features above the friends; the
    // installer above hands them in.
    using VisitCafeHook = Hook<void(const std::string&)>;
    static inline VisitCafeHook sVisitCafeHook{"FriendListView:SendPBCafeVisitGetREQ"};
    using ShowNpcPageHook = Hook<void()>;
    static inline ShowNpcPageHook sShowNpcPageHook{"FriendListView:ShowSpritePage"};
    static constexpr uint32_t kTextCopied = 357;
    static constexpr uint32_t kTextRequestSent = 358;
    static constexpr uint32_t kTextSearchAsk = 360;
    static constexpr uint32_t kTextOwnUid = 361;
    static constexpr uint32_t kTextAlreadyFriend = 362;
    static constexpr uint32_t kTextListFull = 363;
    static constexpr uint32_t kTextDeleteAsk = 356;
    static constexpr uint32_t kTextYes = 49;
    static constexpr uint32_t kTextNo = 50;
    static constexpr uint32_t kErrorSearchNone = 264;
    static constexpr uint32_t kErrorListFull = 257;
    static constexpr uint32_t kErrorTargetFull = 323;
    static constexpr float kSlideBackWait = 2.0f;
    static constexpr float kSlideBackSeconds = 0.2f;
    using FriendPtr = std::shared_ptr<tvrprotocol::PBFriend>;
    using FriendList_t = std::vector<FriendPtr>;

    // A friend, or the fixed NPC row; its content slides home 2 s after it was pushed aside.
    class UIFriendItem : public engine::Behaviour {
    public:
        void Init(engine::GameObject* cell);
        void SetData(const FriendPtr& data);
        void SetData_Friend();
        void SetData_NPC();
        void ForcePosition();
        void OnButtonDelete(engine::GameObject* go);
        void OnDeleteFriend(bool yes);
        void OnButtonVisit(const std::string& uid);
        void OnButtonChat(const std::string& uid);
        void OnButtonNPC(engine::GameObject* go);
        const FriendPtr& FriendUser() const { return mFriendUser; }
        float timer = 0;

    protected:
        void Update() override;

    private:
        FriendPtr mFriendUser;
        engine::Ref<engine::GameObject> mRootGO, IndividualContent, mFriendNode, mNPCNode;
        engine::Ref<engine::GameObject> NameText, LevelText, TimeText, ButtonDelete, ButtonVisit, ButtonChat;
        engine::Ref<engine::GameObject> FriendChatRedDot, UnreadNumText, BgOnline, BgOffline;
        engine::Ref<engine::RectTransform> rectTrans;
        std::shared_ptr<engine::Tweener> rectTweener;
    };

    // A recommended player, with a request button that turns into a "requested" mark.
    class UIRecommendItem : public engine::Behaviour {
    public:
        void Init(engine::GameObject* cell);
        void SetData(const FriendPtr& data);
        void SetIconChange(const std::string& uid);
        void OnButtonSelfRequest(const std::string& uid);
        void IconChangeOnSelfRequestSended();
        void OnButtonVisit(const std::string& uid);
        const FriendPtr& FriendUser() const { return mFriendUser; }

    private:
        FriendPtr mFriendUser;
        engine::Ref<engine::GameObject> mRootGO, NameText, LevelText, LuxLevelText, PopularityLevelText, CafeLevelText;
        engine::Ref<engine::GameObject> BgOnline, BgOffline, ButtonVisit, ButtonSelfRequest, ButtonSelfRequestED;
    };

    // An application from another player, with accept and ignore buttons.
    class UIRequestItem : public engine::Behaviour {
    public:
        void Init(engine::GameObject* cell);
        void SetData(const FriendPtr& data);
        void OnButtonRequestAccept(const std::string& uid);
        void OnButtonRequestRefuse(const std::string& uid);
        void OnButtonVisit(const std::string& uid);
        const FriendPtr& FriendUser() const { return mFriendUser; }

    private:
        FriendPtr mFriendUser;
        engine::Ref<engine::GameObject> mRootGO, NameText, LevelText, LuxLevelText, PopularityLevelText, CafeLevelText;
        engine::Ref<engine::GameObject> BgOnline, BgOffline, ButtonVisit, ButtonRequestAccept, ButtonRequestRefuse;
    };

    FriendListView();

    // The object's image (else raw image) grey or back in colour.
    static void SetRawImageGray(bool gray, engine::GameObject* go);

    void Init(std::any param) override;
    void FriendRefresh(int32_t code, std::any parameter);
    void UserDataRefresh(int32_t code, std::any parameter);
    void OnButtonBack(engine::GameObject* go);
    void OnButtonList(engine::GameObject* go);
    void OnButtonAdd(engine::GameObject* go);
    void OnButtonCopy(engine::GameObject* go);
    void OnToggle_Recommend(engine::GameObject* go);
    void OnToggle_Request(engine::GameObject* go);
    void OnButtonSearch(engine::GameObject* go);
    void OnButtonResetRecommend(engine::GameObject* go);
    void SearchMsgBoxCallBack(bool yes);
    void OnCircleListCellCallback_Friend(engine::GameObject* cell, int32_t index);
    void OnCircleListCellCallback_Recommend(engine::GameObject* cell, int32_t index);
    void OnCircleListCellCallback_Request(engine::GameObject* cell, int32_t index);
    void RefreshMaxFriendNum();
    void RefreshAllFriendAndApply(bool fromReply);
    void SendRequestFriendData();
    void RefreshFriend();
    void RefreshRecommend();
    void RefreshRequest();
    void RefreshRequestRedDot();
    void RefreshSearchResult(std::any parameter);
    void SendRecommend();
    void SendSearchFriend();
    void SendSelfRequest(const std::string& uid);
    bool isFullFriendList();

    // Read by tests.
    FriendListViewState ViewState() {
        HOTFIX_FN(FriendListView, ViewState, 0);
        return mViewState;
    }

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(FriendListView);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPage(engine::GameObject* page, bool show);

    std::shared_ptr<FriendModel> mModel;
    // The node binder: the view's own nodes and its two pages.
    struct Nodes {
        engine::Ref<engine::GameObject> Root, ButtonBack, MyFriendRoot, AddFriendRoot;
        // Friend page.
        engine::Ref<engine::GameObject> InfoNode, IDValueText, ButtonCopy, ButtonAdd, TotalValueText, FriendNumValueText,
            TitleText, ScrollViewContacts, IndividualNode, MyFriendReminder, RedDot;
        // Add page.
        engine::Ref<engine::GameObject> Toggle_Recommend, Toggle_Request, ScrollViewProposal, RecommendNode,
            ScrollViewRequest, RequestNode, AddIDValueText, ButtonList, ButtonSearch, ButtonResetRecommend, RequestRedDot,
            TextSearch, FriendRequestReminder;
    } UI;
    engine::Ref<NormalCircleList> mCircleListFriend, mCircleListRecommend, mCircleListRequest;
    std::map<engine::GameObject*, engine::Ref<UIFriendItem>> mDicFriendItemGO;
    std::map<engine::GameObject*, engine::Ref<UIRecommendItem>> mDicRecommendItemGO;
    std::map<engine::GameObject*, engine::Ref<UIRequestItem>> mDicRequestItemGO;
    FriendList_t* mFriendList = nullptr;
    FriendList_t* mFriendListShow = nullptr;
    FriendList_t* mRecommendList = nullptr;
    FriendList_t* mRequestList = nullptr;
    FriendListViewState mViewState = FriendListViewState::MyFriendList;
    std::string searchResultUID;
};

}  // namespace client
