/*
 * Lets the player tick the pictures for the lobby's album and sends the choice to the server.
 * Setup builds one list of entries from the card history, and the grid's cells, the ticks and the
 * saved choice all refer to entries of that list. Clicks and the filter change the working ticks,
 * which are compared with the saved choice to decide whether revert and confirm are offered.
 * Confirm sends the ticks and puts up the waiting view; the model's change event takes it down and
 * loads the saved choice again. Setup must run before the other handlers, since it finds the
 * widgets and fills the list.
 */
#include "features/settings/GameSettingAlbumPage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/CanvasGroup.h"
#include "features/card/CardBagPageType.h"
#include "features/card/CardCG.h"
#include "features/card/CardFilter.h"
#include "features/player/UserDataModel.h"
#include "features/settings/GameSettingModel.h"
#include "features/settings/GameSettingMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIDialog.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/WaitingView.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

using AlbumData = GameSettingModel::AlbumData;

// Gives null for an empty pointer or for an entry of another type, so callers test the result.
AlbumData* AsAlbum(const std::shared_ptr<ICardFilterable>& card) { return dynamic_cast<AlbumData*>(card.get()); }

// The same picture: character id and evolved flag.
bool SamePicture(ICardFilterable* a, ICardFilterable* b) {
    auto* da = dynamic_cast<AlbumData*>(a);
    auto* db = dynamic_cast<AlbumData*>(b);
    // An empty pointer or an entry that is not an album picture matches nothing, not even another
    // such entry.
    if (!da || !db) return false;
    return da->GetID() == db->GetID() && da->evolved == db->evolved;
}

// The row is copied, so the entry keeps its own data and doesn't depend on the table's row staying
// in place.
std::shared_ptr<AlbumData> Entry(tvrtemplate::CHARACTER* row, bool evolved) {
    return std::make_shared<AlbumData>(std::make_shared<const tvrtemplate::CHARACTER>(*row), evolved);
}

}  // namespace

// ---- AlbumCardNode

GameSettingAlbumPage::AlbumCardNode::AlbumCardNode(engine::Transform* trans) {
    // A child that isn't found leaves its reference empty, and the other methods of the node test
    // for that instead of failing.
    root = trans ? trans->gameObject() : nullptr;
    if (!root) return;
    if (engine::Transform* pic = trans->Find("PhotoNode/Mask/CharacterImage")) image = pic->gameObject();
    if (image) cardcg = Global::AddComponentIfNotExist<CardCG>(image.get());
    if (engine::Transform* tick = trans->Find("TickIcon")) selectedIcon = tick->gameObject();
    SetSlected(false);
}

void GameSettingAlbumPage::AlbumCardNode::SetSlected(bool selected) {
    if (selectedIcon) selectedIcon->SetActive(selected);
}

// The tick icon's own active flag is the only record of the cell's state. A cell without a tick
// icon therefore reads as unselected whatever SetSlected was given.
bool GameSettingAlbumPage::AlbumCardNode::IsSelected() { return selectedIcon && selectedIcon->activeSelf(); }

std::shared_ptr<GameSettingModel::AlbumData> GameSettingAlbumPage::AlbumCardNode::data() { return mData; }

// Draws an entry into a cell that may have shown another one before. The cell is made transparent
// first and becomes visible when the new picture's load calls back, so the old picture isn't seen
// under the new entry. Without a root, an entry or a character row nothing is drawn, though the
// entry is kept.
void GameSettingAlbumPage::AlbumCardNode::SetCard(std::shared_ptr<GameSettingModel::AlbumData> card) {
    mData = std::move(card);
    if (!root || !mData || !mData->characterTemplate) return;
    engine::CanvasGroup* group = Global::AddComponentIfNotExist<engine::CanvasGroup>(root.get());
    group->SetAlpha(0);
    // An evolved entry uses cg2 and a plain one cg1. If the picture table has no such row, the id
    // itself is still given to the loader, but the offsets below are skipped.
    const uint32_t pictureId = mData->evolved ? mData->characterTemplate->cg2 : mData->characterTemplate->cg1;
    tvrtemplate::PICTURE* row = TemplateManager::GetInstance()->GetPictureByID(pictureId);
    if (!cardcg) return;
    // Only the first completion of this drawing shows the cell; a later one (a reload) does not.
    auto shown = std::make_shared<bool>(false);
    // The callback may run after this method has returned, so it holds its own reference and tests
    // it before use.
    engine::Ref<engine::CanvasGroup> groupRef(group);
    cardcg->SetAssetID(row ? row->id : pictureId,
                       LoadAssetByIDCallBack::Bind(root.get(),
                                                   [shown, groupRef](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>,
                                                                     std::any) {
                                                       if (*shown) return;
                                                       *shown = true;
                                                       if (groupRef) groupRef->SetAlpha(1);
                                                   }),
                       false);
    if (!row || !image) return;
    engine::Transform* t = image->transform();
    // The row places the picture in x and y only; z keeps its present value so the depth order is
    // unchanged.
    t->SetLocalPosition({row->offset_x, row->offset_y, t->localPosition().z});
    t->SetLocalScale({row->offset_scale, row->offset_scale, row->offset_scale});
}

