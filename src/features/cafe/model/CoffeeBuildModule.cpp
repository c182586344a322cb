/*
 * Runs the cafe model by handing most of its work to a list of components built in Init and stored
 * in one order. A received cafe record goes first into the model, then through each component in
 * that order, and last out to the subscribed views, so a view that wakes up reads data already in
 * step. Pop-up payloads wait in two first-in, first-out queues until a consumer takes them, with a
 * notification on each accepted entry. Price and menu questions are answered by combining what the
 * menu, food and business components hold with table rows. Init must run before the component
 * lookups can find anything.
 */
#include "features/cafe/model/CoffeeBuildModule.h"

#include <algorithm>
#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildModuleDishTree.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/model/CoffeeBuildModuleMenu.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/CoffeeBuildModuleOrnament.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/shop/ShopModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxItemImage.h"

namespace client {

namespace {

// Without a UIManager the request is dropped silently, so callers need no check of their own. A
// param that is already a std::any is moved through as it is, not wrapped in a second one.
void ShowView(const std::string& name, std::any param = {}) {
    if (UIManager* ui = UIManager::GetInstance()) ui->Show(name, std::move(param));
}

void CloseView(const std::string& name) {
    if (UIManager* ui = UIManager::GetInstance()) ui->Close(name);
}

// Moves the payload out before the pop destroys its slot. An empty result means the queue was
// empty: AcceptPopUp refuses payloads without a value, so no queued entry can look the same.
std::any TakeFront(std::deque<std::any>& queue) {
    if (queue.empty()) return {};
    std::any front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

CoffeeBuildModule::CoffeeBuildModule() { HOTFIX_CTOR(CoffeeBuildModule, 0); }

CoffeeBuildModule::~CoffeeBuildModule() = default;

// The components are created only after the base model is ready, and all of them exist before the
// first is initialized, so the lookups by class work from inside their Initialize.
void CoffeeBuildModule::Init() {
    HOTFIX_VOID(CoffeeBuildModule, Init, 0);
    IModel::Init();
    AddComponents();
    InitializeComponents();
}

// Cleanup runs on the existing components but the list keeps them; they are replaced at the next
// AddComponents. The cafe record, the visit state and both pop-up queues are not touched here.
void CoffeeBuildModule::Reset() {
    HOTFIX_VOID(CoffeeBuildModule, Reset, 0);
    IModel::Reset();
    CleanupComponents();
}

// The push order is the order in which the components are later initialized, given the cafe
// record, asked for assets and cleaned up, so moving a line changes all four. A new component
// needs its line here and, to be reachable by name, one in GetModuleComponent_Lua.
void CoffeeBuildModule::AddComponents() {
    HOTFIX_VOID(CoffeeBuildModule, AddComponents, 0);
    // Makes a second Init replace the set; otherwise each component would be present twice and
    // would handle each cafe record twice.
    componentList.clear();
    // Each component receives this as a raw back pointer. A component kept alive elsewhere through
    // its shared pointer must therefore not be used once the module is gone.
    componentList.push_back(std::make_shared<CoffeeBuildModuleBaseBuild>(this));
    componentList.push_back(std::make_shared<CoffeeBuildModuleBusiness>(this));
    componentList.push_back(std::make_shared<CoffeeBuildModuleDishTree>(this));
    componentList.push_back(std::make_shared<CoffeeBuildModuleEquipment>(this));
    componentList.push_back(std::make_shared<CoffeeBuildModuleFood>(this));
    componentList.push_back(std::make_shared<CoffeeBuildModuleManage>(this));
    componentList.push_back(std::make_shared<CoffeeBuildModuleMenu>(this));
    componentList.push_back(std::make_shared<CoffeeBuildModuleOrder>(this));
    componentList.push_back(std::make_shared<CoffeeBuildModuleOrnament>(this));
    componentList.push_back(std::make_shared<CoffeeBuildModuleVisit>(this));
}

// Two full passes, not one: by the time the first AfterInitialize runs, the Initialize of every
// component has finished, so work that depends on another component belongs in AfterInitialize.
void CoffeeBuildModule::InitializeComponents() {
    HOTFIX_VOID(CoffeeBuildModule, InitializeComponents, 0);
    for (const auto& component : componentList) component->Initialize();
    for (const auto& component : componentList) component->AfterInitialize();
}

void CoffeeBuildModule::CleanupComponents() {
    HOTFIX_VOID(CoffeeBuildModule, CleanupComponents, 0);
    for (const auto& component : componentList) component->Cleanup();
}

// When the gate refuses, no request is sent and the visit state keeps its value; only the click is
// passed on. The main bar is not opened here but in EnterAfterMsg.
void CoffeeBuildModule::Enter(bool isClickUI) {
    HOTFIX_VOID(CoffeeBuildModule, Enter, 0, isClickUI);
    auto gate = ModelManager::GetRequired<ModuleOpenModel>();
    if (gate->IsModuleOpenWithTips(kCafeModuleId)) {
        // Set before the request goes out, so that after a visit to a friend the place and area
        // lists already point at the player's own cafe when the reply is handled.
        visitState = CoffeeBuildVisitState::Self;
        sSendCafeGetHook();
    }
    gate->ClickUIOnModuleOpen(isClickUI, kCafeModuleId);
}

// The flag is set again here because a shop opened from the cafe may have left it false; with it
// true, the root dialog starts with pop-ups allowed.
void CoffeeBuildModule::EnterAfterMsg() {
    HOTFIX_VOID(CoffeeBuildModule, EnterAfterMsg, 0);
    isCanPopWindow = true;
    ShowView("uicafe_mainbar");
}

// Closes the bar and nothing more: the record, the queues and the visit state survive, so pop-ups
// still waiting are there at the next entry.
void CoffeeBuildModule::Exit() {
    HOTFIX_VOID(CoffeeBuildModule, Exit, 0);
    CloseView("uicafe_mainbar");
}

void CoffeeBuildModule::EnterShopWithOrientation(ShopCategory category, uint32_t subCategory,
                                                 std::function<void()> closeCallback) {
    HOTFIX_VOID(CoffeeBuildModule, EnterShopWithOrientation, 0, category, subCategory, closeCallback);
    // Lowered before the shop opens, so there is no moment in which the shop is up and a pop-up is
    // still allowed.
    isCanPopWindow = false;
    // Through the registry, not this: the shop may close after a login cleared the models.
    ShopModel::Enter(category, subCategory, [closeCallback = std::move(closeCallback)] {
        // The flag goes back up before the caller's callback runs, so a callback that looks at it,
        // or queues a pop-up, finds pop-ups allowed again.
        ModelManager::GetRequired<CoffeeBuildModule>()->SetIsCanPopWindow(true);
        if (closeCallback) closeCallback();
    });
}

// This switch decides whether the base-build component hands out the player's own places and areas
// or the friend's. No notification is raised, so views that are already open have to be refreshed
// by the caller.
void CoffeeBuildModule::SetVisitState(CoffeeBuildVisitState state) {
    HOTFIX_VOID(CoffeeBuildModule, SetVisitState, 0, state);
    visitState = state;
}

CoffeeBuildVisitState CoffeeBuildModule::GetVisitState() {
    HOTFIX_FN(CoffeeBuildModule, GetVisitState, 0);
    return visitState;
}

// The value is stored before the screen turns and before subscribers are told, so a subscriber
// calling GetClientOrientation gets the new one. Without a ScreenManager the value is still kept
// and announced. Setting the same orientation again repeats both steps.
void CoffeeBuildModule::SetClientOrientation(ClientOrientation orientation) {
    HOTFIX_VOID(CoffeeBuildModule, SetClientOrientation, 0, orientation);
    clientOrientation = orientation;
    if (ScreenManager* screen = ScreenManager::GetInstance()) screen->ChangeOrientation(orientation);
    InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnClientOrientationUpdate), std::any(orientation));
}

ClientOrientation CoffeeBuildModule::GetClientOrientation() {
    HOTFIX_FN(CoffeeBuildModule, GetClientOrientation, 0);
    return clientOrientation;
}

// The order matters. The record is stored first, so a component that calls GetPBCafeData while
// handling it sees the new one; the components come next; the views are told last, when the
// components have taken it in. The record is shared with the components by pointer, not copied,
// and a null one is passed on in the same way.
void CoffeeBuildModule::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModule, SetPBCafeData, 0, data);
    pBCafeData = data;
    for (const auto& component : componentList) component->SetPBCafeData(data);
    InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnRecvPbCafeData));
    // The cafe level and gold store behind the reminder may have changed.
    sCafeMoneyReminderHook();
}

