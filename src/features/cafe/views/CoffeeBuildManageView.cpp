/*
 * Shows the cafe's management panel, with one page of shop figures and one of familiar guests and
 * their stories. Showing the panel refreshes both pages, joins the cafe module's notices and
 * starts a timer that redraws the figures; hiding it undoes the notices and the timer. Levels and
 * exp are read from the local module, while averages and opening time wait for the server's status
 * answer. The guests page swaps between a list and one guest's details, and its recycled list
 * cells own nodes keyed by cell object. List, timer and model callbacks reach their owner through
 * a shared token cleared in its destructor.
 */
#include "features/cafe/views/CoffeeBuildManageView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/model/FGuestModel.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

constexpr uint32_t kTextNoName = 107;
// This text and the two after it are patterns with a place for the bonus, filled in by
// AttributeItem::SetData.
constexpr uint32_t kTextDeliciousEffect = 108;
constexpr uint32_t kTextLuxuryEffect = 109;
constexpr uint32_t kTextPopularityEffect = 110;
constexpr uint32_t kTextGuestsLocked = 593;
constexpr uint32_t kTextStoryLocked = 630;

// Gives an empty string when there is no text manager, so callers need no check of their own.
std::string ManageText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

void ManageViewShowTip(uint32_t id) { BubbleTipsModel::Show(ManageText(id), {}); }

