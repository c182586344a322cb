/*
 * Drives a screen that pages through open card pools and sends the player's draw and chest
 * requests. The first Init binds the pager, buttons and chest list, and each Init picks a pool
 * index and hands it to the pager, whose callbacks fill the panels. Clicks look up the pool
 * centred at that moment, so a reused panel needs no pool id of its own. Requests go out through
 * DrawCardModel or DrawCardMsgProxy, and the answers arrive in DrawCardModelRefresh while the view
 * is enabled. The panel-to-index list is what the count-down and chest progress walk to update
 * panels outside a pager callback.
 */
#include "features/drawcard/DrawCardView.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/ShopTables.h"
#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/ui/Slider.h"
#include "features/drawcard/DrawCardCostClass.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/drawcard/DrawCardMsgProxy.h"
#include "features/drawcard/DrawCardResourceShow.h"
#include "features/drawcard/DrawCardText.h"
#include "features/drawcard/DrawCard_UIRoot.h"
#include "features/drawcard/RoundMoveIcon.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/UserPrefsModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/lists/NormalTwoGameObjectsCircleMove.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

using tvrprotocol::PBE_DrawType;
using DrawCardPanelCallback = NormalTwoGameObjectsCircleMove::RefreshShowByIndexCallback;

// Text ids for drawcardtext::Localized. 155 and 154 are given one argument, a slot's count and its
// times; 402 and 549 are given none.
constexpr uint32_t kDrawCardPriceText = 155;
constexpr uint32_t kDrawCardTimesText = 154;
constexpr uint32_t kDrawCardFreeText = 402;
constexpr uint32_t kDrawCardPickFirstText = 549;
// Category written into the PBItemDis of each chest cell, where the card id alone would not tell
// the kind of item.
constexpr uint32_t kDrawCardCardCategory = 1;

std::shared_ptr<DrawCardModel> DrawCardViewModel() { return ModelManager::GetRequired<DrawCardModel>(); }

// Id 0 stands for no pool, which is what GetMiddlePoolId returns without a pager, so callers can
// pass its result straight in and test only the row for null.
tvrtemplate::SHOP* DrawCardViewPool(uint32_t id) {
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables && id != 0 ? tables->GetShopById(id) : nullptr;
}

void DrawCardShow(const engine::Ref<engine::GameObject>& node, bool show) {
    if (node) node->SetActive(show);
}

// Null when the root, the ChestRewards node or its list component is absent; both callers then
// skip the list and carry on.
NormalCircleList* DrawCardChestList(DrawCard_UIRoot* root) {
    if (!root) return nullptr;
    const auto& node = root->GetDrawCard_UI_GameObjects()->ChestRewards;
    return node ? node->GetComponent<NormalCircleList>() : nullptr;
}

}  // namespace

DrawCardView::DrawCardView() { HOTFIX_CTOR(DrawCardView, 0); }

DrawCardView::~DrawCardView() = default;

// Asks for no assets of its own and does not consult UIDialog's list; BaseProxy_GetPreloadList is
// the way to that one.
std::vector<LoadAssetDesc> DrawCardView::GetPreloadList(std::any param) {
    HOTFIX_FN(DrawCardView, GetPreloadList, 0, param);
    return {};
}

// Neither this override nor DestroyGameObject calls the UIDialog version. Those stay reachable
// through BaseProxy_ReleaseAssets and BaseProxy_DestroyGameObject.
void DrawCardView::ReleaseAssets() { HOTFIX_VOID(DrawCardView, ReleaseAssets, 0); }

void DrawCardView::DestroyGameObject() { HOTFIX_VOID(DrawCardView, DestroyGameObject, 0); }

void DrawCardView::Update() {
    HOTFIX_VOID(DrawCardView, Update, 0);
    UIDialog::Update();
}

// The model delegate is keyed by this view's GUID, and OnDisable removes it by the same key, so
// the two must stay paired.
void DrawCardView::OnEnable() {
    HOTFIX_VOID(DrawCardView, OnEnable, 0);
    UIDialog::OnEnable();
    DrawCardViewModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &DrawCardView::DrawCardModelRefresh));
}

