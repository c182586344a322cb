/*
 * Drives the two rows of toggles that choose what the dish tree lists, one by food type and one by
 * genre within a type. Each toggle asks the dish-tree component for the dishes behind it, and that
 * one list decides its red dot, whether it can be pressed and whether it is grey. This happens at
 * construction and again when the model reports one of the watched changes. Turning a toggle on
 * passes its type or genre as an int to the owner's callback.
 */
#include "features/cafe/views/CoffeeBuildDishTreeToggles.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleDishTree.h"
#include "features/cafe/views/DishViewNodes.h"

namespace client {

namespace {

// A missing model or dish-tree component gives an empty list, which the callers treat like a type
// without dishes: no dot, not interactable, grey. Genre 0 is what the food-type toggles and the
// all-genres toggle pass. Nothing is cached, so each call asks the component again.
std::vector<std::shared_ptr<CoffeeBuildFoodData>> Dishes(const std::shared_ptr<CoffeeBuildModule>& model,
                                                         CoffeeBuildConfig::FoodType type, uint32_t genre) {
    auto tree = model ? model->GetModuleComponent<CoffeeBuildModuleDishTree>() : nullptr;
    return tree ? tree->GetDishTreeShowData(type, genre, true) : std::vector<std::shared_ptr<CoffeeBuildFoodData>>{};
}

// Null entries are skipped and the search stops at the first ready dish; an empty list gives
// false.
bool AnyReady(const std::vector<std::shared_ptr<CoffeeBuildFoodData>>& dishes) {
    for (const auto& dish : dishes)
        if (dish && dish->IsCanUnLockOrUpgrade()) return true;
    return false;
}

// These are the changes after which both kinds of toggle ask for their dishes again. A new refresh
// type that alters the list or a dish's readiness must be added here, or dots and greying stay as
// they were.
bool Watched(int32_t type) {
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
    case CoffeeBuildRefreshType::OnFoodUnlock:
    case CoffeeBuildRefreshType::OnRecipeAdd:
    case CoffeeBuildRefreshType::OnRecipeRemove:
    case CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate:
        return true;
    default:
        return false;
    }
}

// The texts and images below the node; only those shown now, or all of them.
void Collect(engine::GameObject* node, bool includeInactive, std::vector<engine::Ref<engine::Text>>& texts,
             std::vector<engine::Ref<engine::Image>>& images) {
    // Results are appended, so calling this twice for one node would list its texts and images
    // twice. A null node adds nothing.
    if (!node) return;
    for (engine::Text* text : node->GetComponentsInChildren<engine::Text>(includeInactive)) texts.emplace_back(text);
    for (engine::Image* image : node->GetComponentsInChildren<engine::Image>(includeInactive)) images.emplace_back(image);
}

}  // namespace

// ---- food type

CoffeeBuildDishTreeFootTypeToggelItem::CoffeeBuildDishTreeFootTypeToggelItem(engine::GameObject* node, CoffeeBuildConfig::FoodType type,
                                                                             DelegateUtils::IntDelegate callback)
    : GameActor(node),
      model(ModelManager::GetRequired<CoffeeBuildModule>()),
      foodType(type),
      clickCallBack(std::move(callback)),
      mAlive(std::make_shared<CoffeeBuildDishTreeFootTypeToggelItem*>(this)) {
    button = node;
    // May be null when the node carries no toggle; the methods that use it check for that.
    buttonToggle = node ? node->GetComponent<engine::Toggle>() : nullptr;
    // The toggle keeps this handler and can fire after the item is gone. The call is then dropped,
    // because either the weak reference fails to lock or the pointer behind it is null.
    std::weak_ptr<CoffeeBuildDishTreeFootTypeToggelItem*> weak = mAlive;
    if (node)
        Global::RegisterToggleValueChanged(node, DelegateUtils::ObjboolDelegate([weak](engine::GameObject* go, bool isOn) {
                                               if (auto p = weak.lock(); p && *p) (*p)->OnToggleSortTypeValueChanged(go, isOn);
                                           }));
    red = dishnodes::Find(node, Red);
    model->AddDelegate(GetGUID(), dishnodes::GuardModel(mAlive, &CoffeeBuildDishTreeFootTypeToggelItem::OnDataRefresh));
    // Must come before UpdateFoodRedTag, whose greying walks these two lists; collected
    // afterwards, the first pass would find them empty. Children that are inactive at this moment
    // are left out and are not touched by later greying.
    Collect(node, false, grayText, grayImage);
    UpdateFoodRedTag();
    HOTFIX_CTOR(CoffeeBuildDishTreeFootTypeToggelItem, 0, node, type, callback);
}

