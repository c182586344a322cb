/*
 * Runs the friends window, which has a page with the player's friends and a page for adding
 * friends, split into recommendations and received requests. Init takes pointers to the friend
 * model's lists, and the model's notices arrive in FriendRefresh, which picks the part to redraw.
 * A redraw gives a list its new cell count; the list then calls back for its cells, and FillCell
 * puts a row component on the cell and hands it the record. Clicks in rows mostly become requests
 * through the model, whose results come back as notices. mViewState holds the visible page and
 * decides which red dots may change.
 */
#include "features/social/FriendListView.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/UserDataModel.h"
#include "features/social/FriendModel.h"
#include "features/social/FriendMsgProxy.h"
#include "features/social/FriendRequestMsgBoxView.h"
#include "features/social/UICommon_IndividualInfoView.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

using FriendPtr = FriendListView::FriendPtr;

// A null record and a record without a uid both give an empty string, so the callers can compare
// and capture the result without further checks.
std::string UidOf(const FriendPtr& f) { return f && f->uid ? *f->uid : std::string(); }

// Gives an empty string when there is no text manager, so labels turn blank instead of the call
// failing.
std::string FriendText(uint32_t key) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(key, true) : std::string();
}

// Works on its own copy of the format. The search goes on behind the inserted text, so an argument
// that contains "{0}" isn't replaced again. In "Lv.{0}" the mark is at 3; with "12" the result is
// "Lv.12" and the next search starts at 5.
std::string WithArgument(std::string format, const std::string& arg) {
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size()))
        format.replace(at, 3, arg);
    return format;
}

// The text of an ERROR_CODE row; none without the row.
std::optional<std::string> ErrorText(uint32_t errorId) {
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::ERROR_CODE* row = tables ? tables->GetErrorCodeData(errorId) : nullptr;
    if (!row) return std::nullopt;
    // The row holds a key of the text table, not the text itself, so a second lookup is needed.
    return FriendText(row->txt_language_id);
}

// Ignores objects that are missing or destroyed, which lets the rows and pages switch nodes
// without checking each one first.
void FriendListViewShow(engine::GameObject* go, bool show) {
    if (engine::IsAlive(go)) go->SetActive(show);
}

std::shared_ptr<FriendModel> FriendListViewModel() { return ModelManager::GetRequired<FriendModel>(); }

// Head, grey portrait when offline and the two backgrounds: the same on every row kind.
void FillHead(engine::GameObject* cell, const FriendPtr& data, engine::GameObject* bgOnline, engine::GameObject* bgOffline) {
    // Expects a record that isn't null; the rows check that in SetData. The avatar component is
    // added at the first fill of a cell and reused when the cell is filled again.
    if (engine::GameObject* head = Global::GetGameObjectNoErrorLog(cell, "PlayerHeadNode")) {
        auto* avatar = head->GetComponent<PlayerAvatar>();
        if (!avatar) avatar = head->AddComponent<PlayerAvatar>();
        avatar->SetAvatar(data->avatar);
    }
    if (engine::GameObject* portrait = Global::GetGameObjectNoErrorLog(cell, "PortraitImage"))
        FriendListView::SetRawImageGray(!data->online, portrait);
    // The two backgrounds get opposite states, so a reused cell doesn't keep the one of its
    // previous player.
    FriendListViewShow(bgOnline, data->online);
    FriendListViewShow(bgOffline, !data->online);
}

// Fills the texts that the recommendation rows and the request rows have in common. The last three
// labels take their wording from the text table, with the level put in for "{0}"; the deli label
// shows popularityLv.
void FillLevels(const FriendPtr& data, engine::GameObject* name, engine::GameObject* level, engine::GameObject* lux,
                engine::GameObject* deli, engine::GameObject* cafe) {
    Global::SetItemText(name, data->name.value_or(""));
    Global::SetItemText(level, std::to_string(data->level));
    Global::SetItemText(lux, WithArgument(FriendText(614), std::to_string(data->luxuryLv)));
    Global::SetItemText(deli, WithArgument(FriendText(613), std::to_string(data->popularityLv)));
    Global::SetItemText(cafe, WithArgument(FriendText(612), std::to_string(data->cafeLv)));
}

template <class F>
void Bind(engine::GameObject* go, F&& f) {
    // A button that is missing or destroyed is skipped, so a cell without it still gets its other
    // handlers.
    if (engine::IsAlive(go)) Global::RegisterButtonClick(go, DelegateUtils::GameObjectDelegate(std::forward<F>(f)), true);
}

}  // namespace

// ---------------------------------------------------------------- rows

