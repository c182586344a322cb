/*
 * Runs the bonus shop of an activity: tabs for its bonus groups and, below them, the entries of
 * the chosen group. Init loads the groups and refreshes the tabs; switching a tab on sets
 * bonusMainId and nowShopBonusList, which the entry cells, the countdowns and the exchange button
 * then read. Cells are tied to their data by name, which must be the decimal index into the
 * current list. An exchange goes out as a request or through a dialog, and the model's notice of
 * the answer reloads the entries. Timers re-arm themselves each second and are removed on disable.
 */
#include "features/activity/BonusShopView.h"

#include <charconv>
#include <cmath>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/ActivityTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/input/EventData.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/activity/ActivitySystemModel.h"
#include "features/activity/ActivityText.h"
#include "features/activity/BonusShop_UIRoot.h"
#include "features/activity/BonusSystemModel.h"
#include "features/activity/BonusSystemMsgProxy.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/UserDataModel.h"
#include "features/reddot/RedDotComp.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/CommonItemCell.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// The category of activity point and token items.
constexpr uint32_t kShopItemType = 205;
constexpr int64_t kShopDaySeconds = 86400;

std::shared_ptr<BonusSystemModel> PointsShopModel() { return ModelManager::GetRequired<BonusSystemModel>(); }

uint32_t ShopItemCount(uint32_t itemId) { return ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(kShopItemType, itemId); }

// A cell's index from its name; false when the name is no decimal number.
bool ShopIndexOf(engine::GameObject* go, int32_t& index) {
    // A dead cell counts as having no index, so callers need no check of their own.
    if (!engine::IsAlive(go)) return false;
    const std::string& name = go->name();
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be used up: "12" gives 12, while "12a" and an empty name fail. A minus
    // sign is accepted, so callers that index a list still check for negative values.
    return !name.empty() && ec == std::errc() && end == name.data() + name.size();
}

CommonItemCell* ShopCellOn(engine::GameObject* go) { return engine::IsAlive(go) ? go->GetComponent<CommonItemCell>() : nullptr; }

// The cells take a signed count. A value such as 3000000000 would turn negative in a plain cast,
// so it is capped at 2147483647.
int32_t ShopCount(uint32_t v) { return v > static_cast<uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(v); }

void ShopShow(const engine::Ref<engine::GameObject>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Scaling to 0 hides the list while its object stays active, so its cells and their callbacks keep
// working.
void ShopScale(NormalCircleList* list, float scale) {
    if (list && engine::IsAlive(list->gameObject())) list->gameObject()->transform()->SetLocalScale({scale, scale, scale});
}

// Days, hours, minutes and seconds of a span, in the text their size calls for; with dropZero an
// answer of under a second is the empty string.
std::string ShopSpanText(int64_t left, bool dropZero) {
    // Each unit is the remainder of the next larger one. 90061 seconds give 1 day, 1 hour, 1
    // minute and 1 second, of which the text shows the day and the hour.
    const int64_t days = left / kShopDaySeconds;
    const int64_t hours = left % kShopDaySeconds / 3600;
    const int64_t minutes = left % 3600 / 60;
    const int64_t seconds = left % 60;
    using activitytext::Localized;
    if (days >= 1) return Localized(BonusShopView::kTextDaysHours, {std::to_string(days), std::to_string(hours)});
    if (hours >= 1) return Localized(BonusShopView::kTextHoursMinutes, {std::to_string(hours), std::to_string(minutes)});
    if (minutes >= 1) return Localized(BonusShopView::kTextMinutesSeconds, {std::to_string(minutes), std::to_string(seconds)});
    // A span that is already over also ends here: -5 fails the tests above and has -5 seconds, so
    // it gives the empty string as well.
    if (dropZero && seconds < 1) return std::string();
    return Localized(BonusShopView::kTextSeconds, {std::to_string(seconds)});
}

}  // namespace

BonusShopView::BonusShopView() { HOTFIX_CTOR(BonusShopView, 0); }

BonusShopView::~BonusShopView() = default;

