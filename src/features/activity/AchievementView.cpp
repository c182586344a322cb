/*
 * Shows the achievements on two levels: tiles of the categories, or one category's tile above its
 * scrolling list of tasks. mRefreshListTypeID picks the level, with 0 for the tiles, and the
 * clicks change it and call RefreshAll. That regroups the model's items by category, then draws
 * the tiles, then the list, whose cells are filled through OnCircleListCellCallback. Awake must
 * run before Init, as it finds the nodes and registers the cell callback that the first refresh
 * relies on. Model changes redraw the view only between OnEnable and OnDisable.
 */
#include "features/activity/AchievementView.h"

#include <algorithm>
#include <charconv>

#include "core/DBItemDataBase.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "features/activity/AchievementItemGO.h"
#include "features/activity/AchievementModel.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/tween/DoTweenClass.h"

namespace client {

namespace {

std::shared_ptr<AchievementModel> AchievementViewModel() { return ModelManager::GetRequired<AchievementModel>(); }

// The open category of a view parameter: a uint32, or text holding one; anything else, none.
bool AchievementViewParamCategory(const std::any& param, uint32_t& out) {
    // The type must match exactly: an any holding a plain int is not taken as a uint32_t and ends
    // as no category.
    if (const auto* id = std::any_cast<uint32_t>(&param)) {
        out = *id;
        return true;
    }
    std::string text;
    if (const auto* s = std::any_cast<std::string>(&param))
        text = *s;
    else if (const auto* c = std::any_cast<const char*>(&param); c && *c)
        text = *c;
    else
        return false;
    // The whole text has to be a number: "12" gives 12, while "12a" stops early and "" or "-1"
    // fails to parse. As out may be written even for "12a", callers must use it only when the
    // result is true.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

AchievementView::AchievementView() { HOTFIX_CTOR(AchievementView, 0); }

AchievementView::~AchievementView() {
    // The lock tween may still be running when the dialog goes, so it is stopped here.
    if (mScrollLock) mScrollLock->Kill(false);
}

// Gathers the reward icons of all achievements, not just the open category's. It reads the model
// because mDicAchievementAll is filled only by a refresh.
std::vector<LoadAssetDesc> AchievementView::GetPreloadList(std::any param) {
    HOTFIX_FN(AchievementView, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list;
    for (const auto& item : AchievementViewModel()->GetAchievementListByType(AchievementType::Achievement)) {
        auto reward = item ? item->GetRewardDataBase() : nullptr;
        // An icon of 0 means there is no sprite to load.
        if (reward && reward->icon >= 1) list.emplace_back(static_cast<int32_t>(reward->icon), engine::AssetKind::Sprite);
    }
    return list;
}

void AchievementView::Awake() {
    HOTFIX_VOID(AchievementView, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* root = gameObject();
    mBtnBack = Global::GetGameObject(root, mStringBtnBack);
    mNodeAchievementType = Global::GetGameObject(root, mStringNodeAchievementType);
    if (engine::GameObject* parent = Global::GetGameObjectNoErrorLog(root, mStringDoTweenParent)) {
        mNodeDoTweenParent = Global::GetGameObjectNoErrorLog(parent, mStringDoTweenNode);
        // Adds up the times of the tweens on this node: 0.3 and 0.2 give 0.5. SetScrollRect keeps
        // the list locked for that long; without the node the delay keeps its initial value.
        if (mNodeDoTweenParent)
            for (DoTweenClass* tween : mNodeDoTweenParent->GetComponents<DoTweenClass>()) mDelayTime += tween->GetDoTweenTime();
    }
    mScrollViewAchievement = Global::GetGameObjectNoErrorLog(root, mStringScrollViewAchievement);
    if (!mScrollViewAchievement) {
        Log::LogError("@@@AchievementView err: Can not find circle list node");
        // Leaving early does not stop the tiles from working, since the list methods test both
        // references before use.
        return;
    }
    mNormalCircleAchievement = mScrollViewAchievement->GetComponent<NormalCircleList>();
    if (!mNormalCircleAchievement) {
        Log::LogError("@@@AchievementView err: Can not find circle list");
        return;
    }
    // Registered here so that the callback is in place when Init asks the list for its first
    // cells.
    mNormalCircleAchievement->RegisterCellRefresh(
        NormalCircleList::ListCellCallback::Method(this, &AchievementView::OnCircleListCellCallback));
    mNormalCircleAchievement->RegisterScrollRectonValueChangedcellRefreshCallback(
        NormalCircleList::ScrollRectonValueChangedcellRefresh::Method(this, &AchievementView::OnScrollRectonValueChangedcellRefreshCallback));
}

void AchievementView::Init(std::any param) {
    HOTFIX_VOID(AchievementView, Init, 0, param);
    UIDialog::Init(param);
    if (mBtnBack) RegisterButtonClick(mBtnBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &AchievementView::OnClickBtnBack));
    // The category to open comes from the view's stored externParam, not from param. If it is
    // missing or unreadable, mRefreshListTypeID stays as it is.
    if (UILogicView* logic = UIManager::GetInstance()->FindView(VIEW_NAME)) {
        uint32_t category = 0;
        if (logic->externParam.has_value() && AchievementViewParamCategory(logic->externParam, category)) mRefreshListTypeID = category;
    }
    RefreshAll();
}

void AchievementView::OnEnable() {
    HOTFIX_VOID(AchievementView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key under which OnDisable removes the delegate again; both must use the same
    // one, or the model would go on calling a disabled view.
    AchievementViewModel()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &AchievementView::AchievementRefresh));
}

void AchievementView::OnDisable() {
    HOTFIX_VOID(AchievementView, OnDisable, 0);
    UIDialog::OnDisable();
    AchievementViewModel()->RemoveDelegate(GetGUID());
}

void AchievementView::AchievementRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(AchievementView, AchievementRefresh, 0, ty, param);
    switch (ty) {
        case static_cast<int32_t>(AchievementUpdateType::AchievementListACK):
        case static_cast<int32_t>(AchievementUpdateType::AchievementListChange): RefreshAll(); break;
        // Nothing to redraw: the model leaves the task records unchanged on this update, and the
        // new state follows as a list change.
        case static_cast<int32_t>(AchievementUpdateType::AchievementRewardACK): break;
        default: Log::LogError("@@@AchievementView AchievementRefresh not difined type"); break;
    }
}

// The order matters: the tiles and the list both read mDicAchievementAll, and RefreshListType may
// reset the open category before the list is drawn.
void AchievementView::RefreshAll() {
    HOTFIX_VOID(AchievementView, RefreshAll, 0);
    RefreshData();
    RefreshListType();
    RefreshListAchievement();
}

void AchievementView::RefreshData() {
    HOTFIX_VOID(AchievementView, RefreshData, 0);
    // Rebuilt from nothing each time, so categories whose last task was removed disappear.
    mDicAchievementAll.clear();
    for (const auto& item : AchievementViewModel()->GetAchievementListByType(AchievementType::Achievement)) {
        if (!item) continue;
        const uint32_t category = item->GetAchievementParamID();
        // Category 0 cannot be shown, because 0 stands for the tile level in mRefreshListTypeID.
        if (category == 0) continue;
        // The lookup inserts an empty entry for a new category, which the next line fills. Items
        // with categories 1, 2, 1 give two entries, the first with two items. Items come in the
        // model's order, by state and then id.
        auto& entry = mDicAchievementAll[category];
        if (!entry) entry = std::make_shared<AchievementTypeItem>(category);
        entry->AddAchievementList(item);
    }
}

void AchievementView::RefreshListType() {
    HOTFIX_VOID(AchievementView, RefreshListType, 0);
    if (mRefreshListTypeID != 0) {
        auto it = mDicAchievementAll.find(mRefreshListTypeID);
        if (it == mDicAchievementAll.end()) {
            // The category has gone: back to the tiles.
            mRefreshListTypeID = 0;
            // This nested call ends at once at the tile level, as the id is now 0. The outer
            // RefreshAll then runs its list step again, which merely hides the scroll view.
            RefreshAll();
            return;
        }
        // An open category shows its own tile alone, above the list.
        auto tiles = CreateDefaultListItems(mNodeAchievementType.get(), 1, 1, 1, false);
        if (!tiles.empty()) RefreshAchievementTypeGO(it->second, tiles[0]);
        return;
    }
    std::vector<std::shared_ptr<AchievementTypeItem>> categories;
    for (const auto& [id, item] : mDicAchievementAll) categories.push_back(item);
    // Categories with the same order value keep the order they had in the dictionary.
    std::stable_sort(categories.begin(), categories.end(),
                     [](const auto& left, const auto& right) { return AchievementModel::SortByAchievementType(left, right) < 0; });
    const auto count = static_cast<int32_t>(categories.size());
    auto tiles = CreateDefaultListItems(mNodeAchievementType.get(), count, count, 1, false);
    // Bounded by both sizes, as fewer tiles than categories may come back.
    for (size_t i = 0; i < tiles.size() && i < categories.size(); ++i) RefreshAchievementTypeGO(categories[i], tiles[i]);
}

// Fills one tile, for the tile level as well as for the head of an open category. The number badge
// and the red dot share one condition, so they show and hide together.
void AchievementView::RefreshAchievementTypeGO(std::shared_ptr<AchievementTypeItem> item, engine::GameObject* go) {
    HOTFIX_VOID(AchievementView, RefreshAchievementTypeGO, 0, item, go);
    if (!item || !engine::IsAlive(go)) return;
    Global::ShowItem(go, true);
    auto child = [go](const std::string& name) { return Global::GetGameObjectNoErrorLog(go, name); };
    Global::SetItemText(child(mStringTextTypeTitle), item->GetTypeTitle());
    Global::SetItemText(child(mStringTextTypeNum), item->GetTypeNum());
    Global::ShowItem(child(mStringTextTypeNumBG), item->IsToShowTip());
    if (engine::GameObject* icon = child(mStringImageTypeIcon))
        UIAssetSpecify::LoadAndSetSprite(icon, static_cast<int32_t>(item->GetTypeIcon()), false, nullptr);
    Global::SetItemText(child(mStringTextTypePercent), item->GetTypePercent());
    if (engine::GameObject* bg = child(mStringBtnTypeItem)) {
        // The lambda holds the category object itself, so it stays valid after RefreshData has
        // replaced the dictionary; the click then uses its id to find the current entry.
        RegisterButtonClick(bg, DelegateUtils::GameObjectDelegate::Bind(this, [this, go, item](engine::GameObject*) {
                                OnClickAchievementType(go, item);
                            }));
    }
    Global::ShowItem(child(mStringNodeRedDot), item->IsToShowTip());
}

void AchievementView::RefreshListAchievement() {
    HOTFIX_VOID(AchievementView, RefreshListAchievement, 0);
    Global::ShowItem(mScrollViewAchievement.get(), mRefreshListTypeID != 0);
    if (mRefreshListTypeID == 0) return;
    // Removes the row components of the previous list, not the cells, so that the cells filled
    // next get new ones.
    for (auto& [cell, widget] : mDicAchievementItemGO)
        if (widget) engine::DestroyImmediate(widget.get());
    // Cleared before the list is refreshed, because the cell callback looks here first and would
    // otherwise find entries whose components are destroyed.
    mDicAchievementItemGO.clear();
    auto it = mDicAchievementAll.find(mRefreshListTypeID);
    if (it == mDicAchievementAll.end() || !it->second) {
        Log::LogError("@@@AchievementView err: typeItem == null");
        return;
    }
    if (mNormalCircleAchievement)
        mNormalCircleAchievement->RefreshListByCellCount(static_cast<uint32_t>(it->second->GetAchievementList().size()), false, true);
    // Runs after the refill, so that the list cannot be dragged while the opening tweens play.
    SetScrollRect();
}

void AchievementView::SetScrollRect() {
    HOTFIX_VOID(AchievementView, SetScrollRect, 0);
    if (!mNormalCircleAchievement || !mScrollViewAchievement) return;
    engine::Ref<engine::ScrollRect> scroll = mScrollViewAchievement->GetComponent<engine::ScrollRect>();
    if (!scroll) return;
    // Stops the lock of an earlier refresh, whose completion could otherwise enable scrolling in
    // the middle of the new lock.
    if (mScrollLock) mScrollLock->Kill(false);
    auto dummy = std::make_shared<float>(0.0f);
    // Used as a timer only: the value goes from 0 to 0 over mDelayTime. The shared pointer keeps
    // the number alive for the two lambdas after this method returns.
    mScrollLock = engine::Tweens::Float([dummy] { return *dummy; }, [dummy](float v) { *dummy = v; }, 0.0f, mDelayTime);
    // Tested before scrolling is disabled, since without a tween nothing would enable it again.
    if (!mScrollLock) return;
    scroll->SetEnabled(false);
    // Disables scrolling again on each update, in case something else enables it during the lock.
    // The reference is tested because the scroll view may be gone by then.
    mScrollLock->OnUpdate([scroll] {
        if (scroll) scroll->SetEnabled(false);
    });
    mScrollLock->OnComplete([scroll] {
        if (scroll) scroll->SetEnabled(true);
    });
}

// Goes back one level: from an open category to the tiles, and from the tiles out of the view.
void AchievementView::OnClickBtnBack(engine::GameObject* obj) {
    HOTFIX_VOID(AchievementView, OnClickBtnBack, 0, obj);
    if (mRefreshListTypeID == 0) {
        UIManager::GetInstance()->Close(VIEW_NAME);
        return;
    }
    mRefreshListTypeID = 0;
    // Written as uint32_t because AchievementViewParamCategory accepts no other integer type.
    SetInitParam(std::any(uint32_t{0}));
    RefreshAll();
}

void AchievementView::OnClickAchievementType(engine::GameObject* obj, std::shared_ptr<AchievementTypeItem> item) {
    HOTFIX_VOID(AchievementView, OnClickAchievementType, 0, obj, item);
    if (!item) {
        Log::LogError("@@@OnClickAchievementType err: item == null");
        return;
    }
    // Set before RefreshAll, which reads the id to decide what to draw.
    mRefreshListTypeID = item->GetTypeID();
    SetInitParam(std::any(mRefreshListTypeID));
    RefreshAll();
}

// Looks up the open category on each call, so a cell scrolled into view later shows the items of
// the latest refresh.
void AchievementView::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(AchievementView, OnCircleListCellCallback, 0, cell, index);
    auto it = mDicAchievementAll.find(mRefreshListTypeID);
    if (it == mDicAchievementAll.end() || !it->second) {
        Log::LogError("@@@AchievementView err: typeItem == null");
        return;
    }
    const auto list = it->second->GetAchievementList();
    // Passed on as isAllRefresh, so rows play their opening animation on the first fill and not
    // each time a cell is reused while scrolling.
    const bool firstFill = mNormalCircleAchievement ? mNormalCircleAchievement->IsFirstTimeRefresh() : false;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        Log::LogError("@@@AchievementView err: OnCircleListCellCallBack index >= count");
        return;
    }
    if (!engine::IsAlive(cell)) return;
    AchievementItemGO* widget = nullptr;
    // Cells are reused for other indexes, so the row component is kept per cell and only given a
    // new item; adding one on each call would pile up components.
    if (auto found = mDicAchievementItemGO.find(cell); found != mDicAchievementItemGO.end() && found->second) widget = found->second.get();
    if (!widget) {
        widget = cell->AddComponent<AchievementItemGO>();
        mDicAchievementItemGO[cell] = widget;
    }
    widget->SetItemData(list[static_cast<size_t>(index)], firstFill);
    DisplayAdditionChangeBGByIndex(cell, index);
}

