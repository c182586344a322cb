/*
 * Shows one event in a dialog and returns the player's decision through the parameter's callback.
 * Three small subclasses pick a Kind, and the shared base branches on it for frames, portrait,
 * description and payload. SetData fills the dialog from the event's row; for kinds other than
 * Date it also hands the row to a node offering outing items, whose chosen sid travels with the
 * confirm. Awake creates that node, so it has to run before Init. Each outing item listens to user
 * data and must unsubscribe before it goes away.
 */
#include "features/dating/UIAccompanyChooseEvents.h"

#include <string>

#include "config/tables/rows/CharacterTables.h"
#include "core/DBItemDataBase.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "features/dating/AccompanyConfig.h"
#include "features/dating/AccompanyText.h"
#include "features/dating/AccompanyViewParts.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/widgets/ItemNode.h"

namespace client {

HOTFIX_EXPOSE(UIAccompanyEventDoubleItem, BaseProxy_Destory);
HOTFIX_EXPOSE(UIAccompanyEventDoubleNode, BaseProxy_Destory);

namespace {

// A dead node or asset 0 is skipped, leaving the current sprite in place. With showAfter the node
// is switched on from the load callback; without it the node's visibility is never touched.
void AccompanyDetailSprite(engine::GameObject* go, int32_t assetId, bool showAfter) {
    if (!engine::IsAlive(go) || assetId == 0) return;
    engine::Ref<engine::GameObject> node(go);
    // Bound to the node: the loader calls back receivers only, and none once the node is gone.
    UIAssetSpecify::LoadAndSetSprite(go, assetId, false,
                                     LoadAssetByIDCallBack::Bind(go, [node, showAfter](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
                                         if (showAfter && node) Global::ShowItem(node.get(), true);
                                     }));
}

std::shared_ptr<UserDataModel> AccompanyDetailUser() { return ModelManager::GetRequired<UserDataModel>(); }

}  // namespace

// ---- an outing item

UIAccompanyEventDoubleItem::UIAccompanyEventDoubleItem(engine::GameObject* element) : GameActor(element) {
    btnSelect = element;
    mCheckMark = accompanyview::Child(element, "CheckMark");
    mImgItem = accompanyview::Child(element, "Icon");
    mItemNum = accompanyview::Child(element, "Num");
    mImgCanNotSelect = accompanyview::Child(element, "CanNotSelect");
    // Only an item with a live element subscribes, and mSubscribed records it so that Unsubscribe
    // knows whether there is a delegate to remove.
    if (engine::IsAlive(element)) {
        AccompanyDetailUser()->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &UIAccompanyEventDoubleItem::OnUserDataUpdate));
        mSubscribed = true;
    }
    HOTFIX_CTOR(UIAccompanyEventDoubleItem, 0, element);
}

// Covers an item dropped without Destory. The delegate is bound to this object, so it must not
// outlast it; after Destory the flag is already clear and this call does nothing.
UIAccompanyEventDoubleItem::~UIAccompanyEventDoubleItem() { Unsubscribe(); }

void UIAccompanyEventDoubleItem::Unsubscribe() {
    HOTFIX_VOID(UIAccompanyEventDoubleItem, Unsubscribe, 0);
    if (!mSubscribed) return;
    mSubscribed = false;
    AccompanyDetailUser()->RemoveDelegate(GetGUID());
}

// Runs for the first fill and again on every item update, so the number and the CanNotSelect mark
// follow the stock: 2 owned shows "2" without the mark, 0 shows "0" with it. An id that has no
// item data counts as 0 owned and gets the mark too.
void UIAccompanyEventDoubleItem::SetData(uint32_t id) {
    HOTFIX_VOID(UIAccompanyEventDoubleItem, SetData, 0, id);
    currentId = id;
    mItemData = ItemDataManager::GetInstance()->GetItem(kOutingItemType, id, 0);
    const uint32_t count = GetItemCount();
    SetItemText(mItemNum.get(), std::to_string(count));
    if (mItemData && mImgItem && mItemData->icon != 0)
        UIAssetSpecify::LoadAndSetSprite(mImgItem.get(), static_cast<int32_t>(mItemData->icon), false, {});
    Global::ShowItem(mImgCanNotSelect.get(), count == 0);
}