// Collects the reward icons of the activity's entries, going from the activity to its groups and
// on to their members. Rows or items that are not found are skipped, and an icon used by several
// entries is listed several times.
std::vector<LoadAssetDesc> BonusShopView::GetPreloadList(std::any param) {
    HOTFIX_FN(BonusShopView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param);
    if (!link || !*link) return list;
    // The id is already stored here, before Init reads the same link.
    activityId = (*link)->Param;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::ACTIVITY* activity = tables->GetACTIVITY(activityId);
    if (!activity) return list;
    for (uint32_t mainId : activity->bonus_main_id) {
        const tvrtemplate::BONUS_MAIN* group = tables->GetBONUS_MAINById(mainId);
        if (!group) continue;
        for (uint32_t id : group->bonus_member) {
            const tvrtemplate::BONUS* entry = tables->GetBONUSById(id);
            if (!entry) continue;
            auto item = ItemDataManager::GetInstance()->GetItem(entry->bonus_type, entry->bonus_parameter, 0);
            if (item) list.emplace_back(static_cast<int32_t>(item->icon), engine::AssetKind::Sprite);
        }
    }
    return list;
}

void BonusShopView::Update() {
    HOTFIX_VOID(BonusShopView, Update, 0);
    UIDialog::Update();
}

void BonusShopView::OnEnable() {
    HOTFIX_VOID(BonusShopView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key by which OnDisable takes the delegate off again.
    PointsShopModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &BonusShopView::BonusShopModelRefresh));
}

void BonusShopView::OnDisable() {
    HOTFIX_VOID(BonusShopView, OnDisable, 0);
    UIDialog::OnDisable();
    PointsShopModel()->RemoveDelegate(GetGUID());
    // The countdowns call back into this view, so they must not go on running while it is
    // disabled.
    RemoveAllCountDowns();
}

void BonusShopView::Init(std::any param) {
    HOTFIX_VOID(BonusShopView, Init, 0, param);
    UIDialog::Init(param);
    // Nodes and list callbacks are set up once; a later Init on the same view renews just the
    // activity and its groups.
    if (!isInitData) {
        isInitData = true;
        mBonusShop_UIRoot = std::make_unique<BonusShop_UIRoot>(gameObject());
        BonusShop_UI_GameObjects* nodes = mBonusShop_UIRoot->GetBonusShop_UI_GameObjects();
        RegisterButtonClick(nodes->ButtonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &BonusShopView::OnButtonBackCallBack));
        if (NormalCircleList* tabs = mBonusShop_UIRoot->GetToggleNormalCircleList()) {
            tabs->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &BonusShopView::OnRefreshToggleCellCallback));
            tabs->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback::Method(this, &BonusShopView::OnInitToggleCellCallback));
        }
        if (NormalCircleList* entries = mBonusShop_UIRoot->GetExchangeNormalCircleList()) {
            entries->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &BonusShopView::OnRefreshExchangeCellCallback));
            entries->RegisterInitListCellCallback(
                NormalCircleList::ListCellInitCallback::Method(this, &BonusShopView::OnInitExchangeCellCallback));
        }
    }
    // A parameter without a link keeps the id already stored, for instance by GetPreloadList. If
    // there is none either, the view stops before loading anything.
    if (const auto* link = std::any_cast<std::shared_ptr<InnerLinkAtomItem>>(&param); link && *link) activityId = (*link)->Param;
    if (activityId == 0) return;
    // The tab callbacks index into this list, so it must be in place before the refresh.
    nowBonusMainList = PointsShopModel()->GetBonusMainListCountByActivityId(activityId);
    RefreshShowUI();
}

void BonusShopView::RefreshShowUI() {
    HOTFIX_VOID(BonusShopView, RefreshShowUI, 0);
    NormalCircleList* tabs = mBonusShop_UIRoot ? mBonusShop_UIRoot->GetToggleNormalCircleList() : nullptr;
    if (!tabs || nowBonusMainList.empty()) return;
    // Undoes the hiding that a single tab causes in OnRefreshToggleCellCallback; without this, a
    // later activity with several groups would keep an invisible tab list.
    ShopScale(tabs, 1);
    tabs->RefreshListByCellCount(static_cast<uint32_t>(nowBonusMainList.size()), false, true);
}