std::shared_ptr<tvrprotocol::PBCafeData> CoffeeBuildModule::GetPBCafeData() {
    HOTFIX_FN(CoffeeBuildModule, GetPBCafeData, 0);
    return pBCafeData;
}

// Each component appends to the same vector, so the result follows the component order. An asset
// wanted by two components appears twice, as nothing is merged here.
std::vector<LoadAssetDesc> CoffeeBuildModule::GetPreloadResList() {
    HOTFIX_FN(CoffeeBuildModule, GetPreloadResList, 0);
    std::vector<LoadAssetDesc> assets;
    for (const auto& component : componentList) component->CollectPreloadAssets(assets);
    return assets;
}

// The match is on the exact, case-sensitive class name, and an unknown name gives null. It is a
// fixed chain because the template lookup needs its type at compile time; the cast brings the
// different pointer types to the one return type.
std::shared_ptr<CoffeeBuildModuleComponent> CoffeeBuildModule::GetModuleComponent_Lua(const std::string& type) {
    HOTFIX_FN(CoffeeBuildModule, GetModuleComponent_Lua, 0, type);
    auto as = [](auto ptr) { return std::static_pointer_cast<CoffeeBuildModuleComponent>(ptr); };
    if (type == "CoffeeBuildModuleBaseBuild") return as(GetModuleComponent<CoffeeBuildModuleBaseBuild>());
    if (type == "CoffeeBuildModuleBusiness") return as(GetModuleComponent<CoffeeBuildModuleBusiness>());
    if (type == "CoffeeBuildModuleDishTree") return as(GetModuleComponent<CoffeeBuildModuleDishTree>());
    if (type == "CoffeeBuildModuleEquipment") return as(GetModuleComponent<CoffeeBuildModuleEquipment>());
    if (type == "CoffeeBuildModuleFood") return as(GetModuleComponent<CoffeeBuildModuleFood>());
    if (type == "CoffeeBuildModuleManage") return as(GetModuleComponent<CoffeeBuildModuleManage>());
    if (type == "CoffeeBuildModuleMenu") return as(GetModuleComponent<CoffeeBuildModuleMenu>());
    if (type == "CoffeeBuildModuleOrder") return as(GetModuleComponent<CoffeeBuildModuleOrder>());
    if (type == "CoffeeBuildModuleOrnament") return as(GetModuleComponent<CoffeeBuildModuleOrnament>());
    if (type == "CoffeeBuildModuleVisit") return as(GetModuleComponent<CoffeeBuildModuleVisit>());
    return nullptr;
}