uint32_t UIAccompanyEventDoubleItem::GetItemCount() {
    HOTFIX_FN(UIAccompanyEventDoubleItem, GetItemCount, 0);
    if (!mItemData) return 0;
    return AccompanyDetailUser()->GetPBItemCount(mItemData->itemType, mItemData->ID);
}

// Gives the sid of the owned record, not the configured item id. 0 means there is no record, and
// the node uses the same 0 for "nothing chosen".
uint32_t UIAccompanyEventDoubleItem::GetItemSid() {
    HOTFIX_FN(UIAccompanyEventDoubleItem, GetItemSid, 0);
    if (!mItemData) return 0;
    auto record = AccompanyDetailUser()->GetPBItem(mItemData->itemType, mItemData->ID);
    return record ? record->sid : 0;
}

// Other kinds of user data changes are ignored. The whole item is filled again from currentId.
void UIAccompanyEventDoubleItem::OnUserDataUpdate(int32_t ty, std::any param) {
    HOTFIX_VOID(UIAccompanyEventDoubleItem, OnUserDataUpdate, 0, ty, param);
    if (ty == static_cast<int32_t>(UserDataModelType::UpdatePBItem)) SetData(currentId);
}

void UIAccompanyEventDoubleItem::OpenInnerLink() {
    HOTFIX_VOID(UIAccompanyEventDoubleItem, OpenInnerLink, 0);
    if (mItemData) ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(mItemData->path);
}

void UIAccompanyEventDoubleItem::SetSelected(bool selected) {
    HOTFIX_VOID(UIAccompanyEventDoubleItem, SetSelected, 0, selected);
    Global::ShowItem(mCheckMark.get(), selected);
}

// The check mark's visibility is the only record of the tick; no separate flag is kept in the
// item.
bool UIAccompanyEventDoubleItem::IsSelected() {
    HOTFIX_FN(UIAccompanyEventDoubleItem, IsSelected, 0);
    return mCheckMark && Global::IsItemShow(mCheckMark.get());
}

engine::GameObject* UIAccompanyEventDoubleItem::GetButton() {
    HOTFIX_FN(UIAccompanyEventDoubleItem, GetButton, 0);
    return btnSelect.get();
}

void UIAccompanyEventDoubleItem::Destory() {
    HOTFIX_VOID(UIAccompanyEventDoubleItem, Destory, 0);
    Unsubscribe();
    GameActor::Destory();
}

// ---- the outing item choice

UIAccompanyEventDoubleNode::UIAccompanyEventDoubleNode(engine::GameObject* area) : GameActor(area) {
    // The template is hidden at once, as only its copies are meant to be seen.
    mItemTemp = accompanyview::Child(area, "DoubleTemplate");
    Global::ShowItem(mItemTemp.get(), false);
    HOTFIX_CTOR(UIAccompanyEventDoubleNode, 0, area);
}

// Tests the event type and just the first id of the list. Type 1 with ids {5, 6} passes; an empty
// list, a list starting with 0, or type 2 with the same ids does not. A null row is also refused.
bool UIAccompanyEventDoubleNode::IsShowDoubleItem(const tvrtemplate::COMPANYEVENT* row) {
    HOTFIX_STATIC_FN(UIAccompanyEventDoubleNode, IsShowDoubleItem, 0, row);
    return row && (row->event_type == 0 || row->event_type == 1) && !row->companyitem_id.empty() && row->companyitem_id[0] != 0;
}

// Each item gets Destory, which ends its user data subscription, before clear frees it.
void UIAccompanyEventDoubleNode::ClearItems() {
    HOTFIX_VOID(UIAccompanyEventDoubleNode, ClearItems, 0);
    for (auto& item : mDoubleItemList) item->Destory();
    mDoubleItemList.clear();
}