// ---- the page

GameSettingAlbumPage::GameSettingAlbumPage(UIDialog* view) : mView(view) {
    HOTFIX_CTOR(GameSettingAlbumPage, 0, view);
}

// Finds the widgets, builds the entry list, then fills the grid. The order matters: the cell
// callback must be registered and allCardList complete before the grid is refreshed, because
// drawing a cell reads that list by index. The saved ticks come last, as they are looked up among
// the finished entries.
void GameSettingAlbumPage::OnAwake_Album() {
    HOTFIX_VOID(GameSettingAlbumPage, OnAwake_Album, 0);
    // The callbacks go with the screen's object, as its own would.
    auto click = [this](void (GameSettingAlbumPage::*on)(engine::GameObject*)) {
        return DelegateUtils::GameObjectDelegate::Bind(mView, [this, on](engine::GameObject* go) { (this->*on)(go); });
    };
    engine::GameObject* page = mView->GetItem("AlbumNode");
    if (engine::GameObject* list = mView->GetItem(page, "HeadSelectNode")) albumCircleList = list->GetComponent<NormalCircleList>();
    butonAlbumFilter = mView->GetItem(page, "ButtonFilter");
    buttonAlbumRevert = mView->GetItem(page, "ButtonCancel");
    buttonAlbumConfirm = mView->GetItem(page, "ButtonConfirm");
    mView->RegisterButtonClick(butonAlbumFilter.get(), click(&GameSettingAlbumPage::OnButonAlbumFilterClick));
    mView->RegisterButtonClick(buttonAlbumRevert.get(), click(&GameSettingAlbumPage::OnButonAlbumCancelClick));
    mView->RegisterButtonClick(buttonAlbumConfirm.get(), click(&GameSettingAlbumPage::OnButonAlbumConfirmClick));
    if (albumCircleList)
        albumCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback::Bind(
            mView, [this](engine::GameObject* cell, int32_t index) { OnCircleListRefreshCellCallback(cell, index); }));

    TemplateManager* tables = TemplateManager::GetInstance();
    auto user = ModelManager::GetRequired<UserDataModel>();
    std::vector<std::shared_ptr<AlbumData>> entries;
    for (uint32_t id : user->GetHistoryCardList()) {
        tvrtemplate::CHARACTER* row = tables->GetCharacterByID(id);
        // Cards without a row or a character are left out, as are characters whose is_lovelevel is
        // not 1. Each card that stays gives a plain entry, and a second one if its evolved form is
        // in the history. Two such cards, one of them also evolved, give three entries.
        if (!row || row->people == 0) continue;
        tvrtemplate::PEOPLE* people = tables->GetPeople(row->people);
        if (!people || people->is_lovelevel != 1) continue;
        entries.push_back(Entry(row, false));
        if (user->IsHistoryCard(id, true)) entries.push_back(Entry(row, true));
    }
    // The stable sort keeps entries that compare equal in the order they were added, so a plain
    // picture stays ahead of its evolved one when the comparison gives 0.
    std::stable_sort(entries.begin(), entries.end(), [](const std::shared_ptr<AlbumData>& a, const std::shared_ptr<AlbumData>& b) {
        return GameSettingModel::SortAlbumData(a.get(), b.get()) < 0;
    });
    allCardList.clear();
    // Without its row there is no default picture to offer.
    if (tvrtemplate::CHARACTER* first = tables->GetCharacterByID(ALBUM_DEFAULT_CHARACTER))
        allCardList.push_back(Entry(first, false));
    allCardList.insert(allCardList.end(), entries.begin(), entries.end());

    // Forgets the nodes of an earlier setup, whose entries are no longer in the list; the cell
    // callback makes new ones as cells are drawn.
    cardNodes.clear();
    if (albumCircleList) albumCircleList->RefreshListByCellCount(static_cast<int32_t>(allCardList.size()), false, true);
    ShowAlbumSettingData();
}

