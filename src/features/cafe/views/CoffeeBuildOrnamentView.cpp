/*
 * Runs the ornament grid with its category tabs, the totals above it and the clicks on its cells.
 * InitAsset builds the tabs and hooks up the list; after that a showing, a tab turned on and an
 * ornament change in the model all lead to SwitchCategory, which fetches the records and tells the
 * list how many cells to draw. The list then asks for its cells by index into showingOrnamentList,
 * so that vector has to be replaced before each refresh. Model changes are heard only from showing
 * to hiding.
 */
#include "features/cafe/views/CoffeeBuildOrnamentView.h"

#include <charconv>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/model/CoffeeBuildModuleOrnament.h"
#include "features/cafe/model/CoffeeBuildOrnamentData.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildOrnamentBagCell.h"
#include "features/cafe/views/CoffeeBuildOrnamentDetailView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/player/InnerLinkModel.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

namespace {

std::string OrnamentText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

engine::GameObject* OrnamentViewAtPath(engine::Transform* under, const std::string& path) {
    engine::Transform* t = under ? under->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Looks a node up by name through FindChildTransform, while OrnamentViewAtPath above follows a
// path from the node given.
engine::GameObject* FindUnder(engine::Transform* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under, name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Null when the model or its ornament component is missing; the callers then show zeros or an
// empty grid.
std::shared_ptr<CoffeeBuildModuleOrnament> Ornaments(const std::shared_ptr<CoffeeBuildModule>& model) {
    return model ? model->GetModuleComponent<CoffeeBuildModuleOrnament>() : nullptr;
}

}  // namespace

// InitAsset runs in the body because it needs the members set above it: the paths and root to find
// nodes, the model because selecting the first tab may already fetch ornaments, and mSelf because
// its callbacks take weak pointers to it. Taken from an empty mSelf, those would never lock and
// the callbacks would stay silent.
CoffeeBuildOrnamentView::CoffeeBuildOrnamentView(engine::GameObject* parentObject, UICoffeeBuild* rootDialog, int32_t id)
    : CoffeeBuildBaseView(parentObject, id),
      countPath("CountTextNode/CountValueText"),
      totalPath("CountTextNode/CountTotalText"),
      luxuryPath("LuxuryDegree/CountValueText"),
      allCategoryPath("CategoryToggleAll"),
      categoryParentPath("CategoryScrollView/Viewport/Content"),
      categoryPrefabPath("CategoryScrollView/Viewport/Content/Toggle"),
      backPath("ButtonBack"),
      uICoffeeBuild(rootDialog),
      root(parentObject ? parentObject->transform() : nullptr),
      buildModule(ModelManager::GetRequired<CoffeeBuildModule>()),
      mSelf(std::make_shared<CoffeeBuildOrnamentView*>(this)) {
    InitAsset();
    HOTFIX_CTOR(CoffeeBuildOrnamentView, 0, parentObject, rootDialog, id);
}

CoffeeBuildOrnamentView::~CoffeeBuildOrnamentView() {
    *mSelf = nullptr;
    // Covers a view destroyed while still shown, when the removal in OnSelfVisible has not run.
    if (buildModule) buildModule->RemoveDelegate(GetGUID());
}

void CoffeeBuildOrnamentView::InitAsset() {
    HOTFIX_VOID(CoffeeBuildOrnamentView, InitAsset, 0);
    std::weak_ptr<CoffeeBuildOrnamentView*> self = mSelf;
    if (engine::GameObject* shop = FindUnder(root.get(), "Button"))
        RegisterButtonClick(shop, DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildOrnamentView::OnShopClick), true);

    currentCount = OrnamentViewAtPath(root.get(), countPath);
    totalCount = OrnamentViewAtPath(root.get(), totalPath);
    luxuryValue = OrnamentViewAtPath(root.get(), luxuryPath);
    categoryParent = OrnamentViewAtPath(root.get(), categoryParentPath);
    categoryPrafab = OrnamentViewAtPath(root.get(), categoryPrefabPath);
    if (categoryPrafab && root) {
        // The template tab starts out inside the content node that receives the copies. It is
        // moved out and switched off, so that the tab row holds just the real categories.
        categoryPrafab->transform()->SetParent(root.get(), false);
        categoryPrafab->SetActive(false);
    }

    engine::GameObject* grid = OrnamentViewAtPath(root.get(), "ScrollViewOrnament");
    ornamentCircleList = grid ? grid->GetComponent<NormalCircleList>() : nullptr;
    if (ornamentCircleList)
        ornamentCircleList->RegisterCellRefresh(NormalCircleList::ListCellCallback([self](engine::GameObject* cell, int32_t index) {
            if (auto view = self.lock(); view && *view) (*view)->OnCircleListRefreshCellCallback(cell, index);
        }));

    categoryNodes.clear();
    if (engine::GameObject* all = OrnamentViewAtPath(root.get(), allCategoryPath)) {
        // The object's name carries the category id, which OnCategoryToggleValueChanged reads back
        // from it. "0" stands for all categories.
        all->SetName("0");
        CategoryNode node;
        node.root = all;
        node.toggle = all->GetComponent<engine::Toggle>();
        // Goes in before the typed tabs, because SwitchCategory takes the entry at index 0 for
        // category 0.
        categoryNodes.push_back(node);
    } else {
        Log::LogError("CoffeeBuildOrnamentView: no \"" + allCategoryPath + "\"");
    }
    TemplateManager* tables = TemplateManager::GetInstance();
    if (tables && categoryPrafab && categoryParent) {
        for (const auto& type : tables->GetOrnamentTypes()) {
            if (!type) continue;
            engine::GameObject* tab = engine::Instantiate(categoryPrafab.get(), categoryParent->transform(), false);
            // The template was switched off above and a copy starts out the same way, so each tab
            // has to be switched on.
            tab->SetActive(true);
            tab->transform()->SetLocalPosition({0, 0, 0});
            tab->transform()->SetLocalScale({1, 1, 1});
            // A type with id 3 gives a tab named "3"; turning it on parses the name and ends in
            // SwitchCategory(3).
            tab->SetName(std::to_string(type->id));
            CategoryNode node;
            node.root = tab;
            node.toggle = tab->GetComponent<engine::Toggle>();
            node.icon = OrnamentViewAtPath(tab->transform(), "Background/Icon");
            node.id = type->id;
            // A plain pointer to the table's row: the node does not own it and relies on the table
            // staying loaded.
            node.templateData = type.get();
            if (node.icon) LoadAndSetImage(static_cast<int32_t>(type->icon), {}, node.icon.get(), false);
            if (engine::GameObject* label = OrnamentViewAtPath(tab->transform(), "Background/Label")) SetItemText(label, OrnamentText(type->txt_name));
            categoryNodes.push_back(node);
        }
    }
    for (const CategoryNode& node : categoryNodes) {
        if (!node.toggle) continue;
        // The handler captures the object and not the node, since a reference into categoryNodes
        // would dangle if the vector were rebuilt.
        engine::GameObject* go = node.root.get();
        node.toggle->onValueChanged.AddListener(go, [self, go](bool isOn) {
            if (auto view = self.lock(); view && *view) (*view)->OnCategoryToggleValueChanged(go, isOn);
        });
    }
    // Comes after the listeners and the list callback are in place: if the tab was off, turning it
    // on already runs SwitchCategory(0) and fills the grid.
    if (!categoryNodes.empty() && categoryNodes[0].toggle) categoryNodes[0].toggle->SetIsOn(true);

    buttonBack = FindUnder(root.get(), backPath);
    if (buttonBack)
        RegisterButtonClick(buttonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildOrnamentView::OnButtonBackClick),
                            true);
}