void BonusShopView::OnInitToggleCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(BonusShopView, OnInitToggleCellCallback, 0, cell);
    if (!engine::IsAlive(cell)) return;
    if (auto* toggle = cell->GetComponent<engine::Toggle>()) {
        engine::ToggleGroup* group = nullptr;
        // Climbs from the cell itself through its parents to the nearest toggle group, so the tabs
        // of the list can exclude one another. Without a group the toggle is left as it is.
        for (engine::Transform* t = cell->transform(); t && !group; t = t->parent())
            group = t->gameObject()->GetComponent<engine::ToggleGroup>();
        if (group) toggle->SetGroup(group);
    }
    engine::Ref<engine::GameObject> ref(cell);
    // The callback holds references to the view and the cell and tests both, since either may be
    // gone when the toggle changes.
    engine::Ref<BonusShopView> self(this);
    Global::RegisterToggleValueChanged(cell, DelegateUtils::BoolDelegate([self, ref](bool isOn) {
                                           if (self && ref) self->OnToggleCellCallback(ref.get(), isOn);
                                       }));
    // The first tab is clicked from code to choose a group when the shop opens. This must follow
    // the registration above, or the change it causes would not reach OnToggleCellCallback.
    if (cell->name() == "0") {
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute(cell, data, &engine::IPointerClickHandler::OnPointerClick);
    }
}

void BonusShopView::OnRefreshToggleCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(BonusShopView, OnRefreshToggleCellCallback, 0, cell, index);
    if (!engine::IsAlive(cell) || index < 0 || index >= static_cast<int32_t>(nowBonusMainList.size())) return;
    const tvrtemplate::BONUS_MAIN* group = nowBonusMainList[static_cast<size_t>(index)];
    if (!group) return;
    if (engine::GameObject* label = Global::GetGameObjectNoErrorLog(cell, "Label"))
        SetText(label, activitytext::Localized(group->txt_bonus_name));
    // With a single group there is nothing to choose, so the tab list is scaled away.
    if (index == 0 && nowBonusMainList.size() <= 1) ShopScale(mBonusShop_UIRoot->GetToggleNormalCircleList(), 0);
    // The badge is given the activity and the group, so each tab has its own red dot.
    auto badge = std::make_shared<Bundle>();
    badge->SetValue("activityId", activityId).SetValue("bonusMainId", group->id);
    RedDotComp::SetRedDot(cell, ERedDotType::BONUSSHOP_TOGGLE, badge);
}

void BonusShopView::OnToggleCellCallback(engine::GameObject* cell, bool isOn) {
    HOTFIX_VOID(BonusShopView, OnToggleCellCallback, 0, cell, isOn);
    int32_t index = 0;
    // The tab being switched off reports here too and is ignored; the one switched on does the
    // loading.
    if (!isOn || !ShopIndexOf(cell, index) || index < 0 || index >= static_cast<int32_t>(nowBonusMainList.size())) return;
    const tvrtemplate::BONUS_MAIN* group = nowBonusMainList[static_cast<size_t>(index)];
    if (!group) return;
    // Stored before the refresh below, because the entry cells and the countdown look up their
    // group through this field.
    bonusMainId = group->id;
    // The entries must be replaced before the list is refreshed, as cells read them by index and
    // the count has to match.
    nowShopBonusList = PointsShopModel()->GetSortBonusList(activityId, bonusMainId);
    if (NormalCircleList* entries = mBonusShop_UIRoot->GetExchangeNormalCircleList())
        entries->RefreshListByCellCount(static_cast<uint32_t>(nowShopBonusList.size()), false, true);
    mBonusShop_UIRoot->SetBonusResourceChange(kShopItemType, group->token_item_id, kShopItemType, group->bonus_item_id);
    SetShopCountDown();
    // Hands the activity model the amount of the bonus item the player holds at the moment the tab
    // is chosen.
    ModelManager::GetRequired<ActivitySystemModel>()->SetBonusShopPrefs(activityId, bonusMainId, ShopItemCount(group->bonus_item_id));
}

// Writes the time left of the chosen group and arms itself again a second later. It is both the
// timer's callback and the call made on a tab change.
void BonusShopView::SetShopCountDown() {
    HOTFIX_VOID(BonusShopView, SetShopCountDown, 0);
    const auto tick = DelegateUtils::VoidDelegate::Method(this, &BonusShopView::SetShopCountDown);
    // Any pending tick is removed first, so changing tabs quickly does not leave several timers
    // running side by side.
    TimerManager::GetInstance()->RemoveTimer(tick);
    engine::GameObject* text = mBonusShop_UIRoot ? mBonusShop_UIRoot->GetBonusShop_UI_GameObjects()->TimeText.get() : nullptr;
    if (!engine::IsAlive(text)) return;
    const tvrtemplate::BONUS_MAIN* group = TemplateManager::GetInstance()->GetBONUS_MAINById(bonusMainId);
    // The group must ask for a countdown and have a timer that is currently valid. Once one of
    // these fails, the text is hidden and no new tick is armed, which ends the chain.
    if (group && group->show_countdown != 0 && group->timer_id != 0 && TimeUtil::IsTimerValid(group->timer_id)) {
        SetText(text, activitytext::Localized(kTextCountDown, {GetTimeStrByBonusMainId(bonusMainId)}));
        text->SetActive(true);
        TimerManager::GetInstance()->AddTimer(1.0f, tick, {});
        return;
    }
    text->SetActive(false);
}

