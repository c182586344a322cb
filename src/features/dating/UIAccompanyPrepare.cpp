/*
 * Fills the compact summary of one outing event and runs the preparation view built around it. The
 * cell reads the event's table row and makes one copy of a hidden template for each reward; the
 * view does the same with make-up labels, in one list for the recommended and one for the current
 * ones. Init stores the opener's parameter, and the buttons later report through the callback
 * inside it. Awake must come first, since it creates the cell that Init fills. Between OnEnable
 * and OnDisable the view also listens to the make-up model and redraws the current labels.
 */
#include "features/dating/UIAccompanyPrepare.h"

#include <cstdio>

#include "core/ItemDataManager.h"
#include "engine/ui/Text.h"
#include "features/dating/AccompanyText.h"
#include "features/dating/AccompanyTypes.h"
#include "features/dating/AccompanyViewParts.h"
#include "features/dating/UIAccompanyChooseDataEventMain.h"
#include "ui/lists/CommonItemCell.h"

namespace client {

HOTFIX_EXPOSE(UIAccompanyChooseEventGridItem, BaseProxy_Destory);
HOTFIX_EXPOSE(UIAccompanyChossEventNodeItem, BaseProxy_Destory);

namespace {

// Destroys the copies and forgets them. A copy may already be gone, for instance together with its
// parent, so each is checked before it is destroyed.
void AccompanyPrepareClear(std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto& go : list)
        if (engine::IsAlive(go.get())) engine::Destroy(go.get());
    list.clear();
}

void AccompanyPrepareTag(engine::GameObject* tmpl, uint32_t labelId, std::vector<engine::Ref<engine::GameObject>>& list) {
    engine::GameObject* copy = accompanyview::CopyTemplate(tmpl);
    if (!copy) return;
    // The search includes inactive children. A copy without a text is still put in the list, so
    // that the next clear removes it.
    engine::Text* text = copy->GetComponentInChildren<engine::Text>(true);
    if (text) text->SetText(std::to_string(labelId));
    list.emplace_back(copy);
}

}  // namespace

// ---- a reward of the summary cell

UIAccompanyChooseEventGridItem::UIAccompanyChooseEventGridItem(engine::GameObject* element) : GameActor(element) {
    // A dead element leaves mCell empty, and SetData then does nothing.
    if (engine::IsAlive(element)) {
        mCell = element->GetComponent<CommonItemCell>();
        // A cell component already on the element keeps its own wiring. Otherwise one is added and
        // bound to the children by name; without a name or count child that field is left unset.
        if (!mCell) {
            CommonItemCell* cell = element->AddComponent<CommonItemCell>();
            cell->Bg = accompanyview::Child(element, "RewardFrame");
            cell->Icon = accompanyview::Child(element, "RewardIcon");
            if (engine::GameObject* name = accompanyview::Child(element, "RewardName")) cell->Name = name->GetComponent<engine::Text>();
            if (engine::GameObject* count = accompanyview::Child(element, "RewardCount")) cell->Count = count->GetComponent<engine::Text>();
            mCell = cell;
        }
    }
    HOTFIX_CTOR(UIAccompanyChooseEventGridItem, 0, element);
}

void UIAccompanyChooseEventGridItem::SetData(uint32_t itemType, uint32_t itemId) {
    HOTFIX_VOID(UIAccompanyChooseEventGridItem, SetData, 0, itemType, itemId);
    if (!mCell) return;
    mCell->SetData(ItemDataManager::GetInstance()->GetItem(itemType, itemId, 0), -1);
}

CommonItemCell* UIAccompanyChooseEventGridItem::GetCell() {
    HOTFIX_FN(UIAccompanyChooseEventGridItem, GetCell, 0);
    return mCell.get();
}

void UIAccompanyChooseEventGridItem::Destory() {
    HOTFIX_VOID(UIAccompanyChooseEventGridItem, Destory, 0);
    GameActor::Destory();
}

// ---- the summary cell

UIAccompanyChossEventNodeItem::UIAccompanyChossEventNodeItem(engine::GameObject* element, UIAccompanyChooseDataEventMain* board)
    : GameActor(element), uIAccompanyChooseEvent(board) {
    mBg = accompanyview::Child(element, "CellBg");
    mTitle = accompanyview::Child(element, "Title");
    mTime = accompanyview::Child(element, "Time");
    mVigour = accompanyview::Child(element, "Vigour");
    mRewardTemplate = accompanyview::Child(element, "RewardTemplate");
    // The template serves only as the source of copies and must not show up as a reward itself.
    Global::ShowItem(mRewardTemplate.get(), false);
    if (mBg) RegisterButtonClick(mBg.get(), DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChossEventNodeItem::OnClickBg), false);
    HOTFIX_CTOR(UIAccompanyChossEventNodeItem, 0, element, board);
}