// A path of names below root ("CountTextNode/CountValueText").
engine::GameObject* AtPath(engine::GameObject* root, const std::string& path) {
    // Unlike FindChildObject, which is given a single name, this takes the exact route below the
    // root; a null root gives null.
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetText(engine::GameObject* go, const std::string& text) {
    if (go) Global::SetItemText(go, text);
}

void ManageViewShow(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// A bar of exp out of total; a total of 0 (a top level without a next step) is an empty bar.
void SetBar(engine::Slider* slider, uint32_t exp, uint32_t total) {
    // With 50 of 200 the slider gets 0.25. The zero check avoids a division by zero, and the casts
    // keep the division from being done in whole numbers, which would give 0 here.
    if (slider) slider->SetValue(total == 0 ? 0.0f : static_cast<float>(exp) / static_cast<float>(total));
}

// One decimal, as the bonus is written ("12.3", "0.0").
std::string OneDecimal(float value) {
    char buffer[32];
    // For example, 12.34 becomes "12.3". The size passed to snprintf bounds the write, so a longer
    // number would be cut short.
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

// Looked up on each use instead of being stored; callers must expect null and then leave their
// texts alone or fall back to 0.
std::shared_ptr<CoffeeBuildModuleManage> Manage(const std::shared_ptr<CoffeeBuildModule>& model) {
    return model ? model->GetModuleComponent<CoffeeBuildModuleManage>() : nullptr;
}

}  // namespace

// ---- AttributeItem

CoffeeBuildManageView::AttributeItem::AttributeItem(engine::GameObject* rootObj)
    : root(rootObj), model(ModelManager::GetRequired<CoffeeBuildModule>()) {
    // The paths are relative to one attribute's node, so the same class serves the three blocks of
    // the info page.
    level = AtPath(rootObj, "LevelTextValue");
    levelValue = AtPath(rootObj, "CountTextNode/CountValueText");
    levelTotal = AtPath(rootObj, "CountTextNode/CountTotalText");
    engine::GameObject* bar = AtPath(rootObj, "Slider");
    progress = bar ? bar->GetComponent<engine::Slider>() : nullptr;
    effect = AtPath(rootObj, "CommonText");
}

// Fills one attribute block. The bonus is cut to one decimal first and then put into the pattern
// for its type; a type without a pattern gets an empty effect line.
void CoffeeBuildManageView::AttributeItem::SetData(CoffeeShopAttrType type) {
    auto manage = Manage(model);
    if (!manage) return;
    const uint32_t exp = manage->GetShopAttrExp(type);
    const uint32_t total = manage->GetShopAttrTotalExp(type);
    const std::string bonus = OneDecimal(manage->GetShopAttrExtraPercent(type));
    std::string effectText;
    if (type == CoffeeShopAttrType::Popularity) effectText = cafetext::Format(ManageText(kTextPopularityEffect), {bonus});
    else if (type == CoffeeShopAttrType::Luxury) effectText = cafetext::Format(ManageText(kTextLuxuryEffect), {bonus});
    else if (type == CoffeeShopAttrType::Delicious) effectText = cafetext::Format(ManageText(kTextDeliciousEffect), {bonus});
    SetText(level.get(), std::to_string(manage->GetShopAttrLevel(type)));
    SetText(levelValue.get(), std::to_string(exp));
    SetText(levelTotal.get(), std::to_string(total));
    // The bar takes the same two numbers that were just written, so text and bar agree.
    SetBar(progress.get(), exp, total);
    SetText(effect.get(), effectText);
}

// ---- InfoPage

CoffeeBuildManageView::InfoPage::InfoPage(engine::GameObject* page, CoffeeBuildManageView* view)
    : GameActor(page), manageView(view), model(ModelManager::GetRequired<CoffeeBuildModule>()) {
    shopName = FindChildObject(page, "TitleText");
    // The level, slider and count names recur inside the attribute blocks, so these lookups start
    // at "CafeEXP" instead of at the page.
    engine::GameObject* cafeExp = FindChildObject(page, "CafeEXP");
    shopLevel = FindChildObject(cafeExp, "LevelTextValue");
    engine::GameObject* bar = FindChildObject(cafeExp, "Slider");
    shopLevelSlider = bar ? bar->GetComponent<engine::Slider>() : nullptr;
    shopExp = FindChildObject(cafeExp, "CountValueText");
    shopTotalExp = FindChildObject(cafeExp, "CountTotalText");
    // A block is made only when its node exists, which is why Refresh checks each one.
    if (engine::GameObject* go = FindChildObject(page, "FoodEXP")) foodItem = std::make_unique<AttributeItem>(go);
    if (engine::GameObject* go = FindChildObject(page, "LuxuryEXP")) luxuryItem = std::make_unique<AttributeItem>(go);
    if (engine::GameObject* go = FindChildObject(page, "FameEXP")) fameItem = std::make_unique<AttributeItem>(go);
    // The value fields share the name "ValueText", so each is found through its own parent. A
    // missing parent leaves the field null and SetText skips it.
    offlineTimeText = FindChildObject(FindChildObject(page, "OfflineTextNode"), "ValueText");
    maxGuestText = FindChildObject(FindChildObject(page, "MaxGuestNumTextNode"), "ValueText");
    meanIncomeText = FindChildObject(FindChildObject(page, "MeanIncomeTextNode"), "ValueText");
    meanGuestText = FindChildObject(FindChildObject(page, "MeanGuestTextNode"), "ValueText");
    unlockedAreaNodeText = FindChildObject(FindChildObject(page, "UnlockedAreaNode"), "ValueText");
}

// Redraws what the local module knows. It runs when the panel is shown and on each timer tick; the
// averages, limits and areas are left to UpdateServerData.
void CoffeeBuildManageView::InfoPage::Refresh() {
    auto manage = Manage(model);
    if (!manage) return;
    const std::string name = manage->ShopName();
    // A shop that has not been named shows text 107 instead of a blank title.
    SetText(shopName.get(), name.empty() ? ManageText(kTextNoName) : name);
    SetText(shopLevel.get(), std::to_string(manage->GetCafeLevel()));
    // The cafe's own level is read through the same exp calls as the attributes, under the type
    // Level.
    const uint32_t exp = manage->GetShopAttrExp(CoffeeShopAttrType::Level);
    const uint32_t total = manage->GetShopAttrTotalExp(CoffeeShopAttrType::Level);
    SetBar(shopLevelSlider.get(), exp, total);
    SetText(shopExp.get(), std::to_string(exp));
    SetText(shopTotalExp.get(), std::to_string(total));
    if (foodItem) foodItem->SetData(CoffeeShopAttrType::Delicious);
    if (luxuryItem) luxuryItem->SetData(CoffeeShopAttrType::Luxury);
    if (fameItem) fameItem->SetData(CoffeeShopAttrType::Popularity);
}

// Fills the lines that change with the server's status answer. A null answer leaves the earlier
// values standing.
void CoffeeBuildManageView::InfoPage::UpdateServerData(const std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK>& status) {
    if (!status) return;
    // Negative times are raised to 0 before the cast; -1 would otherwise turn into 4294967295
    // seconds.
    SetText(offlineTimeText.get(), TimeUtil::DurationText(static_cast<uint32_t>(std::max(status->opening_time, 0)), ""));
    SetText(meanIncomeText.get(), std::to_string(status->average_revenue));
    SetText(meanGuestText.get(), std::to_string(status->average_customer));
    auto manage = Manage(model);
    // This limit and the area counts come from local modules, not from the answer, but are redrawn
    // along with it.
    SetText(maxGuestText.get(), std::to_string(manage ? manage->GetPeopleUpperBound() : 0));
    auto baseBuild = model ? model->GetModuleComponent<CoffeeBuildModuleBaseBuild>() : nullptr;
    if (baseBuild)
        SetText(unlockedAreaNodeText.get(),
                std::to_string(baseBuild->GetUnlockedAreaCount()) + "/" + std::to_string(baseBuild->GetTotalAreaCount()));
}

// ---- FGuestsPage::GuestNode

CoffeeBuildManageView::FGuestsPage::GuestNode::GuestNode(engine::GameObject* obj, FGuestsPage* page, std::shared_ptr<FGuestData> guest)
    : GameActor(obj), Root(obj), GuestData(std::move(guest)) {
    // The portrait is searched for under "Item", since "Image" alone is not a telling name.
    Icon = FindChildObject(FindChildObject(obj, "Item"), "Image");
    Name = FindChildObject(obj, "NameText");
    Desc = FindChildObject(obj, "CommonText");
    FamiliarRoot = FindChildObject(obj, "Familiarity");
    FamiliarText = FindChildObject(FamiliarRoot.get(), "ValueText");
    FamiliarCheck = FindChildObject(FamiliarRoot.get(), "Check");
    Refresh();
    if (obj) {
        // The page is used here without a check, so it must not be null when a cell object is
        // given.
        std::weak_ptr<FGuestsPage*> alive = page->mAlive;
        RegisterButtonClick(obj, DelegateUtils::GameObjectDelegate([alive, obj](engine::GameObject*) {
                                auto p = alive.lock();
                                if (!p || !*p) return;
                                // The node is looked up by cell at click time instead of being
                                // captured: a recycled cell gets a new node, and the click must
                                // open the guest shown now.
                                auto it = (*p)->_guestNodes.find(obj);
                                if (it != (*p)->_guestNodes.end()) (*p)->OpenDetails(it->second.get());
                            }),
                            true);
    }
}

void CoffeeBuildManageView::FGuestsPage::GuestNode::Refresh() {
    // Without a guest the cell is left as it is.
    if (!GuestData) return;
    if (GuestData->People && Icon) LoadAndSetImage(static_cast<int32_t>(GuestData->People->icon), nullptr, Icon.get(), false);
    // A missing row writes an empty string, so a recycled cell does not keep the previous guest's
    // name or description.
    SetText(Name.get(), GuestData->People ? ManageText(GuestData->People->txt_name) : std::string());
    SetText(Desc.get(), GuestData->Template ? ManageText(GuestData->Template->txt_visitor_desc) : std::string());
    ManageViewShow(FamiliarCheck.get(), GuestData->IsMaxFamiliar());
    SetText(FamiliarText.get(), std::to_string(GuestData->Familiarity));
}

// ---- FGuestsPage::StoryNode

CoffeeBuildManageView::FGuestsPage::StoryNode::StoryNode(engine::GameObject* obj, std::shared_ptr<FGuestStoryData> story,
                                                         FGuestsPage* page)
    : GameActor(obj), Root(obj), StoryData(std::move(story)), pageRoot(page) {
    OrderTaskRoot = FindChildObject(obj, "OrderTaskNode");
    OrderIcon = FindChildObject(OrderTaskRoot.get(), "Image");
    OrderText = FindChildObject(OrderTaskRoot.get(), "CommonText");
    StoryRoot = FindChildObject(obj, "StoryNode");
    StoryNew = FindChildObject(StoryRoot.get(), "New");
    StoryText = FindChildObject(StoryRoot.get(), "CommonText");
    UnlockRoot = FindChildObject(obj, "UnlockNode");
    UnlockText = FindChildObject(UnlockRoot.get(), "ValueText");
    // Drawn before the click is connected; both work from StoryData, which stays the same for the
    // life of the node.
    Refresh();
    if (obj) RegisterButtonClick(obj, DelegateUtils::GameObjectDelegate::Method(this, &StoryNode::OpenListView), true);
}

void CoffeeBuildManageView::FGuestsPage::StoryNode::Refresh() {
    // All three parts are hidden first, because the cell may have been showing another state; the
    // status then brings back at most one.
    ManageViewShow(OrderTaskRoot.get(), false);
    ManageViewShow(StoryRoot.get(), false);
    ManageViewShow(UnlockRoot.get(), false);
    if (!StoryData) return;
    // The step holds its guest weakly, so the guest may be gone; the required familiarity then
    // reads 0.
    auto guest = StoryData->GuestData.lock();
    switch (StoryData->Status()) {
        case GusetStoryStatus::Lock:
            ManageViewShow(UnlockRoot.get(), true);
            SetText(UnlockText.get(), std::to_string(guest ? guest->GetRequiredFamiliar(StoryData->StoryIndex) : 0));
            break;
        case GusetStoryStatus::Story:
        case GusetStoryStatus::Completed:
            ManageViewShow(StoryRoot.get(), true);
            // Unplayed and completed steps share this part, and only the unplayed one carries the
            // "New" mark.
            ManageViewShow(StoryNew.get(), StoryData->Status() == GusetStoryStatus::Story);
            SetText(StoryText.get(), StoryData->GetStoryName());
            break;
        case GusetStoryStatus::Order:
            ManageViewShow(OrderTaskRoot.get(), true);
            if (OrderIcon) LoadAndSetImage(static_cast<int32_t>(StoryData->GetFoodIcon()), nullptr, OrderIcon.get(), false);
            break;
    }
}

// Reads the status again at the click, so a step that changed since it was drawn acts by its
// present state.
void CoffeeBuildManageView::FGuestsPage::StoryNode::OpenListView(engine::GameObject*) {
    if (!StoryData) return;
    auto guest = StoryData->GuestData.lock();
    auto guests = ModelManager::GetRequired<FGuestModel>();
    switch (StoryData->Status()) {
        case GusetStoryStatus::Lock: ManageViewShowTip(kTextStoryLocked); break;
        case GusetStoryStatus::Story:
        // A completed step plays too, which lets the player see a story again.
        case GusetStoryStatus::Completed: guests->PlayFGuestStory(guest, StoryData->StoryIndex); break;
        case GusetStoryStatus::Order:
            // The order belongs to the guest, not to the step, so without the guest there is
            // nothing to open.
            if (guest) guests->OpenSpecialOrderView(guest->OrderDataData);
            break;
    }
}

// ---- FGuestsPage

CoffeeBuildManageView::FGuestsPage::FGuestsPage(engine::GameObject* page, CoffeeBuildManageView* view)
    : GameActor(page), _manageView(view), _model(ModelManager::GetRequired<FGuestModel>()),
      mAlive(std::make_shared<FGuestsPage*>(this)) {
    // "ScrollView" holds the guests and "Scroll View", with a space, holds the story steps. They
    // are two different nodes and the spelling must be kept.
    _guestListRoot = FindChildObject(page, "ScrollView");
    _guestCircleList = _guestListRoot ? _guestListRoot->GetComponent<NormalCircleList>() : nullptr;
    _guestNodeRoot = FindChildObject(page, "SelectedItemNode");
    _guestStoryRoot = FindChildObject(page, "StoryListNode");
    _finalWordsButton = FindChildObject(_guestStoryRoot.get(), "Button");
    engine::GameObject* storyList = FindChildObject(page, "Scroll View");
    _storyCircleList = storyList ? storyList->GetComponent<NormalCircleList>() : nullptr;
    std::weak_ptr<FGuestsPage*> alive = mAlive;
    if (_guestCircleList)
        _guestCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnGuestCell(cell, index);
        }));
    if (_storyCircleList)
        _storyCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnStoryCell(cell, index);
        }));
    if (_finalWordsButton)
        RegisterButtonClick(_finalWordsButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &FGuestsPage::OnClickFinalWords),
                            true);
    _model->AddDelegate(GetGUID(), [alive](const std::any& type, const std::any& param) {
        auto p = alive.lock();
        // A type that is not an int32_t is passed on as 0, which is harmless because OnDataRefresh
        // ignores the type.
        const auto* t = std::any_cast<int32_t>(&type);
        if (p && *p) (*p)->OnDataRefresh(t ? *t : 0, param);
    });
    // Sets the starting state: list shown, details hidden, no guest selected.
    OpenGuestList();
}