// Opens the shop on its ornament category, on the page named by a global table value, or page 0
// when the tables are not there.
void CoffeeBuildOrnamentView::OnShopClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildOrnamentView, OnShopClick, 0, go);
    TemplateManager* tables = TemplateManager::GetInstance();
    const uint32_t page = tables ? tables->GetGlobalValueUint(kShopSubCategoryGlobal) : 0u;
    buildModule->EnterShopWithOrientation(ShopCategory::Ornament, page, {});
}

void CoffeeBuildOrnamentView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildOrnamentView, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    if (isActive) {
        std::weak_ptr<CoffeeBuildOrnamentView*> self = mSelf;
        // Registered under this view's GUID, the same key that takes it out again on hiding and in
        // the destructor.
        buildModule->AddDelegate(GetGUID(), [self](const std::any& type, const std::any& param) {
            auto view = self.lock();
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // notice whose type is not an int32_t is passed over.
            const auto* t = std::any_cast<int32_t>(&type);
            if (view && *view && t) (*view)->OnDataRefresh(*t, param);
        });
        auto ornaments = Ornaments(buildModule);
        auto manage = buildModule->GetModuleComponent<CoffeeBuildModuleManage>();
        if (currentCount) SetItemText(currentCount.get(), std::to_string(ornaments ? ornaments->GetOwnedOrnamentCount() : 0));
        if (totalCount) SetItemText(totalCount.get(), std::to_string(ornaments ? ornaments->GetTotalOrnamentCount() : 0));
        if (luxuryValue) SetItemText(luxuryValue.get(), std::to_string(manage ? manage->GetTotalLuxury() : 0u));
        // Each showing starts on the tab for all categories, whichever one was open before. This
        // also picks up changes made while the view was hidden and not listening.
        SwitchCategory(0);
        // The current scene camera is off while the grid is shown; the hiding branch turns it on
        // again, so the two calls have to stay paired.
        CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(false);
    } else {
        CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(true);
        buildModule->RemoveDelegate(GetGUID());
    }
}