void UIAccompanyChossEventNodeItem::ClearRewards() {
    HOTFIX_VOID(UIAccompanyChossEventNodeItem, ClearRewards, 0);
    // Each reward gets its Destory call before the list drops the owning pointers.
    for (auto& item : accompanyChooseEventGridItemList) item->Destory();
    accompanyChooseEventGridItemList.clear();
}

void UIAccompanyChossEventNodeItem::SetData(uint32_t id) {
    HOTFIX_VOID(UIAccompanyChossEventNodeItem, SetData, 0, id);
    // Stored before the row is looked up, so GetEventId and a touch give this id even when the
    // table has no such event. In that case the old rewards are gone and the texts stay as they
    // were.
    eventId = id;
    ClearRewards();
    const tvrtemplate::COMPANYEVENT* row = accompanyview::EventRow(id);
    if (!row) return;
    SetItemText(mTitle.get(), accompanytext::Localized(row->txt_event_name));
    // The planned duration in minutes, a cost_time of 30 giving "30" and the localized unit.
    // SetTimeShow writes to the same node, so a countdown has to be set after this call.
    SetItemText(mTime.get(), std::to_string(row->cost_time) + accompanytext::Localized(kMinuteText));
    SetItemText(mVigour.get(), std::to_string(row->cost_vigour));
    for (size_t i = 0; i < row->reward_exb_type.size(); ++i) {
        engine::GameObject* copy = accompanyview::CopyTemplate(mRewardTemplate.get());
        // The copies share one template, so once a copy fails the remaining ones are not tried.
        if (!copy) break;
        auto item = std::make_unique<UIAccompanyChooseEventGridItem>(copy);
        // Types and ids are parallel lists, and a missing id counts as 0: types 5, 7 with the
        // single id 12 give the pairs (5, 12) and (7, 0).
        item->SetData(row->reward_exb_type[i], i < row->reward_exb_id.size() ? row->reward_exb_id[i] : 0);
        accompanyChooseEventGridItemList.push_back(std::move(item));
    }
}

std::string UIAccompanyChossEventNodeItem::TimeSpanText(uint32_t seconds) {
    HOTFIX_STATIC_FN(UIAccompanyChossEventNodeItem, TimeSpanText, 0, seconds);
    // The days are split off and the hours taken modulo 24: 3725 seconds give "01:02:05", and
    // 90061 seconds give "1.01:01:01". The day part is left out when it is 0.
    const uint32_t days = seconds / 86400;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
    return days > 0 ? std::to_string(days) + "." + buffer : std::string(buffer);
}

void UIAccompanyChossEventNodeItem::SetTimeShow(uint32_t seconds) {
    HOTFIX_VOID(UIAccompanyChossEventNodeItem, SetTimeShow, 0, seconds);
    SetItemText(mTime.get(), TimeSpanText(seconds));
}

void UIAccompanyChossEventNodeItem::OnClickBg(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChossEventNodeItem, OnClickBg, 0, go);
    // The board is a plain pointer that the cell does not own, so it has to outlive the cell.
    if (uIAccompanyChooseEvent) uIAccompanyChooseEvent->OnNodeItemClick(eventId);
}

uint32_t UIAccompanyChossEventNodeItem::GetEventId() {
    HOTFIX_FN(UIAccompanyChossEventNodeItem, GetEventId, 0);
    return eventId;
}

size_t UIAccompanyChossEventNodeItem::GetRewardCount() {
    HOTFIX_FN(UIAccompanyChossEventNodeItem, GetRewardCount, 0);
    return accompanyChooseEventGridItemList.size();
}

void UIAccompanyChossEventNodeItem::Destory() {
    HOTFIX_VOID(UIAccompanyChossEventNodeItem, Destory, 0);
    // The rewards go first, while the cell they were copied into is still there.
    ClearRewards();
    GameActor::Destory();
}

// ---- the preparation view

HOTFIX_EXPOSE(UIAccompanyPrepare, BaseProxy_Init, BaseProxy_Awake, BaseProxy_Close, BaseProxy_OnEnable, BaseProxy_OnDisable);

UIAccompanyPrepare::UIAccompanyPrepare() { HOTFIX_CTOR(UIAccompanyPrepare, 0); }

void UIAccompanyPrepare::Awake() {
    HOTFIX_VOID(UIAccompanyPrepare, Awake, 0);
    UIDialog::Awake();
    RegisterButtonClick("Backdrop", DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyPrepare::OnClickBackdrop));
    RegisterButtonClick("ButtonInstant", DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyPrepare::OnClickInstant));
    RegisterButtonClick("ButtonGiveUp", DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyPrepare::OnClickGiveUp));
    // Both tag nodes are templates that AccompanyPrepareTag copies; they stay hidden themselves.
    Global::ShowItem(GetItem("RecommendTag"), false);
    Global::ShowItem(GetItem("CurrentTag"), false);
    eventNodeItem = std::make_unique<UIAccompanyChossEventNodeItem>(GetItem("EventNode"), nullptr);
}