// A callback that has already locked the token keeps it alive, so expiry alone would not tell it
// that the page is gone; the null pointer does.
CoffeeBuildManageView::FGuestsPage::~FGuestsPage() { *mAlive = nullptr; }

// Returns to the list. Dropping the selection also matters for later refreshes, which would
// otherwise go on rebuilding the details of a guest no longer shown.
void CoffeeBuildManageView::FGuestsPage::OpenGuestList() {
    ManageViewShow(_guestListRoot.get(), true);
    ManageViewShow(_guestNodeRoot.get(), false);
    ManageViewShow(_guestStoryRoot.get(), false);
    _selectedGuestData.reset();
}

void CoffeeBuildManageView::FGuestsPage::Reset() { OpenGuestList(); }

void CoffeeBuildManageView::FGuestsPage::OnSelfVisible(bool isActive) {
    GameActor::OnSelfVisible(isActive);
    if (!isActive) return;
    // A page shown again starts from the list, whichever guest was open before.
    OpenGuestList();
    Refresh();
}

void CoffeeBuildManageView::FGuestsPage::OnDataRefresh(int32_t, std::any) { Refresh(); }

void CoffeeBuildManageView::FGuestsPage::Refresh() {
    // A reference, so the sort below reorders the model's own list.
    std::vector<std::shared_ptr<FGuestData>>& guests = _model->FGuestList();
    // Orders by Id, counting a null entry as 0: Ids 7, null, 3 become null, 3, 7. The stable sort
    // keeps equal Ids in their order.
    std::stable_sort(guests.begin(), guests.end(), [](const auto& a, const auto& b) {
        return (a ? a->Id : 0) < (b ? b->Id : 0);
    });
    // Cells are filled by index through OnGuestCell, so they read from this copy and stay in step
    // with the count given to the list, even if the model's list changes in between.
    _tempGuestList = guests;
    if (_guestCircleList) _guestCircleList->RefreshListByCellCount(static_cast<int32_t>(_tempGuestList.size()), false, true);
    // If a guest is open, the header and story steps are rebuilt as well.
    if (_selectedGuestData) RefreshDetails(_selectedGuestData);
}