void FriendListView::UIFriendItem::Init(engine::GameObject* cell) {
    if (!engine::IsAlive(cell)) return;
    mRootGO = cell;
    IndividualContent = Global::GetGameObjectNoErrorLog(cell, "IndividualContent");
    mFriendNode = Global::GetGameObjectNoErrorLog(cell, "IndividualNode");
    mNPCNode = Global::GetGameObjectNoErrorLog(cell, "NPC");
    // The labels and buttons of a friend are searched below this node, so nodes of the same name
    // under the NPC part aren't picked up.
    engine::GameObject* node = mFriendNode.get();
    NameText = Global::GetGameObjectNoErrorLog(node, "NameText");
    LevelText = Global::GetGameObjectNoErrorLog(node, "LevelText");
    TimeText = Global::GetGameObjectNoErrorLog(node, "TimeText");
    ButtonDelete = Global::GetGameObjectNoErrorLog(node, "ButtonDelete");
    ButtonVisit = Global::GetGameObjectNoErrorLog(node, "ButtonVisit");
    ButtonChat = Global::GetGameObjectNoErrorLog(node, "ButtonChat");
    FriendChatRedDot = Global::GetGameObjectNoErrorLog(node, "FriendChatRedDot");
    UnreadNumText = Global::GetGameObjectNoErrorLog(node, "UnreadNumText");
    BgOnline = Global::GetGameObjectNoErrorLog(node, "BgOnline");
    BgOffline = Global::GetGameObjectNoErrorLog(node, "BgOffline");
    // The transform that Update and ForcePosition move sideways. Without it the row simply doesn't
    // slide.
    rectTrans = IndividualContent ? IndividualContent->GetComponent<engine::RectTransform>() : nullptr;
}

// The record is stored first, because the two fill methods read it from mFriendUser. The uid
// DuVaRovi_UID gets the NPC layout and other uids the friend layout. Each method shows its own
// node and hides the other one, as the cell may have shown the other kind before.
void FriendListView::UIFriendItem::SetData(const FriendPtr& data) {
    if (!data) return;
    mFriendUser = data;
    if (UidOf(data) != FriendModel::DuVaRovi_UID)
        SetData_Friend();
    else
        SetData_NPC();
}

void FriendListView::UIFriendItem::SetData_Friend() {
    const FriendPtr& data = mFriendUser;
    FriendListViewShow(mFriendNode.get(), true);
    FriendListViewShow(mNPCNode.get(), false);
    Global::SetItemText(NameText.get(), data->name.value_or(""));
    Global::SetItemText(LevelText.get(), std::to_string(data->level));
    FriendModel::SetOnlineText(TimeText.get(), data->last_logout_time, data->online);
    FillHead(mRootGO.get(), data, BgOnline.get(), BgOffline.get());
    const std::string uid = UidOf(data);
    const int32_t unread = FriendListViewModel()->GetUnreadMsgCount(uid);
    // With 3 unread messages the dot appears with "3"; with 0 the dot is hidden and the number
    // text isn't touched.
    if (unread > 0) {
        FriendListViewShow(FriendChatRedDot.get(), true);
        Global::SetItemText(UnreadNumText.get(), std::to_string(unread));
    } else {
        FriendListViewShow(FriendChatRedDot.get(), false);
    }
    // The handlers can run long after this fill, so they hold a reference they can test instead of
    // a bare this pointer. The uid is captured by value and belongs to this fill; the next SetData
    // binds the buttons again for the new player.
    engine::Ref<UIFriendItem> self(this);
    Bind(ButtonDelete.get(), [self](engine::GameObject* go) { if (self) self->OnButtonDelete(go); });
    Bind(ButtonVisit.get(), [self, uid](engine::GameObject*) { if (self) self->OnButtonVisit(uid); });
    Bind(ButtonChat.get(), [self, uid](engine::GameObject*) { if (self) self->OnButtonChat(uid); });
    // A copy of the shared pointer keeps this record alive for the portrait click, even if the
    // model replaces its list in the meantime.
    FriendPtr record = data;
    Bind(Global::GetGameObjectNoErrorLog(mRootGO.get(), "PortraitImage"),
         [record](engine::GameObject*) { UICommon_IndividualInfoView::Show(record); });
}

void FriendListView::UIFriendItem::SetData_NPC() {
    FriendListViewShow(mFriendNode.get(), false);
    FriendListViewShow(mNPCNode.get(), true);
    engine::Ref<UIFriendItem> self(this);
    Bind(Global::GetGameObjectNoErrorLog(mNPCNode.get(), "ButtonWeb"), [self](engine::GameObject* go) { if (self) self->OnButtonNPC(go); });
}

// Brings a row that was pulled to the left back to its place after a wait. It runs each frame and
// does nothing while the row is at x 0 or further right.
void FriendListView::UIFriendItem::Update() {
    if (!rectTrans) return;
    if (rectTrans->anchoredPosition().x >= 0) return;
    const float dt = engine::Time::deltaTime();
    // Counts while the next step still stays below the wait. If the wait were 3 seconds, a timer
    // of 2.90 and a frame of 0.02 would give 2.92, while 2.99 and the same frame would go to the
    // branch below.
    if (timer < kSlideBackWait && timer + dt < kSlideBackWait) {
        timer += dt;
    } else if (timer < kSlideBackWait) {
        // Pinning the timer to the full wait makes both conditions false in the following frames,
        // so the tween is started once and not again in each frame while it runs.
        timer = kSlideBackWait;
        engine::Ref<engine::RectTransform> rect = rectTrans;
        engine::Ref<UIFriendItem> self(this);
        rectTweener = engine::Tweens::Float(
            [rect] { return rect ? rect->anchoredPosition().x : 0.0f; },
            [rect](float x) { if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); }, 0.0f,
            kSlideBackSeconds);
        // Puts the timer back, so that the next pull to the left waits the full time again.
        if (rectTweener) rectTweener->OnComplete([self] { if (self) self->timer = 0; });
    }
}