void UIAccompanyEventDoubleNode::SetData(const tvrtemplate::COMPANYEVENT* row) {
    HOTFIX_VOID(UIAccompanyEventDoubleNode, SetData, 0, row);
    // A null row changes nothing, unlike a row without outing items, which hides the area and
    // drops the choice.
    if (!row) return;
    if (!IsShowDoubleItem(row)) {
        Global::ShowItem(parent.get(), false);
        ClearItems();
        // Without this reset, a sid chosen for an earlier event would still be sent by the
        // dialog's confirm.
        mSelectItemSId = 0;
        return;
    }
    Global::ShowItem(parent.get(), true);
    ClearItems();
    for (uint32_t id : row->companyitem_id) {
        engine::GameObject* copy = accompanyview::CopyTemplate(mItemTemp.get());
        if (!copy) break;
        auto item = std::make_unique<UIAccompanyEventDoubleItem>(copy);
        item->SetData(id);
        // The handler can hold a plain pointer because the item lives on the heap: moving its
        // unique_ptr into the list, or the list growing, does not move the item. It is valid until
        // ClearItems.
        UIAccompanyEventDoubleItem* raw = item.get();
        RegisterButtonClick(copy, DelegateUtils::GameObjectDelegate([this, raw](engine::GameObject*) { OnClickItem(raw); }), false);
        mDoubleItemList.push_back(std::move(item));
    }
    // Starts each event with nothing chosen and takes the tick off every fresh copy, whatever
    // state the template had.
    ResetItemSelect();
}

// Works as a single choice that can be undone. With sids 12 and 15 on show, tapping 12 chooses it,
// tapping 15 moves the choice, and tapping 15 again returns it to 0.
void UIAccompanyEventDoubleNode::OnClickItem(UIAccompanyEventDoubleItem* item) {
    HOTFIX_VOID(UIAccompanyEventDoubleNode, OnClickItem, 0, item);
    if (!item) return;
    // Checked before the sid, because an item that is not owned has sid 0 and would look like a
    // second tap on "nothing chosen". Such a tap opens the item's link instead and leaves the
    // choice alone.
    if (item->GetItemCount() == 0) {
        item->OpenInnerLink();
        return;
    }
    const uint32_t sid = item->GetItemSid();
    if (sid == mSelectItemSId) {
        ResetItemSelect();
        return;
    }
    mSelectItemSId = sid;
    RefreshItemSelect();
}

void UIAccompanyEventDoubleNode::ResetItemSelect() {
    HOTFIX_VOID(UIAccompanyEventDoubleNode, ResetItemSelect, 0);
    mSelectItemSId = 0;
    for (auto& item : mDoubleItemList) item->SetSelected(false);
}

void UIAccompanyEventDoubleNode::RefreshItemSelect() {
    HOTFIX_VOID(UIAccompanyEventDoubleNode, RefreshItemSelect, 0);
    // Every tick is recomputed from the stored sid, so the previous item loses its mark without
    // being remembered.
    for (auto& item : mDoubleItemList) item->SetSelected(item->GetItemSid() == mSelectItemSId);
}

// 0 stands for no outing item chosen.
uint32_t UIAccompanyEventDoubleNode::SelectItemSid() {
    HOTFIX_FN(UIAccompanyEventDoubleNode, SelectItemSid, 0);
    return mSelectItemSId;
}

size_t UIAccompanyEventDoubleNode::GetItemCountShown() {
    HOTFIX_FN(UIAccompanyEventDoubleNode, GetItemCountShown, 0);
    return mDoubleItemList.size();
}

UIAccompanyEventDoubleItem* UIAccompanyEventDoubleNode::GetItem(size_t index) {
    HOTFIX_FN(UIAccompanyEventDoubleNode, GetItem, 0, index);
    return index < mDoubleItemList.size() ? mDoubleItemList[index].get() : nullptr;
}

// Items go first, while the node they were registered through still stands.
void UIAccompanyEventDoubleNode::Destory() {
    HOTFIX_VOID(UIAccompanyEventDoubleNode, Destory, 0);
    ClearItems();
    GameActor::Destory();
}

// ---- the dialogs

HOTFIX_EXPOSE(UIAccompanyChooseEventDialog, BaseProxy_Init, BaseProxy_Awake, BaseProxy_Close, BaseProxy_OnDestroy,
              BaseProxy_OnEnable, BaseProxy_OnDisable);

UIAccompanyChooseEventDialog::UIAccompanyChooseEventDialog(Kind kind) : mKind(kind) { HOTFIX_CTOR(UIAccompanyChooseEventDialog, 0, kind); }

UIAccompanyChooseNormalEvent::UIAccompanyChooseNormalEvent() : UIAccompanyChooseEventDialog(Kind::Normal) {
    HOTFIX_CTOR(UIAccompanyChooseNormalEvent, 0);
}

UIAccompanyChooseSpecialEvent::UIAccompanyChooseSpecialEvent() : UIAccompanyChooseEventDialog(Kind::Role) {
    HOTFIX_CTOR(UIAccompanyChooseSpecialEvent, 0);
}

