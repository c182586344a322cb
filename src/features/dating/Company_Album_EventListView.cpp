/*
 * Runs the event page of one companion: a tab per place, the events of the selected place, a chest
 * for the companion's completed-event tiers and a chest for the place. Init builds the bindings,
 * stores the companion id and starts a redraw, which ends in the selected tab's callback; that
 * callback fills the event list and the place chest. Table rows give the fixed data and the shared
 * album model gives the progress. The companion id and the selected tab index together decide what
 * the callbacks read, so both must be set before the list refreshes. A reward answer reported by
 * the model redraws the page.
 */
#include "features/dating/Company_Album_EventListView.h"

#include <map>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/DatingTables.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "features/charactermodel/AccompanyEventType.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyText.h"
#include "features/dating/Company_Album_CharactorListModel.h"
#include "features/dating/Company_Album_CharactorListMsgProxy.h"
#include "features/dating/Company_Album_CharactorListView.h"
#include "features/reddot/RedDotComp.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/lists/RecycledCellList.h"

namespace client {

namespace {

using AlbumListView = Company_Album_CharactorListView;
using RewardReceive = Company_Album_RewardReceiveType;

std::shared_ptr<Company_Album_CharactorListModel> EventListAlbum() {
    return ModelManager::GetRequired<Company_Album_CharactorListModel>();
}

// A lookup can come back empty, so code that calls a method on a node tests the reference first.
engine::Ref<engine::GameObject> EventListNode(engine::GameObject* root, const std::string& name) {
    return engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, name));
}

// A dead part, or one whose transform is no RectTransform, counts as 0 high; in the list a row of
// that kind then takes up just the spacing.
float EventListPartHeight(engine::GameObject* part) {
    if (!engine::IsAlive(part)) return 0;
    auto* rect = dynamic_cast<engine::RectTransform*>(part->transform());
    return rect ? rect->sizeDelta().y : 0;
}

}  // namespace

// ---- bindings

Company_Album_EventList_UIRoot::Company_Album_EventList_UIRoot(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(Company_Album_EventList_UIRoot, 0, root);
}

void Company_Album_EventList_UIRoot::Init(engine::GameObject* root) {
    HOTFIX_VOID(Company_Album_EventList_UIRoot, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    ButtonBack = EventListNode(root, "ButtonBack");
    HeadTitleText = EventListNode(root, "HeadTitleText");
    PortraitImg = EventListNode(root, "PortraitImg");
    EventBg = EventListNode(root, "EventBg");
    ScrollViewEvent = EventListNode(root, "ScrollViewEvent");
    Viewport = EventListNode(root, "Viewport");
    ProgressNode = EventListNode(root, "ProgressNode");
    // CanReceive, CanNotReceive and AlreadyReceive exist under both chest nodes. Each set is
    // looked up below its own parent, because a search from the root could return the other
    // chest's node.
    TaskProgress = EventListNode(ProgressNode.get(), "TaskProgress");
    Progress_CanReceive = EventListNode(ProgressNode.get(), "CanReceive");
    Progress_CanNotReceive = EventListNode(ProgressNode.get(), "CanNotReceive");
    Progress_AlreadyReceive = EventListNode(ProgressNode.get(), "AlreadyReceive");
    ChestIcon_3 = EventListNode(root, "ChestIcon_3");
    ChestIcon_3_ValueText = EventListNode(root, "ChestIcon_3_ValueText");
    ChestIcon_3_TotalText = EventListNode(root, "ChestIcon_3_TotalText");
    CommonText_Next = EventListNode(root, "CommonText_Next");
    CommonText_AllFinish = EventListNode(root, "CommonText_AllFinish");
    ChestIcon_EventOption = EventListNode(root, "ChestIcon_EventOption");
    Option_CanReceive = EventListNode(ChestIcon_EventOption.get(), "CanReceive");
    Option_CanNotReceive = EventListNode(ChestIcon_EventOption.get(), "CanNotReceive");
    Option_AlreadyReceive = EventListNode(ChestIcon_EventOption.get(), "AlreadyReceive");
    RewardCommonText = EventListNode(root, "RewardCommonText");
    ChestRewards = EventListNode(root, "ChestRewards");
    ChestRewardsParent = EventListNode(root, "ChestRewardsParent");
    // Clearing first keeps a repeated Init from appending a second set of tabs. Node names count
    // from 1 and list positions from 0, so "Toggle1" lands at index 0. An empty lookup is pushed
    // too, which keeps the later tabs at their right index.
    toggleObjsList.clear();
    for (int32_t i = 1; i <= Company_Album_EventListView::kTabCount; ++i)
        toggleObjsList.push_back(EventListNode(root, "Toggle" + std::to_string(i)));
    // Stays null when the node or its list component is absent; RegisterEvent and ShowRightList
    // test for that before using it.
    normalCircleList = ScrollViewEvent ? ScrollViewEvent->GetComponent<NormalCircleList>() : nullptr;
    normalCircleList_ChestRewards = ChestRewards ? ChestRewards->GetComponent<NormalCircleList>() : nullptr;
}

void Company_Album_EventList_UIRoot::Set(engine::GameObject* obj) { HOTFIX_VOID(Company_Album_EventList_UIRoot, Set, 0, obj); }

void Company_Album_EventList_UIRoot::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(Company_Album_EventList_UIRoot, Set, 1, objs);
}