// Setting the pointer to null silences the toggle handler, and the GUID removal ends the model's
// notices.
CoffeeBuildDishTreeFootTypeToggelItem::~CoffeeBuildDishTreeFootTypeToggelItem() {
    *mAlive = nullptr;
    if (model) model->RemoveDelegate(GetGUID());
}

// One query feeds all three marks, so they agree with each other. With three dishes of which one
// is ready, the dot is on and the toggle is live in normal colours; with none, the dot is off, the
// toggle is locked and it is grey.
void CoffeeBuildDishTreeFootTypeToggelItem::UpdateFoodRedTag() {
    HOTFIX_VOID(CoffeeBuildDishTreeFootTypeToggelItem, UpdateFoodRedTag, 0);
    dishnodes::Show(red.get(), false);
    const auto dishes = Dishes(model, foodType, 0);
    dishnodes::Show(red.get(), AnyReady(dishes));
    if (buttonToggle) buttonToggle->SetInteractable(!dishes.empty());
    SetItemGray(dishes.empty());
}

CoffeeBuildConfig::FoodType CoffeeBuildDishTreeFootTypeToggelItem::GetFoodType() {
    HOTFIX_FN(CoffeeBuildDishTreeFootTypeToggelItem, GetFoodType, 0);
    return foodType;
}

bool CoffeeBuildDishTreeFootTypeToggelItem::GetIsOn() {
    HOTFIX_FN(CoffeeBuildDishTreeFootTypeToggelItem, GetIsOn, 0);
    return buttonToggle && buttonToggle->isOn();
}

void CoffeeBuildDishTreeFootTypeToggelItem::SetIsOn(bool isOn) {
    HOTFIX_VOID(CoffeeBuildDishTreeFootTypeToggelItem, SetIsOn, 0, isOn);
    if (buttonToggle) buttonToggle->SetIsOn(isOn);
}

// Reads the dot node itself, so the answer is as old as the last UpdateFoodRedTag and is false
// when there is no Red node.
bool CoffeeBuildDishTreeFootTypeToggelItem::GetIsRedTagShow() {
    HOTFIX_FN(CoffeeBuildDishTreeFootTypeToggelItem, GetIsRedTagShow, 0);
    return red && red->activeSelf();
}

// Asks the model afresh instead of reading isGray or the toggle, so it does not depend on when the
// marks were last updated.
bool CoffeeBuildDishTreeFootTypeToggelItem::GetIsHaveData() {
    HOTFIX_FN(CoffeeBuildDishTreeFootTypeToggelItem, GetIsHaveData, 0);
    return !Dishes(model, foodType, 0).empty();
}

void CoffeeBuildDishTreeFootTypeToggelItem::SetItemGray(bool gray) {
    HOTFIX_VOID(CoffeeBuildDishTreeFootTypeToggelItem, SetItemGray, 0, gray);
    // Remembered apart from the colours, so GetIsGray answers even if no text or image was
    // collected.
    isGray = gray;
    for (auto& text : grayText)
        if (text) SetTextGray(text->gameObject(), gray);
    for (auto& image : grayImage)
        if (image) SetGray(image.get(), gray);
}

void CoffeeBuildDishTreeFootTypeToggelItem::OnToggleSortTypeValueChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(CoffeeBuildDishTreeFootTypeToggelItem, OnToggleSortTypeValueChanged, 0, go, isOn);
    // A type without dishes cannot be chosen, not even by its group turning its first toggle on.
    if (!isOn || (buttonToggle && !buttonToggle->interactable())) return;
    // The loop walks a local copy, so the list being iterated does not depend on the member while
    // the owner's code runs.
    const DelegateUtils::IntDelegate callback = clickCallBack;
    for (const auto& c : callback.callables())
        if (c.IsCallable()) c.fn(static_cast<int>(foodType));
}