// Releases nothing here: the model delegate is dropped on hiding and in the destructor.
void CoffeeBuildOrnamentView::Destory() { HOTFIX_VOID(CoffeeBuildOrnamentView, Destory, 0); }

// Makes a category current and refills the grid, also when it is the current one already, which is
// how OnDataRefresh redraws. An id without a tab returns early and leaves the tab, the id and the
// grid untouched.
void CoffeeBuildOrnamentView::SwitchCategory(uint32_t categoryId) {
    HOTFIX_VOID(CoffeeBuildOrnamentView, SwitchCategory, 0, categoryId);
    const CategoryNode* node = nullptr;
    // Category 0 is found by its place at the front, the others by their id.
    if (categoryId == 0) {
        if (!categoryNodes.empty()) node = &categoryNodes[0];
    } else {
        for (const CategoryNode& n : categoryNodes)
            if (n.id == categoryId) {
                node = &n;
                break;
            }
    }
    if (!node) return;
    // Set before the toggle is touched, because its handler can enter this method again with the
    // same id. The inner call finds the tab already on, so it goes no deeper.
    currentCategoryId = categoryId;
    // Turning the tab on comes back here through its handler when it was off; the list is then
    // filled twice, which costs nothing visible.
    if (node->toggle) node->toggle->SetIsOn(true);
    auto ornaments = Ornaments(buildModule);
    // Replaced before the list is refreshed, as the cell callback checks its indexes against this
    // vector. Without the ornament component it becomes empty, and the refresh below asks for 0
    // cells.
    showingOrnamentList = ornaments ? ornaments->GetOrnamentDataByType(categoryId, false, OrnamentSortType::BagSort)
                                    : std::vector<std::shared_ptr<CoffeeBuildOrnamentData>>{};
    if (ornamentCircleList)
        ornamentCircleList->RefreshListByCellCount(static_cast<int32_t>(showingOrnamentList.size()), false, true);
}

// Does not hide itself: it has the dialog turn its menu toggles off.
void CoffeeBuildOrnamentView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildOrnamentView, OnButtonBackClick, 0, go);
    if (uICoffeeBuild) uICoffeeBuild->SetAllMenuToggleOff();
}

void CoffeeBuildOrnamentView::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildOrnamentView, OnDataRefresh, 0, type, param);
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
    case CoffeeBuildRefreshType::OnRecvOrnamentList:
    case CoffeeBuildRefreshType::OnAddOrnament:
    case CoffeeBuildRefreshType::OnModifyOrnament:
    case CoffeeBuildRefreshType::OnRemoveOrnament:
        // Fetches again for the tab that is open, so a change in the model does not throw the
        // player back to the first one.
        SwitchCategory(currentCategoryId);
        break;
    default:
        break;
    }
}

void CoffeeBuildOrnamentView::OnCategoryToggleValueChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(CoffeeBuildOrnamentView, OnCategoryToggleValueChanged, 0, go, isOn);
    // A tab that goes off is ignored. Acting on it would fetch the category the player is leaving.
    if (!isOn || !go) return;
    const std::string name = go->name();
    uint32_t id = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // from_chars stops at the first character that does not fit, so the end is checked as well:
    // "12" gives 12, "12a" is read as 12 but refused because the "a" is left over. An empty name,
    // "-1" and a number too large for 32 bits come back as errors.
    if (error != std::errc() || end != name.data() + name.size()) {
        Log::LogError("CoffeeBuildOrnamentView: a tab named \"" + name + "\"");
        return;
    }
    SwitchCategory(id);
}