// Puts the row back at x 0 at once and keeps y. A tween that is still playing is completed first,
// or it could go on moving the row after the position is set.
void FriendListView::UIFriendItem::ForcePosition() {
    if (rectTweener && rectTweener->IsPlaying()) rectTweener->Complete();
    rectTweener.reset();
    if (rectTrans) rectTrans->SetAnchoredPosition({0, rectTrans->anchoredPosition().y});
}

// The row snaps back before the question is shown. The answer comes later through the box, so the
// handler tests that the row still exists.
void FriendListView::UIFriendItem::OnButtonDelete(engine::GameObject*) {
    ForcePosition();
    if (!mFriendUser) return;
    engine::Ref<UIFriendItem> self(this);
    MsgBoxView::Show(WithArgument(FriendText(kTextDeleteAsk), mFriendUser->name.value_or("")),
                     DelegateUtils::BoolDelegate([self](bool yes) { if (self) self->OnDeleteFriend(yes); }), false,
                     FriendText(kTextYes), FriendText(kTextNo));
}

void FriendListView::UIFriendItem::OnDeleteFriend(bool yes) {
    if (yes && mFriendUser) FriendListViewModel()->SendDelete(UidOf(mFriendUser));
}

// The visit itself is done by the hook, which is called without a check here and therefore has to
// be callable.
void FriendListView::UIFriendItem::OnButtonVisit(const std::string& uid) {
    sVisitCafeHook(uid);
}

// The uid travels as a std::string, the type FriendChatView reads from its payload; any other type
// would open the chat without a friend. The window name repeats FriendChatView::VIEW_NAME.
void FriendListView::UIFriendItem::OnButtonChat(const std::string& uid) { UIManager::GetInstance()->Show("uifriendchat", uid); }

void FriendListView::UIFriendItem::OnButtonNPC(engine::GameObject*) { sShowNpcPageHook(); }

void FriendListView::UIRecommendItem::Init(engine::GameObject* cell) {
    if (!engine::IsAlive(cell)) return;
    mRootGO = cell;
    NameText = Global::GetGameObjectNoErrorLog(cell, "NameText");
    LevelText = Global::GetGameObjectNoErrorLog(cell, "LevelText");
    LuxLevelText = Global::GetGameObjectNoErrorLog(cell, "LuxLvText");
    PopularityLevelText = Global::GetGameObjectNoErrorLog(cell, "DeliLvText");
    CafeLevelText = Global::GetGameObjectNoErrorLog(cell, "CafeLvText");
    BgOnline = Global::GetGameObjectNoErrorLog(cell, "BgOnline");
    BgOffline = Global::GetGameObjectNoErrorLog(cell, "BgOffline");
    ButtonVisit = Global::GetGameObjectNoErrorLog(cell, "ButtonVisit");
    // Two buttons stand for the two states of a recommendation, not yet requested and requested;
    // SetIconChange shows one and hides the other.
    ButtonSelfRequest = Global::GetGameObjectNoErrorLog(cell, "ButtonRequest");
    ButtonSelfRequestED = Global::GetGameObjectNoErrorLog(cell, "ButtonRequestED");
}

void FriendListView::UIRecommendItem::SetData(const FriendPtr& data) {
    if (!data) return;
    mFriendUser = data;
    FillLevels(data, NameText.get(), LevelText.get(), LuxLevelText.get(), PopularityLevelText.get(), CafeLevelText.get());
    FillHead(mRootGO.get(), data, BgOnline.get(), BgOffline.get());
    const std::string uid = UidOf(data);
    engine::Ref<UIRecommendItem> self(this);
    Bind(ButtonSelfRequest.get(), [self, uid](engine::GameObject*) { if (self) self->OnButtonSelfRequest(uid); });
    Bind(ButtonVisit.get(), [self, uid](engine::GameObject*) { if (self) self->OnButtonVisit(uid); });
    // Set again at each fill, because the cell may come from a player whose state was different.
    SetIconChange(uid);
}

// The state is kept in the model and not in the row, so it survives scrolling and the reuse of
// cells.
void FriendListView::UIRecommendItem::SetIconChange(const std::string& uid) {
    const bool requested = FriendListViewModel()->ifSelfRequested(uid);
    FriendListViewShow(ButtonSelfRequest.get(), !requested);
    FriendListViewShow(ButtonSelfRequestED.get(), requested);
}

void FriendListView::UIRecommendItem::OnButtonSelfRequest(const std::string& uid) {
    auto model = FriendListViewModel();
    // Checked before anything is sent or remembered, so a refused click leaves the button as it
    // was.
    if (model->isFullFriendList()) {
        MsgBoxOkView::Show(FriendText(kTextListFull), {}, true, kTextYes);
        return;
    }
    model->SendSelfRequest(uid);
    IconChangeOnSelfRequestSended();
    // Remembers the uid in the model. Without it, the next fill of the cell would ask
    // SetIconChange and bring the request button back.
    model->AddSelfRequested(uid);
}

// Swaps the buttons right after the click, without waiting for the reply.
void FriendListView::UIRecommendItem::IconChangeOnSelfRequestSended() {
    FriendListViewShow(ButtonSelfRequest.get(), false);
    FriendListViewShow(ButtonSelfRequestED.get(), true);
}