void CoffeeBuildDishTreeFootTypeToggelItem::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildDishTreeFootTypeToggelItem, OnDataRefresh, 0, type, param);
    if (Watched(type)) UpdateFoodRedTag();
}

void CoffeeBuildDishTreeFootTypeToggelItem::Destory() {
    HOTFIX_VOID(CoffeeBuildDishTreeFootTypeToggelItem, Destory, 0);
    // After the base class has torn the actor down, the subscription must go too, or the next
    // watched change would update a toggle no longer in use.
    GameActor::Destory();
    if (model) model->RemoveDelegate(GetGUID());
}

bool CoffeeBuildDishTreeFootTypeToggelItem::GetIsGray() {
    HOTFIX_FN(CoffeeBuildDishTreeFootTypeToggelItem, GetIsGray, 0);
    return isGray;
}

HOTFIX_EXPOSE(CoffeeBuildDishTreeFootTypeToggelItem, BaseProxy_Destory);

// ---- genre

CoffeeBuildDishTreeSecondToggleItem::CoffeeBuildDishTreeSecondToggleItem(engine::GameObject* node, CoffeeBuildConfig::FoodType type,
                                                                         uint32_t genre, DelegateUtils::IntDelegate callback)
    : GameActor(node),
      model(ModelManager::GetRequired<CoffeeBuildModule>()),
      secondFoodType(genre),
      foodType(type),
      clickCallBack(std::move(callback)),
      mAlive(std::make_shared<CoffeeBuildDishTreeSecondToggleItem*>(this)) {
    button = node;
    // Kept for the locking in UpdateFoodRedTag; GetIsOn and SetIsOn fetch the toggle through
    // GetParent instead.
    buttonToggle = node ? node->GetComponent<engine::Toggle>() : nullptr;
    std::weak_ptr<CoffeeBuildDishTreeSecondToggleItem*> weak = mAlive;
    if (node)
        Global::RegisterToggleValueChanged(node, DelegateUtils::ObjboolDelegate([weak](engine::GameObject* go, bool isOn) {
                                               if (auto p = weak.lock(); p && *p) (*p)->OnToggleSortTypeValueChanged(go, isOn);
                                           }));
    // Must run before UpdateFoodRedTag, since it finds the red node that method switches.
    InitAsset();
    model->AddDelegate(GetGUID(), dishnodes::GuardModel(mAlive, &CoffeeBuildDishTreeSecondToggleItem::OnDataRefresh));
    Collect(node, false, grayText, grayImage);
    UpdateFoodRedTag();
    HOTFIX_CTOR(CoffeeBuildDishTreeSecondToggleItem, 0, node, type, genre, callback);
}

CoffeeBuildDishTreeSecondToggleItem::~CoffeeBuildDishTreeSecondToggleItem() {
    *mAlive = nullptr;
    if (model) model->RemoveDelegate(GetGUID());
}

// Both Off and On have a child named Icon, so each is searched for below its own parent; a search
// from the top could not tell them apart. It ends in SetData, which needs the label and icons
// found here.
void CoffeeBuildDishTreeSecondToggleItem::InitAsset() {
    HOTFIX_VOID(CoffeeBuildDishTreeSecondToggleItem, InitAsset, 0);
    engine::GameObject* node = GetParent();
    label = dishnodes::Find(node, Label);
    red = dishnodes::Find(node, Red);
    off = dishnodes::Find(node, Off);
    offIcon = dishnodes::Find(off.get(), Icon);
    on = dishnodes::Find(node, On);
    onIcon = dishnodes::Find(on.get(), Icon);
    SetData();
}