UIAccompanyChooseDataEvent::UIAccompanyChooseDataEvent() : UIAccompanyChooseEventDialog(Kind::Date) {
    HOTFIX_CTOR(UIAccompanyChooseDataEvent, 0);
}

void UIAccompanyChooseEventDialog::Awake() {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, Awake, 0);
    UIDialog::Awake();
    RegisterButtonClick("Backdrop", DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChooseEventDialog::OnClickBackdrop));
    RegisterButtonClick("BtnConfirm", DelegateUtils::GameObjectDelegate::Method(this, &UIAccompanyChooseEventDialog::OnClickConfirm));
    Global::ShowItem(GetItem("RewardTemplate"), false);
    // Kinds other than Normal draw their rarity through other nodes in SetData, so this one is
    // switched off once.
    if (mKind != Kind::Normal) Global::ShowItem(GetItem("PortraitRarity"), false);
    // The node stays null for Date, and later uses of it test for that. SetData passes over the
    // outing items whenever it is null, which is why Awake has to come before Init.
    if (mKind != Kind::Date) mDoubleNode = std::make_unique<UIAccompanyEventDoubleNode>(GetItem("DoubleArea"));
}

void UIAccompanyChooseEventDialog::Init(std::any param) {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, Init, 0, param);
    UIDialog::Init(param);
    // A value of another type gives null here, not an exception. SetData is then skipped, and both
    // buttons do nothing because they check mParam.
    auto* shared = std::any_cast<std::shared_ptr<AccompanyViewParam>>(&param);
    mParam = shared ? *shared : nullptr;
    if (mParam) SetData(mParam->eventId);
}

// The dialog made the copies itself and destroys them here, passing over any that are already
// gone. The second list refers to components sitting on those copies, so both are emptied
// together.
void UIAccompanyChooseEventDialog::ClearRewards() {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, ClearRewards, 0);
    for (auto& copy : mRewardCopies)
        if (engine::IsAlive(copy.get())) engine::Destroy(copy.get());
    mRewardCopies.clear();
    accompanyChooseEventGridItemList.clear();
}

void UIAccompanyChooseEventDialog::SetData(uint32_t id) {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, SetData, 0, id);
    eventId = id;
    // Done before the row lookup, so an unknown id cannot leave the previous event's rewards on
    // show.
    ClearRewards();
    const tvrtemplate::COMPANYEVENT* row = accompanyview::EventRow(id);
    if (!row) return;
    SetItemText(GetItem("Title"), accompanytext::Localized(row->txt_event_name));
    SetItemText(GetItem("VigourText"), std::to_string(row->cost_vigour));
    // The same "Rarity" node takes the dialog frame picture for Normal and the photo frame picture
    // otherwise; the other kinds put the dialog frame picture on a node of their own below.
    const int32_t rarity = mKind == Kind::Normal ? AccompanyConfig::GetDialogFrame(row->quality)
                                                 : AccompanyConfig::GetRarityPhotoFrame(row->quality);
    AccompanyDetailSprite(GetItem("Rarity"), rarity, true);
    if (mKind != Kind::Normal) {
        AccompanyDetailSprite(GetItem("DialogFrame"), AccompanyConfig::GetDialogFrame(row->quality), true);
        if (const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(row->people))
            AccompanyDetailSprite(GetItem("Portrait"), static_cast<int32_t>(people->icon), false);
    }
    if (mKind == Kind::Date) SetItemText(GetItem("Desc"), accompanytext::Localized(row->txt_date_desc));
    // Both an empty list and a single 0 mean that the event costs no item, so {} and {0} hide the
    // block. A list such as {31} shows it, using only the first entry of the id, type and number
    // columns; an empty type or number column reads as 0.
    const bool noItemCost = row->cost_item_id.empty() || (row->cost_item_id.size() == 1 && row->cost_item_id[0] == 0);
    Global::ShowItem(GetItem("ItemCost"), !noItemCost);
    if (!noItemCost) {
        const uint32_t type = row->cost_item_type.empty() ? 0 : row->cost_item_type[0];
        const uint32_t icon = ItemDataManager::GetInstance()->GetItemIcon(type, row->cost_item_id[0]);
        if (icon != 0) AccompanyDetailSprite(GetItem("ItemCostIcon"), static_cast<int32_t>(icon), false);
        SetItemText(GetItem("ItemCostNum"), std::to_string(row->cost_item_num.empty() ? 0 : row->cost_item_num[0]));
    }
    // The type column decides how many rewards appear, and shorter columns are padded with 0. With
    // three types, three ids and two numbers, the third reward gets its id and the number 0.
    for (size_t i = 0; i < row->reward_exb_type.size(); ++i) {
        engine::GameObject* copy = accompanyview::CopyTemplate(GetItem("RewardTemplate"));
        if (!copy) break;
        // Recorded as soon as the copy exists, so ClearRewards can destroy it.
        mRewardCopies.emplace_back(copy);
        ItemNode* node = copy->GetComponent<ItemNode>();
        // Added only when the copied template does not already carry the component.
        if (!node) node = copy->AddComponent<ItemNode>();
        auto dis = std::make_shared<tvrprotocol::PBItemDis>();
        dis->category = row->reward_exb_type[i];
        dis->id = i < row->reward_exb_id.size() ? row->reward_exb_id[i] : 0;
        dis->num = i < row->reward_exb_num.size() ? row->reward_exb_num[i] : 0;
        node->SetPBItemDis(dis);
        accompanyChooseEventGridItemList.emplace_back(node);
    }
    // Skipped for Date. For the other kinds the node itself decides from the row whether its area
    // is shown.
    if (mDoubleNode) mDoubleNode->SetData(row);
}