void FriendListView::UIRecommendItem::OnButtonVisit(const std::string&) {}

void FriendListView::UIRequestItem::Init(engine::GameObject* cell) {
    if (!engine::IsAlive(cell)) return;
    mRootGO = cell;
    NameText = Global::GetGameObjectNoErrorLog(cell, "NameText");
    LevelText = Global::GetGameObjectNoErrorLog(cell, "LevelText");
    LuxLevelText = Global::GetGameObjectNoErrorLog(cell, "LuxLvText");
    PopularityLevelText = Global::GetGameObjectNoErrorLog(cell, "DeliLvText");
    CafeLevelText = Global::GetGameObjectNoErrorLog(cell, "CafeLvText");
    BgOnline = Global::GetGameObjectNoErrorLog(cell, "BgOnline");
    BgOffline = Global::GetGameObjectNoErrorLog(cell, "BgOffline");
    ButtonVisit = Global::GetGameObjectNoErrorLog(cell, "ButtonVisit");
    ButtonRequestAccept = Global::GetGameObjectNoErrorLog(cell, "ButtonAccept");
    // The refuse action hangs on the node named "ButtonIgnore".
    ButtonRequestRefuse = Global::GetGameObjectNoErrorLog(cell, "ButtonIgnore");
}

// Fills a received request. Accepting or refusing sends a message and leaves the row as it is; the
// list is drawn anew when the model reports a change of the requests.
void FriendListView::UIRequestItem::SetData(const FriendPtr& data) {
    if (!data) return;
    mFriendUser = data;
    FillLevels(data, NameText.get(), LevelText.get(), LuxLevelText.get(), PopularityLevelText.get(), CafeLevelText.get());
    FillHead(mRootGO.get(), data, BgOnline.get(), BgOffline.get());
    const std::string uid = UidOf(data);
    engine::Ref<UIRequestItem> self(this);
    Bind(ButtonRequestAccept.get(), [self, uid](engine::GameObject*) { if (self) self->OnButtonRequestAccept(uid); });
    Bind(ButtonRequestRefuse.get(), [self, uid](engine::GameObject*) { if (self) self->OnButtonRequestRefuse(uid); });
    Bind(ButtonVisit.get(), [self, uid](engine::GameObject*) { if (self) self->OnButtonVisit(uid); });
}

void FriendListView::UIRequestItem::OnButtonRequestAccept(const std::string& uid) { FriendListViewModel()->SendRequestAccept(uid); }
void FriendListView::UIRequestItem::OnButtonRequestRefuse(const std::string& uid) { FriendListViewModel()->SendRequestRefuse(uid); }
void FriendListView::UIRequestItem::OnButtonVisit(const std::string&) {}

// ---------------------------------------------------------------- the view

FriendListView::FriendListView() { HOTFIX_CTOR(FriendListView, 0); }

// Static, because the row helpers use it without a view. FillHead calls it only for a portrait
// node it has found.
void FriendListView::SetRawImageGray(bool gray, engine::GameObject* go) {
    HOTFIX_STATIC_VOID(FriendListView, SetRawImageGray, 0, gray, go);
    Global::SetImageGray(gray, go);
}