// Shared gate of both queues. An empty payload is refused for everyone, and outside a tutorial any
// other payload passes whatever its type.
bool CoffeeBuildModule::AcceptPopUp(const std::any& ob) {
    HOTFIX_FN(CoffeeBuildModule, AcceptPopUp, 0, ob);
    if (!ob.has_value()) return false;
    if (!ModelManager::GetRequired<TutorialModel>()->IsNewPlayer()) return true;
    // In a tutorial only the level-up may show.
    return std::any_cast<std::shared_ptr<CafeUpgradeSuccessUIParamData>>(&ob) != nullptr;
}

// The entry is in the queue before the notification goes out, so a subscriber may dequeue it at
// once from inside its handler. A refused payload leaves the queue alone and raises nothing.
void CoffeeBuildModule::EnqueueCafePopQueue(std::any ob) {
    HOTFIX_VOID(CoffeeBuildModule, EnqueueCafePopQueue, 0, ob);
    if (!AcceptPopUp(ob)) return;
    cafePopQueue.push_back(std::move(ob));
    InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPopWindowUpdate));
}

std::any CoffeeBuildModule::DequeueCafePopQueue() {
    HOTFIX_FN(CoffeeBuildModule, DequeueCafePopQueue, 0);
    return TakeFront(cafePopQueue);
}