UICompany_Album_EventList_Toggle::UICompany_Album_EventList_Toggle(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(UICompany_Album_EventList_Toggle, 0, root);
}

void UICompany_Album_EventList_Toggle::Init(engine::GameObject* root) {
    HOTFIX_VOID(UICompany_Album_EventList_Toggle, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    Off = EventListNode(root, "Off");
    On = EventListNode(root, "On");
    // Both halves of the tab use the same child names, so the labels are searched below Off and On
    // separately.
    OffLabel = EventListNode(Off.get(), "Label");
    OffLabel1 = EventListNode(Off.get(), "Label (1)");
    OnLabel = EventListNode(On.get(), "Label");
    OnLabel1 = EventListNode(On.get(), "Label (1)");
}

void UICompany_Album_EventList_Toggle::Set(engine::GameObject* obj) { HOTFIX_VOID(UICompany_Album_EventList_Toggle, Set, 0, obj); }

void UICompany_Album_EventList_Toggle::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(UICompany_Album_EventList_Toggle, Set, 1, objs);
}

// Writes the same name and count to both halves, so the tab reads right whichever half is visible.
// With 3 completed events in a place that lists 8, the count is "3/8". Without a place row the
// texts stay as they were, but the red dot is still updated.
void UICompany_Album_EventList_Toggle::SetData(uint32_t ccPeopleId, uint32_t ccPlaceId) {
    HOTFIX_VOID(UICompany_Album_EventList_Toggle, SetData, 0, ccPeopleId, ccPlaceId);
    if (const tvrtemplate::CCPLACE* place = TemplateManager::GetInstance()->GetCCPLACE(ccPlaceId)) {
        const std::string name = accompanytext::Localized(place->txt_placename);
        AlbumListView::SetText(OffLabel.get(), name);
        AlbumListView::SetText(OnLabel.get(), name);
        auto album = EventListAlbum();
        const std::string count = std::to_string(album->GetCompleteCCEventCountByCCPeopleId(ccPeopleId, static_cast<int32_t>(ccPlaceId))) +
                                  "/" + std::to_string(place->ccevent_id.size());
        AlbumListView::SetText(OffLabel1.get(), count);
        AlbumListView::SetText(OnLabel1.get(), count);
    }
    AlbumListView::ShowRedPoint(gameObject.get(), ERedDotType::Company_Album_ShowPointByCCPeopleIdAndCCPlaceId, ccPeopleId, ccPlaceId);
}

UICompany_Album_EventList_EventNode::UICompany_Album_EventList_EventNode(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(UICompany_Album_EventList_EventNode, 0, root);
}

void UICompany_Album_EventList_EventNode::Init(engine::GameObject* root) {
    HOTFIX_VOID(UICompany_Album_EventList_EventNode, Init, 0, root);
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    Icon = EventListNode(root, "Icon");
    EventClosed = EventListNode(root, "EventClosed");
    EventOpen = EventListNode(root, "EventOpen");
    Icon_1 = EventListNode(root, "Icon_1");
    Icon_2 = EventListNode(root, "Icon_2");
    Icon_3 = EventListNode(root, "Icon_3");
    // The three icons have equally named children, so each pair is searched below its own icon.
    IconOpen_1 = EventListNode(Icon_1.get(), "IconOpen");
    IconOpen_2 = EventListNode(Icon_2.get(), "IconOpen");
    IconOpen_3 = EventListNode(Icon_3.get(), "IconOpen");
    IconClosed_1 = EventListNode(Icon_1.get(), "IconClosed");
    IconClosed_2 = EventListNode(Icon_2.get(), "IconClosed");
    IconClosed_3 = EventListNode(Icon_3.get(), "IconClosed");
    IconNode = EventListNode(root, "IconNode");
    CommonText = EventListNode(root, "CommonText");
    TitleText = EventListNode(root, "TitleText");
    TitleBg = EventListNode(root, "TitleBg");
}

void UICompany_Album_EventList_EventNode::Set(engine::GameObject* obj) { HOTFIX_VOID(UICompany_Album_EventList_EventNode, Set, 0, obj); }

void UICompany_Album_EventList_EventNode::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(UICompany_Album_EventList_EventNode, Set, 1, objs);
}