// Finds the nodes of both pages, connects the buttons and registers the cell callbacks. This has
// to be done before Init, whose first refresh already asks for cells.
void FriendListView::Awake() {
    HOTFIX_VOID(FriendListView, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* root = gameObject();
    UI.Root = root;
    UI.ButtonBack = Global::GetGameObjectNoErrorLog(root, "ButtonBack");
    UI.MyFriendRoot = Global::GetGameObjectNoErrorLog(root, "MyFriendsNode");
    UI.AddFriendRoot = Global::GetGameObjectNoErrorLog(root, "AddFriendsNode");
    // Names such as "IDValueText", "IndividualNode" and "Reminder" occur on both pages. Each
    // search therefore starts at the root of its page, and searching from the window root could
    // return the node of the wrong page.
    engine::GameObject* page = UI.MyFriendRoot.get();
    UI.InfoNode = Global::GetGameObjectNoErrorLog(page, "InfoNode");
    UI.IDValueText = Global::GetGameObjectNoErrorLog(page, "IDValueText");
    UI.ButtonCopy = Global::GetGameObjectNoErrorLog(page, "ButtonCopy");
    UI.ButtonAdd = Global::GetGameObjectNoErrorLog(page, "ButtonAdd");
    UI.TotalValueText = Global::GetGameObjectNoErrorLog(page, "TotalValueText");
    UI.FriendNumValueText = Global::GetGameObjectNoErrorLog(page, "FriendNumValueText");
    UI.TitleText = Global::GetGameObjectNoErrorLog(page, "TitleText");
    UI.ScrollViewContacts = Global::GetGameObjectNoErrorLog(page, "ScrollViewContacts");
    UI.IndividualNode = Global::GetGameObjectNoErrorLog(page, "IndividualNode");
    UI.MyFriendReminder = Global::GetGameObjectNoErrorLog(page, "Reminder");
    UI.RedDot = Global::GetGameObjectNoErrorLog(page, "RedDot");
    // The player's own uid is written here, and OnButtonCopy reads it back from this label.
    if (UI.IDValueText) Global::SetItemText(UI.IDValueText.get(), ModelManager::GetRequired<UserDataModel>()->GetRoleUID());
    // From here on the searches run in the add page.
    page = UI.AddFriendRoot.get();
    UI.Toggle_Recommend = Global::GetGameObjectNoErrorLog(page, "Toggle_0");
    UI.Toggle_Request = Global::GetGameObjectNoErrorLog(page, "Toggle_1");
    UI.ScrollViewProposal = Global::GetGameObjectNoErrorLog(page, "ScrollViewProposal");
    UI.RecommendNode = Global::GetGameObjectNoErrorLog(UI.ScrollViewProposal.get(), "IndividualNode");
    UI.ScrollViewRequest = Global::GetGameObjectNoErrorLog(page, "ScrollViewRequest");
    UI.RequestNode = Global::GetGameObjectNoErrorLog(page, "IndividualNode");
    UI.AddIDValueText = Global::GetGameObjectNoErrorLog(page, "IDValueText");
    // On this page the node named "ButtonAdd" leads back to the friend list, so it is stored as
    // ButtonList and bound to OnButtonList.
    UI.ButtonList = Global::GetGameObjectNoErrorLog(page, "ButtonAdd");
    UI.ButtonSearch = Global::GetGameObjectNoErrorLog(page, "ButtonSearch");
    UI.ButtonResetRecommend = Global::GetGameObjectNoErrorLog(UI.ScrollViewProposal.get(), "Button");
    UI.RequestRedDot = Global::GetGameObjectNoErrorLog(UI.Toggle_Request.get(), "RedDot");
    UI.TextSearch = Global::GetGameObjectNoErrorLog(page, "IDTextNode");
    UI.FriendRequestReminder = Global::GetGameObjectNoErrorLog(page, "Reminder");

    using D = DelegateUtils::GameObjectDelegate;
    // Skips nodes that weren't found, so a missing button costs just its own function.
    auto reg = [this](engine::Ref<engine::GameObject>& go, D d) {
        if (go) RegisterButtonClick(go.get(), std::move(d));
    };
    reg(UI.ButtonBack, D::Method(this, &FriendListView::OnButtonBack));
    reg(UI.ButtonAdd, D::Method(this, &FriendListView::OnButtonAdd));
    reg(UI.ButtonList, D::Method(this, &FriendListView::OnButtonList));
    reg(UI.ButtonCopy, D::Method(this, &FriendListView::OnButtonCopy));
    reg(UI.Toggle_Recommend, D::Method(this, &FriendListView::OnToggle_Recommend));
    reg(UI.Toggle_Request, D::Method(this, &FriendListView::OnToggle_Request));
    reg(UI.ButtonSearch, D::Method(this, &FriendListView::OnButtonSearch));
    reg(UI.ButtonResetRecommend, D::Method(this, &FriendListView::OnButtonResetRecommend));

    // Gives null when the scroll view or its list component is missing; the refresh methods test
    // for that before they use the list.
    auto list = [](engine::GameObject* go) { return go ? go->GetComponent<NormalCircleList>() : nullptr; };
    using C = NormalCircleList::ListCellCallback;
    mCircleListFriend = list(UI.ScrollViewContacts.get());
    mCircleListRecommend = list(UI.ScrollViewProposal.get());
    mCircleListRequest = list(UI.ScrollViewRequest.get());
    if (mCircleListFriend) mCircleListFriend->RegisterCellRefresh(C::Method(this, &FriendListView::OnCircleListCellCallback_Friend));
    if (mCircleListRecommend)
        mCircleListRecommend->RegisterCellRefresh(C::Method(this, &FriendListView::OnCircleListCellCallback_Recommend));
    if (mCircleListRequest)
        mCircleListRequest->RegisterCellRefresh(C::Method(this, &FriendListView::OnCircleListCellCallback_Request));
}

void FriendListView::Start() {
    HOTFIX_VOID(FriendListView, Start, 0);
    UIDialog::Start();
}

void FriendListView::OnEnable() {
    HOTFIX_VOID(FriendListView, OnEnable, 0);
    UIDialog::OnEnable();
    // Both registrations use the view's GUID as the key, one in each model, and OnDisable removes
    // both with the same key. The user data is followed as well because a change of level updates
    // the friend limit on the page.
    FriendListViewModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &FriendListView::FriendRefresh));
    ModelManager::GetRequired<UserDataModel>()->AddDelegate(GetGUID(),
                                                            ModelUtils::TypeDelegate::Method(this, &FriendListView::UserDataRefresh));
}

void FriendListView::OnDisable() {
    HOTFIX_VOID(FriendListView, OnDisable, 0);
    UIDialog::OnDisable();
    FriendListViewModel()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
}

// Shows what the model already holds, then asks the server; the reply arrives as a notice and
// redraws the lists. The list pointers must be set before the first refresh, which does nothing
// for a list that is still null. They point into the model, which mModel keeps alive.
void FriendListView::Init(std::any param) {
    HOTFIX_VOID(FriendListView, Init, 0, param);
    UIDialog::Init(param);
    mModel = FriendListViewModel();
    mFriendList = &mModel->FriendList();
    mFriendListShow = &mModel->FriendListShow();
    mRecommendList = &mModel->FriendRecommendList();
    mRequestList = &mModel->FriendRequestList();
    RefreshMaxFriendNum();
    // The value false marks this as a draw from stored data, so isInit isn't set until a reply has
    // come.
    RefreshAllFriendAndApply(false);
    SendRequestFriendData();
    RefreshRecommend();
}