// Same path as the cafe queue, but with its own queue and its own notification number, so taking
// from one never uses up an entry of the other.
void CoffeeBuildModule::EnqueueCafeGlobalPopQueue(std::any ob) {
    HOTFIX_VOID(CoffeeBuildModule, EnqueueCafeGlobalPopQueue, 0, ob);
    if (!AcceptPopUp(ob)) return;
    cafeGlobalPopQueue.push_back(std::move(ob));
    InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnGlobalPopWindowUpdate));
}

std::any CoffeeBuildModule::DequeueCafeGlobalPopQueue() {
    HOTFIX_FN(CoffeeBuildModule, DequeueCafeGlobalPopQueue, 0);
    return TakeFront(cafeGlobalPopQueue);
}

// Only stores the flag. Enqueueing and dequeueing do not look at it, so whoever shows pop-ups has
// to ask GetIsCanPopWindow first; entries go on collecting while it is false.
void CoffeeBuildModule::SetIsCanPopWindow(bool value) {
    HOTFIX_VOID(CoffeeBuildModule, SetIsCanPopWindow, 0, value);
    isCanPopWindow = value;
}

bool CoffeeBuildModule::GetIsCanPopWindow() {
    HOTFIX_FN(CoffeeBuildModule, GetIsCanPopWindow, 0);
    return isCanPopWindow;
}

// Walks the rules of the current popular row and adds a share of the dish's base price for each
// rule the dish meets. Several rules can apply to one dish and their shares add up. The result is
// the surcharge alone, without the base price.
uint32_t CoffeeBuildModule::GetPopularAddPrice(CoffeeBuildFoodData* food) {
    HOTFIX_FN(CoffeeBuildModule, GetPopularAddPrice, 0, food);
    if (!food) return 0;
    auto business = GetModuleComponent<CoffeeBuildModuleBusiness>();
    std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> status = business ? business->GetPBCafeBusinessStatusACK() : nullptr;
    if (!status) return 0;
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::POPULAR* row = tables ? tables->GetPopularById(static_cast<uint32_t>(status->cur_popular)) : nullptr;
    if (!row) return 0;
    uint32_t total = 0;
    const uint32_t basePrice = food->GetFoodPrice();
    // The three columns are read in parallel, so the shortest sets the number of rules. With 3
    // types, 3 ids and 2 values, the third rule is ignored instead of being read past the end.
    const size_t rules = std::min({row->price_regtype.size(), row->price_regid.size(), row->price_regvalue.size()});
    for (size_t i = 0; i < rules; ++i) {
        const uint32_t id = row->price_regid[i];
        bool match = false;
        // The rule type says what the id is compared with: 1 the dish's type, 2 any one of its
        // tags, 3 its dish group. An unknown type matches nothing and adds nothing.
        switch (row->price_regtype[i]) {
            case 1: match = id == static_cast<uint32_t>(food->GetFoodType()); break;
            case 2: {
                const std::vector<uint32_t> tags = food->GetFoodTag();
                match = std::find(tags.begin(), tags.end(), id) != tags.end();
                break;
            }
            case 3: match = id == food->GetFGroupId(); break;
            default: break;
        }
        // Single precision, truncated: the share is of the base price, not of the running total.
        if (match) total += static_cast<uint32_t>(row->price_regvalue[i] * static_cast<float>(basePrice));
    }
    return total;
}