void CoffeeBuildManageView::FGuestsPage::OnGuestCell(engine::GameObject* cell, int32_t index) {
    // Indexes come from the list widget and are checked against the copy, so one that is out of
    // range is ignored.
    if (!cell || index < 0 || static_cast<size_t>(index) >= _tempGuestList.size()) return;
    // The map owns one node per cell object; assigning frees the node of the guest this cell
    // showed before.
    _guestNodes[cell] = std::make_unique<GuestNode>(cell, this, _tempGuestList[static_cast<size_t>(index)]);
}

void CoffeeBuildManageView::FGuestsPage::OpenDetails(GuestNode* node) {
    if (!node) return;
    ManageViewShow(_guestListRoot.get(), false);
    ManageViewShow(_guestNodeRoot.get(), true);
    ManageViewShow(_guestStoryRoot.get(), true);
    RefreshDetails(node->GuestData);
}

void CoffeeBuildManageView::FGuestsPage::OnSelectGuestNode(GuestNode* node) { OpenDetails(node); }

// The guest is taken by value, so it stays alive while the selection it may have come from is
// overwritten.
void CoffeeBuildManageView::FGuestsPage::RefreshDetails(std::shared_ptr<FGuestData> guest) {
    _selectedGuestData = guest;
    if (!guest) return;
    if (_guestNodeRoot) {
        // The header reuses the list's node class, whose constructor connects a click of its own;
        // the registration below therefore has to come after it.
        _guestNode = std::make_unique<GuestNode>(_guestNodeRoot.get(), this, guest);
        // The header goes back to the list; this replaces the node's own click.
        RegisterButtonClick(_guestNodeRoot.get(), DelegateUtils::GameObjectDelegate([alive = std::weak_ptr<FGuestsPage*>(mAlive)](engine::GameObject*) {
                                if (auto p = alive.lock(); p && *p) (*p)->OpenGuestList();
                            }),
                            true);
    }
    // Emptied before the list is refreshed, so that OnStoryCell builds new nodes even for steps
    // already on show and a changed status gets drawn.
    _storyNodes.clear();
    if (_storyCircleList) _storyCircleList->RefreshListByCellCount(static_cast<int32_t>(guest->StoryList.size()), false, true);
    // The final words open only at full familiarity, the same condition that shows the check mark
    // on the guest.
    ManageViewShow(_finalWordsButton.get(), guest->IsMaxFamiliar());
}