void CoffeeBuildOrnamentView::OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CoffeeBuildOrnamentView, OnCircleListRefreshCellCallback, 0, cell, index);
    if (index < 0 || static_cast<size_t>(index) >= showingOrnamentList.size()) {
        Log::LogError("CoffeeBuildOrnamentView.OnCircleListRefreshCellCallback: index out of range");
        return;
    }
    if (!cell) return;
    // The list reuses its cell objects for other indexes while scrolling, so a wrapper is made
    // once for each object and found again here; later calls only change the ornament inside it.
    auto it = ornamentCells.find(cell);
    if (it == ornamentCells.end()) {
        it = ornamentCells.emplace(cell, std::make_unique<CoffeeBuildOrnamentBagCell>(cell)).first;
        CoffeeBuildOrnamentBagCell* wrapper = it->second.get();
        if (wrapper->clickArea) {
            std::weak_ptr<CoffeeBuildOrnamentView*> self = mSelf;
            // Registered once, with the wrapper and not the index, because the index changes as
            // the cell is reused. OnOrnamentClick reads the ornament from the wrapper at the
            // moment of the click. The map holds wrappers by unique_ptr, so their addresses stay
            // put as it grows, and the view is checked before the wrapper is used.
            RegisterButtonClick(wrapper->clickArea.get(), DelegateUtils::GameObjectDelegate([self, wrapper](engine::GameObject*) {
                                    if (auto view = self.lock(); view && *view) (*view)->OnOrnamentClick(wrapper);
                                }),
                                true);
        }
    }
    it->second->SetOrnamentData(showingOrnamentList[static_cast<size_t>(index)]);
}

// Decides by the copies in hand: with at least one, the new mark is cleared and the details open;
// with none, the player is led to the link in the ornament's row or, if there is no link, gets a
// message.
void CoffeeBuildOrnamentView::OnOrnamentClick(CoffeeBuildOrnamentBagCell* cell) {
    HOTFIX_VOID(CoffeeBuildOrnamentView, OnOrnamentClick, 0, cell);
    if (!cell || !cell->data) return;
    const std::shared_ptr<CoffeeBuildOrnamentData>& data = cell->data;
    if (data->count > 0) {
        // The mark is cleared on the record the model finds by id as well as on the one in the
        // cell, so it stays gone after the next fetch whether or not the two are the same object.
        if (auto ornaments = Ornaments(buildModule))
            if (auto own = ornaments->GetOrnamentByID(data->id)) own->isNew = false;
        data->isNew = false;
        // Redraws just this cell, so the mark vanishes without refilling the whole list.
        cell->Refresh();
        if (auto* detail = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildViewByType<CoffeeBuildOrnamentDetailView>() : nullptr)
            detail->ShowOrnament(data->id);
        return;
    }
    // Reached with a count of 0, which includes an ornament owned before. A missing row and a row
    // without a path both become an empty string and so end in the message.
    const std::string path = data->templateData && data->templateData->path ? *data->templateData->path : std::string();
    if (!path.empty()) {
        ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(path);
        return;
    }
    MsgBoxOkView::Show(OrnamentText(kTextNeverOwned), nullptr, true, kTextOk);
}

const std::vector<CoffeeBuildOrnamentView::CategoryNode>& CoffeeBuildOrnamentView::GetCategoryNodes() {
    HOTFIX_FN(CoffeeBuildOrnamentView, GetCategoryNodes, 0);
    return categoryNodes;
}

const std::vector<std::shared_ptr<CoffeeBuildOrnamentData>>& CoffeeBuildOrnamentView::GetShowingOrnamentList() {
    HOTFIX_FN(CoffeeBuildOrnamentView, GetShowingOrnamentList, 0);
    return showingOrnamentList;
}

uint32_t CoffeeBuildOrnamentView::GetCurrentCategoryId() {
    HOTFIX_FN(CoffeeBuildOrnamentView, GetCurrentCategoryId, 0);
    return currentCategoryId;
}

// Only looks up and never makes a wrapper, so an object the list has not drawn yet gives null.
CoffeeBuildOrnamentBagCell* CoffeeBuildOrnamentView::GetCell(engine::GameObject* cell) {
    HOTFIX_FN(CoffeeBuildOrnamentView, GetCell, 0, cell);
    auto it = ornamentCells.find(cell);
    return it == ornamentCells.end() ? nullptr : it->second.get();
}

HOTFIX_EXPOSE(CoffeeBuildOrnamentView, BaseProxy_OnSelfVisible, BaseProxy_Destory, buttonBack, categoryPrafab, categoryParent,
              currentCount, totalCount, luxuryValue, ornamentCircleList, showingOrnamentList, currentCategoryId, buildModule);

}  // namespace client