// A result of 0 also covers missing tables. It feeds GetFoodHighPrice as the cost limit, where it
// leaves only dishes that cost 0.
uint32_t CoffeeBuildModule::GetCurrentHaveOperateNum() {
    HOTFIX_FN(CoffeeBuildModule, GetCurrentHaveOperateNum, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return 0;
    tvrtemplate::OPERATE* row = tables->GetOperateByLevel(ModelManager::GetRequired<UserDataModel>()->GetRoleOperationLevel());
    return row ? row->operate : 0u;
}

bool CoffeeBuildModule::IsFoodInMenuByFoodGroupId(uint32_t fGroupId) {
    HOTFIX_FN(CoffeeBuildModule, IsFoodInMenuByFoodGroupId, 0, fGroupId);
    auto menu = GetModuleComponent<CoffeeBuildModuleMenu>();
    if (!menu) return false;
    // A slot can be present with no dish in it, which is why the value is tested before its group
    // is read.
    for (const auto& slot : menu->GetCoffeeBuildMenuFoodDataDic())
        if (slot.second && slot.second->GetFGroupId() == fGroupId) return true;
    return false;
}

// Compares the group and not the dish's own id, so owning any one dish of the group is enough.
bool CoffeeBuildModule::IsFoodInBagByFoodGroupId(uint32_t fGroupId) {
    HOTFIX_FN(CoffeeBuildModule, IsFoodInBagByFoodGroupId, 0, fGroupId);
    auto food = GetModuleComponent<CoffeeBuildModuleFood>();
    if (!food) return false;
    for (const auto& dish : food->GetFoodDataList())
        if (dish->GetFGroupId() == fGroupId) return true;
    return false;
}

// Each machine decides for itself whether it has a red mark; this only adds them up.
int32_t CoffeeBuildModule::GetFoodAndEquipmentCanUnLockCount() {
    HOTFIX_FN(CoffeeBuildModule, GetFoodAndEquipmentCanUnLockCount, 0);
    auto equipment = GetModuleComponent<CoffeeBuildModuleEquipment>();
    if (!equipment) return 0;
    int32_t count = 0;
    for (const auto& machine : equipment->EquipmentList())
        if (machine->GetIsHaveRedDot()) ++count;
    return count;
}

// With an operation number of 10 and dishes of cost 8 at price 30, cost 10 at price 45 and cost 12
// at price 90, the answer is 45: a cost equal to the limit still fits, and the dearest dish is out
// of reach.
uint32_t CoffeeBuildModule::GetFoodHighPrice(CoffeeBuildConfig::FoodType foodType) {
    HOTFIX_FN(CoffeeBuildModule, GetFoodHighPrice, 0, foodType);
    auto food = GetModuleComponent<CoffeeBuildModuleFood>();
    if (!food) return 0;
    const uint32_t operate = GetCurrentHaveOperateNum();
    uint32_t best = 0;
    for (const auto& dish : food->GetFoodDataListByType(foodType))
        if (dish->GetFoodCost() <= operate) best = std::max(best, dish->GetFoodPriceWithPopular());
    return best;
}

// Stops at the first type, from 1 to 5, that qualifies. A page already marked as read is skipped
// before any price is worked out, so reading the page silences the hint even if a better dish
// remains.
bool CoffeeBuildModule::GetFoodHaveHigherPrice() {
    HOTFIX_FN(CoffeeBuildModule, GetFoodHaveHigherPrice, 0);
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    auto menu = GetModuleComponent<CoffeeBuildModuleMenu>();
    for (int32_t type = 1; type <= 5; ++type) {
        const auto foodType = static_cast<CoffeeBuildConfig::FoodType>(type);
        if (prefs->GetMenuReadState(foodType)) continue;
        std::shared_ptr<CoffeeBuildFoodData> sold = menu ? menu->GetMenuFoodDataByType(foodType) : nullptr;
        // An empty slot counts as price 0, so any dish within the limit that has a price above 0
        // raises the hint. Both sides include the popular surcharge, and the comparison is strict:
        // selling at 45 with a best price of 45 gives no hint.
        const uint32_t price = sold ? sold->GetFoodPriceWithPopular() : 0u;
        if (price < GetFoodHighPrice(foodType)) return true;
    }
    return false;
}

// A second call discards the earlier start time. The steady clock never runs backwards, so a
// change of the device's time does not distort the measurement.
void CoffeeBuildModule::RestartStopwatch() {
    HOTFIX_VOID(CoffeeBuildModule, RestartStopwatch, 0);
    stopwatchStart = std::chrono::steady_clock::now();
    stopwatchRunning = true;
}

void CoffeeBuildModule::StopStopwatch() {
    HOTFIX_VOID(CoffeeBuildModule, StopStopwatch, 0);
    stopwatchRunning = false;
}

// The view name is the key that ties an opener to its closer, so both strings must stay identical.
// The payload is stored as exactly uint32_t, and the receiving view must ask for that type, since
// any_cast does no number conversion.
void CoffeeBuildModule::ShowEquipRecipeUI(uint32_t fGroupId) {
    HOTFIX_VOID(CoffeeBuildModule, ShowEquipRecipeUI, 0, fGroupId);
    ShowView("UICafe_Unlock", std::any(fGroupId));
}
void CoffeeBuildModule::CloseEquipRecipeUI() {
    HOTFIX_VOID(CoffeeBuildModule, CloseEquipRecipeUI, 0);
    CloseView("UICafe_Unlock");
}
void CoffeeBuildModule::ShowUICafeVisitRewardUI() {
    HOTFIX_VOID(CoffeeBuildModule, ShowUICafeVisitRewardUI, 0);
    ShowView("UICafe_VisitRewardsList");
}
void CoffeeBuildModule::CloseUICafeVisitRewardUI() {
    HOTFIX_VOID(CoffeeBuildModule, CloseUICafeVisitRewardUI, 0);
    CloseView("UICafe_VisitRewardsList");
}
void CoffeeBuildModule::ShowUICafeVistorUI() {
    HOTFIX_VOID(CoffeeBuildModule, ShowUICafeVistorUI, 0);
    ShowView("UICafe_VisitorList");
}
void CoffeeBuildModule::CloseUICafeVistorUI() {
    HOTFIX_VOID(CoffeeBuildModule, CloseUICafeVistorUI, 0);
    CloseView("UICafe_VisitorList");
}
void CoffeeBuildModule::ShowUICafeOrderPurchase(std::any param) {
    HOTFIX_VOID(CoffeeBuildModule, ShowUICafeOrderPurchase, 0, param);
    ShowView("UIOrder_Purchase", std::move(param));
}
void CoffeeBuildModule::CloseUICafeOrderPurchase() {
    HOTFIX_VOID(CoffeeBuildModule, CloseUICafeOrderPurchase, 0);
    CloseView("UIOrder_Purchase");
}
// The view name is spelled with Prayer where the method says Player. The string is what picks the
// view, so follow it and not the method name when searching for the dialog.
void CoffeeBuildModule::ShowUICafePlayerList() {
    HOTFIX_VOID(CoffeeBuildModule, ShowUICafePlayerList, 0);
    ShowView("UICafe_PrayerList");
}
void CoffeeBuildModule::CloseUICafePlayerList() {
    HOTFIX_VOID(CoffeeBuildModule, CloseUICafePlayerList, 0);
    CloseView("UICafe_PrayerList");
}
void CoffeeBuildModule::ShowUICafePlayerSetUI() {
    HOTFIX_VOID(CoffeeBuildModule, ShowUICafePlayerSetUI, 0);
    ShowView("UICafe_PrayerSet");
}
void CoffeeBuildModule::CloseUICafePlayerSetUI() {
    HOTFIX_VOID(CoffeeBuildModule, CloseUICafePlayerSetUI, 0);
    CloseView("UICafe_PrayerSet");
}
// The std::any holds the shared pointer even when that pointer is null, so the receiver must check
// the pointer as well as whether a value is present.
void CoffeeBuildModule::ShowCoffeeBuildPlayerCardTips(std::shared_ptr<tvrprotocol::PBItem> cardItem) {
    HOTFIX_VOID(CoffeeBuildModule, ShowCoffeeBuildPlayerCardTips, 0, cardItem);
    ShowView("UICard_Tips", std::any(cardItem));
}
void CoffeeBuildModule::CloseCoffeeBuildPlayerCardTips() {
    HOTFIX_VOID(CoffeeBuildModule, CloseCoffeeBuildPlayerCardTips, 0);
    CloseView("UICard_Tips");
}
void CoffeeBuildModule::ShowCoffeeBuildPlayerUI() {
    HOTFIX_VOID(CoffeeBuildModule, ShowCoffeeBuildPlayerUI, 0);
    ShowView("UICafe_Prayer");
}
void CoffeeBuildModule::CloseCoffeeBuildPlayerUI() {
    HOTFIX_VOID(CoffeeBuildModule, CloseCoffeeBuildPlayerUI, 0);
    CloseView("UICafe_Prayer");
}
void CoffeeBuildModule::ShowMsgBoxItemImage(std::shared_ptr<tvrprotocol::PBItem> mCardData,
                                            DelegateUtils::BoolDelegate callback, uint32_t contentId) {
    HOTFIX_VOID(CoffeeBuildModule, ShowMsgBoxItemImage, 0, mCardData, callback, contentId);
    // The three arguments travel as one record because a view takes a single parameter. Holding it
    // by shared pointer means that copies of the std::any refer to the same record and callback.
    auto record = std::make_shared<MsgBoxItemImage::ParamData>();
    record->mCardData = std::move(mCardData);
    record->callback = std::move(callback);
    record->contentId = contentId;
    ShowView(MsgBoxItemImage::VIEW_NAME, std::any(record));
}
void CoffeeBuildModule::CloseMsgBoxItemImage() {
    HOTFIX_VOID(CoffeeBuildModule, CloseMsgBoxItemImage, 0);
    CloseView(MsgBoxItemImage::VIEW_NAME);
}
void CoffeeBuildModule::ShowCoffeeBuildPlayerRewardDes() {
    HOTFIX_VOID(CoffeeBuildModule, ShowCoffeeBuildPlayerRewardDes, 0);
    ShowView("UICafe_PrayerRewardDes");
}
void CoffeeBuildModule::CloseCoffeeBuildPlayerRewardDes() {
    HOTFIX_VOID(CoffeeBuildModule, CloseCoffeeBuildPlayerRewardDes, 0);
    CloseView("UICafe_PrayerRewardDes");
}
void CoffeeBuildModule::ShowUICafeVisitLoading(std::any param) {
    HOTFIX_VOID(CoffeeBuildModule, ShowUICafeVisitLoading, 0, param);
    ShowView("UICafe_Visit_Loading", std::move(param));
}
void CoffeeBuildModule::CloseUICafeVisitLoading() {
    HOTFIX_VOID(CoffeeBuildModule, CloseUICafeVisitLoading, 0);
    CloseView("UICafe_Visit_Loading");
}

// The two proxies run only the IModel part of Init and Reset, without building or cleaning up
// components, so code that replaces either method can still do the base step.
HOTFIX_EXPOSE(CoffeeBuildModule, BaseProxy_Init, BaseProxy_Reset);

}  // namespace client