void CoffeeBuildManageView::FGuestsPage::OnStoryCell(engine::GameObject* cell, int32_t index) {
    if (!cell || !_selectedGuestData || index < 0 || static_cast<size_t>(index) >= _selectedGuestData->StoryList.size()) return;
    const std::shared_ptr<FGuestStoryData>& story = _selectedGuestData->StoryList[static_cast<size_t>(index)];
    auto it = _storyNodes.find(cell);
    // A recycled cell that now shows another step gets a node for that step.
    if (it != _storyNodes.end() && it->second->StoryData == story) return;
    _storyNodes[cell] = std::make_unique<StoryNode>(cell, story, this);
}

void CoffeeBuildManageView::FGuestsPage::OnClickFinalWords(engine::GameObject*) {
    if (!_selectedGuestData || !_selectedGuestData->Template) return;
    // The note dialog is handed the finished text, not its id.
    UIManager::GetInstance()->Show("UICafe_Management_Note", std::any(ManageText(_selectedGuestData->Template->txt_final_words)));
}

void CoffeeBuildManageView::FGuestsPage::HideManagerView() {
    if (_manageView) _manageView->HideMe();
}

// Leaves the model first, so that no refresh can rebuild nodes while they are being dropped.
void CoffeeBuildManageView::FGuestsPage::Destory() {
    _model->RemoveDelegate(GetGUID());
    _storyNodes.clear();
    _guestNodes.clear();
    _guestNode.reset();
    GameActor::Destory();
}

