/*
 * Shows one gift group as a grid with a cell per gift and lets the player claim the current one.
 * Init picks the group, fetches its data, clones the cells and sizes the panel; after that, model
 * notifications only switch child objects of the existing cells. mDictCellNode, keyed by gift id,
 * links gifts to their cells. The view only reads GiftBagData; changes to it are made in
 * GiftBagModel, which then notifies the view.
 */
#include "features/shop/GiftBagView.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "config/tables/rows/GiftTables.h"
#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "features/shop/GiftBagData.h"
#include "features/shop/GiftBagModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/ItemTipManager.h"

namespace client {

namespace {

// Cells in one row of the grid; InitViewSize derives the extra rows from it, so it has to agree
// with the grid's layout.
constexpr int32_t kGiftBagRowLength = 5;

// A null or destroyed parent and a missing child are ignored, so callers can pass the result of
// CellNode on unchecked.
void GiftBagSetActive(engine::GameObject* parent, const char* child, bool active) {
    if (!engine::IsAlive(parent)) return;
    engine::Transform* found = parent->transform()->Find(child);
    if (found) found->gameObject()->SetActive(active);
}

// Accepts null and returns null, which lets ShowCountDown nest two lookups.
engine::GameObject* GiftBagChild(engine::GameObject* parent, const char* child) {
    if (!engine::IsAlive(parent)) return nullptr;
    engine::Transform* found = parent->transform()->Find(child);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

HOTFIX_EXPOSE(GiftBagView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, GroupID, mGiftNum);

GiftBagView::GiftBagView() { HOTFIX_CTOR(GiftBagView, 0); }

// Formats seconds as two-digit hours, minutes and seconds: 3725 gives 01:02:05. The casts match
// the %lld conversions, and snprintf cuts the text at the buffer's size.
std::string GiftBagView::CountDownText(int64_t seconds) {
    HOTFIX_STATIC_FN(GiftBagView, CountDownText, 0, seconds);
    TimeSpan span{seconds};
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(span.Hours()),
                  static_cast<long long>(span.Minutes()), static_cast<long long>(span.Seconds()));
    return text;
}

void GiftBagView::Awake() {
    HOTFIX_VOID(GiftBagView, Awake, 0);
    UIDialog::Awake();
    mRoot = gameObject();
    mButtonBack = GetItem(mRoot.get(), "BackBg");
    mIndividualNode = GetItem(mRoot.get(), "IndividualNode");
    // Each lookup starts from the one before it. If a link is missing, the prototype stays null
    // and InitNode makes no cells.
    mContentRoot = mIndividualNode ? GetItem(mIndividualNode.get(), "Content") : nullptr;
    mItemNodeProto = mContentRoot ? GetItem(mContentRoot.get(), "ItemNode") : nullptr;
    if (mButtonBack)
        RegisterButtonClick(mButtonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &GiftBagView::OnClickButtonBack));
}

void GiftBagView::OnEnable() {
    HOTFIX_VOID(GiftBagView, OnEnable, 0);
    UIDialog::OnEnable();
    mModel = ModelManager::GetRequired<GiftBagModel>();
    // The lambda holds a bare this, so OnDisable has to remove it under the same GUID.
    mModel->AddDelegate(GetGUID(), [this](int32_t ty, std::any param) { GiftBagRefresh(ty, std::move(param)); });
}

void GiftBagView::OnDisable() {
    HOTFIX_VOID(GiftBagView, OnDisable, 0);
    UIDialog::OnDisable();
    if (mModel) mModel->RemoveDelegate(GetGUID());
}

void GiftBagView::Init(std::any param) {
    HOTFIX_VOID(GiftBagView, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null on another type and does not throw. The match is
    // exact: a group id passed as a signed int counts as not given.
    if (const auto* given = std::any_cast<uint32_t>(&param)) {
        GroupID = *given;
    } else {
        // Opened by name alone (no lobby button yet): the first group still giving.
        GroupID = 0;
        // Groups are tried in arrival order. If all are collected, GroupID stays 0 and InitData
        // closes the dialog unless a group 0 exists.
        for (const auto& [id, data] : ModelManager::GetRequired<GiftBagModel>()->DictGiftBagData())
            if (!data->IsAllGet()) {
                GroupID = id;
                break;
            }
    }
    if (!InitData()) return;
    InitView();
}

// False means the dialog has already closed itself, so Init must not go on to build cells.
bool GiftBagView::InitData() {
    HOTFIX_FN(GiftBagView, InitData, 0);
    mModel = ModelManager::GetRequired<GiftBagModel>();
    GiftBag = mModel->GetGiftBagData(GroupID);
    if (!GiftBag) {
        CloseViewInstance();
        return false;
    }
    mGiftNum = GiftBag->GiftMaxNum();
    return true;
}

void GiftBagView::InitView() {
    HOTFIX_VOID(GiftBagView, InitView, 0);
    InitBg();
    InitNode();
    InitViewSize();
}

void GiftBagView::InitBg() {
    HOTFIX_VOID(GiftBagView, InitBg, 0);
    const tvrtemplate::GIFTGROUP* group = GiftBag ? GiftBag->GiftGroupTemplate() : nullptr;
    // A title_picture of 0 leaves the title image as it is.
    if (group && group->title_picture != 0)
        LoadAndSetImage(static_cast<int32_t>(group->title_picture), {}, GetItem("TitleBg"), false);
}

void GiftBagView::InitNode() {
    HOTFIX_VOID(GiftBagView, InitNode, 0);
    if (!GiftBag || !mItemNodeProto) return;
    // The prototype only serves as a template and stays hidden; each clone is switched on by
    // itself below.
    mItemNodeProto->SetActive(false);
    const std::vector<const tvrtemplate::GIFT*>& gifts = GiftBag->ListAllGifts();
    for (int32_t i = 0; i < mGiftNum && static_cast<size_t>(i) < gifts.size(); ++i) {
        // Clones go under the prototype's own parent, so the same grid lays them out.
        engine::GameObject* clone = engine::Instantiate(mItemNodeProto.get(), mItemNodeProto->transform()->parent(), false);
        if (!clone) continue;
        clone->SetActive(true);
        clone->SetName(mItemNodeProto->name() + std::to_string(i));
        const tvrtemplate::GIFT* gift = gifts[static_cast<size_t>(i)];
        // The id is copied into the click handler, which ties the cell to its gift and not to a
        // loop index or a table pointer.
        const uint32_t giftId = gift->id;
        mDictCellNode[giftId] = clone;
        RegisterButtonClick(clone, DelegateUtils::GameObjectDelegate([this, giftId](engine::GameObject*) { OnClickNode(giftId); }));
        if (engine::GameObject* item = GiftBagChild(clone, "Item"))
            if (auto* node = item->GetComponent<ItemNode>()) {
                auto dis = std::make_shared<tvrprotocol::PBItemDis>();
                dis->category = gift->gift_type;
                dis->id = gift->gift_id;
                dis->num = gift->gift_num;
                node->SetPBItemDis(dis);
            }
    }
    if (gifts.empty()) return;
    const uint32_t firstSn = gifts.front()->sn;
    const tvrtemplate::GIFT* current = GiftBag->CurrentGiftNode();
    // A current gift outside the group counts as the first one, so no cell is marked received.
    const uint32_t currentSn = current ? current->sn : firstSn;
    // With sn 1 to 5 and the current gift at 3, this loop marks 1 and 2 as received, the block
    // after it sets up 3, and the last loop clears 4 and 5. An sn without a gift gives id 0, which
    // has no cell, and is skipped.
    for (uint32_t sn = firstSn; sn < currentSn; ++sn) {
        engine::GameObject* node = CellNode(GiftBag->GetIDFromSN(sn));
        if (!node) continue;
        GiftBagSetActive(node, "Received", true);
        GiftBagSetActive(node, "FX_UI_libao_tips_01", false);
    }
    if (engine::GameObject* node = CellNode(GiftBag->CurrentGiftID())) {
        // Readiness is read once, so the claim mark and the count-down cannot both show. The
        // seconds are taken from the clock here, as the stored left time is only as fresh as the
        // last tick.
        const bool ready = GiftBag->IsAvalibleGet();
        GiftBagSetActive(node, "CanReceive", ready);
        GiftBagSetActive(node, "TimeBG", !ready);
        GiftBagSetActive(node, "FX_UI_libao_tips_01", ready);
        if (!ready) ShowCountDown(node, TimeUtil::GetTimeSpanFromTo(TimeUtil::GetUtcNowTimestamp(), GiftBag->CurrentEndTime()).totalSeconds);
    }
    for (uint32_t sn = currentSn + 1; sn <= static_cast<uint32_t>(mGiftNum); ++sn) {
        engine::GameObject* node = CellNode(GiftBag->GetIDFromSN(sn));
        if (!node) continue;
        for (const char* child : {"Received", "CanReceive", "FX_UI_libao_tips_01", "TimeBG"}) GiftBagSetActive(node, child, false);
    }
}

void GiftBagView::InitViewSize() {
    HOTFIX_VOID(GiftBagView, InitViewSize, 0);
    auto* grid = mContentRoot ? mContentRoot->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    const float cellHeight = grid->cellSize().y;
    const float spacing = grid->spacing().y;
    // One row fits the panel as it is and is centred; only more gifts than that need a taller
    // panel.
    if (mGiftNum >= 1 && mGiftNum <= kGiftBagRowLength) {
        grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
        return;
    }
    grid->SetChildAlignment(engine::TextAnchor::UpperLeft);
    auto* panel = mIndividualNode ? mIndividualNode->GetComponent<engine::RectTransform>() : nullptr;
    if (!panel) return;
    engine::Vector2 size = panel->sizeDelta();
    // The integer division counts the rows beyond the first: 6 and 10 gifts give 1, 11 give 2.
    // With no gifts, -1 / 5 truncates to 0 and nothing is added. The rows are added to the present
    // height, so this counts on running once per panel.
    size.y += (cellHeight + spacing) * static_cast<float>((mGiftNum - 1) / kGiftBagRowLength);
    panel->SetSizeDelta(size);
}

// The type held in param depends on ty: a GiftBagRefreshParam for a claim, a plain group id for
// the two tick updates. Updates for other groups are ignored, and so is UpdateNewBag, since the
// dialog shows a single group.
void GiftBagView::GiftBagRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(GiftBagView, GiftBagRefresh, 0, ty, param);
    if (ty == GiftBagModel::UpdateCollected) {
        const auto* refresh = std::any_cast<GiftBagModel::GiftBagRefreshParam>(&param);
        if (refresh && refresh->GroupID == GroupID) UpdateCollected(refresh->AllCollected);
    } else if (ty == GiftBagModel::UpdateReadyToCollect || ty == GiftBagModel::UpdateLeftTime) {
        const auto* id = std::any_cast<uint32_t>(&param);
        if (id && *id == GroupID) UpdateGiftBag();
    }
}

void GiftBagView::UpdateGiftBag() {
    HOTFIX_VOID(GiftBagView, UpdateGiftBag, 0);
    if (!GiftBag || GiftBag->IsAllGet()) return;
    engine::GameObject* node = CellNode(GiftBag->CurrentGiftID());
    // The model's tick stores exactly 0 for a ready gift, so 0 stands for claimable. A negative
    // value is one the tick has not replaced yet and changes nothing here.
    const int64_t left = GiftBag->CurrentLeftTime();
    if (left > 0) {
        ShowCountDown(node, left);
    } else if (left == 0) {
        GiftBagSetActive(node, "CanReceive", true);
        GiftBagSetActive(node, "TimeBG", false);
        GiftBagSetActive(node, "FX_UI_libao_tips_01", true);
    }
}

void GiftBagView::UpdateCollected(bool allCollected) {
    HOTFIX_VOID(GiftBagView, UpdateCollected, 0, allCollected);
    if (!GiftBag) return;
    if (allCollected) {
        // The gift claimed last is the last in the list; the cells before it were marked at their
        // own claims or by InitNode.
        if (!GiftBag->ListAllGifts().empty()) MarkReceived(CellNode(GiftBag->ListAllGifts().back()->id));
        return;
    }
    // The model has already moved CurrentGiftID on to the next gift, so the claimed one is found a
    // step back by sn. With ids 11, 12, 13 at sn 1, 2, 3 and 12 now current, sn 2 - 1 = 1 leads to
    // id 11.
    const uint32_t claimed = GiftBag->GetIDFromSN(GiftBag->GetSNFromID(GiftBag->CurrentGiftID()) - 1);
    MarkReceived(CellNode(claimed));
    // The next cell is found by id and not by sn, so this relies on gift ids running on by one
    // within a group: 11 leads to 12.
    if (engine::GameObject* next = CellNode(claimed + 1)) {
        GiftBagSetActive(next, "TimeBG", true);
        ShowCountDown(next, TimeUtil::GetTimeSpanFromTo(TimeUtil::GetUtcNowTimestamp(), GiftBag->CurrentEndTime()).totalSeconds);
    }
}

void GiftBagView::OnClickNode(uint32_t ID) {
    HOTFIX_VOID(GiftBagView, OnClickNode, 0, ID);
    if (!GiftBag) return;
    // Any cell but the claimable one shows its item's tip instead of sending a claim.
    const bool claimable = GiftBag->IsAvalibleGet() && ID == GiftBag->CurrentGiftID();
    if (!claimable) {
        const std::vector<const tvrtemplate::GIFT*>& gifts = GiftBag->ListAllGifts();
        if (!gifts.empty()) {
            // An id outside the group has sn 0, which with a first sn of 1 gives -1 and shows no
            // tip. The signed 64-bit casts keep that difference from wrapping.
            const int64_t index = static_cast<int64_t>(GiftBag->GetSNFromID(ID)) - static_cast<int64_t>(gifts.front()->sn);
            if (index >= 0 && static_cast<size_t>(index) < gifts.size()) {
                const tvrtemplate::GIFT* gift = gifts[static_cast<size_t>(index)];
                ItemTipManager::Show(ItemDataManager::GetInstance()->GetItem(gift->gift_type, gift->gift_id, 0));
            }
        }
    }
    if (!GiftBag->IsAllGet() && GiftBag->IsAvalibleGet() && ID == GiftBag->CurrentGiftID()) {
        // The cell is not changed here; it follows when the server's reply comes back as
        // UpdateCollected.
        ModelManager::GetRequired<GiftBagModel>()->SendPBGiftBagGetREQ(GroupID);
    }
}

void GiftBagView::OnClickButtonBack(engine::GameObject* obj) {
    HOTFIX_VOID(GiftBagView, OnClickButtonBack, 0, obj);
    CloseViewInstance();
}

// Gives null for an id without a cell and for an entry whose object reference is empty. The id 0
// that a failed sn lookup returns ends up here as well.
engine::GameObject* GiftBagView::CellNode(uint32_t giftId) {
    HOTFIX_FN(GiftBagView, CellNode, 0, giftId);
    auto it = mDictCellNode.find(giftId);
    return it != mDictCellNode.end() && it->second ? it->second.get() : nullptr;
}

// Switches off all marks of the waiting and claimable states, so the cell looks right whichever of
// them it was in.
void GiftBagView::MarkReceived(engine::GameObject* node) {
    HOTFIX_VOID(GiftBagView, MarkReceived, 0, node);
    GiftBagSetActive(node, "Received", true);
    for (const char* child : {"CanReceive", "TimeBG", "FX_UI_libao_tips_01"}) GiftBagSetActive(node, child, false);
}

// Only the text is written; whether TimeBG is visible is up to the caller.
void GiftBagView::ShowCountDown(engine::GameObject* node, int64_t seconds) {
    HOTFIX_VOID(GiftBagView, ShowCountDown, 0, node, seconds);
    dialog_support::SetNodeText(GiftBagChild(GiftBagChild(node, "TimeBG"), "Text"), CountDownText(seconds));
}

}  // namespace client