// Draws one event row for a cell that may have shown another event before. Both the open and the
// closed part are set on every path, so no visibility is left over from the earlier event. An
// event without a table row is drawn closed.
void UICompany_Album_EventList_EventNode::SetData(uint32_t ccPeopleId, uint32_t ccPlaceId, uint32_t eventId) {
    HOTFIX_VOID(UICompany_Album_EventList_EventNode, SetData, 0, ccPeopleId, ccPlaceId, eventId);
    const tvrtemplate::COMPANYEVENT* row = TemplateManager::GetInstance()->GetCompanyEventById(eventId);
    if (!row) {
        Global::ShowItem(EventOpen.get(), false);
        Global::ShowItem(EventClosed.get(), true);
        return;
    }
    AlbumListView::SetText(TitleText.get(), row->txt_event_name);
    AlbumListView::SetText(CommonText.get(), row->txt_date_desc);
    // The number of options completed decides both the icons and the row's look. With 2, the first
    // two icons open, the third does not and the open part shows; with 0, no icon opens and the
    // closed part shows. OnListCellRefreshCallback repeats the "more than 0" test for its heights,
    // so the two must change together.
    const int32_t chosen = EventListAlbum()->GetCompleteCCOptionCountByCCPeopleId(ccPeopleId, ccPlaceId, eventId);
    Global::ShowItem(IconOpen_1.get(), chosen >= 1);
    Global::ShowItem(IconOpen_2.get(), chosen >= 2);
    Global::ShowItem(IconOpen_3.get(), chosen >= 3);
    Global::ShowItem(EventOpen.get(), chosen > 0);
    Global::ShowItem(EventClosed.get(), chosen == 0);
}

// ---- the view