// ---- CoffeeBuildManageView

CoffeeBuildManageView::CoffeeBuildManageView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id), uICoffeeBuild(root), model(ModelManager::GetRequired<CoffeeBuildModule>()),
      fguestModel(ModelManager::GetRequired<FGuestModel>()), mSelf(std::make_shared<CoffeeBuildManageView*>(this)) {
    // The timer and toggle callbacks hold only this weak token, so they do not keep the view alive
    // and can tell when it is gone.
    std::weak_ptr<CoffeeBuildManageView*> self = mSelf;
    // Kept as a member because adding and removing the timer must use the same delegate.
    mRefreshTimer = DelegateUtils::VoidDelegate([self] {
        if (auto view = self.lock(); view && *view) (*view)->StartTimerRefresh();
    });
    buttonBack = FindChildObject(parentObject, "ButtonBack");
    if (buttonBack)
        RegisterButtonClick(buttonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildManageView::OnButtonBackClick),
                            true);
    if (engine::GameObject* go = FindChildObject(parentObject, "UICafe_Info")) infoPage = std::make_unique<InfoPage>(go, this);
    if (engine::GameObject* go = FindChildObject(parentObject, "UICafe_Guest")) guestsPage = std::make_unique<FGuestsPage>(go, this);
    engine::GameObject* info = FindChildObject(parentObject, "Toggle_Info");
    engine::GameObject* guest = FindChildObject(parentObject, "Toggle_Guest");
    infoToggle = info ? info->GetComponent<engine::Toggle>() : nullptr;
    guestToggle = guest ? guest->GetComponent<engine::Toggle>() : nullptr;
    for (engine::Toggle* toggle : {infoToggle.get(), guestToggle.get()}) {
        if (!toggle) continue;
        // The object is captured because the listener gets only the on/off value; OnToggleChanged
        // tells the two toggles apart by its name.
        engine::GameObject* go = toggle->gameObject();
        toggle->onValueChanged.AddListener(go, [self, go](bool isOn) {
            if (auto view = self.lock(); view && *view) (*view)->OnToggleChanged(go, isOn);
        });
    }
    // The guest toggle has a click handler besides its value listener: while guests are locked it
    // is not interactable, and the click is what brings up the tip.
    if (guest) RegisterButtonClick(guest, DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildManageView::OnGuestClicked), true);
    HOTFIX_CTOR(CoffeeBuildManageView, 0, parentObject, root, id);
}