void FriendListView::FriendRefresh(int32_t code, std::any parameter) {
    HOTFIX_VOID(FriendListView, FriendRefresh, 0, code, parameter);
    // The registration is made in OnEnable and mModel is set in Init, so a notice that arrives in
    // between is dropped here.
    if (!mModel) return;
    switch (static_cast<FriendModelType>(code)) {
        case FriendModelType::RefreshAll: RefreshAllFriendAndApply(true); break;
        case FriendModelType::RefreshFriend: RefreshFriend(); break;
        case FriendModelType::RefreshRequest: RefreshRequest(); break;
        case FriendModelType::RefreshRecommend: RefreshRecommend(); break;
        case FriendModelType::SearchResult: RefreshSearchResult(parameter); break;
        case FriendModelType::RequestSended: BubbleTipsModel::Show(FriendText(kTextRequestSent), {}); break;
        case FriendModelType::RequestRejected_ListFull:
            // Without a row for this error there is no text, and then no box is shown.
            if (auto text = ErrorText(kErrorTargetFull)) MsgBoxOkView::Show(*text, {}, true, kTextYes);
            break;
        case FriendModelType::ApplyReceived:
            // A request that arrives while the request list is open counts as seen. The flag is
            // cleared before the dots are drawn from it.
            if (mViewState == FriendListViewState::ApplyList) mModel->HasNewApply = false;
            RefreshRequestRedDot();
            break;
        case FriendModelType::NewMsgReceived:
        case FriendModelType::ReadAckReceived:
            // Sorted before the redraw, because the cells are filled by index and show the order
            // the list has at that moment.
            mModel->SortFriendList();
            RefreshFriend();
            break;
        default: break;
    }
}

void FriendListView::UserDataRefresh(int32_t code, std::any parameter) {
    HOTFIX_VOID(FriendListView, UserDataRefresh, 0, code, parameter);
    // Of the user data notices just the change of level and experience matters here; it has the
    // friend limit worked out again.
    if (code == static_cast<int32_t>(UserDataModelType::UpdateLevelAndExp) && mModel) RefreshMaxFriendNum();
}

// Redraws the friends, the limit, the requests and the red dots. With fromReply the model is also
// marked as initialised, which is done for the RefreshAll notice and not for the draw in Init.
void FriendListView::RefreshAllFriendAndApply(bool fromReply) {
    HOTFIX_VOID(FriendListView, RefreshAllFriendAndApply, 0, fromReply);
    RefreshFriend();
    RefreshMaxFriendNum();
    RefreshRequest();
    RefreshRequestRedDot();
    if (fromReply && mModel) mModel->isInit = true;
}

void FriendListView::RefreshMaxFriendNum() {
    HOTFIX_VOID(FriendListView, RefreshMaxFriendNum, 0);
    if (!mModel) return;
    // Called before the label is written, since the label is filled from MaxFriendsNum right after
    // it.
    mModel->GetMaxFriendsNum();
    Global::SetItemText(UI.TotalValueText.get(), std::to_string(mModel->MaxFriendsNum));
}

void FriendListView::SendRequestFriendData() {
    HOTFIX_VOID(FriendListView, SendRequestFriendData, 0);
    MsgProxyManager::GetRequired<FriendMsgProxy>()->SendRequestFriendData();
}

// The cells follow the list of shown entries, while the number and the "no friends" reminder
// follow the friend list itself. The two sizes may differ, so don't swap one for the other.
void FriendListView::RefreshFriend() {
    HOTFIX_VOID(FriendListView, RefreshFriend, 0);
    if (!mFriendList || !mFriendListShow) return;
    // Rows that are pulled aside go back first, because their cells may be given to another friend
    // in the refill.
    for (auto& [cell, row] : mDicFriendItemGO)
        if (row) row->ForcePosition();
    // Emptied before the refresh: the list fills its cells at once, and the rows it binds now are
    // the ones the next refresh must snap back.
    mDicFriendItemGO.clear();
    if (mCircleListFriend) mCircleListFriend->RefreshListByCellCount(static_cast<int32_t>(mFriendListShow->size()), false, false);
    FriendListViewShow(UI.MyFriendReminder.get(), mFriendList->empty());
    Global::SetItemText(UI.FriendNumValueText.get(), std::to_string(mFriendList->size()));
}

void FriendListView::RefreshRecommend() {
    HOTFIX_VOID(FriendListView, RefreshRecommend, 0);
    if (!mRecommendList) return;
    // Emptied before the refresh for the same reason as in RefreshFriend: the cells are filled
    // during the call below, and clearing afterwards would throw away the new entries.
    mDicRecommendItemGO.clear();
    if (mCircleListRecommend) mCircleListRecommend->RefreshListByCellCount(static_cast<int32_t>(mRecommendList->size()), false, true);
}

void FriendListView::RefreshRequest() {
    HOTFIX_VOID(FriendListView, RefreshRequest, 0);
    if (!mRequestList) return;
    mDicRequestItemGO.clear();
    if (mCircleListRequest) mCircleListRequest->RefreshListByCellCount(static_cast<int32_t>(mRequestList->size()), false, true);
    FriendListViewShow(UI.FriendRequestReminder.get(), mRequestList->empty());
}