// Returns the page to the saved choice; used at setup, on revert and after a save. The working
// ticks and the saved list are filled alike, so there is no difference to confirm and both buttons
// are hidden.
void GameSettingAlbumPage::ShowAlbumSettingData() {
    HOTFIX_VOID(GameSettingAlbumPage, ShowAlbumSettingData, 0);
    mView->ShowItem(buttonAlbumRevert.get(), false);
    mView->ShowItem(buttonAlbumConfirm.get(), false);
    tempFilteredCardList.clear();
    CurrentSettingCardList.clear();
    for (const auto& stored : ModelManager::GetRequired<GameSettingModel>()->GetSelectedAlbumDataList()) {
        // The stored entries are replaced by the matching ones of allCardList, because the cell
        // refresh and the click handler compare pointers. A stored picture without a match there
        // is dropped from both lists.
        for (const auto& card : allCardList) {
            if (!SamePicture(card.get(), stored.get())) continue;
            tempFilteredCardList.push_back(card);
            CurrentSettingCardList.push_back(card);
        }
    }
    RefreshOnFilterChanged();
}

// Repaints the ticks of the cells that already have a node, without redrawing their pictures. A
// cell that gets its entry later, by scrolling, takes its tick in OnCircleListRefreshCellCallback.
void GameSettingAlbumPage::RefreshOnFilterChanged() {
    HOTFIX_VOID(GameSettingAlbumPage, RefreshOnFilterChanged, 0);
    for (auto& [cell, node] : cardNodes) {
        node->SetSlected(false);
        auto shown = node->data();
        if (!shown) continue;
        const bool ticked = std::any_of(tempFilteredCardList.begin(), tempFilteredCardList.end(),
                                        [&](const std::shared_ptr<ICardFilterable>& t) { return SamePicture(t.get(), shown.get()); });
        if (ticked) node->SetSlected(true);
    }
}

void GameSettingAlbumPage::OnSelectChangedByHand() {
    HOTFIX_VOID(GameSettingAlbumPage, OnSelectChangedByHand, 0);
    // Character and picture both count, so that swapping a plain picture for its evolved one is
    // a change that can be confirmed.
    bool changed = tempFilteredCardList.size() != CurrentSettingCardList.size();
    // With equal sizes it is enough to look for a ticked picture missing from the saved list, as
    // long as neither list repeats a picture. Saved A, B and ticked A, C: both hold two, C is not
    // found, so it is a change. Ticked B, A is none, since order doesn't count.
    for (size_t i = 0; !changed && i < tempFilteredCardList.size(); ++i) {
        const auto& ticked = tempFilteredCardList[i];
        changed = std::none_of(CurrentSettingCardList.begin(), CurrentSettingCardList.end(),
                               [&](const std::shared_ptr<ICardFilterable>& s) { return SamePicture(s.get(), ticked.get()); });
    }
    mView->ShowItem(buttonAlbumRevert.get(), changed);
    mView->ShowItem(buttonAlbumConfirm.get(), changed);
}

void GameSettingAlbumPage::RefreshAlbumFilter() {
    HOTFIX_VOID(GameSettingAlbumPage, RefreshAlbumFilter, 0);
    // The filter's result replaces the ticks, including those set by hand; the grid itself goes on
    // showing the whole of allCardList. Without a filter the ticks stay as they are.
    if (auto filter = ModelManager::GetRequired<GameSettingModel>()->AlbumFilter())
        tempFilteredCardList = filter->GetFilterAndSortCardDataList(allCardList);
    RefreshOnFilterChanged();
    OnSelectChangedByHand();
}

// Called when the grid draws a cell, which may be one used before for another index. The node is
// made and its click registered on first sight only; the click reads the node's current entry, so
// a single registration serves whatever the cell shows later.
void GameSettingAlbumPage::OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(GameSettingAlbumPage, OnCircleListRefreshCellCallback, 0, cell, index);
    if (!cell) return;
    std::shared_ptr<AlbumCardNode> node;
    auto it = cardNodes.find(cell);
    if (it != cardNodes.end()) {
        node = it->second;
    } else {
        node = std::make_shared<AlbumCardNode>(cell->transform());
        cardNodes[cell] = node;
        // The click holds the node weakly: cardNodes is the owner, and once the map is cleared an
        // old click finds nothing and does nothing.
        std::weak_ptr<AlbumCardNode> weak = node;
        mView->RegisterButtonClick(node->image.get(), DelegateUtils::GameObjectDelegate([this, weak](engine::GameObject*) {
            if (auto n = weak.lock()) OnAlbumNodeClick(n);
        }));
    }
    // An index outside the list leaves the cell as it was, with the entry and tick it had.
    if (index < 0 || static_cast<size_t>(index) >= allCardList.size()) return;
    const auto& card = allCardList[static_cast<size_t>(index)];
    node->SetCard(std::dynamic_pointer_cast<AlbumData>(card));
    // Set on each redraw, since a reused cell still carries the tick of its former entry.
    node->SetSlected(std::find(tempFilteredCardList.begin(), tempFilteredCardList.end(), card) != tempFilteredCardList.end());
}