void UIAccompanyPrepare::Init(std::any param) {
    HOTFIX_VOID(UIAccompanyPrepare, Init, 0, param);
    UIDialog::Init(param);
    // The whole parameter is kept even if the event id turns out to be 0, so Back can still be
    // reported through its callback.
    mParam = param;
    auto* shared = std::any_cast<std::shared_ptr<AccompanyViewParam>>(&param);
    if (!shared || !*shared || (*shared)->eventId == 0) return;
    if (eventNodeItem) eventNodeItem->SetData((*shared)->eventId);
    SetMakeUp((*shared)->eventId);
}

void UIAccompanyPrepare::Close() {
    HOTFIX_VOID(UIAccompanyPrepare, Close, 0);
    UIDialog::Close();
}

void UIAccompanyPrepare::OnEnable() {
    HOTFIX_VOID(UIAccompanyPrepare, OnEnable, 0);
    UIDialog::OnEnable();
    // The hook may return no model; the labels are then drawn by SetMakeUp but not refreshed.
    if (IModel* model = sMakeUpModelHook())
        model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &UIAccompanyPrepare::OnMakeUpModelUpdate));
}

void UIAccompanyPrepare::OnDisable() {
    HOTFIX_VOID(UIAccompanyPrepare, OnDisable, 0);
    // The hook is asked again here, so it has to return the same model as in OnEnable for the
    // removal to reach the registration.
    if (IModel* model = sMakeUpModelHook()) model->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void UIAccompanyPrepare::SetMakeUp(uint32_t eventId) {
    HOTFIX_VOID(UIAccompanyPrepare, SetMakeUp, 0, eventId);
    // The old tags are removed before the row is looked up, so an event without a row ends with no
    // recommended labels.
    AccompanyPrepareClear(recommendNodeTagList);
    if (const tvrtemplate::COMPANYEVENT* row = accompanyview::EventRow(eventId))
        for (uint32_t label : row->makeup_lable) AccompanyPrepareTag(GetItem("RecommendTag"), label, recommendNodeTagList);
    SetCurrentMakeUp();
}

void UIAccompanyPrepare::SetCurrentMakeUp() {
    HOTFIX_VOID(UIAccompanyPrepare, SetCurrentMakeUp, 0);
    AccompanyPrepareClear(currentNodeTagList);
    // Only the label ids are shown; the value paired with each is not used.
    for (const auto& [label, value] : sMakeUpLabelHook()) AccompanyPrepareTag(GetItem("CurrentTag"), label, currentNodeTagList);
}

void UIAccompanyPrepare::OnMakeUpModelUpdate(int32_t ty, std::any param) {
    HOTFIX_VOID(UIAccompanyPrepare, OnMakeUpModelUpdate, 0, ty, param);
    // Only the current labels are rebuilt, because the recommended ones depend on the event alone.
    if (ty == kMakeUpLabelChanged) SetCurrentMakeUp();
}

void UIAccompanyPrepare::Report(int32_t kind, std::any value) {
    HOTFIX_VOID(UIAccompanyPrepare, Report, 0, kind, value);
    auto* shared = std::any_cast<std::shared_ptr<AccompanyViewParam>>(&mParam);
    // Without a parameter or a callback the touch is dropped silently. The view does not close
    // itself here either; what follows a report is up to the receiver.
    if (!shared || !*shared || !(*shared)->accompanyViewCallBackEvent) return;
    Global::SafelyInvoke((*shared)->accompanyViewCallBackEvent, static_cast<AccompanyViewCallBackType>(kind), std::move(value));
}

void UIAccompanyPrepare::OnClickBackdrop(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyPrepare, OnClickBackdrop, 0, go);
    Report(static_cast<int32_t>(AccompanyViewCallBackType::Back), {});
}

void UIAccompanyPrepare::OnClickGiveUp(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyPrepare, OnClickGiveUp, 0, go);
    // The button named ButtonGiveUp reports LuckDraw, without a value.
    Report(static_cast<int32_t>(AccompanyViewCallBackType::LuckDraw), {});
}

void UIAccompanyPrepare::OnClickInstant(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyPrepare, OnClickInstant, 0, go);
    auto* shared = std::any_cast<std::shared_ptr<AccompanyViewParam>>(&mParam);
    const uint32_t eventId = shared && *shared ? (*shared)->eventId : 0;
    // The event id travels as a uint32_t, and the receiver must read it back as exactly that type.
    // The 0 used for a missing parameter reaches nobody, since Report stops in the same case.
    Report(static_cast<int32_t>(AccompanyViewCallBackType::BeginAccompany), std::any(eventId));
}

UIAccompanyChossEventNodeItem* UIAccompanyPrepare::GetEventNodeItem() {
    HOTFIX_FN(UIAccompanyPrepare, GetEventNodeItem, 0);
    return eventNodeItem.get();
}

}  // namespace client