// Reports Back without closing; the receiver of the callback does that, as the date list does in
// OnDataEventCallBack.
void UIAccompanyChooseEventDialog::OnClickBackdrop(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, OnClickBackdrop, 0, go);
    if (mParam && mParam->accompanyViewCallBackEvent) Global::SafelyInvoke(mParam->accompanyViewCallBackEvent, AccompanyViewCallBackType::Back, std::any());
}

// The payload type depends on the kind: Date sends the bare event id, the others an
// AccompanyNormalAndRoleEventParam with the id and the chosen sid, 0 for none. A receiver must
// cast to the matching type, so changing either payload means changing its receivers too.
void UIAccompanyChooseEventDialog::OnClickConfirm(engine::GameObject* go) {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, OnClickConfirm, 0, go);
    if (!mParam || !mParam->accompanyViewCallBackEvent) return;
    if (mKind == Kind::Date) {
        Global::SafelyInvoke(mParam->accompanyViewCallBackEvent, AccompanyViewCallBackType::Setout, std::any(mParam->eventId));
        return;
    }
    AccompanyNormalAndRoleEventParam chosen;
    chosen.eventId = mParam->eventId;
    chosen.selectDoubleItemSid = mDoubleNode ? mDoubleNode->SelectItemSid() : 0;
    Global::SafelyInvoke(mParam->accompanyViewCallBackEvent, AccompanyViewCallBackType::Setout, std::any(chosen));
}

size_t UIAccompanyChooseEventDialog::GetRewardCount() {
    HOTFIX_FN(UIAccompanyChooseEventDialog, GetRewardCount, 0);
    return accompanyChooseEventGridItemList.size();
}

ItemNode* UIAccompanyChooseEventDialog::GetReward(size_t index) {
    HOTFIX_FN(UIAccompanyChooseEventDialog, GetReward, 0, index);
    return index < accompanyChooseEventGridItemList.size() ? accompanyChooseEventGridItemList[index].get() : nullptr;
}

UIAccompanyEventDoubleNode* UIAccompanyChooseEventDialog::GetDoubleNode() {
    HOTFIX_FN(UIAccompanyChooseEventDialog, GetDoubleNode, 0);
    return mDoubleNode.get();
}

void UIAccompanyChooseEventDialog::Close() {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, Close, 0);
    UIDialog::Close();
}

void UIAccompanyChooseEventDialog::OnEnable() {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, OnEnable, 0);
    UIDialog::OnEnable();
}

void UIAccompanyChooseEventDialog::OnDisable() {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, OnDisable, 0);
    UIDialog::OnDisable();
}

void UIAccompanyChooseEventDialog::OnDestroy() {
    HOTFIX_VOID(UIAccompanyChooseEventDialog, OnDestroy, 0);
    ClearRewards();
    // Destory takes the outing items off the user data notices before reset frees them, and all of
    // this comes ahead of the base teardown.
    if (mDoubleNode) mDoubleNode->Destory();
    mDoubleNode.reset();
    UIDialog::OnDestroy();
}

}  // namespace client