void GameSettingAlbumPage::OnAlbumNodeClick(std::shared_ptr<AlbumCardNode> node) {
    HOTFIX_VOID(GameSettingAlbumPage, OnAlbumNodeClick, 0, node);
    if (!node) return;
    // The icon is flipped first because the code below reads the wanted state back from it: now
    // selected means add the entry, now unselected means remove it.
    node->SetSlected(!node->IsSelected());
    // The list holds the very entries of allCardList; find the cell's one.
    std::shared_ptr<ICardFilterable> card;
    for (const auto& c : allCardList)
        if (c.get() == node->data().get()) card = c;
    if (card) {
        // Looking the entry up first keeps it from being added twice and makes removing an absent
        // one harmless.
        auto it = std::find(tempFilteredCardList.begin(), tempFilteredCardList.end(), card);
        if (node->IsSelected() && it == tempFilteredCardList.end()) tempFilteredCardList.push_back(card);
        if (!node->IsSelected() && it != tempFilteredCardList.end()) tempFilteredCardList.erase(it);
    }
    OnSelectChangedByHand();
}

// Opens the filter dialog on the model's album filter, by quality and with sorting hidden. The
// result isn't awaited here; it comes back as a model event, on which RefreshAlbumFilter asks the
// model for its filter again.
void GameSettingAlbumPage::OnButonAlbumFilterClick(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingAlbumPage, OnButonAlbumFilterClick, 0, go);
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue<std::shared_ptr<CardFilter>>("CardFilter", ModelManager::GetRequired<GameSettingModel>()->AlbumFilter());
    bundle->SetValue<CardBagFilterOrSortType>("CardBagFilterOrSortType", CardBagFilterOrSortType::Filter);
    bundle->SetValue<bool>("FilterQuality", true);
    bundle->SetValue<bool>("HideSort", true);
    UIManager::GetInstance()->Show(UIPaths::UICard_Filter, std::any(bundle));
}

void GameSettingAlbumPage::OnButonAlbumCancelClick(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingAlbumPage, OnButonAlbumCancelClick, 0, go);
    ShowAlbumSettingData();
}

void GameSettingAlbumPage::OnButonAlbumConfirmClick(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingAlbumPage, OnButonAlbumConfirmClick, 0, go);
    // Nothing ticked: the default entry, as a click on the cell showing it. With no cell showing
    // it (the grid scrolled away from it), the empty choice goes out; the lobby's album then
    // shows its default picture.
    if (tempFilteredCardList.empty() && !allCardList.empty()) {
        const auto& first = allCardList.front();
        // Goes through the click handler so that the tick, the list and the buttons change
        // together. The loop stops at the first match, because a second click would act as another
        // toggle.
        for (auto& [cell, node] : cardNodes) {
            if (node->data().get() != first.get()) continue;
            OnAlbumNodeClick(node);
            break;
        }
    }
    std::vector<std::string> list;
    for (const auto& card : tempFilteredCardList) {
        AlbumData* album = AsAlbum(card);
        // Each picture is sent as its id, the separator and 1 for evolved or 0 for plain. Id 12
        // evolved gives "12", the separator, then "1".
        list.push_back(std::to_string(card->GetID()) + GameSettingModel::ALBUM_SETTING_SEPARATOR +
                       (album && album->evolved ? "1" : "0"));
    }
    MsgProxyManager::GetRequired<GameSettingMsgProxy>()->SendPBSetHandBookREQ(list);
    // Stays up until the model reports AlbumSettingsChanged, where OnGameSettingRefresh_Album
    // hides it.
    WaitingView::Show(true);
}

void GameSettingAlbumPage::OnGameSettingRefresh_Album(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingAlbumPage, OnGameSettingRefresh_Album, 0, type, param);
    if (type == 0 || type == 1) {
        // The pointer form of any_cast gives null for a parameter of another type instead of
        // throwing. Types 0 and 1 end here even when they are meant for another page, so each card
        // filter user must pass its own page type.
        const auto* page = std::any_cast<CardBagPageType>(&param);
        if (page && *page == CardBagPageType::AlbumInSetting) RefreshAlbumFilter();
        return;
    }
    if (type == static_cast<int32_t>(GameSettingRefresh::AlbumSettingsChanged)) {
        WaitingView::Hide();
        MsgBoxOkView::Show(TextManager::GetInstance()->GetLocalizationString(TEXT_ALBUM_SAVED, true), nullptr, true,
                           TEXT_ALBUM_SAVED_BUTTON);
        // Reads the saved choice from the model again, so the next changes are measured against
        // what was just stored and the two buttons disappear.
        ShowAlbumSettingData();
    }
}

}  // namespace client