void AchievementView::DisplayAdditionChangeBGByIndex(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(AchievementView, DisplayAdditionChangeBGByIndex, 0, cell, index);
    if (!engine::IsAlive(cell)) return;
    // Even indexes show Bg1 and odd ones Bg2, so rows 0, 1, 2 alternate. Both are set each time,
    // because a reused cell may come from a row of the other kind.
    Global::ShowItem(Global::GetGameObjectNoErrorLog(cell, "Bg1"), index % 2 == 0);
    Global::ShowItem(Global::GetGameObjectNoErrorLog(cell, "Bg2"), index % 2 != 0);
}

void AchievementView::OnScrollRectonValueChangedcellRefreshCallback(engine::Vector2 offset, bool isPlayerCallback) {
    HOTFIX_VOID(AchievementView, OnScrollRectonValueChangedcellRefreshCallback, 0, offset, isPlayerCallback);
}

uint32_t AchievementView::GetRefreshListTypeID() {
    HOTFIX_FN(AchievementView, GetRefreshListTypeID, 0);
    return mRefreshListTypeID;
}

float AchievementView::GetDelayTime() {
    HOTFIX_FN(AchievementView, GetDelayTime, 0);
    return mDelayTime;
}

HOTFIX_EXPOSE(AchievementView, BaseProxy_Awake, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable,
              mRefreshListTypeID, mDelayTime);

}  // namespace client