HOTFIX_EXPOSE(Company_Album_EventListView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

Company_Album_EventListView::Company_Album_EventListView() { HOTFIX_CTOR(Company_Album_EventListView, 0); }

Company_Album_EventListView::~Company_Album_EventListView() = default;

// Can run again on the same view: the bindings and handlers are made once, while the companion id
// and the redraw are handled on each call. The bindings must exist before RefreshShowUI, which
// draws through them.
void Company_Album_EventListView::Init(std::any param) {
    HOTFIX_VOID(Company_Album_EventListView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        mCompany_Album_EventList_UIRoot = std::make_unique<Company_Album_EventList_UIRoot>(gameObject());
        RegisterEvent();
    }
    // The pointer form of any_cast gives null instead of throwing when the type differs. The
    // caller has to pass exactly a uint32_t; a plain int does not match and leaves the earlier id
    // in place. An id of 0 means no companion, and nothing is drawn.
    if (const auto* id = std::any_cast<uint32_t>(&param)) ccPeopleId = *id;
    if (ccPeopleId != 0) RefreshShowUI();
}

void Company_Album_EventListView::RegisterEvent() {
    HOTFIX_VOID(Company_Album_EventListView, RegisterEvent, 0);
    auto* ui = mCompany_Album_EventList_UIRoot.get();
    if (!ui) return;
    using D = DelegateUtils::GameObjectDelegate;
    // Both chests have a handler for the claimable and for the not yet claimable node. The
    // AlreadyReceive nodes are left out, so a claimed chest gets no tap from here.
    const std::pair<engine::GameObject*, D> taps[] = {
        {ui->ButtonBack.get(), D::Method(this, &Company_Album_EventListView::OnButtonBackCallBack)},
        {ui->Progress_CanReceive.get(), D::Method(this, &Company_Album_EventListView::OnCanReceiveSliderRewardCallBack)},
        {ui->Progress_CanNotReceive.get(), D::Method(this, &Company_Album_EventListView::OnCanNotReceiveSliderRewardCallBack)},
        {ui->Option_CanReceive.get(), D::Method(this, &Company_Album_EventListView::OnCanReceiveOptionRewardCallBack)},
        {ui->Option_CanNotReceive.get(), D::Method(this, &Company_Album_EventListView::OnCanNotReceiveOptionRewardCallBack)},
    };
    for (const auto& [go, tap] : taps)
        if (go) RegisterButtonClick(go, tap);
    // The index is captured by value because the handler outlives the loop. Changes to off are
    // ignored: moving from tab 0 to tab 2 may report both tabs, but only the one switched on calls
    // OnToggleCallBack, with 2.
    for (int32_t i = 0; i < static_cast<int32_t>(ui->toggleObjsList.size()); ++i) {
        engine::GameObject* tab = ui->toggleObjsList[i].get();
        if (!tab || !tab->GetComponent<engine::Toggle>()) continue;
        RegisterToggleValueChanged(tab, DelegateUtils::BoolDelegate([this, i](bool isOn) {
                                       if (isOn) OnToggleCallBack(i);
                                   }));
    }
    // The list is given two callbacks: the first adds the tap to a cell, the second fills and
    // places it. They have to be registered before ShowRightList hands the list its cell count,
    // which holds because Init calls RegisterEvent ahead of the first redraw.
    if (ui->normalCircleList) {
        ui->normalCircleList->RegisterInitListCellCallback(
            RecycledCellList::ListCellInitCallback::Method(this, &Company_Album_EventListView::OnInitListCellCallback));
        ui->normalCircleList->RegisterCellRefresh(
            RecycledCellList::ListCellCallback::Method(this, &Company_Album_EventListView::OnListCellRefreshCallback));
    }
    if (ui->normalCircleList_ChestRewards) {
        ui->normalCircleList_ChestRewards->RegisterInitListCellCallback(
            RecycledCellList::ListCellInitCallback::Method(this, &Company_Album_EventListView::OnInitChestRewardsCallback));
        ui->normalCircleList_ChestRewards->RegisterCellRefresh(
            RecycledCellList::ListCellCallback::Method(this, &Company_Album_EventListView::OnRefreshChestRewardsCallback));
    }
}

// The page listens to the model under its GUID, and OnDisable removes the entry by the same key.
// Model notices sent while the page is disabled therefore do not reach it.
void Company_Album_EventListView::OnEnable() {
    HOTFIX_VOID(Company_Album_EventListView, OnEnable, 0);
    UIDialog::OnEnable();
    EventListAlbum()->AddDelegate(GetGUID(),
                                  ModelUtils::TypeDelegate::Method(this, &Company_Album_EventListView::Company_Album_EventListModelRefresh));
}

void Company_Album_EventListView::OnDisable() {
    HOTFIX_VOID(Company_Album_EventListView, OnDisable, 0);
    // The registered delegate points at this view, so it has to leave the model, which is shared
    // and can outlive the page.
    EventListAlbum()->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

// Redraws the whole page for the current companion. The tab labels, tier chest and portrait are
// drawn directly, while the event list and the place chest follow from the tab callback at the
// end. The selected index is not reset, so after a claim the player stays on the same place.
void Company_Album_EventListView::RefreshShowUI() {
    HOTFIX_VOID(Company_Album_EventListView, RefreshShowUI, 0);
    RefreshToggleShowUI();
    RefreshSliderShowUI();
    ShowMenHeadIcon();
    engine::GameObject* tab = GetToggleByIndex(nowSelectIndex);
    engine::Toggle* toggle = tab ? tab->GetComponent<engine::Toggle>() : nullptr;
    // Without a Toggle on the selected tab the redraw stops here, and the list and place chest
    // keep their earlier content.
    if (!toggle) return;
    // A tab already on reports no change; the selected place is redrawn all the same.
    if (toggle->isOn())
        OnToggleCallBack(nowSelectIndex);
    else
        toggle->SetIsOn(true);
}

// Tab and place are matched by position: tab i shows ccplace_id[i]. The loop ends at the shorter
// of the two, so a companion with fewer places than tabs does not read past the list.
void Company_Album_EventListView::RefreshToggleShowUI() {
    HOTFIX_VOID(Company_Album_EventListView, RefreshToggleShowUI, 0);
    const tvrtemplate::CCPEOPLE* people = TemplateManager::GetInstance()->GetCCPEOPLE(ccPeopleId);
    if (!people) return;
    for (int32_t i = 0; i < kTabCount && i < static_cast<int32_t>(people->ccplace_id.size()); ++i) {
        engine::GameObject* tab = GetToggleByIndex(i);
        if (!tab) continue;
        // The binding lives for one pass of the loop. It finds the nodes, writes to them and goes,
        // so nothing may keep a pointer to it.
        UICompany_Album_EventList_Toggle cell(tab);
        cell.SetData(ccPeopleId, people->ccplace_id[i]);
    }
}

// Shows the chest of the companion's current completed-event tier. With tiers {5, 10, 20}, index 1
// and 7 completed events, the texts are 7 and 10 and the bar gets 0.7. An index equal to the
// number of tiers, with nothing to claim, means the last chest has been taken.
void Company_Album_EventListView::RefreshSliderShowUI() {
    HOTFIX_VOID(Company_Album_EventListView, RefreshSliderShowUI, 0);
    auto* ui = mCompany_Album_EventList_UIRoot.get();
    const tvrtemplate::CCPEOPLE* people = TemplateManager::GetInstance()->GetCCPEOPLE(ccPeopleId);
    if (!ui || !people) return;
    auto album = EventListAlbum();
    int32_t nowIndex = 0;
    // Fills nowIndex by reference as well as returning whether that tier can be claimed, so it has
    // to run before nowIndex is read.
    const bool claimable = album->IsCanReceivePlaceCountReward(ccPeopleId, nowIndex);
    // Passes -1 where the tabs pass a place id, so this figure does not depend on the selected
    // tab.
    const int32_t done = album->GetCompleteCCEventCountByCCPeopleId(ccPeopleId, -1);
    const int32_t tiers = static_cast<int32_t>(people->gift_event_amount.size());
    if (claimable || nowIndex != tiers) {
        // Guards the table read below; an index outside the tiers leaves the chest as it was.
        if (nowIndex >= tiers || nowIndex < 0) return;
        const uint32_t threshold = people->gift_event_amount[nowIndex];
        Global::ShowItem(ui->Progress_CanReceive.get(), claimable);
        Global::ShowItem(ui->Progress_CanNotReceive.get(), !claimable);
        Global::ShowItem(ui->Progress_AlreadyReceive.get(), false);
        // The casts keep the fraction, since 7 / 10 in integers would be 0. A threshold of 0 gives
        // a full bar instead of a division by zero.
        ui->SetSlider(ui->TaskProgress.get(), threshold > 0 ? static_cast<float>(done) / static_cast<float>(threshold) : 1.0f);
        Global::ShowItem(ui->CommonText_Next.get(), true);
        Global::ShowItem(ui->CommonText_AllFinish.get(), false);
        AlbumListView::SetText(ui->ChestIcon_3_ValueText.get(), std::to_string(done));
        AlbumListView::SetText(ui->ChestIcon_3_TotalText.get(), std::to_string(threshold));
        return;
    }
    // No tier is left, so there is no next threshold to show. The bar is full and both texts carry
    // the completed count: 23 events read as 23 and 23.
    Global::ShowItem(ui->Progress_AlreadyReceive.get(), true);
    Global::ShowItem(ui->Progress_CanReceive.get(), false);
    Global::ShowItem(ui->Progress_CanNotReceive.get(), false);
    ui->SetSlider(ui->TaskProgress.get(), 1.0f);
    Global::ShowItem(ui->CommonText_Next.get(), false);
    Global::ShowItem(ui->CommonText_AllFinish.get(), true);
    AlbumListView::SetText(ui->ChestIcon_3_ValueText.get(), std::to_string(done));
    AlbumListView::SetText(ui->ChestIcon_3_TotalText.get(), std::to_string(done));
}

// The name and portrait take two lookups: ccPeopleId finds the CCPEOPLE row, whose people_id finds
// the PEOPLE row. The two ids are not interchangeable: the album model is asked by ccPeopleId,
// while the reward requests below send people_id.
void Company_Album_EventListView::ShowMenHeadIcon() {
    HOTFIX_VOID(Company_Album_EventListView, ShowMenHeadIcon, 0);
    auto* ui = mCompany_Album_EventList_UIRoot.get();
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CCPEOPLE* row = tables->GetCCPEOPLE(ccPeopleId);
    const tvrtemplate::PEOPLE* people = row ? tables->GetPeople(row->people_id) : nullptr;
    if (!ui || !people) return;
    AlbumListView::SetSprite(ui->PortraitImg.get(), people->icon);
    AlbumListView::SetText(ui->HeadTitleText.get(),
                           accompanytext::Format(accompanytext::Localized(kTitleText), {accompanytext::Localized(people->txt_name)}));
}

// Reached from a tab switched on and directly from RefreshShowUI. The index has to be stored
// before ShowRightList, because the list and chest code read it from the field rather than as an
// argument.
void Company_Album_EventListView::OnToggleCallBack(int32_t index) {
    HOTFIX_VOID(Company_Album_EventListView, OnToggleCallBack, 0, index);
    nowSelectIndex = index;
    ShowRightList();
}

void Company_Album_EventListView::ShowRightList() {
    HOTFIX_VOID(Company_Album_EventListView, ShowRightList, 0);
    auto* ui = mCompany_Album_EventList_UIRoot.get();
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CCPEOPLE* row = tables->GetCCPEOPLE(ccPeopleId);
    if (ui && row) {
        // Companions can have fewer places than there are tabs, so the index is checked against
        // this companion's own list.
        const tvrtemplate::CCPLACE* place = nowSelectIndex >= 0 && nowSelectIndex < static_cast<int32_t>(row->ccplace_id.size())
                                                ? tables->GetCCPLACE(row->ccplace_id[nowSelectIndex])
                                                : nullptr;
        if (place) {
            // Reset ahead of the list refresh, because the cell callback writes this field.
            nowHeight = 0;
            // The list learns just the number of cells here. What they show comes from
            // OnListCellRefreshCallback, which finds the event again through the companion id and
            // tab index.
            if (ui->normalCircleList) ui->normalCircleList->RefreshListByCellCount(static_cast<uint32_t>(place->ccevent_id.size()), false, true);
            AlbumListView::SetSprite(ui->EventBg.get(), place->place_bg);
        }
        if (const tvrtemplate::PEOPLE* people = tables->GetPeople(row->people_id))
            AlbumListView::SetText(ui->HeadTitleText.get(),
                                   accompanytext::Format(accompanytext::Localized(kTitleText), {accompanytext::Localized(people->txt_name)}));
    }
    // Called even when no place row was found; it repeats the checks itself and returns without
    // drawing in that case.
    RefreshOptionRewardShowUI();
}

// Draws the chest of the selected place from two answers of the model: the claim state picks the
// visible node, the content type picks the caption.
void Company_Album_EventListView::RefreshOptionRewardShowUI() {
    HOTFIX_VOID(Company_Album_EventListView, RefreshOptionRewardShowUI, 0);
    auto* ui = mCompany_Album_EventList_UIRoot.get();
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CCPEOPLE* row = tables->GetCCPEOPLE(ccPeopleId);
    if (!ui || !row || nowSelectIndex < 0 || nowSelectIndex >= static_cast<int32_t>(row->ccplace_id.size())) return;
    const uint32_t placeId = row->ccplace_id[nowSelectIndex];
    const tvrtemplate::CCPLACE* place = tables->GetCCPLACE(placeId);
    if (!place) return;
    auto album = EventListAlbum();
    const RewardReceive state = album->IsCanReceiveOptionReward(ccPeopleId, placeId);
    // The two claimable states share one node, the three not yet claimable states share another,
    // and AlreadyReceive has its own. A new state has to be added to one of these tests, or it
    // hides the whole group.
    Global::ShowItem(ui->Option_CanReceive.get(), state == RewardReceive::Event || state == RewardReceive::Choice);
    Global::ShowItem(ui->Option_CanNotReceive.get(), state == RewardReceive::CanNotReceive || state == RewardReceive::CanNotReceiveEvent ||
                                                         state == RewardReceive::CanNotReceiveChoice);
    Global::ShowItem(ui->Option_AlreadyReceive.get(), state == RewardReceive::AlreadyReceive);
    // Asked apart from the state because the caption must name the kind of reward even when the
    // chest is not claimable. Anything other than Choice uses the event caption.
    const RewardReceive content = album->GetContentTypeCanReceiveOptionReward(ccPeopleId, placeId);
    const uint32_t caption = content == RewardReceive::Choice ? kChoiceRewardText : kEventRewardText;
    AlbumListView::SetText(ui->RewardCommonText.get(),
                           accompanytext::Format(accompanytext::Localized(caption), {accompanytext::Localized(place->txt_placename)}));
}

// Returns null for an index outside the tabs, for a tab whose node was not found and before the
// bindings exist, so callers have to test the result.
engine::GameObject* Company_Album_EventListView::GetToggleByIndex(int32_t index) {
    HOTFIX_FN(Company_Album_EventListView, GetToggleByIndex, 0, index);
    auto* ui = mCompany_Album_EventList_UIRoot.get();
    if (!ui || index < 0 || index >= kTabCount || index >= static_cast<int32_t>(ui->toggleObjsList.size())) return nullptr;
    return ui->toggleObjsList[index].get();
}

void Company_Album_EventListView::OnInitListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Company_Album_EventListView, OnInitListCellCallback, 0, cell);
    int32_t index = 0;
    // The cell's index is carried in its name. A cell whose name yields no index at this moment
    // gets no tap handler, so the list must have named it before this call.
    if (!engine::IsAlive(cell) || !RecycledCellList::ReadIndex(cell->name(), index)) return;
    // The list reuses cells for other indices: the tap reads the cell's index when it comes.
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([this](engine::GameObject* go) {
                            int32_t at = 0;
                            if (engine::IsAlive(go) && RecycledCellList::ReadIndex(go->name(), at)) OnRightListCellcallback(at);
                        }));
}