CoffeeBuildManageView::~CoffeeBuildManageView() { *mSelf = nullptr; }

CoffeeBuildManageView::InfoPage* CoffeeBuildManageView::GetInfoPage() {
    HOTFIX_FN(CoffeeBuildManageView, GetInfoPage, 0);
    return infoPage.get();
}

CoffeeBuildManageView::FGuestsPage* CoffeeBuildManageView::GetGuestsPage() {
    HOTFIX_FN(CoffeeBuildManageView, GetGuestsPage, 0);
    return guestsPage.get();
}

// Joins the notices and the timer when the panel shows and leaves them when it hides, so a hidden
// panel does no periodic work.
void CoffeeBuildManageView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildManageView, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    TimerManager* timers = TimerManager::GetInstance();
    if (isActive) {
        if (infoPage) infoPage->Refresh();
        if (guestsPage) guestsPage->Refresh();
        std::weak_ptr<CoffeeBuildManageView*> self = mSelf;
        model->AddDelegate(GetGUID(), [self](const std::any& type, const std::any& param) {
            auto view = self.lock();
            const auto* t = std::any_cast<int32_t>(&type);
            // Here a type that is not an int32_t is dropped, as OnModuleDataUpdate chooses by
            // type.
            if (view && *view && t) (*view)->OnModuleDataUpdate(*t, param);
        });
        // Clears a timer left from an earlier show, so that two chains cannot run side by side.
        timers->RemoveTimer(mRefreshTimer);
        timers->AddTimer(kRefreshSeconds, mRefreshTimer, {});
        // The scene camera is switched off while the panel is up; the other branch switches it
        // back on.
        CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(false);
        // Checked on each show, since guests may have been unlocked since the last one.
        if (guestToggle) guestToggle->SetInteractable(fguestModel->IsFGuestUnlocked());
    } else {
        CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(true);
        model->RemoveDelegate(GetGUID());
        timers->RemoveTimer(mRefreshTimer);
    }
}