void DrawCardView::OnDisable() {
    HOTFIX_VOID(DrawCardView, OnDisable, 0);
    UIDialog::OnDisable();
    DrawCardViewModel()->RemoveDelegate(GetGUID());
    // The timer's delegate is bound to this view, so it must not stay registered once the view is
    // disabled. The next call of FreeTimeCountDown, made when a panel with a free draw is filled,
    // arms it again.
    TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &DrawCardView::FreeTimeCountDown));
}

void DrawCardView::Init(std::any param) {
    HOTFIX_VOID(DrawCardView, Init, 0, param);
    UIDialog::Init(param);
    // CountDownTimerCallback runs Init again on the same view, so building the bindings and
    // registering the callbacks is limited to the first run. What follows this block is repeated
    // each time.
    if (!isInitData) {
        isInitData = true;
        mDrawCard_UIRoot = std::make_unique<DrawCard_UIRoot>(gameObject());
        if (NormalTwoGameObjectsCircleMove* pager = mDrawCard_UIRoot->GetNormalTwoGameObjectsCircleMove()) {
            // Both callbacks are set before the pager's Init, so a panel it prepares during that
            // call can already reach this view.
            pager->SetRefreshShowByIndexCallback(DrawCardPanelCallback::Method(this, &DrawCardView::RefreshShowByIndexCallback));
            pager->SetMoveInitCallback(DrawCardPanelCallback::Method(this, &DrawCardView::MoveInitCallback));
            pager->Init();
        }
        DrawCard_UI_GameObjects* nodes = mDrawCard_UIRoot->GetDrawCard_UI_GameObjects();
        RegisterButtonClick(nodes->ButtonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &DrawCardView::OnButtonBackCallBack));
        RegisterButtonClick(nodes->Button.get(), DelegateUtils::GameObjectDelegate::Method(this, &DrawCardView::OnGetBoxRewardCallBack));
        RegisterButtonClick(nodes->ChestRewardsParent.get(), DelegateUtils::GameObjectDelegate::Method(this, &DrawCardView::CloseBoxReward));
        if (NormalCircleList* list = DrawCardChestList(mDrawCard_UIRoot.get())) {
            list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &DrawCardView::OnRefreshBoxRewardCellCallback));
            list->RegisterInitListCellCallback(RecycledCellList::ListCellInitCallback::Method(this, &DrawCardView::OnInitBoxRewardCellCallback));
        }
    }
    AwakeInitSortingOrder();
    auto model = DrawCardViewModel();
    int32_t index = 0;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it
    // matches the exact type only: a pool id held as a signed int would not be recognised. Any
    // parameter other than a uint32_t or a non-null InnerLinkAtomItem leaves index at 0.
    if (const auto* id = std::any_cast<uint32_t>(&param)) {
        index = model->GetOpenCardPoolMiddleIndexById(*id);
    } else if (const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param); link && *link) {
        index = model->GetOpenCardPoolMiddleIndexById((*link)->Param);
    }
    RefreshShowUI(index);
    // The draw entry's red dot ends with this visit; the time is stored at float precision.
    ModelManager::GetRequired<UserPrefsModel>()->SetKeyRedDot_DrawCard(static_cast<float>(TimeUtil::GetUtcNowTimestamp()));
    model->SetDrawCardStatus(false);
    // The callback calls Init, which comes back here and registers the next count-down.
    AddCountDownTimerByMornimgZeroHour(DelegateUtils::ObjectDelegate::Method(this, &DrawCardView::CountDownTimerCallback), std::any());
}

// Hands the pager the current number of open pools and the index to centre; the panels themselves
// are filled in RefreshShowByIndexCallback. The chest panel is closed as well, because its cells
// belong to the pool that was centred when it opened.
void DrawCardView::RefreshShowUI(int32_t index) {
    HOTFIX_VOID(DrawCardView, RefreshShowUI, 0, index);
    NormalTwoGameObjectsCircleMove* pager = mDrawCard_UIRoot ? mDrawCard_UIRoot->GetNormalTwoGameObjectsCircleMove() : nullptr;
    if (!pager) return;
    pager->SetCount(static_cast<int32_t>(DrawCardViewModel()->GetOpenCardPoolIdList().size()));
    pager->SetMiddleIndex(index);
    CloseBoxReward(nullptr);
}