// Fills one cell with the event at this index and places it by hand, since open and closed rows
// differ in height. It can run for a single cell at any time, so it works out everything from the
// index and the page's current selection.
void Company_Album_EventListView::OnListCellRefreshCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Company_Album_EventListView, OnListCellRefreshCallback, 0, cell, index);
    auto* ui = mCompany_Album_EventList_UIRoot.get();
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CCPEOPLE* row = tables->GetCCPEOPLE(ccPeopleId);
    if (!ui || !row || !engine::IsAlive(cell) || nowSelectIndex < 0 || nowSelectIndex >= static_cast<int32_t>(row->ccplace_id.size())) return;
    const uint32_t placeId = row->ccplace_id[nowSelectIndex];
    const tvrtemplate::CCPLACE* place = tables->GetCCPLACE(placeId);
    // An index beyond the selected place's events is dropped before the event id is read, and the
    // cell stays as it is.
    if (!place || index < 0 || index >= static_cast<int32_t>(place->ccevent_id.size())) return;
    const uint32_t eventId = place->ccevent_id[index];
    UICompany_Album_EventList_EventNode node(cell);
    node.SetData(ccPeopleId, placeId, eventId);
    // The list refreshes its cells again as it scrolls, in any order: the offset is the height of
    // the cells above this one, not a total that grows with every refresh.
    auto album = EventListAlbum();
    // Both heights are read from this cell's own parts and then applied to the rows above it. That
    // relies on the cells having equal part sizes.
    const float openHeight = EventListPartHeight(node.EventOpen.get());
    const float closedHeight = EventListPartHeight(node.EventClosed.get());
    const float spacing = ui->normalCircleList ? ui->normalCircleList->spacingY : 0.0f;
    // Uses the same open test as SetData in the row binding. If the two differed, rows would
    // overlap or leave gaps.
    auto heightOf = [&](int32_t i) {
        const bool open = album->GetCompleteCCOptionCountByCCPeopleId(ccPeopleId, placeId, place->ccevent_id[i]) > 0;
        return (open ? openHeight : closedHeight) + spacing;
    };
    // With an open height of 200, a closed height of 80 and a spacing of 10, index 2 below one
    // open and one closed row gets 210 + 90 = 300 and is placed at y -300. The sum asks the model
    // once per row above, so later rows cost more to refresh.
    float above = 0;
    for (int32_t i = 0; i < index; ++i) above += heightOf(i);
    const engine::Vector3 at = cell->transform()->localPosition();
    // Only y changes; x and z keep the values the cell already had.
    cell->transform()->SetLocalPosition({at.x, -above, at.z});
    // Holds the lower edge of the row refreshed last, spacing included. In the example above, a
    // closed row at index 2 gives 390. It follows the refresh order, so it is not always the
    // height of the full list.
    nowHeight = above + heightOf(index);
}