// Decides what an entry's cell offers, with the first matching rule winning. For a cost of 100
// points and 5 tokens and a limit of 2: 50 points give Luck whatever the count; 100 points and 2
// exchanges give AlreadyExchange; 1 exchange and 4 tokens give Exchange_ResourceNotEnough; 5
// tokens give Exchange.
ExchangeButtonStatus BonusShopView::GetButtonStatusByBonusId(uint32_t mainId, uint32_t bonusId) {
    HOTFIX_FN(BonusShopView, GetButtonStatusByBonusId, 0, mainId, bonusId);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::BONUS_MAIN* group = tables->GetBONUS_MAINById(mainId);
    if (!group) return ExchangeButtonStatus::None;
    const uint32_t times = PointsShopModel()->GetAlreadyExchangeTimes(activityId, mainId, bonusId);
    const uint32_t tokens = ShopItemCount(group->token_item_id);
    const uint32_t points = ShopItemCount(group->bonus_item_id);
    const tvrtemplate::BONUS* entry = tables->GetBONUSById(bonusId);
    if (!entry) return ExchangeButtonStatus::None;
    // Tested before the limit, so an entry that is used up still shows Luck while the points are
    // below its amount.
    if (points < entry->bonus_amount) return ExchangeButtonStatus::Luck;
    // From the limit on, counts above it included: an entry done more often than allowed has
    // nothing left to exchange either.
    if (entry->limit_count != 0 && times >= entry->limit_count) return ExchangeButtonStatus::AlreadyExchange;
    // Without a token price the points alone decide.
    if (entry->token_amount == 0) return ExchangeButtonStatus::Exchange;
    return tokens >= entry->token_amount ? ExchangeButtonStatus::Exchange : ExchangeButtonStatus::Exchange_ResourceNotEnough;
}

void BonusShopView::OnInitExchangeCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(BonusShopView, OnInitExchangeCellCallback, 0, cell);
    BonusShop_ExchangeItemNode nodes(cell);
    int32_t index = 0;
    // The index is only checked to exist here; the entry is looked up from the cell's name at the
    // tap, so it follows the list as it is then.
    if (!ShopIndexOf(cell, index) || !nodes.ButtonExchange) return;
    engine::Ref<engine::GameObject> ref(cell);
    engine::Ref<BonusShopView> self(this);
    // The tap reports the button, which is ignored; the captured cell is passed on because its
    // name carries the index.
    RegisterButtonClick(nodes.ButtonExchange.get(), DelegateUtils::GameObjectDelegate([self, ref](engine::GameObject*) {
                            if (self && ref) self->OnButtonExchangeCallback(ref.get());
                        }));
}

