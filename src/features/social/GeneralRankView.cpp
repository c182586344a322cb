/*
 * Runs the ranking screen: a row of tabs, a list of rankings for the chosen tab, and a page with
 * the entries of the chosen ranking. Init fixes the range and builds the tabs; selecting a tab
 * refills the category list, requests the first ranking and shows it. Answers arrive later through
 * the model's delegate and redraw the page if they are for the ranking and range on show.
 * mCurrentGeneralRankID links these paths: it decides whether a request is sent, whether a redraw
 * applies and which rewards open. mState records whether the page shows the top list or the side
 * list around the player.
 */
#include "features/social/GeneralRankView.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/RankingTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/RecordBounds.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "features/social/GeneralRankModel.h"
#include "features/social/RankPageShow.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

// Gives an empty text when there is no text manager, so labels can be set without a further check.
std::string RankViewText(uint32_t key) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(key, true) : std::string();
}

engine::Toggle* ToggleOf(engine::GameObject* go) { return engine::IsAlive(go) ? go->GetComponent<engine::Toggle>() : nullptr; }

}  // namespace

// ---------------------------------------------------------------- one category cell

void GeneralRankView::UICategoryItem::Init(engine::GameObject* RootGO) {
    if (!engine::IsAlive(RootGO)) return;
    mRootGO = RootGO;
    // The parent holds the sibling cells as well, and ToggleIsOn walks its children to switch the
    // others off.
    engine::Transform* parent = RootGO->transform()->parent();
    mContentGO = parent ? parent->gameObject() : nullptr;
    mToggleText = Global::GetGameObjectNoErrorLog(RootGO, "Label");
}

void GeneralRankView::UICategoryItem::SetData(const tvrtemplate::GENERALRANK* GeneralRankNode) {
    RankData = GeneralRankNode;
    if (GeneralRankNode) Global::SetItemText(mToggleText.get(), RankViewText(GeneralRankNode->txt_name));
    // mCategoryRefresh is static and shared by the cells. ResetCategoryView clears it, the first
    // cell filled afterwards lights itself and sets it again, and later cells leave their toggles
    // alone. This lights one cell per tab change without the cell knowing its index.
    if (!GeneralRankView::mCategoryRefresh) {
        ToggleIsOn(true);
        GeneralRankView::mCategoryRefresh = true;
    }
}

void GeneralRankView::UICategoryItem::ToggleIsOn(bool ison) {
    // Every toggle under the parent is switched off first, this cell's own included, so the own
    // value has to be set after the loop. Setting without notify keeps these changes from raising
    // toggle events.
    if (mContentGO) {
        engine::Transform* content = mContentGO->transform();
        for (int c = 0; c < content->childCount(); ++c)
            if (auto* t = ToggleOf(content->GetChild(c)->gameObject())) t->SetIsOnWithoutNotify(false);
    }
    if (auto* t = ToggleOf(mRootGO.get())) t->SetIsOnWithoutNotify(ison);
}

// ---------------------------------------------------------------- the screen

GeneralRankView::GeneralRankView() { HOTFIX_CTOR(GeneralRankView, 0); }

void GeneralRankView::Awake() {
    HOTFIX_VOID(GeneralRankView, Awake, 0);
    UIDialog::Awake();
    mButtonBack = GetItem("ButtonBack");
    mButtonRewards = GetItem("ButtonRewards");
    mRankTagToggleGroup = GetItem("ToggleGroup");
    mRankTagToggleProto = Global::GetGameObjectNoErrorLog(mRankTagToggleGroup.get(), "ToggleProto");
    mCategoryScrollView = GetItem("CategoryScrollView");
    mRankPage = GetItem("RankPage");
    mMyRank = GetItem("MyRankNode");
    // The category callback is registered here because Init already refreshes this list through
    // InitTags.
    if (mCategoryScrollView) {
        mCircleListCategory = mCategoryScrollView->GetComponent<NormalCircleList>();
        if (mCircleListCategory)
            mCircleListCategory->RegisterCellRefresh(
                NormalCircleList::ListCellCallback::Method(this, &GeneralRankView::OnCircleListCellCallback_Category));
    }
    if (mRankPage) {
        rankShowComp = mRankPage->GetComponent<RankPageShow>();
        // The page component is added when the node does not carry one, so later code needs to
        // handle only a missing RankPage node.
        if (!rankShowComp) rankShowComp = mRankPage->AddComponent<RankPageShow>();
    }
}

void GeneralRankView::Update() {
    HOTFIX_VOID(GeneralRankView, Update, 0);
    UIDialog::Update();
}