// Replays the story of a completed event, or shows a tip when the player has no record of it.
// Without progress data for the companion the tap does nothing at all.
void Company_Album_EventListView::OnRightListCellcallback(int32_t index) {
    HOTFIX_VOID(Company_Album_EventListView, OnRightListCellcallback, 0, index);
    auto album = EventListAlbum();
    auto info = album->GetPBCcInfobByCCPeopleId(ccPeopleId);
    if (!info) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CCPEOPLE* row = tables->GetCCPEOPLE(ccPeopleId);
    const tvrtemplate::CCPLACE* place = row && nowSelectIndex >= 0 && nowSelectIndex < static_cast<int32_t>(row->ccplace_id.size())
                                            ? tables->GetCCPLACE(row->ccplace_id[nowSelectIndex])
                                            : nullptr;
    // 0 stands for "no event": a bad tab or row index skips the table lookup and ends at the same
    // tip as an event without a record.
    const uint32_t eventId = place && index >= 0 && index < static_cast<int32_t>(place->ccevent_id.size()) ? place->ccevent_id[index] : 0;
    const tvrtemplate::COMPANYEVENT* event = eventId != 0 ? tables->GetCompanyEventById(eventId) : nullptr;
    std::shared_ptr<Company_Album_CharactorListModel::PBCcEventInfo> record;
    if (event)
        for (const auto& e : info->event_list)
            if (e && e->event_id == eventId) {
                record = e;
                break;
            }
    // A record is searched for only when the table row was found, so this one test covers both.
    // Past it, event is not null and can be read freely.
    if (!record) {
        BubbleTipsModel::ShowExtern(accompanytext::Localized(kNotCompletedText), EBTipsDuration::SHORT);
        return;
    }
    // Stored in the shared model before the story is opened, so it is already in place when the
    // hook runs.
    album->m_SelectedOptions2_EventId = eventId;
    std::vector<std::string> stories{event->pre_story_id};
    // The ending is added only when the event has exactly one. A first story A with ending {B}
    // plays A and B; with endings {B, C}, or with none, only A is passed.
    if (event->end_story_id.size() == 1) stories.push_back(event->end_story_id.front());
    std::map<uint32_t, std::vector<uint32_t>> review;
    // Maps the recorded option to the choices made under it, for example option 4 to {1, 3}. When
    // no option was recorded the map is passed on empty.
    if (record->option_id != kNoOptionSet) review[record->option_id] = record->choice_list;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("storySource", kAlbumStorySource);
    bundle->SetValue("storySourceId", 0u);
    bundle->SetValue("storyId", stories);
    bundle->SetValue("eventType", AccompanyEventType::DataEvent);
    bundle->SetValue("review_selectList", review);
    AccompanyModule::sShowStoryHook(bundle);
}