void BonusShopView::OnRefreshExchangeCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(BonusShopView, OnRefreshExchangeCellCallback, 0, cell, index);
    if (index < 0 || index >= static_cast<int32_t>(nowShopBonusList.size())) return;
    const tvrtemplate::BONUS_MAIN* group = TemplateManager::GetInstance()->GetBONUS_MAINById(bonusMainId);
    CommonItemCell* own = ShopCellOn(cell);
    const tvrtemplate::BONUS* entry = nowShopBonusList[static_cast<size_t>(index)];
    // The group, the cell component and the entry are all needed; if one is missing, the cell
    // keeps its former look.
    if (!group || !own || !entry) return;
    BonusShop_ExchangeItemNode nodes(cell);
    const ExchangeButtonStatus s = GetButtonStatusByBonusId(bonusMainId, entry->id);
    const uint32_t times = PointsShopModel()->GetAlreadyExchangeTimes(activityId, bonusMainId, entry->id);
    if (auto* icon = nodes.ItemNode ? nodes.ItemNode->GetComponent<ItemNode>() : nullptr) {
        auto dis = std::make_shared<tvrprotocol::PBItemDis>();
        dis->category = entry->bonus_type;
        dis->id = entry->bonus_parameter;
        dis->num = entry->amount;
        icon->SetPBItemDis(dis);
    }
    own->SetData(entry->bonus_type, entry->bonus_parameter, ShopCount(entry->amount));
    // The reset time matters only for an entry with a cycle and exchanges left. A limit of 0 never
    // passes this test, so an unlimited entry shows no time.
    ShopShow(nodes.TimeText, entry->limit_cycle != 0 && times < entry->limit_count);
    const bool tokenCost = entry->token_amount != 0;
    using S = ExchangeButtonStatus;
    // With too few tokens the button stays visible under its gray image, and
    // OnButtonExchangeCallback ignores the tap.
    ShopShow(nodes.ButtonExchange, s == S::Exchange_ResourceNotEnough || s == S::Exchange);
    ShopShow(nodes.ButtonExchangeGrayImage, s == S::Exchange_ResourceNotEnough);
    ShopShow(nodes.ButtonAlreadyReceive, s == S::AlreadyExchange);
    ShopShow(nodes.ButtonLuck, s == S::Luck);
    ShopShow(nodes.GrayImage, s == S::AlreadyExchange);
    ShopShow(nodes.ButtonSingleTimesExchangeText, !tokenCost);
    ShopShow(nodes.ButtonNormalExchangeText, tokenCost);
    ShopShow(nodes.ItemType, tokenCost);
    // The token price is shown apart while the points are still too few, since the exchange button
    // that otherwise carries it is hidden then.
    ShopShow(nodes.tokenInfo, s == S::Luck && tokenCost);
    if (s == S::Luck && tokenCost)
        if (CommonItemCell* price = ShopCellOn(nodes.tokenInfo.get()))
            price->SetData(kShopItemType, group->token_item_id, ShopCount(entry->token_amount));
    // The button shows one price: the tokens if the entry costs any, otherwise the points.
    if (CommonItemCell* price = ShopCellOn(nodes.ButtonExchange.get())) {
        if (tokenCost)
            price->SetData(kShopItemType, group->token_item_id, ShopCount(entry->token_amount));
        else
            price->SetData(kShopItemType, group->bonus_item_id, ShopCount(entry->bonus_amount));
    }
    if (CommonItemCell* price = ShopCellOn(nodes.ButtonLuck.get()))
        price->SetData(kShopItemType, group->bonus_item_id, ShopCount(entry->bonus_amount));
    SetText(nodes.OpenCondition.get(), activitytext::Localized(kTextOpenCondition, {std::to_string(entry->bonus_amount)}));
    // Armed for each refreshed cell; CountDownCallback decides whether this entry has a time to
    // show and lets the timer lapse if not.
    ArmCellCountDown(cell);
}

void BonusShopView::ArmCellCountDown(engine::GameObject* cell) {
    HOTFIX_VOID(BonusShopView, ArmCellCountDown, 0, cell);
    if (!engine::IsAlive(cell)) return;
    // Each cell keeps one delegate in the map, so the timer can be removed later with the very
    // delegate it was added with. A new lambda on each call would not be tied to the running
    // timer.
    auto it = mCellCountDowns.find(cell);
    if (it == mCellCountDowns.end()) {
        engine::Ref<BonusShopView> self(this);
        it = mCellCountDowns.emplace(cell, DelegateUtils::ObjectDelegate([self](std::any param) {
                                               if (self) self->CountDownCallback(std::move(param));
                                           }))
                 .first;
    }
    // Both a list refresh and the tick itself come through here; removing first keeps one timer
    // per cell.
    TimerManager::GetInstance()->RemoveTimer(it->second);
    // The cell travels as a reference, so the callback can notice that it has been destroyed in
    // the meantime.
    TimerManager::GetInstance()->AddTimer(1.0f, std::any(engine::Ref<engine::GameObject>(cell)), it->second, {});
}

void BonusShopView::RemoveAllCountDowns() {
    HOTFIX_VOID(BonusShopView, RemoveAllCountDowns, 0);
    // Without a timer manager there are no timers to take off, and asking for the instance is
    // avoided.
    if (!TimerManager::HasInstance()) return;
    TimerManager::GetInstance()->RemoveTimer(DelegateUtils::VoidDelegate::Method(this, &BonusShopView::SetShopCountDown));
    for (const auto& [cell, tick] : mCellCountDowns) TimerManager::GetInstance()->RemoveTimer(tick);
    // Dropping the delegates also drops the keys, which are plain cell pointers; the next refresh
    // arms its cells with new ones.
    mCellCountDowns.clear();
}