void DrawCardView::CountDownTimerCallback(std::any param) {
    HOTFIX_VOID(DrawCardView, CountDownTimerCallback, 0, param);
    // The pool is carried over by id, not by index: Init looks its index up again, so the same
    // pool can be centred even if its place among the open pools has changed. GetMiddlePoolId
    // returns a uint32_t, the type Init tests for.
    Init(std::any(GetMiddlePoolId()));
}

uint32_t DrawCardView::GetMiddlePoolId() {
    HOTFIX_FN(DrawCardView, GetMiddlePoolId, 0);
    NormalTwoGameObjectsCircleMove* pager = mDrawCard_UIRoot ? mDrawCard_UIRoot->GetNormalTwoGameObjectsCircleMove() : nullptr;
    return pager ? DrawCardViewModel()->GetOpenCardPoolMiddleIdByIndex(pager->GetMiddleIndex()) : 0;
}

// Fills one panel for the pool at index. The panel's index is recorded before the pool is looked
// up, so a panel without a pool still has an entry, and the walks over dicMiddleObj must skip it.
void DrawCardView::RefreshShowByIndexCallback(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(DrawCardView, RefreshShowByIndexCallback, 0, obj, index);
    if (engine::IsAlive(obj)) {
        // Keyed by the panel object: a panel that is reused for another pool overwrites its index
        // instead of adding a second entry.
        auto at = std::find_if(dicMiddleObj.begin(), dicMiddleObj.end(), [obj](const auto& e) { return e.first.get() == obj; });
        if (at == dicMiddleObj.end())
            dicMiddleObj.emplace_back(engine::Ref<engine::GameObject>(obj), index);
        else
            at->second = index;
        RefreshBoxRewardSlider(obj, index);
    }
    // Works from the centred pool and not from index, since this call may be filling the
    // neighbouring panel.
    SetResourseShow();
    if (!mDrawCard_UIRoot || !mDrawCard_UIRoot->GetNormalTwoGameObjectsCircleMove()) return;
    auto model = DrawCardViewModel();
    const uint32_t id = model->GetOpenCardPoolMiddleIdByIndex(index);
    tvrtemplate::SHOP* row = DrawCardViewPool(id);
    if (!row) return;
    DrawCard_CardPoolNode panel(obj);
    // A pool with mgiven_times of 0 has no chest to fill, so its progress display is hidden.
    DrawCardShow(panel.ProgressNode, row->mgiven_times != 0);
    // Slot 0 feeds the ticket button, slot 1 the single draw and slot 2 the multiple draw. An
    // empty slot leaves its texts and icon untouched, and its button is hidden further down.
    const auto slots = model->GetDrawCardCostInfoById(id);
    ItemDataManager* items = ItemDataManager::GetInstance();
    auto price = [](const DrawCardCostClass& c) { return drawcardtext::Localized(kDrawCardPriceText, {std::to_string(c.count)}); };
    auto times = [](const DrawCardCostClass& c) { return drawcardtext::Localized(kDrawCardTimesText, {std::to_string(c.times)}); };
    if (const auto& ticket = slots[0]) {
        auto item = items->GetItem(ticket->type, ticket->id, 0);
        SetText(panel.Item_Cost.get(), price(*ticket));
        SetText(panel.Item_Times.get(), times(*ticket));
        SetSprite(panel.Item_Icon.get(), item->icon);
    }
    if (const auto& single = slots[1]) {
        auto item = items->GetItem(single->type, single->id, 0);
        SetText(panel.One_Cost.get(), price(*single));
        SetText(panel.One_Times.get(), times(*single));
        SetText(panel.Free.get(), kDrawCardFreeText);
        SetSprite(panel.icon_1.get(), item->icon);
        // A free single draw swaps the cost, times and icon for the Free label. Both states are
        // set each time, because the panel may last have shown a pool in the other state.
        const bool free = model->IsCanFreeDrawById(id);
        DrawCardShow(panel.One_Cost, !free);
        DrawCardShow(panel.One_Times, !free);
        DrawCardShow(panel.icon_1, !free);
        DrawCardShow(panel.Free, free);
    }
    if (const auto& multiple = slots[2]) {
        auto item = items->GetItem(multiple->type, multiple->id, 0);
        SetText(panel.Ten_Cost.get(), price(*multiple));
        SetText(panel.Ten_Times.get(), times(*multiple));
        SetSprite(panel.icon_2.get(), item->icon);
    }
    // The showcase: the pool's own picture, then each listed card's picture once.
    auto icons = std::make_shared<std::vector<uint32_t>>();
    if (row->shop_exh_icon != 0) icons->push_back(row->shop_exh_icon);
    // The row was found through DrawCardViewPool, which returns null without a TemplateManager, so
    // the instance has already been tested.
    TemplateManager* tables = TemplateManager::GetInstance();
    // Collects picture ids, not the cg values behind them; cg only decides whether a picture
    // counts. The pool's own id takes part in the duplicate test: with shop_exh_icon 5 and
    // characters whose cg1 are 7, 7 and 5, the list ends as 5, 7, provided picture 7 has a
    // non-zero cg.
    for (uint32_t characterId : row->shop_exh_id) {
        const tvrtemplate::CHARACTER* character = tables->GetCharacterByID(characterId);
        if (!character || character->cg1 == 0 || std::find(icons->begin(), icons->end(), character->cg1) != icons->end()) continue;
        const tvrtemplate::PICTURE* picture = tables->GetPictureByID(character->cg1);
        if (picture && picture->cg != 0) icons->push_back(character->cg1);
    }
    if (!icons->empty() && engine::IsAlive(obj)) {
        if (auto* showcase = obj->GetComponent<RoundMoveIcon>()) {
            // The carousel keeps the list it is given for as long as it runs.
            mShowcaseLists[obj] = icons;
            // Only a raw pointer is passed, so the map entry set just before is what keeps the
            // vector alive after the local icons goes out of scope.
            showcase->SetIconList(id, icons.get());
            showcase->SetData(id);
            showcase->Begin();
            // The pool name is written on both backgrounds of the showcase; one that is missing,
            // or has no Text node, is passed over.
            for (const char* name : {"bkg", "bkg (1)"}) {
                engine::GameObject* bkg = Global::GetGameObjectNoErrorLog(obj, name);
                engine::GameObject* label = bkg ? Global::GetGameObjectNoErrorLog(bkg, "Text") : nullptr;
                if (label) SetText(label, row->txt_name);
            }
        }
    }
    DrawCardShow(panel.Button_0, slots[0] != nullptr);
    DrawCardShow(panel.Button_1, slots[1] != nullptr);
    DrawCardShow(panel.Button_2, slots[2] != nullptr);
    SetText(panel.TitleText.get(), row->txt_name);
    // FreeTimeCountDown updates every recorded panel with a pool, this one included, because its
    // entry was stored at the top of this method.
    if (model->IsCanFreeDraw(id))
        FreeTimeCountDown();
    else
        DrawCardShow(panel.TimeBg, false);
}