// Claims the current tier chest. The claim is checked again at the tap, and the same call supplies
// the tier index. Nothing is redrawn here; the page changes when the model reports the reward
// answer.
void Company_Album_EventListView::OnCanReceiveSliderRewardCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Company_Album_EventListView, OnCanReceiveSliderRewardCallBack, 0, go);
    const tvrtemplate::CCPEOPLE* row = TemplateManager::GetInstance()->GetCCPEOPLE(ccPeopleId);
    int32_t nowIndex = 0;
    if (!row || !EventListAlbum()->IsCanReceivePlaceCountReward(ccPeopleId, nowIndex)) return;
    // The request counts tiers from 1 while nowIndex counts from 0, so the first tier is sent as
    // 1.
    MsgProxyManager::GetRequired<Company_Album_CharactorListMsgProxy>()->SendPBCcRewardREQ(
        row->people_id, static_cast<uint32_t>(Company_Album_RewardREQType::People), static_cast<uint32_t>(nowIndex + 1));
}

// Previews the gift of the tier still being worked on. A claimable tier is left to the claim
// handler, and the bounds test covers the index past the last tier once every chest has been
// taken.
void Company_Album_EventListView::OnCanNotReceiveSliderRewardCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Company_Album_EventListView, OnCanNotReceiveSliderRewardCallBack, 0, go);
    const tvrtemplate::CCPEOPLE* row = TemplateManager::GetInstance()->GetCCPEOPLE(ccPeopleId);
    if (!row) return;
    int32_t nowIndex = 0;
    if (EventListAlbum()->IsCanReceivePlaceCountReward(ccPeopleId, nowIndex)) return;
    if (nowIndex >= 0 && nowIndex < static_cast<int32_t>(row->gift_id.size())) ShowGiftPreview(row->gift_id[nowIndex]);
}