void CoffeeBuildDishTreeSecondToggleItem::SetData() {
    HOTFIX_VOID(CoffeeBuildDishTreeSecondToggleItem, SetData, 0);
    // Genre 0 stands for all genres and is not looked up in the table: it gets a fixed text, and
    // its icons stay as they are.
    if (secondFoodType == 0) {
        if (label) SetItemText(label.get(), dishnodes::Text(kAllGenresText));
        return;
    }
    const tvrtemplate::FOODGENRE* row = TemplateManager::GetInstance()->GetFoodGenreById(secondFoodType);
    // An id without a row leaves the label and icons as they are.
    if (!row) return;
    if (label) SetItemText(label.get(), dishnodes::Text(row->txt_genre_name));
    // The same picture goes into both icons, so the genre keeps it whether the toggle is on or
    // off. The loop runs over pointers to the members, either of which may be empty.
    for (auto* icon : {&offIcon, &onIcon})
        if (*icon) LoadAndSetImage(static_cast<int32_t>(row->type_icon), {}, icon->get(), false);
}

// Works like the food-type toggle, but counts only dishes that match both the food type and this
// genre. A genre can thus be grey while its type is live; for genre 0 the query is the same as the
// type's own.
void CoffeeBuildDishTreeSecondToggleItem::UpdateFoodRedTag() {
    HOTFIX_VOID(CoffeeBuildDishTreeSecondToggleItem, UpdateFoodRedTag, 0);
    dishnodes::Show(red.get(), false);
    const auto dishes = Dishes(model, foodType, secondFoodType);
    dishnodes::Show(red.get(), AnyReady(dishes));
    if (buttonToggle) buttonToggle->SetInteractable(!dishes.empty());
    SetItemGray(dishes.empty());
}

uint32_t CoffeeBuildDishTreeSecondToggleItem::GetSecondFoodType() {
    HOTFIX_FN(CoffeeBuildDishTreeSecondToggleItem, GetSecondFoodType, 0);
    return secondFoodType;
}

// Gives false when there is no parent node or it carries no toggle.
bool CoffeeBuildDishTreeSecondToggleItem::GetIsOn() {
    HOTFIX_FN(CoffeeBuildDishTreeSecondToggleItem, GetIsOn, 0);
    auto* toggle = GetParent() ? GetParent()->GetComponent<engine::Toggle>() : nullptr;
    return toggle && toggle->isOn();
}

void CoffeeBuildDishTreeSecondToggleItem::SetIsOn(bool isOn) {
    HOTFIX_VOID(CoffeeBuildDishTreeSecondToggleItem, SetIsOn, 0, isOn);
    if (auto* toggle = GetParent() ? GetParent()->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOn(isOn);
}

// Only the colours change here; unlike the food-type toggle, no flag is kept to ask for later.
void CoffeeBuildDishTreeSecondToggleItem::SetItemGray(bool gray) {
    HOTFIX_VOID(CoffeeBuildDishTreeSecondToggleItem, SetItemGray, 0, gray);
    for (auto& text : grayText)
        if (text) SetTextGray(text->gameObject(), gray);
    for (auto& image : grayImage)
        if (image) SetGray(image.get(), gray);
}

void CoffeeBuildDishTreeSecondToggleItem::OnToggleSortTypeValueChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(CoffeeBuildDishTreeSecondToggleItem, OnToggleSortTypeValueChanged, 0, go, isOn);
    // Only turning on is reported. Going from genre 2 to genre 3 turns one toggle off and another
    // on, and the owner gets a single call, with 3.
    if (!isOn) return;
    const DelegateUtils::IntDelegate callback = clickCallBack;
    for (const auto& c : callback.callables())
        if (c.IsCallable()) c.fn(static_cast<int>(secondFoodType));
}

void CoffeeBuildDishTreeSecondToggleItem::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildDishTreeSecondToggleItem, OnDataRefresh, 0, type, param);
    // The filter comes first because an update queries the dish list again and repaints the
    // toggle.
    if (Watched(type)) UpdateFoodRedTag();
}

void CoffeeBuildDishTreeSecondToggleItem::Destory() {
    HOTFIX_VOID(CoffeeBuildDishTreeSecondToggleItem, Destory, 0);
    GameActor::Destory();
    // Repeated in the destructor, so an item deleted without Destory is unsubscribed as well.
    if (model) model->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(CoffeeBuildDishTreeSecondToggleItem, BaseProxy_Destory);

}  // namespace client