// Writes the remaining time on the panels and arms itself for the next tick. It is called both by
// the timer and by panel fills.
void DrawCardView::FreeTimeCountDown() {
    HOTFIX_VOID(DrawCardView, FreeTimeCountDown, 0);
    auto model = DrawCardViewModel();
    TimerManager* timers = TimerManager::GetInstance();
    bool rearm = false;
    // Every panel that shows a pool keeps its count-down going, the neighbour past the last pool
    // included in the walk but skipped.
    for (const auto& [obj, index] : dicMiddleObj) {
        const uint32_t id = model->GetOpenCardPoolMiddleIdByIndex(index);
        if (!obj || !DrawCardViewPool(id)) continue;
        DrawCard_CardPoolNode panel(obj.get());
        // The time left is split as seconds: 3725 gives 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and
        // 3725 % 60 = 5, shown as 01:02:05. Hours are not wrapped at 24, so 90000 reads 25:00:00.
        const int64_t left = model->GetFreeTimeCountDown(id);
        char text[48];
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                      static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
        SetText(panel.timeCountDown.get(), std::string(text));
        DrawCardShow(panel.TimeBg, left > 0);
        // Depends on the panel having a pool, not on time being left, so the timer goes on after a
        // count-down reaches zero and has hidden TimeBg.
        rearm = true;
    }
    // The pending timer is removed before a new one is added; otherwise each panel fill would
    // start one more chain of ticks beside the running one.
    timers->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &DrawCardView::FreeTimeCountDown));
    if (rearm) timers->AddTimer(1.0f, DelegateUtils::VoidDelegate::Method(this, &DrawCardView::FreeTimeCountDown), {});
}