// Which dots are touched depends on the page. With the friend list open both follow HasNewApply,
// with the recommendations open just the one on the request tab does, and with the requests open
// neither is changed.
void FriendListView::RefreshRequestRedDot() {
    HOTFIX_VOID(FriendListView, RefreshRequestRedDot, 0);
    if (!mModel) return;
    if (mViewState == FriendListViewState::MyFriendList) FriendListViewShow(UI.RedDot.get(), mModel->HasNewApply);
    if (mViewState != FriendListViewState::ApplyList) FriendListViewShow(UI.RequestRedDot.get(), mModel->HasNewApply);
}

// Shared by the three cell callbacks. A cell already in the map gets new data at once. Otherwise
// its row component is set up, filled and entered in the map. An index outside the list, a missing
// list or a destroyed cell is ignored.
template <class Row>
static void FillCell(engine::GameObject* cell, int32_t index, const FriendListView::FriendList_t* list,
                     std::map<engine::GameObject*, engine::Ref<Row>>& rows) {
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size() || !engine::IsAlive(cell)) return;
    const auto& entry = (*list)[static_cast<size_t>(index)];
    // The reference is tested too, since the row component may have been destroyed while its entry
    // stayed in the map.
    if (auto it = rows.find(cell); it != rows.end() && it->second) {
        it->second->SetData(entry);
        return;
    }
    // The refresh methods empty the map but leave the components on the cells, so an existing one
    // is looked for first. Adding without this check would put a second row on a reused cell.
    Row* row = cell->GetComponent<Row>();
    if (!row) row = cell->AddComponent<Row>();
    row->Init(cell);
    row->SetData(entry);
    rows[cell] = engine::Ref<Row>(row);
}

void FriendListView::OnCircleListCellCallback_Friend(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(FriendListView, OnCircleListCellCallback_Friend, 0, cell, index);
    // The index counts in the shown list, the same one whose size RefreshFriend gave to the circle
    // list. Mixing it with mFriendList could put the wrong friend in a cell.
    FillCell(cell, index, mFriendListShow, mDicFriendItemGO);
}
void FriendListView::OnCircleListCellCallback_Recommend(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(FriendListView, OnCircleListCellCallback_Recommend, 0, cell, index);
    FillCell(cell, index, mRecommendList, mDicRecommendItemGO);
}
void FriendListView::OnCircleListCellCallback_Request(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(FriendListView, OnCircleListCellCallback_Request, 0, cell, index);
    FillCell(cell, index, mRequestList, mDicRequestItemGO);
}

void FriendListView::ShowPage(engine::GameObject* page, bool show) {
    HOTFIX_VOID(FriendListView, ShowPage, 0, page, show);
    FriendListViewShow(page, show);
}

// On the add page this goes one step back to the friend list; the window closes only from the
// friend list itself.
void FriendListView::OnButtonBack(engine::GameObject* go) {
    HOTFIX_VOID(FriendListView, OnButtonBack, 0, go);
    if (mViewState == FriendListViewState::RecommendList || mViewState == FriendListViewState::ApplyList) {
        OnButtonList(go);
        return;
    }
    UIManager::GetInstance()->Close(GetWindowName());
}

void FriendListView::OnButtonList(engine::GameObject* go) {
    HOTFIX_VOID(FriendListView, OnButtonList, 0, go);
    mViewState = FriendListViewState::MyFriendList;
    ShowPage(UI.MyFriendRoot.get(), true);
    ShowPage(UI.AddFriendRoot.get(), false);
}

// Opens the add page on the recommendations, whichever tab was open last. The tab is set up before
// the page becomes visible.
void FriendListView::OnButtonAdd(engine::GameObject* go) {
    HOTFIX_VOID(FriendListView, OnButtonAdd, 0, go);
    mViewState = FriendListViewState::RecommendList;
    ShowPage(UI.MyFriendRoot.get(), false);
    OnToggle_Recommend(UI.Toggle_Recommend.get());
    ShowPage(UI.AddFriendRoot.get(), true);
    // Hides the dot of the friend page and leaves HasNewApply as it is, so the request tab can
    // still show its own dot until the requests are opened.
    FriendListViewShow(UI.RedDot.get(), false);
    // Asks for recommendations only when there are none. Existing ones stay until the player
    // presses the reset button, which requests new ones without this check.
    if (mModel && mModel->FriendRecommendList().empty()) SendRecommend();
}

void FriendListView::OnToggle_Recommend(engine::GameObject* go) {
    HOTFIX_VOID(FriendListView, OnToggle_Recommend, 0, go);
    // The toggles are set by code because OnButtonAdd calls this method too, without a click on
    // the tab.
    if (auto* t = UI.Toggle_Recommend ? UI.Toggle_Recommend->GetComponent<engine::Toggle>() : nullptr) t->SetIsOn(true);
    if (auto* t = UI.Toggle_Request ? UI.Toggle_Request->GetComponent<engine::Toggle>() : nullptr) t->SetIsOn(false);
    FriendListViewShow(UI.ScrollViewProposal.get(), true);
    FriendListViewShow(UI.ScrollViewRequest.get(), false);
    mViewState = FriendListViewState::RecommendList;
}

