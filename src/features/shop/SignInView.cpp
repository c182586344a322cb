/*
 * Fills the sign-in dialog from one SignInData at a time. Opening the view, a model update and the
 * reward popup's callback all lead to RefreshView, which takes the model's current data and closes
 * the view when there is none. Otherwise the layout prefab named by the group's row is loaded, and
 * its callback finds the named nodes, hides the day nodes and fills those the table rows select.
 * These steps share mData, mLayout and the node references, so their order in OnLoadCallback
 * matters. Collecting only sends a request; the content changes when the model reports back.
 */
#include "features/shop/SignInView.h"

#include <deque>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/assets/ResourceManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "features/shop/ShopText.h"
#include "features/shop/SignInData.h"
#include "features/shop/SignInModel.h"
#include "features/shop/SignInMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// Text ids handed to shoptext::Format, each with one argument: the title takes BonusTimes plus
// one, the other two take a day's label.
constexpr uint32_t kSignInTitle = 381;
constexpr uint32_t kSignInNormalDay = 383;
constexpr uint32_t kSignInBigDay = 384;

// Lets callers pass a node that the layout may lack or that is already destroyed.
void SignInSetActive(engine::GameObject* go, bool active) {
    if (engine::IsAlive(go)) go->SetActive(active);
}

// Only the first entry of each of the row's three lists is used. An empty list leaves its field as
// make_shared built it, so the result is never null, but row itself must not be null.
std::shared_ptr<tvrprotocol::PBItemDis> SignInFirstReward(const tvrtemplate::BONUS_CONTENT* row) {
    auto dis = std::make_shared<tvrprotocol::PBItemDis>();
    if (!row->bonus_type.empty()) dis->category = row->bonus_type.front();
    if (!row->bonus_item.empty()) dis->id = row->bonus_item.front();
    if (!row->bonus_amount.empty()) dis->num = row->bonus_amount.front();
    return dis;
}

// A part of a day node: the shallowest node of that name in it (the node itself first), so that
// the reward icon's own inner nodes (its privilege label is a "Text" too) never take the day's.
engine::GameObject* SignInDayPart(engine::GameObject* root, const std::string& name) {
    // Children go to the back of the queue, so one level is checked in full before the next. For a
    // root holding an Icon (with a Text inside) and then a Text of its own, the queue runs root,
    // Icon, Text, and the outer Text is returned before the inner one is reached.
    std::deque<engine::Transform*> pending{root->transform()};
    while (!pending.empty()) {
        engine::Transform* t = pending.front();
        pending.pop_front();
        if (t->gameObject()->name() == name) return t->gameObject();
        pending.insert(pending.end(), t->children().begin(), t->children().end());
    }
    return nullptr;
}

}  // namespace