// Registers a panel's click handlers. The index is ignored on purpose: the panel will show
// different pools over time, so the handlers ask GetMiddlePoolId when clicked.
void DrawCardView::MoveInitCallback(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(DrawCardView, MoveInitCallback, 0, obj, index);
    DrawCard_CardPoolNode panel(obj);
    RegisterButtonClick(panel.Button_0.get(), DelegateUtils::GameObjectDelegate([this](engine::GameObject*) { CostButtonCallback(PBE_DrawType::TICKET); }));
    RegisterButtonClick(panel.Button_1.get(), DelegateUtils::GameObjectDelegate([this](engine::GameObject*) { CostButtonCallback(PBE_DrawType::SINGLE); }));
    RegisterButtonClick(panel.Button_2.get(), DelegateUtils::GameObjectDelegate([this](engine::GameObject*) { CostButtonCallback(PBE_DrawType::MULTIPLE); }));
    RegisterButtonClick(panel.CanReceiveIcon.get(), DelegateUtils::GameObjectDelegate::Method(this, &DrawCardView::OnButtonShowBoxRewardCallBack));
    RegisterButtonClick(panel.CanNotReceiveIcon.get(), DelegateUtils::GameObjectDelegate::Method(this, &DrawCardView::OnButtonShowBoxRewardCallBack));
}

// Sends a draw request for the centred pool, or nothing when there is none. The result comes back
// through DrawCardModelRefresh.
void DrawCardView::CostButtonCallback(PBE_DrawType drawType) {
    HOTFIX_VOID(DrawCardView, CostButtonCallback, 0, drawType);
    tvrtemplate::SHOP* row = DrawCardViewPool(GetMiddlePoolId());
    if (!row) return;
    // A later opening by the view manager centres this pool.
    SetInitParam(std::any(row->id));
    DrawCardViewModel()->SendPBShopDrawREQ(row->id, drawType);
}

void DrawCardView::OnButtonShowBoxRewardCallBack(engine::GameObject* go) {
    HOTFIX_VOID(DrawCardView, OnButtonShowBoxRewardCallBack, 0, go);
    ShowBoxReward(GetMiddlePoolId());
}

// Opens the chest panel with nothing selected. The cell count comes from id, but the cell
// callbacks read the cards of GetMiddlePoolId, so id has to be the centred pool, as
// OnButtonShowBoxRewardCallBack passes it.
void DrawCardView::ShowBoxReward(uint32_t id) {
    HOTFIX_VOID(DrawCardView, ShowBoxReward, 0, id);
    selectBoxRewardId = 0;
    tvrtemplate::SHOP* row = DrawCardViewPool(id);
    if (!row || !mDrawCard_UIRoot) return;
    DrawCard_UI_GameObjects* nodes = mDrawCard_UIRoot->GetDrawCard_UI_GameObjects();
    // Shown first, so that the list lays out its cells.
    DrawCardShow(nodes->ChestRewardsParent, true);
    if (NormalCircleList* list = DrawCardChestList(mDrawCard_UIRoot.get()))
        list->RefreshListByCellCount(static_cast<int32_t>(row->mgiven_cid.size()), false, true);
    // The claim button appears only when the model reports the chest as ready; before that the
    // panel can still be opened to look at the cards.
    DrawCardShow(nodes->Button, DrawCardViewModel()->IsCanGetBoxRewardById(id));
    SetText(nodes->DescriptionText.get(), row->txt_mgiven);
}

void DrawCardView::OnInitBoxRewardCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(DrawCardView, OnInitBoxRewardCellCallback, 0, cell);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &DrawCardView::OnBoxRewardCellCallBack));
}

void DrawCardView::OnRefreshBoxRewardCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(DrawCardView, OnRefreshBoxRewardCellCallback, 0, cell, index);
    tvrtemplate::SHOP* row = DrawCardViewPool(GetMiddlePoolId());
    // The sign of index is tested before the cast, since a negative value would turn into a huge
    // size_t.
    if (!row || index < 0 || static_cast<size_t>(index) >= row->mgiven_cid.size() || !engine::IsAlive(cell)) return;
    const uint32_t card = row->mgiven_cid[static_cast<size_t>(index)];
    if (auto* icon = cell->GetComponent<ItemNode>()) {
        auto item = std::make_shared<tvrprotocol::PBItemDis>();
        item->category = kDrawCardCardCategory;
        item->id = card;
        item->num = 1;
        icon->SetPBItemDis(item);
    }
    // The mark is set both on and off, because a recycled cell may carry it from another card. The
    // test against 0 keeps every cell unmarked until a card has been picked.
    if (engine::GameObject* mark = Global::GetGameObjectNoErrorLog(cell, "ChechMark"))
        mark->SetActive(selectBoxRewardId != 0 && selectBoxRewardId == card);
}

void DrawCardView::OnBoxRewardCellCallBack(engine::GameObject* cell) {
    HOTFIX_VOID(DrawCardView, OnBoxRewardCellCallBack, 0, cell);
    if (!engine::IsAlive(cell)) return;
    // The cell's object name serves as its index and must be a decimal number from start to end:
    // "12" selects entry 12, while an empty name, "12a" or "-1" ends the method without changing
    // the selection.
    const std::string& name = cell->name();
    uint32_t index = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (ec != std::errc() || end != name.data() + name.size()) return;
    tvrtemplate::SHOP* row = DrawCardViewPool(GetMiddlePoolId());
    if (row && index < row->mgiven_cid.size()) selectBoxRewardId = row->mgiven_cid[index];
    // The old mark goes off before the new one comes on, so tapping the selected cell again hides
    // and then shows the same mark and leaves it visible.
    if (selectBoxRewardObj) selectBoxRewardObj->SetActive(false);
    if (engine::GameObject* mark = Global::GetGameObjectNoErrorLog(cell, "ChechMark")) {
        mark->SetActive(true);
        selectBoxRewardObj = engine::Ref<engine::GameObject>(mark);
    }
}

void DrawCardView::OnGetBoxRewardCallBack(engine::GameObject* go) {
    HOTFIX_VOID(DrawCardView, OnGetBoxRewardCallBack, 0, go);
    const uint32_t id = GetMiddlePoolId();
    if (!DrawCardViewPool(id)) return;
    // Without a picked card the player gets a tip and no request is sent. ShowBoxReward resets the
    // pick to 0, so a choice does not carry over from one opening to the next.
    if (selectBoxRewardId == 0) {
        BubbleTipsModel::Show(drawcardtext::Localized(kDrawCardPickFirstText), {});
        return;
    }
    MsgProxyManager::GetRequired<DrawCardMsgProxy>()->SendPBShopDrawRewardREQ(id, selectBoxRewardId);
}

// The go argument is unused, which lets RefreshShowUI and DrawCardModelRefresh close the panel
// with nullptr.
void DrawCardView::CloseBoxReward(engine::GameObject* go) {
    HOTFIX_VOID(DrawCardView, CloseBoxReward, 0, go);
    if (mDrawCard_UIRoot) DrawCardShow(mDrawCard_UIRoot->GetDrawCard_UI_GameObjects()->ChestRewardsParent, false);
}

void DrawCardView::RefreshBoxRewardSlider(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(DrawCardView, RefreshBoxRewardSlider, 0, obj, index);
    auto model = DrawCardViewModel();
    const uint32_t id = model->GetOpenCardPoolMiddleIdByIndex(index);
    tvrtemplate::SHOP* row = DrawCardViewPool(id);
    if (!row) return;
    DrawCard_CardPoolNode panel(obj);
    auto* left = panel.TaskProgress_left ? panel.TaskProgress_left->GetComponent<engine::Slider>() : nullptr;
    auto* right = panel.TaskProgress_right ? panel.TaskProgress_right->GetComponent<engine::Slider>() : nullptr;
    // With either slider missing the method stops here, before it touches the chest icons or the
    // text.
    if (!left || !right) return;
    const bool full = model->IsCanGetBoxRewardById(id);
    DrawCardShow(panel.CanReceive, full);
    DrawCardShow(panel.CanNotReceive, !full);
    const uint32_t drawn = model->GetAlreadyDrawTimes(id);
    // The count is capped so that extra draws do not push the bar past its end: 30 of 40 gives
    // 0.75 and 50 of 40 gives 1.0. A pool with mgiven_times of 0 gets 0 and avoids a division by
    // zero.
    const float fraction =
        row->mgiven_times == 0 ? 0.0f : static_cast<float>(std::min(drawn, row->mgiven_times)) / static_cast<float>(row->mgiven_times);
    left->SetValue(fraction);
    right->SetValue(fraction);
    // ValueText sits under CanNotReceive, which is hidden when the chest is ready, so it needs no
    // update then.
    if (!full) SetText(panel.ValueText.get(), std::to_string(drawn) + "/" + std::to_string(row->mgiven_times));
}