void Company_Album_EventListView::OnCanReceiveOptionRewardCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Company_Album_EventListView, OnCanReceiveOptionRewardCallBack, 0, go);
    const tvrtemplate::CCPEOPLE* row = TemplateManager::GetInstance()->GetCCPEOPLE(ccPeopleId);
    if (!row || nowSelectIndex < 0 || nowSelectIndex >= static_cast<int32_t>(row->ccplace_id.size())) return;
    const uint32_t placeId = row->ccplace_id[nowSelectIndex];
    const RewardReceive state = EventListAlbum()->IsCanReceiveOptionReward(ccPeopleId, placeId);
    // Only the two claimable states ask the server; the button shows only then.
    if (state != RewardReceive::Event && state != RewardReceive::Choice) return;
    // The state's numeric value is sent as the request type, so renumbering the Event or Choice
    // enum entries would change what the server receives. The last argument is a place id here,
    // where the tier chest sends a tier number.
    MsgProxyManager::GetRequired<Company_Album_CharactorListMsgProxy>()->SendPBCcRewardREQ(row->people_id,
                                                                                          static_cast<uint32_t>(state), placeId);
}

void Company_Album_EventListView::OnCanNotReceiveOptionRewardCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Company_Album_EventListView, OnCanNotReceiveOptionRewardCallBack, 0, go);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CCPEOPLE* row = tables->GetCCPEOPLE(ccPeopleId);
    if (!row || nowSelectIndex < 0 || nowSelectIndex >= static_cast<int32_t>(row->ccplace_id.size())) return;
    const uint32_t placeId = row->ccplace_id[nowSelectIndex];
    const tvrtemplate::CCPLACE* place = tables->GetCCPLACE(placeId);
    // The not yet claimable node is shown for three states, but only CanNotReceiveEvent opens the
    // preview; in the other two a tap has no effect.
    if (!place || EventListAlbum()->IsCanReceiveOptionReward(ccPeopleId, placeId) != RewardReceive::CanNotReceiveEvent) return;
    ShowGiftPreview(place->place_gift_id);
}

// Turns a gift row into preview items and opens the item preview. The row keeps its items in three
// parallel lists: types {1, 2}, ids {10, 11} and amounts {5, 1} become (1, 10, 5) and (2, 11, 1).
void Company_Album_EventListView::ShowGiftPreview(uint32_t giftId) {
    HOTFIX_STATIC_VOID(Company_Album_EventListView, ShowGiftPreview, 0, giftId);
    const tvrtemplate::CCGIFT* gift = TemplateManager::GetInstance()->GetCCGIFT(giftId);
    if (!gift) return;
    // A single type of 0 marks a row without a gift, so no preview opens.
    if (gift->gift_type.size() == 1 && gift->gift_type.front() == 0) return;
    // The loop below reads the three lists with one index, so unequal lengths would run past the
    // shorter one.
    if (gift->gift_type.size() != gift->gift_id.size() || gift->gift_type.size() != gift->gift_num.size()) return;
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> items;
    for (size_t i = 0; i < gift->gift_type.size(); ++i) {
        auto item = std::make_shared<tvrprotocol::PBItemDis>();
        item->category = gift->gift_type[i];
        item->id = gift->gift_id[i];
        item->num = gift->gift_num[i];
        items.push_back(item);
    }
    // Three empty lists pass the length test, and this stops them from opening an empty preview.
    if (items.empty()) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", items);
    // The any holds a shared_ptr to Bundle, so the receiver has to cast to exactly that type.
    UIManager::GetInstance()->Show(UIPaths::UIItemPreview, std::any(bundle));
}

void Company_Album_EventListView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Company_Album_EventListView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

// Other model notices are ignored. A claim can change the tier chest, the place chest and the red
// dots on the tabs, so the whole page is redrawn rather than the chest that was tapped.
void Company_Album_EventListView::Company_Album_EventListModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(Company_Album_EventListView, Company_Album_EventListModelRefresh, 0, ty, param);
    if (static_cast<Company_Album_CharactorListModelType>(ty) == Company_Album_CharactorListModelType::OnPBCcRewardACK) RefreshShowUI();
}

void Company_Album_EventListView::OnStoryFinish(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(Company_Album_EventListView, OnStoryFinish, 0, bundle);
}

void Company_Album_EventListView::OnRefreshChestRewardsCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Company_Album_EventListView, OnRefreshChestRewardsCallback, 0, cell, index);
}

void Company_Album_EventListView::OnInitChestRewardsCallback(engine::GameObject* cell) {
    HOTFIX_VOID(Company_Album_EventListView, OnInitChestRewardsCallback, 0, cell);
}

// Null until the first Init has built the bindings. The view keeps ownership, so the pointer must
// not be used after the view is gone.
Company_Album_EventList_UIRoot* Company_Album_EventListView::GetUIRoot() {
    HOTFIX_FN(Company_Album_EventListView, GetUIRoot, 0);
    return mCompany_Album_EventList_UIRoot.get();
}

// A position in the companion's ccplace_id list, not a place id; callers that need the id have to
// look it up there.
int32_t Company_Album_EventListView::GetNowSelectIndex() {
    HOTFIX_FN(Company_Album_EventListView, GetNowSelectIndex, 0);
    return nowSelectIndex;
}

// The key of the CCPEOPLE table, not the people_id that the reward requests send.
uint32_t Company_Album_EventListView::GetCCPeopleId() {
    HOTFIX_FN(Company_Album_EventListView, GetCCPeopleId, 0);
    return ccPeopleId;
}

}  // namespace client