// The BaseProxy methods name UIDialog's versions outright, so a call through them reaches the base
// step and not the overrides below.
HOTFIX_EXPOSE(SignInView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

SignInView::SignInView() { HOTFIX_CTOR(SignInView, 0); }

void SignInView::Init(std::any param) {
    HOTFIX_VOID(SignInView, Init, 0, param);
    UIDialog::Init(param);
    // Must be set before RefreshView: a null model counts as no data there, and the view would
    // close at once.
    mModel = ModelManager::GetRequired<SignInModel>();
    RefreshView();
}

void SignInView::OnEnable() {
    HOTFIX_VOID(SignInView, OnEnable, 0);
    UIDialog::OnEnable();
    // The lambda holds a bare this, so the registration must not outlive the view. OnDisable
    // removes it under the same GUID.
    ModelManager::GetRequired<SignInModel>()->AddDelegate(
        GetGUID(), [this](int32_t id, std::any param) { OnSignInACK(id, std::move(param)); });
}

void SignInView::OnDisable() {
    HOTFIX_VOID(SignInView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<SignInModel>()->RemoveDelegate(GetGUID());
}

void SignInView::RefreshView() {
    HOTFIX_VOID(SignInView, RefreshView, 0);
    // The return after closing keeps InitLoadAsset from running with a null mData, which would log
    // a missing row for group 0.
    if (!GetSingleDataFromModel()) {
        CloseViewInstance();
        return;
    }
    InitLoadAsset();
}

bool SignInView::GetSingleDataFromModel() {
    HOTFIX_FN(SignInView, GetSingleDataFromModel, 0);
    // Assigned even when the result is null, so a failed lookup also clears the group shown
    // before.
    mData = mModel ? mModel->GetSignInData() : nullptr;
    return mData != nullptr;
}

void SignInView::InitLoadAsset() {
    HOTFIX_VOID(SignInView, InitLoadAsset, 0);
    // The old layout goes before the new row is looked up, so a group without a row leaves the
    // dialog with no layout and an error in the log.
    if (mLayout) {
        engine::Destroy(mLayout.get());
        mLayout = nullptr;
    }
    const tvrtemplate::BONUS_GROUP* group = mData ? mData->BonusGroup() : nullptr;
    if (!group) {
        Log::LogError("SignInView: no BONUS_GROUP row " + std::to_string(mData ? mData->BonusGroupID() : 0));
        return;
    }
    const std::string assetName = "assets/allresources/ui/prefabs/" + group->group_prefab + ".prefab";
    const int32_t assetId = ResourceManager::GetInstance()->GetIDByAssetName(assetName);
    // A reply for an earlier group's layout must not fill this one, and one that comes after the
    // view has gone (closed while the layout loads) reaches nobody.
    const uint64_t token = ++mLoadToken;
    LoadAssetAsync(assetId,
                   AssetLoader::LoadAssetCallback::Bind(this,
                                                        [this, token](int32_t id, engine::Object* asset, std::any p) {
                                                            if (token == mLoadToken) OnLoadCallback(id, asset, std::move(p));
                                                        }),
                   engine::AssetKind::Template, {});
}

void SignInView::OnLoadCallback(int32_t assetId, engine::Object* asset, std::any param) {
    HOTFIX_VOID(SignInView, OnLoadCallback, 0, assetId, asset, param);
    // A null asset or one of another type casts to null and ends here. InitLoadAsset has already
    // cleared mLayout, so the dialog then stays without a layout.
    auto* layout = dynamic_cast<engine::GameObject*>(asset);
    if (!layout) return;
    engine::GameObject* made = engine::Instantiate(layout, transform(), false);
    if (!made) return;
    mLayout = made;
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalScale({1, 1, 1});
    // Zero offsets lay the rect's edges on its anchors, so a layout with stretched anchors fills
    // its parent whatever margins the prefab was saved with.
    if (auto* rect = made->GetComponent<engine::RectTransform>()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // Nodes are found first because the later steps work through those references. Hiding comes
    // before filling because FillDayNode switches on just the days the rows select; day nodes
    // without a matching row stay hidden.
    FindLayoutNodes();
    HideAllNode();
    InitPanel();
    InitNormalNode();
    InitBigNode();
}

engine::GameObject* SignInView::LayoutNode(const std::string& name) {
    HOTFIX_FN(SignInView, LayoutNode, 0, name);
    return mLayout ? GetItem(mLayout.get(), name) : nullptr;
}

void SignInView::FindLayoutNodes() {
    HOTFIX_VOID(SignInView, FindLayoutNodes, 0);
    // Every reference is assigned again, which replaces those into the layout destroyed before.
    // The inner texts are looked up under their own parent, since RemainTime and EventTitle both
    // use the name "Text".
    mButtonCollect = LayoutNode("ButtonCollect");
    mTitleBg = LayoutNode("TitleBg");
    mTitleText = mTitleBg ? GetItem(mTitleBg.get(), "Title") : nullptr;
    mRemainTime = LayoutNode("RemainTime");
    mRemainTimeText = mRemainTime ? GetItem(mRemainTime.get(), "Text") : nullptr;
    mEventTitle = LayoutNode("EventTitle");
    mEventTitleText = mEventTitle ? GetItem(mEventTitle.get(), "Text") : nullptr;
    mNormalBonusRoot = LayoutNode("Content");
    mBigBonusRoot = LayoutNode("UI_BigBonus");
    mFXNormalNode = LayoutNode("FX_UI_NormalNode");
    mFXBigNode = LayoutNode("FX_UI_BigNode");
    if (mButtonCollect)
        RegisterButtonClick(mButtonCollect.get(), DelegateUtils::GameObjectDelegate::Method(this, &SignInView::OnButtonCollect));
}

void SignInView::HideAllNode() {
    HOTFIX_VOID(SignInView, HideAllNode, 0);
    // Both effects start hidden; FillDayNode switches one on only when it fills the current day's
    // node.
    SignInSetActive(mFXNormalNode.get(), false);
    SignInSetActive(mFXBigNode.get(), false);
    // Only the direct children are switched off. The roots keep their state, because a child made
    // active later would stay unseen under an inactive root.
    for (engine::GameObject* root : {mNormalBonusRoot.get(), mBigBonusRoot.get()}) {
        if (!engine::IsAlive(root)) continue;
        for (engine::Transform* child : root->transform()->children()) child->gameObject()->SetActive(false);
    }
}

void SignInView::InitPanel() {
    HOTFIX_VOID(SignInView, InitPanel, 0);
    const tvrtemplate::BONUS_GROUP* group = mData->BonusGroup();
    if (mTitleText) SetItemText(mTitleText.get(), shoptext::Format(kSignInTitle, {std::to_string(mData->BonusTimes() + 1)}));
    // An isshow other than 0 or 1 leaves RemainTime as the prefab has it.
    if (group->isshow == 1) {
        SignInSetActive(mRemainTime.get(), true);
        // One is added to the whole days left, so a Days() of 2 reads as 3 and a Days() of 0 still
        // reads as 1.
        const int64_t end = TimeUtil::GetTimerEndTimestamp(group->timer_id);
        if (mRemainTimeText)
            SetItemText(mRemainTimeText.get(), std::to_string(TimeUtil::GetTimeSpanNowToTarget(end).Days() + 1));
    } else if (group->isshow == 0) {
        SignInSetActive(mRemainTime.get(), false);
    }
    if (mEventTitleText) SetItemText(mEventTitleText.get(), shoptext::Text(group->txt_desc));
}

bool SignInView::OnCurrentPage(uint32_t day) {
    HOTFIX_FN(SignInView, OnCurrentPage, 0, day);
    // Pages count from 0 and days from 1. With cycle_show 7 and PageIndex 1 the page holds days 8
    // (1 * 7 + 1) to 14 (2 * 7). A cycle_show of 0 gives the empty range 1 to 0, so no day
    // matches. The 64-bit values keep the products from wrapping.
    const int64_t show = mData->BonusGroup()->cycle_show;
    const int64_t page = mData->PageIndex();
    return static_cast<int64_t>(day) >= page * show + 1 && static_cast<int64_t>(day) <= (page + 1) * show;
}

engine::GameObject* SignInView::NodeAt(engine::GameObject* root, const std::string& path) {
    HOTFIX_STATIC_FN(SignInView, NodeAt, 0, root, path);
    // An empty path gives null, so the fill loops skip a row that has no position.
    if (!engine::IsAlive(root) || path.empty()) return nullptr;
    engine::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

void SignInView::InitNormalNode() {
    HOTFIX_VOID(SignInView, InitNormalNode, 0);
    const tvrtemplate::BONUS_GROUP* group = mData->BonusGroup();
    const auto* rows = TemplateManager::GetInstance()->GetBonusContentsByGroupID(group->id);
    if (!rows) return;
    for (const auto& [key, row] : *rows) {
        if (!row || row->bonus_final != 0) continue;
        // A repeating group (cycle not 0) uses the same rows on each page, so none are filtered
        // out, and the page shows only in the label FillDayNode works out. With cycle 0 only the
        // current page's rows are placed, which lets days of different pages share one bonus_pos.
        if (group->cycle == 0 && !OnCurrentPage(row->day)) continue;
        if (engine::GameObject* node = NodeAt(mNormalBonusRoot.get(), row->bonus_pos)) SetNormalNode(node, row.get());
    }
}

void SignInView::InitBigNode() {
    HOTFIX_VOID(SignInView, InitBigNode, 0);
    const auto* rows = TemplateManager::GetInstance()->GetBonusContentsByGroupID(mData->BonusGroup()->id);
    if (!rows) return;
    for (const auto& [key, row] : *rows) {
        if (!row || row->bonus_final != 1) continue;
        bool shown = row->visible == 1;
        // A visible of 1 shows the row whatever the page. A visible of 0 shows it only on its own
        // page, and only if no other row with visible 1 has the same bonus_pos, so that the two do
        // not fill one node in turn. Other values keep the row hidden. With cycle_show 7, an
        // uncovered visible 0 row for day 14 appears while PageIndex is 1.
        if (row->visible == 0) {
            bool covered = false;
            for (const auto& [otherKey, other] : *rows)
                if (other && other->visible == 1 && other->id != row->id && other->bonus_pos == row->bonus_pos) covered = true;
            shown = !covered && OnCurrentPage(row->day);
        }
        if (!shown) continue;
        if (engine::GameObject* node = NodeAt(mBigBonusRoot.get(), row->bonus_pos)) SetBigNode(node, row.get());
    }
}

void SignInView::SetNormalNode(engine::GameObject* rootGo, const tvrtemplate::BONUS_CONTENT* bonus_content) {
    HOTFIX_VOID(SignInView, SetNormalNode, 0, rootGo, bonus_content);
    FillDayNode(rootGo, bonus_content, false);
}

void SignInView::SetBigNode(engine::GameObject* rootGo, const tvrtemplate::BONUS_CONTENT* bonus_content) {
    HOTFIX_VOID(SignInView, SetBigNode, 0, rootGo, bonus_content);
    FillDayNode(rootGo, bonus_content, true);
}

void SignInView::FillDayNode(engine::GameObject* rootGo, const tvrtemplate::BONUS_CONTENT* row, bool big) {
    HOTFIX_VOID(SignInView, FillDayNode, 0, rootGo, row, big);
    if (!engine::IsAlive(rootGo) || !row || !mData) return;
    rootGo->SetActive(true);
    if (engine::GameObject* itemRoot = SignInDayPart(rootGo, "ItemNodeRoot")) {
        if (auto* item = itemRoot->GetComponent<ItemNode>()) item->SetPBItemDis(SignInFirstReward(row));
        // Clears any rotation the big node's prefab gives the item root, so the reward stands
        // upright within its parent.
        if (big) itemRoot->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    // The day's state comes from comparing it with CurrentDay. With current 3, days 1 and 2 show
    // "Collected", day 3 gets the highlight and the effect, and day 4 gets none of them.
    const int32_t day = static_cast<int32_t>(row->day);
    const int32_t current = mData->CurrentDay();
    engine::GameObject* highlight = SignInDayPart(rootGo, "Highlight");
    if (day == current) {
        SignInSetActive(highlight, true);
        engine::GameObject* fx = big ? mFXBigNode.get() : mFXNormalNode.get();
        if (engine::IsAlive(fx)) {
            // The layout has one effect node of each kind, so it is moved under the current day's
            // node instead of being copied. The false keeps its local values rather than its world
            // placement, and the position is then set to the new parent's origin.
            fx->transform()->SetParent(rootGo->transform(), false);
            fx->transform()->SetLocalPosition({0, 0, 0});
            fx->SetActive(true);
        }
    } else {
        SignInSetActive(highlight, false);
    }
    SignInSetActive(SignInDayPart(rootGo, "Collected"), day < current);
    const uint32_t cycle = mData->BonusGroup()->cycle;
    // In a repeating group the row's day counts within one round, so the earlier rounds are added:
    // with cycle 7 and PageIndex 2, day 3 is labelled 3 + 2 * 7 = 17. With cycle 0 the day is
    // already the running number.
    const int64_t label = cycle != 0 ? static_cast<int64_t>(day) + static_cast<int64_t>(mData->PageIndex()) * cycle : day;
    if (engine::GameObject* text = SignInDayPart(rootGo, "Text"))
        SetItemText(text, shoptext::Format(big ? kSignInBigDay : kSignInNormalDay, {std::to_string(label)}));
}

void SignInView::ShowSignInBonus(uint32_t id) {
    HOTFIX_VOID(SignInView, ShowSignInBonus, 0, id);
    const tvrtemplate::BONUS_GROUP* group = TemplateManager::GetInstance()->GetBonusGroupByID(id);
    const auto* rows = TemplateManager::GetInstance()->GetBonusContentsByGroupID(id);
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> items;
    if (group && rows && mModel) {
        const auto& records = mModel->DictCheckInRecord();
        auto it = records.find(id);
        int32_t n = it == records.end() ? 0 : static_cast<int32_t>(it->second);
        const int32_t cycle = static_cast<int32_t>(group->cycle);
        // Folds the recorded count into a day of the round. With cycle 7 a count of 9 gives 2,
        // while 14 gives 0, which is turned into 7, the round's last day. With cycle 0 the count
        // itself is the day.
        if (cycle != 0) {
            n %= cycle;
            if (n == 0) n = cycle;
        }
        // Rows of that day are taken whether normal or big, since bonus_final is not looked at
        // here.
        for (const auto& [key, row] : *rows)
            if (row && static_cast<int32_t>(row->day) == n) items.push_back(SignInFirstReward(row.get()));
    }
    // The popup is shown even when items is empty, and it is handed BonusGetCallBack, which
    // refreshes the view.
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", items);
    bundle->SetValue("callback", DelegateUtils::VoidDelegate::Method(this, &SignInView::BonusGetCallBack));
    UICommonCollectionConfirm::Show(bundle, true);
}

void SignInView::BonusGetCallBack() {
    HOTFIX_VOID(SignInView, BonusGetCallBack, 0);
    RefreshView();
}

void SignInView::OnSignInACK(int32_t id, std::any param) {
    HOTFIX_VOID(SignInView, OnSignInACK, 0, id, param);
    // Neither id nor param decides anything: whatever the model reports, the view asks it again
    // for the data to show.
    BonusGetCallBack();
}

void SignInView::OnButtonCollect(engine::GameObject* go) {
    HOTFIX_VOID(SignInView, OnButtonCollect, 0, go);
    if (!mData) return;
    MsgProxyManager::GetRequired<SignInMsgProxy>()->SendCheckInGetBonusREQ(mData->BonusGroupID());
    // Hidden without waiting for the reply, so a second tap on this layout cannot send the request
    // again. A refresh builds a new layout with its own button.
    SignInSetActive(mButtonCollect.get(), false);
}

void SignInView::OnButtonBack(engine::GameObject* go) {
    HOTFIX_VOID(SignInView, OnButtonBack, 0, go);
    CloseViewInstance();
}

}  // namespace client