void FriendListView::OnToggle_Request(engine::GameObject* go) {
    HOTFIX_VOID(FriendListView, OnToggle_Request, 0, go);
    FriendListViewShow(UI.ScrollViewProposal.get(), false);
    FriendListViewShow(UI.ScrollViewRequest.get(), true);
    mViewState = FriendListViewState::ApplyList;
    // Opening the list counts as having seen the requests. The flag in the model is cleared along
    // with the dot; otherwise the next RefreshRequestRedDot on another page would show it again.
    if (mModel) mModel->HasNewApply = false;
    FriendListViewShow(UI.RequestRedDot.get(), false);
}

void FriendListView::OnButtonResetRecommend(engine::GameObject* go) {
    HOTFIX_VOID(FriendListView, OnButtonResetRecommend, 0, go);
    SendRecommend();
}

void FriendListView::SendRecommend() {
    HOTFIX_VOID(FriendListView, SendRecommend, 0);
    if (mModel) mModel->SendRecommend();
}

void FriendListView::OnButtonCopy(engine::GameObject* go) {
    HOTFIX_VOID(FriendListView, OnButtonCopy, 0, go);
    // Copies what the label shows, which Awake filled with the player's uid. Without the label
    // nothing is copied and no tip appears.
    auto* text = UI.IDValueText ? UI.IDValueText->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->CopyToClipboard(text->text());
    BubbleTipsModel::Show(FriendText(kTextCopied), {});
}

void FriendListView::OnButtonSearch(engine::GameObject* go) {
    HOTFIX_VOID(FriendListView, OnButtonSearch, 0, go);
    SendSearchFriend();
}

// Searches for the uid in the input field. The player's own uid and the uid of a present friend
// are answered on the spot, and no request is sent for them.
void FriendListView::SendSearchFriend() {
    HOTFIX_VOID(FriendListView, SendSearchFriend, 0);
    if (!mModel) return;
    auto* field = UI.TextSearch ? UI.TextSearch->GetComponent<engine::InputField>() : nullptr;
    if (!field) return;
    const std::optional<std::string> text = field->text();
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    if (role && role->uid && *role->uid == *text) {
        MsgBoxOkView::Show(kTextOwnUid, true);
        return;
    }
    if (mFriendList && FriendModel::ContainsFriendNode(*mFriendList, *text)) {
        MsgBoxOkView::Show(kTextAlreadyFriend, true);
        return;
    }
    mModel->SendSearch(*text);
}

// Takes the reply from the notice. The payload has to be a shared pointer to PBFriendOperateACK; a
// payload of another type or a null reply is ignored.
void FriendListView::RefreshSearchResult(std::any parameter) {
    HOTFIX_VOID(FriendListView, RefreshSearchResult, 0, parameter);
    const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBFriendOperateACK>>(&parameter);
    if (!ack || !*ack) return;
    if ((*ack)->error_code == kErrorSearchNone) {
        if (auto text = ErrorText(kErrorSearchNone)) MsgBoxOkView::Show(*text, {}, true, kTextYes);
        return;
    }
    // A reply without a first record has nobody to show, so no box opens.
    if ((*ack)->friends.empty() || !(*ack)->friends.front()) return;
    const FriendPtr& found = (*ack)->friends.front();
    // The box's callback gets only yes or no, so the uid found is kept in a member until the
    // answer comes.
    searchResultUID = UidOf(found);
    FriendRequestMsgBoxView::Show(found, FriendText(kTextSearchAsk),
                                  DelegateUtils::BoolDelegate::Method(this, &FriendListView::SearchMsgBoxCallBack),
                                  FriendText(kTextYes), FriendText(kTextNo));
}

void FriendListView::SearchMsgBoxCallBack(bool yes) {
    HOTFIX_VOID(FriendListView, SearchMsgBoxCallBack, 0, yes);
    if (yes) SendSelfRequest(searchResultUID);
}

// Sends a friend request for a search result. The player's own uid is turned down with a box and a
// full friend list with a tip, both before anything is sent.
void FriendListView::SendSelfRequest(const std::string& uid) {
    HOTFIX_VOID(FriendListView, SendSelfRequest, 0, uid);
    if (!mModel) return;
    if (uid == ModelManager::GetRequired<UserDataModel>()->GetRoleUID()) {
        MsgBoxOkView::Show(kTextOwnUid, true);
        return;
    }
    if (isFullFriendList()) {
        BubbleTipsModel::Show(ErrorText(kErrorListFull).value_or(""), {});
        return;
    }
    mModel->SendSelfRequest(uid);
}

// Works out the limit anew before comparing, so the label and the answer agree. With a limit of
// 50, a list of 50 friends is full and one of 49 isn't. Without a model or a list the answer is
// false.
bool FriendListView::isFullFriendList() {
    HOTFIX_FN(FriendListView, isFullFriendList, 0);
    RefreshMaxFriendNum();
    return mModel && mFriendList && mFriendList->size() >= mModel->GetMaxFriendsNum();
}

// These names must match the members of the class, so a rename there has to be repeated here.
HOTFIX_EXPOSE(FriendListView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Start, BaseProxy_OnEnable, BaseProxy_OnDisable,
              mViewState, searchResultUID);

}  // namespace client