// Brings the chest progress of all live panels up to date from their recorded indexes, without
// having the pager fill them again.
void DrawCardView::RefreshBoxRewardSlider() {
    HOTFIX_VOID(DrawCardView, RefreshBoxRewardSlider, 1);
    for (const auto& [obj, index] : dicMiddleObj)
        if (obj) RefreshBoxRewardSlider(obj.get(), index);
}

// Without a centred pool the resource bars keep what they last showed.
void DrawCardView::SetResourseShow() {
    HOTFIX_VOID(DrawCardView, SetResourseShow, 0);
    tvrtemplate::SHOP* row = DrawCardViewPool(GetMiddlePoolId());
    if (!row) return;
    if (auto* bars = gameObject()->GetComponent<DrawCardResourceShow>()) bars->Set(row->bar_id1, row->bar_id2, row->bar_id3);
}

// Handles the two answers this view waits for and ignores other model events. A payload of the
// wrong type or a null message ends the handling before anything is changed.
void DrawCardView::DrawCardModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(DrawCardView, DrawCardModelRefresh, 0, ty, param);
    if (ty == static_cast<int32_t>(DrawCardModelType::PBShopDrawACK)) {
        const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBShopDrawACK>>(&param);
        if (!ack || !*ack) return;
        // The middle index is kept, so the same pool stays centred while the pager refreshes
        // behind the result that is shown next.
        if (mDrawCard_UIRoot && mDrawCard_UIRoot->GetNormalTwoGameObjectsCircleMove())
            RefreshShowUI(mDrawCard_UIRoot->GetNormalTwoGameObjectsCircleMove()->GetMiddleIndex());
        UIManager::GetInstance()->Show(DrawCardModel::UILuckydraw_Show, std::any(*ack));
    } else if (ty == static_cast<int32_t>(DrawCardModelType::PBShopDrawRewardACK)) {
        const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBShopDrawRewardACK>>(&param);
        if (!ack || !*ack) return;
        auto bundle = std::make_shared<Bundle>();
        // The confirm dialog takes a list, so the single chest item is wrapped in one.
        bundle->SetValue<UICommonCollectionConfirm::PBItemDisList>(UICommonCollectionConfirm::list_pbitemdis, {(*ack)->item});
        UICommonCollectionConfirm::Show(bundle, true);
        CloseBoxReward(nullptr);
        RefreshBoxRewardSlider();
    }
}

void DrawCardView::OnButtonBackCallBack(engine::GameObject* go) {
    HOTFIX_VOID(DrawCardView, OnButtonBackCallBack, 0, go);
    UIManager::GetInstance()->Close(GetWindowName());
}

// Nodes that are not alive are skipped, so a panel that lacks an optional label can still have its
// other fields filled.
void DrawCardView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(DrawCardView, SetText, 0, obj, des);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, des);
}

void DrawCardView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(DrawCardView, SetText, 1, obj, languageId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, drawcardtext::Localized(languageId));
}

// Table ids are unsigned while the loader takes a signed id, hence this overload beside the
// int32_t one. Ids are expected to fit in int32_t; a larger one would come out negative.
void DrawCardView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(DrawCardView, SetSprite, 0, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assistId), false, {});
}

void DrawCardView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(DrawCardView, SetSprite, 1, obj, assistId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assistId, false, {});
}

HOTFIX_EXPOSE(DrawCardView, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_ReleaseAssets, BaseProxy_DestroyGameObject,
              BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData, selectBoxRewardId);

}  // namespace client
