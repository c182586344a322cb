/*
 * Shows what a served order brought: its reward items, the guest's line, familiarity and cafe
 * experience. Awake finds the nodes, Init reads the data the dialog was opened with and clones one
 * item node per reward, and a tap on the background runs the opener's callback before leaving. The
 * opening parameter must hold a shared pointer to OrderRewardUIData; Param reads it back for both
 * Init and the tap.
 */
#include "features/cafe/views/CoffeeBuildOrderRewardUI.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/CoffeeBuildOrderData.h"
#include "ui/widgets/GameActor.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// Leaves through the order component instead of closing the dialog directly; without that
// component nothing happens.
void Exit() {
    if (auto orders = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleOrder>())
        orders->ExitOrderRewardUI();
}

}  // namespace

CoffeeBuildOrderRewardUI::CoffeeBuildOrderRewardUI() { HOTFIX_CTOR(CoffeeBuildOrderRewardUI, 0); }

void CoffeeBuildOrderRewardUI::Awake() {
    HOTFIX_VOID(CoffeeBuildOrderRewardUI, Awake, 0);
    UIDialog::Awake();
    titleText = GetItem("TitleText");
    backBg = GetItem("BackBg");
    itemNode = GetItem("ItemNode");
    // This node is only the pattern that CreateGobj clones, so it stays hidden itself.
    if (itemNode) itemNode->SetActive(false);
    fvisitorRewardNode = GetItem("Fvisitor_reward");
    itemStateText_1 = FindChildObject(fvisitorRewardNode.get(), "ItemStateText_1");
    priceText = FindChildObject(fvisitorRewardNode.get(), "PriceText");
    cafeExpNode = GetItem("Cafe_exp");
    cafeExpText = FindChildObject(cafeExpNode.get(), "PriceText");
    RegisterButtonClick(backBg.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildOrderRewardUI::OnButtonClick));
}

// The pointer form of any_cast gives null for a parameter of another type, where the reference
// form would throw.
std::shared_ptr<CoffeeBuildOrderRewardUI::OrderRewardUIData> CoffeeBuildOrderRewardUI::Param() {
    HOTFIX_FN(CoffeeBuildOrderRewardUI, Param, 0);
    if (auto* data = std::any_cast<std::shared_ptr<OrderRewardUIData>>(&mInitParam)) return *data;
    return nullptr;
}

void CoffeeBuildOrderRewardUI::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildOrderRewardUI, Init, 0, param);
    // Has to run before Param, which reads mInitParam; this class does not set that member itself.
    UIDialog::Init(param);
    auto data = Param();
    // With no order there is nothing to show, so the dialog logs the error and leaves at once.
    if (!data || !data->coffeeBuildOrderData) {
        Log::LogError("CoffeeBuildOrderRewardUI: opened without the order's reward data");
        Exit();
        return;
    }
    auto order = data->coffeeBuildOrderData;
    SetDBItemDataBaseList(order->GetRewardDBItemDataBaseList());
    TextManager* texts = TextManager::GetInstance();
    std::string line = texts->GetLocalizationString(kTextGuestLine, true);
    const std::string name = texts->GetLocalizationString(order->GetPeopleName(), true);
    // The search resumes behind the inserted name, so a name containing {0} cannot keep the loop
    // going.
    for (size_t at = line.find("{0}"); at != std::string::npos; at = line.find("{0}", at + name.size())) line.replace(at, 3, name);
    if (itemStateText_1) SetItemText(itemStateText_1.get(), line);
    if (priceText) SetItemText(priceText.get(), "+" + std::to_string(order->GetOrderFamiliar()));
    if (cafeExpText) SetItemText(cafeExpText.get(), "+" + std::to_string(order->GetOrderAddCafeExp()));
}

// Replaces the shown rewards, so a second Init does not pile them up. Null records and those of
// item type 0 get no node.
void CoffeeBuildOrderRewardUI::SetDBItemDataBaseList(const std::vector<std::shared_ptr<DBItemDataBase>>& records) {
    HOTFIX_VOID(CoffeeBuildOrderRewardUI, SetDBItemDataBaseList, 0, records);
    ClearItemData();
    for (const auto& record : records) {
        if (!record || record->itemType == 0) continue;
        engine::GameObject* go = CreateGobj();
        if (!go) continue;
        // The clone may already carry an ItemNode from the pattern; a second one is not added.
        ItemNode* node = go->GetComponent<ItemNode>();
        if (!node) node = go->AddComponent<ItemNode>();
        node->SetItemData(record);
        m_ItemNodes.emplace_back(node);
    }
}

// Destroys the cloned objects, then drops the references. An entry whose node is already gone is
// skipped.
void CoffeeBuildOrderRewardUI::ClearItemData() {
    HOTFIX_VOID(CoffeeBuildOrderRewardUI, ClearItemData, 0);
    for (const auto& node : m_ItemNodes)
        if (node) engine::Destroy(node->gameObject());
    m_ItemNodes.clear();
}

// Clones the pattern beside itself under the same parent and switches the clone on, as the pattern
// is hidden. Scale and position are reset so that nothing is carried over from the pattern. Null
// if the pattern is missing or cloning fails.
engine::GameObject* CoffeeBuildOrderRewardUI::CreateGobj() {
    HOTFIX_FN(CoffeeBuildOrderRewardUI, CreateGobj, 0);
    if (!itemNode) return nullptr;
    engine::Transform* parent = itemNode->transform()->parent();
    engine::GameObject* go = InstantiateGameObject(itemNode.get(), parent);
    if (!go) return nullptr;
    go->SetActive(true);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    return go;
}

// Runs the callback first and only then decides whether to leave, because the callback can put new
// data on this same view.
void CoffeeBuildOrderRewardUI::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildOrderRewardUI, OnButtonClick, 0, go);
    if (!go || go != backBg.get()) return;
    // This shared copy keeps the data and its callback alive even if the callback replaces the
    // dialog's parameter.
    auto data = Param();
    if (data && data->callBack) Global::SafelyInvoke(data->callBack);
    // The callback may have opened this view again for the next served order; that one stays.
    UILogicView* view = UIManager::GetInstance()->FindView(VIEW_NAME);
    const auto* next = view ? std::any_cast<std::shared_ptr<OrderRewardUIData>>(&view->externParam) : nullptr;
    // Compares the pointers, not the contents. The same data means nothing new was opened, so the
    // dialog leaves; different data means the next order is showing, so it stays. A view not
    // found, or one with another kind of parameter, also leads to leaving.
    if (!next || *next == data) Exit();
}

void CoffeeBuildOrderRewardUI::Close() {
    HOTFIX_VOID(CoffeeBuildOrderRewardUI, Close, 0);
    UIDialog::Close();
}

void CoffeeBuildOrderRewardUI::OnDisable() {
    HOTFIX_VOID(CoffeeBuildOrderRewardUI, OnDisable, 0);
    UIDialog::OnDisable();
}

// Leaves out nodes destroyed since, so the result can be shorter than the list of rewards made.
std::vector<ItemNode*> CoffeeBuildOrderRewardUI::GetItemNodes() {
    HOTFIX_FN(CoffeeBuildOrderRewardUI, GetItemNodes, 0);
    std::vector<ItemNode*> nodes;
    for (const auto& node : m_ItemNodes)
        if (node) nodes.push_back(node.get());
    return nodes;
}

// The exposed methods reach the base dialog's steps, apart from the ones added in this class.
HOTFIX_EXPOSE(CoffeeBuildOrderRewardUI, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Close, BaseProxy_OnDisable);

}  // namespace client