// Gives the entry a cell stands for, or null when its name is no index or lies outside the current
// list, as can happen after the list has become shorter.
tvrtemplate::BONUS* BonusShopView::EntryOfCell(engine::GameObject* cell) {
    HOTFIX_FN(BonusShopView, EntryOfCell, 0, cell);
    int32_t index = 0;
    if (!ShopIndexOf(cell, index) || index < 0 || index >= static_cast<int32_t>(nowShopBonusList.size())) return nullptr;
    return nowShopBonusList[static_cast<size_t>(index)];
}

void BonusShopView::CountDownCallback(std::any param) {
    HOTFIX_VOID(BonusShopView, CountDownCallback, 0, param);
    // Must match the type ArmCellCountDown wraps, a reference to the object; any other type gives
    // null and ends the countdown.
    const auto* ref = std::any_cast<engine::Ref<engine::GameObject>>(&param);
    engine::GameObject* cell = ref ? ref->get() : nullptr;
    // An inactive cell stops ticking here, and the next refresh of that cell arms it again.
    if (!engine::IsAlive(cell) || !cell->activeSelf()) return;
    const tvrtemplate::BONUS* listed = EntryOfCell(cell);
    const tvrtemplate::BONUS* entry = listed ? TemplateManager::GetInstance()->GetBONUSById(listed->id) : nullptr;
    if (!entry || entry->limit_cycle == 0) return;
    // The same condition under which the refresh shows the time text: once the limit is reached
    // there is no time to count down.
    if (PointsShopModel()->GetAlreadyExchangeTimes(activityId, bonusMainId, entry->id) >= entry->limit_count) return;
    BonusShop_ExchangeItemNode nodes(cell);
    SetText(nodes.TimeText.get(), activitytext::Localized(kTextCountDown, {GetTimeStrByBonusId(entry->id)}));
    // The timer is armed anew after each tick, so the returns above are what ends the chain.
    ArmCellCountDown(cell);
}

void BonusShopView::OnButtonExchangeCallback(engine::GameObject* cell) {
    HOTFIX_VOID(BonusShopView, OnButtonExchangeCallback, 0, cell);
    const tvrtemplate::BONUS* listed = EntryOfCell(cell);
    const uint32_t id = listed ? listed->id : 0;
    // An id of 0 stands for a cell without an entry. The status is worked out afresh, because the
    // tokens may have changed since the cell was drawn.
    if (id == 0 || GetButtonStatusByBonusId(bonusMainId, id) == ExchangeButtonStatus::Exchange_ResourceNotEnough) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::BONUS_MAIN* group = tables->GetBONUS_MAINById(bonusMainId);
    const tvrtemplate::BONUS* entry = tables->GetBONUSById(id);
    if (!group || !entry) return;
    // A group that uses points and has no token item is requested at once; the others go through
    // the exchange dialog.
    if (group->bonus_item_id != 0 && group->token_item_id == 0) {
        MsgProxyManager::GetRequired<BonusSystemMsgProxy>()->SendPBBonusMainREQ(activityId, bonusMainId, id, entry->limit_count);
        return;
    }
    auto bundle = std::make_shared<Bundle>();
    // The dialog gets the ids rather than the row pointers.
    bundle->SetValue("activityId", activityId).SetValue("bonusMainId", bonusMainId).SetValue("bonusId", id);
    UIManager::GetInstance()->Show(EXCHANGE_VIEW_NAME, bundle);
}