void GeneralRankView::OnEnable() {
    HOTFIX_VOID(GeneralRankView, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under the view's GUID and removed under the same GUID in OnDisable, so answers
    // reach the view only while it is enabled. The two calls must stay paired.
    ModelManager::GetRequired<GeneralRankModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &GeneralRankView::GeneralRankRefresh));
}

void GeneralRankView::OnDisable() {
    HOTFIX_VOID(GeneralRankView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<GeneralRankModel>()->RemoveDelegate(GetGUID());
}

void GeneralRankView::Init(std::any param) {
    HOTFIX_VOID(GeneralRankView, Init, 0, param);
    UIDialog::Init(param);
    // Model and range must be set before InitTags, which selects the first tab and through it
    // sends a request and draws a page with both. A parameter of another type leaves mRangeType as
    // it was.
    mModel = ModelManager::GetRequired<GeneralRankModel>();
    if (const auto* range = std::any_cast<GeneralRankRangeType>(&param)) mRangeType = *range;
    // For friends the rewards button stays hidden from here on; for the server range
    // UpdateRankPage_Top decides again for each ranking.
    Global::ShowItem(mButtonRewards.get(), mRangeType != GeneralRankRangeType::Friends);
    InitTags();
    RegisterEvent();
}

void GeneralRankView::RegisterEvent() {
    HOTFIX_VOID(GeneralRankView, RegisterEvent, 0);
    using D = DelegateUtils::GameObjectDelegate;
    engine::Ref<GeneralRankView> self(this);
    if (mButtonBack) RegisterButtonClick(mButtonBack.get(), D([self](engine::GameObject*) {
        if (self) self->CloseViewInstance();
    }));
    if (mButtonRewards) RegisterButtonClick(mButtonRewards.get(), D([self](engine::GameObject*) {
        // The ranking id is read at the click, not when the handler is registered, so the button
        // opens the rewards of whichever ranking is on show.
        if (self && self->mModel) self->mModel->EnterReward(self->mCurrentGeneralRankID);
    }));
    if (mMyRank) RegisterButtonClick(mMyRank.get(), D::Method(this, &GeneralRankView::OnClickMyRank));
}

void GeneralRankView::InitTags() {
    HOTFIX_VOID(GeneralRankView, InitTags, 0);
    engine::GameObject* proto = mRankTagToggleProto.get();
    if (!mModel || !proto) return;
    const GeneralRankModel::RankTabList& tabs = mModel->RankTabTemplate();
    const int32_t n = static_cast<int32_t>(tabs.size());
    // Shares the group's width evenly among the tabs after taking off the gaps between them. With
    // a width of 620, a spacing of 20 and 4 tabs, the gaps take 60 and each tab gets 140. The
    // prototype is resized before cloning so that the clones start with this width. With no tabs
    // the divisor is 1, which avoids a division by zero.
    if (auto* protoRect = proto->GetComponent<engine::RectTransform>()) {
        engine::GameObject* group = mRankTagToggleGroup.get();
        auto* groupRect = group ? group->GetComponent<engine::RectTransform>() : nullptr;
        auto* layout = group ? group->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
        const float w = groupRect ? groupRect->rect().width : 0;
        const float s = layout ? layout->spacing() : 0;
        const float gaps = n < 2 ? 0 : static_cast<float>(n - 1) * s;
        const float width = (w - gaps) / static_cast<float>(n < 1 ? 1 : n);
        protoRect->SetSizeDelta({width, protoRect->sizeDelta().y});
    }
    // The prototype serves only as a template and stays hidden, so each clone has to be activated
    // by itself.
    proto->SetActive(false);
    mDictTagToggle.clear();
    engine::GameObject* first = nullptr;
    engine::Ref<GeneralRankView> self(this);
    for (const tvrtemplate::RANK_TAB* tab : tabs) {
        if (!tab) continue;
        engine::GameObject* clone = engine::Instantiate(proto, proto->transform()->parent(), false);
        if (!clone) continue;
        clone->SetActive(true);
        clone->SetName(proto->name() + std::to_string(tab->id));
        mDictTagToggle[clone] = tab;
        if (auto* t = ToggleOf(clone)) t->SetIsOnWithoutNotify(false);
        Global::SetItemText(Global::GetGameObjectNoErrorLog(clone, "Label"), RankViewText(tab->txt_name));
        // The handler holds engine references and tests both, since the view or the tab may be
        // gone when it runs. It acts only if the toggle is on after the click.
        engine::Ref<engine::GameObject> ref(clone);
        RegisterButtonClick(clone, DelegateUtils::GameObjectDelegate([self, ref](engine::GameObject*) {
            if (!self || !ref) return;
            if (auto* t = ToggleOf(ref.get()); t && t->isOn()) self->SelectTagToggle(ref.get());
        }));
        if (!first) first = clone;
    }
    // No click has happened yet, so the first tab is selected by hand; this also loads the first
    // ranking.
    if (first) SelectTagToggle(first);
}

void GeneralRankView::SelectTagToggle(engine::GameObject* toggle) {
    HOTFIX_VOID(GeneralRankView, SelectTagToggle, 0, toggle);
    // Clears every tab before setting the chosen one, which leaves exactly that one lit whatever
    // the toggles showed before.
    for (const auto& [go, tab] : mDictTagToggle)
        if (auto* t = ToggleOf(go)) t->SetIsOnWithoutNotify(false);
    if (auto* t = ToggleOf(toggle)) t->SetIsOnWithoutNotify(true);
    RefreshCategoryView(toggle);
}

void GeneralRankView::RefreshCategoryView(engine::GameObject* TagToggle) {
    HOTFIX_VOID(GeneralRankView, RefreshCategoryView, 0, TagToggle);
    auto it = mDictTagToggle.find(TagToggle);
    if (it == mDictTagToggle.end() || !it->second) return;
    const tvrtemplate::RANK_TAB* tab = it->second;
    mListGeneralRank.clear();
    const auto& rows = TemplateManager::GetInstance()->GetGeneralRankDict();
    for (uint32_t id : tab->rank_id) {
        const auto* row = rows.Find(id);
        // A tab naming no row is left out of its list.
        if (row && *row) mListGeneralRank.push_back(row->get());
    }
    // Comes before the refresh: it clears mCategoryRefresh, and the first cell filled needs that
    // to light itself. mListGeneralRank is complete by now too, as the cell callback indexes into
    // it.
    ResetCategoryView();
    if (mCircleListCategory) mCircleListCategory->RefreshListByCellCount(static_cast<int32_t>(mListGeneralRank.size()), false, false);
    // Emptying the map makes the next fill of a cell look up its component and run Init again; the
    // component itself stays on the object.
    mDicCategoryItemGO.clear();
    if (!tab->rank_id.empty()) {
        // The request has to come first. SendRankDataRequest skips the ranking that is already
        // current, and UpdateRankPage_Top makes this one current, so in the opposite order no
        // request would go out.
        SendRankDataRequest(tab->rank_id.front());
        UpdateRankPage_Top(tab->rank_id.front(), false);
    }
}

void GeneralRankView::ResetCategoryView() {
    HOTFIX_VOID(GeneralRankView, ResetCategoryView, 0);
    engine::GameObject* content = Global::GetGameObjectNoErrorLog(mCategoryScrollView.get(), "Content");
    // Moves the list back to its horizontal start and keeps the vertical position.
    if (auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
    mCategoryRefresh = false;
}

void GeneralRankView::OnCircleListCellCallback_Category(engine::GameObject* obj, int32_t index) {
    HOTFIX_VOID(GeneralRankView, OnCircleListCellCallback_Category, 0, obj, index);
    if (!engine::IsAlive(obj) || index < 0 || static_cast<size_t>(index) >= mListGeneralRank.size()) return;
    const tvrtemplate::GENERALRANK* row = mListGeneralRank[static_cast<size_t>(index)];
    // A cell object already known gets just new data. Otherwise its UICategoryItem is found or
    // added and given its nodes through Init before SetData, which writes to the label found
    // there.
    if (auto it = mDicCategoryItemGO.find(obj); it != mDicCategoryItemGO.end() && it->second) {
        it->second->SetData(row);
    } else {
        auto* item = obj->GetComponent<UICategoryItem>();
        if (!item) item = obj->AddComponent<UICategoryItem>();
        item->Init(obj);
        item->SetData(row);
        mDicCategoryItemGO[obj] = item;
    }
    RegisterButtonClick(obj, DelegateUtils::GameObjectDelegate::Method(this, &GeneralRankView::SelectRankToggle));
}

void GeneralRankView::SelectRankToggle(engine::GameObject* toggle) {
    HOTFIX_VOID(GeneralRankView, SelectRankToggle, 0, toggle);
    auto* item = engine::IsAlive(toggle) ? toggle->GetComponent<UICategoryItem>() : nullptr;
    // The ranking is taken from the cell's component, which holds the row of its latest fill, so a
    // reused cell opens what it now shows. Request and page update keep the same order as in
    // RefreshCategoryView.
    if (!item || !item->RankData) return;
    SendRankDataRequest(item->RankData->id);
    UpdateRankPage_Top(item->RankData->id, false);
}

void GeneralRankView::SendRankDataRequest(uint32_t GeneralRankID) {
    HOTFIX_VOID(GeneralRankView, SendRankDataRequest, 0, GeneralRankID);
    // Asks only when the ranking changes; the model then applies its own time limit per ranking
    // and range.
    if (GeneralRankID != mCurrentGeneralRankID && mModel) mModel->SendRankDataRequest(GeneralRankID, mRangeType);
}

void GeneralRankView::UpdateRankPage_Top(uint32_t GeneralRankID, bool ForceRefresh) {
    HOTFIX_VOID(GeneralRankView, UpdateRankPage_Top, 0, GeneralRankID, ForceRefresh);
    // The flag picks between two uses. Without it the call switches rankings and does nothing if
    // the ranking is already shown; with it the call redraws and does nothing for any other
    // ranking. While 5 is shown, a forced call for 7 is ignored, a forced call for 5 redraws, and
    // an unforced call for 5 returns at once. Both uses end on the top list at index 0, even if
    // the side list was showing.
    if (!ForceRefresh && GeneralRankID == mCurrentGeneralRankID) return;
    if (ForceRefresh && GeneralRankID != mCurrentGeneralRankID) return;
    mCurrentGeneralRankID = GeneralRankID;
    if (mRangeType == GeneralRankRangeType::Server && mModel) {
        const auto* row = TemplateManager::GetInstance()->GetGeneralRankDict().Find(GeneralRankID);
        // The button appears only if the ranking's group has at least one tier; a missing row, a
        // missing group and an empty list all hide it.
        std::shared_ptr<GeneralRankModel::RankItemList> tiers = row && *row ? mModel->GetRankGroupItemList((*row)->ranking_id) : nullptr;
        Global::ShowItem(mButtonRewards.get(), tiers && !tiers->empty());
    }
    if (rankShowComp) {
        rankShowComp->SetGeneralRankData(GeneralRankID, RankPageType::top, mRangeType);
        rankShowComp->MoveToRankIndex(0);
    }
    mState = GeneralRankState::top;
}

void GeneralRankView::UpdateRankPage_ShowMyTop() {
    HOTFIX_VOID(GeneralRankView, UpdateRankPage_ShowMyTop, 0);
    if (!mModel || !rankShowComp) return;
    // Without an own entry in the stored answer the list stays where it is.
    if (auto own = mModel->GetMyRankInfo(mCurrentGeneralRankID, mRangeType))
        // A place in the list: held where the list's signed positions can count back from it.
        rankShowComp->MoveToRankIndex(static_cast<int32_t>(records::AtMost(own->rank, 2147483647u, "PBRoleRank", "rank")));
}

void GeneralRankView::UpdateRankPage_Side() {
    HOTFIX_VOID(GeneralRankView, UpdateRankPage_Side, 0);
    if (!mModel || !rankShowComp) return;
    rankShowComp->SetGeneralRankData(mCurrentGeneralRankID, RankPageType::side, mRangeType);
    // The index is an offset within the side list, so the side data has to be set before the move.
    rankShowComp->MoveToRankIndex(mModel->GetMySideRankIndex(mCurrentGeneralRankID, mRangeType));
    rankShowComp->SetMoveToTopCallBack(RankPageShow::MoveToTopDelegate::Method(this, &GeneralRankView::UpdateRankPage_Top),
                                       mCurrentGeneralRankID);
    mState = GeneralRankState::side;
}

void GeneralRankView::OnClickMyRank(engine::GameObject* go) {
    HOTFIX_VOID(GeneralRankView, OnClickMyRank, 0, go);
    if (!mModel) return;
    const uint32_t status = mModel->GetMyRankStatus(mCurrentGeneralRankID, mRangeType);
    // From the top list, status 1 opens the side list and status 0 scrolls to the player's place.
    // From the side list only status 1 acts. Status 2 does nothing in either state.
    if (mState == GeneralRankState::top) {
        if (status == 1)
            UpdateRankPage_Side();
        else if (status == 0)
            UpdateRankPage_ShowMyTop();
    } else if (status == 1) {
        // Already on the side list, this sets its data again and moves back to the player's entry.
        UpdateRankPage_Side();
    }
}

void GeneralRankView::GeneralRankRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(GeneralRankView, GeneralRankRefresh, 0, ty, param);
    // The model sends the GENERALRANK id as uint32_t, with 0 for a server answer and 1 for a
    // friends answer. An answer for the other range is dropped here, and one for another ranking
    // is dropped by the forced call, so a late answer cannot replace the page on show.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    if ((ty == 0 && mRangeType == GeneralRankRangeType::Server) || (ty == 1 && mRangeType == GeneralRankRangeType::Friends))
        UpdateRankPage_Top(*id, true);
}

HOTFIX_EXPOSE(GeneralRankView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable,
              mCurrentGeneralRankID);

}  // namespace client