// Repeats the removals of the hide branch, as the panel may be torn down while it is still
// showing, and ends the pages before the base.
void CoffeeBuildManageView::Destory() {
    HOTFIX_VOID(CoffeeBuildManageView, Destory, 0);
    model->RemoveDelegate(GetGUID());
    TimerManager::GetInstance()->RemoveTimer(mRefreshTimer);
    if (infoPage) infoPage->Destory();
    if (guestsPage) guestsPage->Destory();
    CoffeeBuildBaseView::Destory();
}

void CoffeeBuildManageView::OnToggleChanged(engine::GameObject* toggle, bool isOn) {
    HOTFIX_VOID(CoffeeBuildManageView, OnToggleChanged, 0, toggle, isOn);
    // A switch reports both the toggle going off and the one coming on; acting only on the latter
    // changes the pages once.
    if (!isOn || !toggle) return;
    const bool info = toggle->name() == "Toggle_Info";
    if (!info && toggle->name() != "Toggle_Guest") return;
    // The pages take opposite states, so one of them shows at a time.
    if (infoPage) infoPage->SetActive(info);
    if (guestsPage) guestsPage->SetActive(!info);
}

void CoffeeBuildManageView::OnGuestClicked(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildManageView, OnGuestClicked, 0, go);
    // Once guests are unlocked the click does nothing here; the value listener changes the page.
    if (!fguestModel->IsFGuestUnlocked()) ManageViewShowTip(kTextGuestsLocked);
}

// Timer callback that books its own next run, until hiding or Destory removes the timer. Only the
// figures are redrawn; the guests page follows its own model's notices.
void CoffeeBuildManageView::StartTimerRefresh() {
    HOTFIX_VOID(CoffeeBuildManageView, StartTimerRefresh, 0);
    if (infoPage) infoPage->Refresh();
    TimerManager::GetInstance()->AddTimer(kRefreshSeconds, mRefreshTimer, {});
}

void CoffeeBuildManageView::OnModuleDataUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildManageView, OnModuleDataUpdate, 0, type, param);
    if (type != static_cast<int32_t>(CoffeeBuildRefreshType::OnBusinessStatusUpdate) || !infoPage) return;
    // The pointer may hold a null answer, which UpdateServerData checks for.
    if (const auto* status = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK>>(&param))
        infoPage->UpdateServerData(*status);
}

// Closes the panel through the root dialog: it does not hide itself but has the menu toggles
// switched off.
void CoffeeBuildManageView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildManageView, OnButtonBackClick, 0, go);
    // Goes back to the info page so that the next opening starts there. SetIsOn is used because
    // the toggle's listener does the page change.
    if (infoToggle) infoToggle->SetIsOn(true);
    if (guestsPage) guestsPage->OpenGuestList();
    if (uICoffeeBuild) uICoffeeBuild->SetAllMenuToggleOff();
}

void CoffeeBuildManageView::HideMe() {
    HOTFIX_VOID(CoffeeBuildManageView, HideMe, 0);
    // The handler does not use its argument, so null stands in for the button.
    OnButtonBackClick(nullptr);
}

HOTFIX_EXPOSE(CoffeeBuildManageView, BaseProxy_OnSelfVisible, BaseProxy_Destory, buttonBack, infoToggle, guestToggle, model,
              fguestModel);

}  // namespace client