// Gives the time left until the entry's limit cycle starts over, daily for cycle 1 and weekly for
// cycle 2. Any other cycle, or an unknown entry, gives an empty text.
std::string BonusShopView::GetTimeStrByBonusId(uint32_t bonusId) {
    HOTFIX_FN(BonusShopView, GetTimeStrByBonusId, 0, bonusId);
    const tvrtemplate::BONUS* entry = TemplateManager::GetInstance()->GetBONUSById(bonusId);
    if (!entry) return std::string();
    // Sunday 1970-01-04 00:00:00 in UTC+8: whole weeks from it end on Sundays.
    const std::vector<uint32_t> sunday = {1970, 1, 4, 0, 0, 0};
    const int64_t elapsed = TimeUtil::GetUtcNowTimestamp() - TimeUtil::ConfigToUnixTimestamp(&sunday);
    // Whole days since that Sunday, so day 0 and each multiple of 7 is a Sunday in UTC+8.
    const int64_t d = elapsed / kShopDaySeconds;
    int64_t left = 0;
    if (entry->limit_cycle == 1) {
        // The end of the running day: 90000 seconds elapsed are day 1, so the day ends at 172800
        // and 82800 seconds are left, which is 23 hours.
        left = (d + 1) * kShopDaySeconds - elapsed;
    } else if (entry->limit_cycle == 2) {
        // Rounding up leads to the Sunday that closes the week, and the extra day below to its
        // end. Day 3, a Wednesday, gives 1 week and an end at day 8; day 7, a Sunday, gives the
        // same end, the coming midnight.
        const auto weeks = static_cast<int64_t>(std::ceil(static_cast<float>(d) / 7.0f));
        left = (weeks * 7 + 1) * kShopDaySeconds - elapsed;
    } else {
        return std::string();
    }
    // The span ends at a later midnight, so at least one second is left and the zero case needs no
    // dropping.
    return ShopSpanText(left, false);
}

std::string BonusShopView::GetTimeStrByBonusMainId(uint32_t mainId) {
    HOTFIX_FN(BonusShopView, GetTimeStrByBonusMainId, 0, mainId);
    const tvrtemplate::BONUS_MAIN* group = TemplateManager::GetInstance()->GetBONUS_MAINById(mainId);
    if (!group) return std::string();
    const std::optional<std::vector<uint32_t>> ends = TimeUtil::GetTimerEnds(group->timer_id);
    const int64_t end = TimeUtil::DateTimeToUnixTimestamp(TimeUtil::ConfigToDateTime(ends ? &*ends : nullptr));
    // The timer may have ended by the time of the call; zero and negative spans then give an empty
    // text instead of a count.
    return ShopSpanText(end - TimeUtil::GetUtcNowTimestamp(), true);
}

void BonusShopView::OnButtonBackCallBack(engine::GameObject* obj) {
    HOTFIX_VOID(BonusShopView, OnButtonBackCallBack, 0, obj);
    UIManager::GetInstance()->Close(GetWindowName());
}

void BonusShopView::BonusShopModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(BonusShopView, BonusShopModelRefresh, 0, kind, param);
    // Other notices of the bonus model do not concern the shop.
    if (kind != static_cast<int32_t>(BonusSystemModelType::PBBonusMainACK)) return;
    // Fetched again before the refresh, so the cells and the count come from the same list. The
    // cells work out their status and exchange counts anew as they are drawn.
    nowShopBonusList = PointsShopModel()->GetSortBonusList(activityId, bonusMainId);
    if (NormalCircleList* entries = mBonusShop_UIRoot ? mBonusShop_UIRoot->GetExchangeNormalCircleList() : nullptr)
        entries->RefreshListByCellCount(static_cast<uint32_t>(nowShopBonusList.size()), false, true);
    const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBBonusMainACK>>(&param);
    // The entries are refreshed even if the notice carries no answer; just the reward popup
    // depends on it.
    if (!ack || !*ack) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", (*ack)->items);
    UICommonCollectionConfirm::Show(bundle, true);
}

void BonusShopView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(BonusShopView, SetText, 0, obj, text);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, text);
}

void BonusShopView::SetText(engine::GameObject* obj, uint32_t textId) {
    HOTFIX_VOID(BonusShopView, SetText, 1, obj, textId);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, activitytext::Localized(textId));
}

void BonusShopView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(BonusShopView, SetSprite, 0, obj, assetId);
    // The sprite loader takes a signed id, hence the cast; the overload below passes its id on
    // unchanged.
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assetId), false, {});
}

void BonusShopView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(BonusShopView, SetSprite, 1, obj, assetId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assetId, false, {});
}

HOTFIX_EXPOSE(BonusShopView, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable,
              activityId, bonusMainId, isInitData);

std::vector<uint32_t> BonusShopView::ListedBonusIds() {
    HOTFIX_FN(BonusShopView, ListedBonusIds, 0);
    std::vector<uint32_t> ids;
    // A missing row gives 0 instead of being skipped, so a position in the result is still the
    // index of the cell.
    for (const tvrtemplate::BONUS* row : nowShopBonusList) ids.push_back(row ? row->id : 0);
    return ids;
}

}  // namespace client
