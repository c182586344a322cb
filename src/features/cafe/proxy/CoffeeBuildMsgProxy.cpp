/*
 * Carries the cafe's network traffic in both directions: requests are built from plain arguments
 * and sent, and incoming records are passed to the component of the cafe module that deals with
 * them, such as orders, equipment or visits. Register ties message names to handlers and has to
 * run before replies can arrive here. A handler casts the payload to its own record type, drops it
 * if that fails, and returns 0 either way. Senders keep no note of what they asked, so a reply is
 * handled by its type alone. The only state used here is a cached pointer to the cafe module.
 */
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"

#include <any>
#include <utility>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildModuleDishTree.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/model/CoffeeBuildModuleMenu.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/lobbystate/RedDotModel.h"
#include "features/player/UserDataModel.h"
#include "features/social/FriendModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// Text id of the tip shown after a plain decoration save and after a replacement alike.
constexpr uint32_t kTipDecorSaved = 575;
constexpr uint32_t kTipPopular = 411;
// Logged only when a payload is present but has another type. A null payload is dropped without a
// log line, whatever the wording suggests.
const char* const kWrongRecord = "----------protocol == null----------- ";

// Asks the manager again at each call, unlike the member model(), which keeps the first pointer it
// gets. The cafe, decoration, menu, business and equipment handlers use this one; the order, dish
// and visit handlers use the member.
std::shared_ptr<CoffeeBuildModule> Model() { return ModelManager::GetRequired<CoffeeBuildModule>(); }

// Without a TextManager the tip is still shown, with an empty text, so a handler that calls this
// carries on as usual.
void ShowTip(uint32_t textId) {
    TextManager* texts = TextManager::GetInstance();
    BubbleTipsModel::Show(texts ? texts->GetLocalizationString(textId, true) : std::string(), {});
}

// The record as T; a missing payload is none, a payload of another type is none and, for the
// handlers that say so, logged.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<tvrprotocol::Message>& obj, bool logsWrongType) {
    // Tested before the cast because a cast of null also gives null, and a missing payload would
    // then be logged as a wrong type.
    if (!obj) return nullptr;
    // The result shares ownership with the payload, so a component may keep the record after the
    // handler has returned.
    auto record = std::dynamic_pointer_cast<T>(obj);
    if (!record && logsWrongType) Log::LogError(kWrongRecord);
    return record;
}

}  // namespace

CoffeeBuildMsgProxy::CoffeeBuildMsgProxy() { HOTFIX_CTOR(CoffeeBuildMsgProxy, 0); }

// Fetches the module on first use, so building the proxy does not need the module to exist yet.
// The shared pointer then keeps that module alive, and later calls return the same one even if the
// manager were to hold another by then.
std::shared_ptr<CoffeeBuildModule> CoffeeBuildMsgProxy::model() {
    HOTFIX_FN(CoffeeBuildMsgProxy, model, 0);
    if (!m_model) m_model = ModelManager::GetRequired<CoffeeBuildModule>();
    return m_model;
}

void CoffeeBuildMsgProxy::Register() {
    HOTFIX_VOID(CoffeeBuildMsgProxy, Register, 0);
    using Method = float (CoffeeBuildMsgProxy::*)(const Payload&, bool, const std::any&);
    // Turns a member function into a callback of the type AddMsgCallBack takes. The lambda holds a
    // raw pointer to the proxy, so the proxy must outlive its registrations.
    auto bind = [this](Method m) -> OnReceiveProtocol {
        return [this, m](const Payload& obj, bool delayed, const std::any& param) { return (this->*m)(obj, delayed, param); };
    };
    // The name is a plain string that the compiler does not compare with the handler. If a name is
    // paired with the wrong method the code still builds, but the cast in that method fails and
    // the message is dropped, for most handlers without a log line. Keep the name, the method and
    // the record type inside the method in step.
    AddMsgCallBack("PBCafeGetACK", bind(&CoffeeBuildMsgProxy::OnPBCafeGetACK));
    AddMsgCallBack("PBCafeDecorSaveACK", bind(&CoffeeBuildMsgProxy::OnPBCafeDecorSaveACK));
    AddMsgCallBack("PBCafeReplaceDecorACK", bind(&CoffeeBuildMsgProxy::OnPBCafeReplaceDecorACK));
    AddMsgCallBack("PBCafeSaveMenuACK", bind(&CoffeeBuildMsgProxy::OnPBCafeSaveMenuACK));
    AddMsgCallBack("PBCafeFoodReadACK", bind(&CoffeeBuildMsgProxy::OnPBCafeFoodReadACK));
    AddMsgCallBack("PBCafeBusinessStatusACK", bind(&CoffeeBuildMsgProxy::OnPBCafeBusinessStatusACK));
    AddMsgCallBack("PBCafeGetGoldACK", bind(&CoffeeBuildMsgProxy::OnPBCafeGetGoldACK));
    AddMsgCallBack("PBCafeBusinessStatusNotify", bind(&CoffeeBuildMsgProxy::OnPBCafeBusinessStatusNotify));
    AddMsgCallBack("PBCafeCustomerPayNotify", bind(&CoffeeBuildMsgProxy::OnPBCafeCustomerPayNotify));
    AddMsgCallBack("PBCafePropertyUpdateNOTIFY", bind(&CoffeeBuildMsgProxy::OnPBCafePropertyUpdateNOTIFY));
    AddMsgCallBack("PBCafeDecorUnlockAreaACK", bind(&CoffeeBuildMsgProxy::OnPBCafeDecorUnlockAreaACK));
    AddMsgCallBack("PBCafeDecorUnlockPlaceACK", bind(&CoffeeBuildMsgProxy::OnPBCafeDecorUnlockPlaceACK));
    AddMsgCallBack("PBCafeDecorUnlockNOTIFY", bind(&CoffeeBuildMsgProxy::OnPBCafeDecorUnlockNOTIFY));
    AddMsgCallBack("PBCafePopularACK", bind(&CoffeeBuildMsgProxy::OnPBCafePopularACK));
    AddMsgCallBack("PBCafeUnlockEquipmentACK", bind(&CoffeeBuildMsgProxy::OnPBCafeUnlockEquipmentACK));
    AddMsgCallBack("PBCafeUpgradeEquipmentACK", bind(&CoffeeBuildMsgProxy::OnPBCafeUpgradeEquipmentACK));
    AddMsgCallBack("PBCafeAccelerateResearchACK", bind(&CoffeeBuildMsgProxy::OnPBCafeAccelerateResearchACK));
    AddMsgCallBack("PBCafeGetResearchResultACK", bind(&CoffeeBuildMsgProxy::OnPBCafeGetResearchResultACK));
    AddMsgCallBack("PBCafeRecipeResearchACK", bind(&CoffeeBuildMsgProxy::OnPBCafeRecipeResearchACK));
    AddMsgCallBack("PBOrderInfoNotify", bind(&CoffeeBuildMsgProxy::OnPBOrderInfoNotify));
    AddMsgCallBack("PBEnterOrderSysACK", bind(&CoffeeBuildMsgProxy::OnPBEnterOrderSysACK));
    AddMsgCallBack("PBOrderRefreshACK", bind(&CoffeeBuildMsgProxy::OnPBOrderRefreshACK));
    AddMsgCallBack("PBLeaveOrderSysACK", bind(&CoffeeBuildMsgProxy::OnPBLeaveOrderSysACK));
    AddMsgCallBack("PBOrderAddNotify", bind(&CoffeeBuildMsgProxy::OnPBOrderAddNotify));
    AddMsgCallBack("PBOrderRemoveNotify", bind(&CoffeeBuildMsgProxy::OnPBOrderRemoveNotify));
    // The capital O in NOtify belongs to the message name and to the record type, so correcting
    // the spelling here alone would cut the handler off from its message.
    AddMsgCallBack("PBOrderNumNOtify", bind(&CoffeeBuildMsgProxy::OnPBOrderNumNOtify));
    AddMsgCallBack("PBOrderStateACK", bind(&CoffeeBuildMsgProxy::OnPBOrderStateACK));
    AddMsgCallBack("PBOrderRewardACK", bind(&CoffeeBuildMsgProxy::OnPBOrderRewardACK));
    AddMsgCallBack("PBOrderBuyTimesACK", bind(&CoffeeBuildMsgProxy::OnPBOrderBuyTimesACK));
    AddMsgCallBack("PBFoodUnlockACK", bind(&CoffeeBuildMsgProxy::OnPBFoodUnlockACK));
    AddMsgCallBack("PBFoodUpgradeACK", bind(&CoffeeBuildMsgProxy::OnPBFoodUpgradeACK));
    AddMsgCallBack("PBCafeVisitGetACK", bind(&CoffeeBuildMsgProxy::OnPBCafeVisitGetACK));
    AddMsgCallBack("PBVisitInitNOTIFY", bind(&CoffeeBuildMsgProxy::OnPBVisitInitNOTIFY));
    AddMsgCallBack("PBVisitRecAddNOTIFY", bind(&CoffeeBuildMsgProxy::OnPBVisitRecAddNOTIFY));
    AddMsgCallBack("PBInterviewUpdateNOTIFY", bind(&CoffeeBuildMsgProxy::OnPBInterviewUpdateNOTIFY));
    AddMsgCallBack("PBVisitLikeOtherACK", bind(&CoffeeBuildMsgProxy::OnPBVisitLikeOtherACK));
    AddMsgCallBack("PBVisitGetBonusACK", bind(&CoffeeBuildMsgProxy::OnPBVisitGetBonusACK));
    AddMsgCallBack("PBVisitPrayCardSetACK", bind(&CoffeeBuildMsgProxy::OnPBVisitPrayCardSetACK));
    AddMsgCallBack("PBVisitPrayOtherACK", bind(&CoffeeBuildMsgProxy::OnPBVisitPrayOtherACK));
}

// ------------------------------------------------------------------ requests

void CoffeeBuildMsgProxy::SendPBCafeGetREQ() {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeGetREQ, 0);
    // The request has no fields. Its reply starts the whole loading of the cafe, which
    // OnCafeGetACK carries out.
    auto req = std::make_shared<tvrprotocol::PBCafeGetREQ>();
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeDecorSaveREQ(uint32_t areaId, uint32_t placeId, uint32_t ornamentId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeDecorSaveREQ, 0, areaId, placeId, ornamentId);
    auto req = std::make_shared<tvrprotocol::PBCafeDecorSaveREQ>();
    // The record holds signed ids while callers pass unsigned ones, so an id has to stay at or
    // below 2147483647 to keep its value. The same holds for the other decoration requests.
    req->areaId = static_cast<int32_t>(areaId);
    req->placeId = static_cast<int32_t>(placeId);
    req->ornamentId = static_cast<int32_t>(ornamentId);
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::PBCafeReplaceDecorREQ(uint32_t areaId, uint32_t placeId, uint32_t ornamentId, uint32_t replacedAreaId, uint32_t replacedPlaceId, uint32_t replacedOrnamentId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, PBCafeReplaceDecorREQ, 0, areaId, placeId, ornamentId, replacedAreaId, replacedPlaceId, replacedOrnamentId);
    auto req = std::make_shared<tvrprotocol::PBCafeReplaceDecorREQ>();
    // The six ids form two triples of area, place and ornament, the second one for the replaced
    // side. All of them have the same type, so swapped arguments compile without a warning. The
    // reply ends in the same component call as a plain save.
    req->areaId = static_cast<int32_t>(areaId);
    req->placeId = static_cast<int32_t>(placeId);
    req->ornamentId = static_cast<int32_t>(ornamentId);
    req->replacedAreaId = static_cast<int32_t>(replacedAreaId);
    req->replacedPlaceId = static_cast<int32_t>(replacedPlaceId);
    req->replacedOrnamentId = static_cast<int32_t>(replacedOrnamentId);
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeSaveMenuREQ(std::vector<std::shared_ptr<tvrprotocol::PBCafeMenuFood>> menufoods) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeSaveMenuREQ, 0, menufoods);
    auto req = std::make_shared<tvrprotocol::PBCafeSaveMenuREQ>();
    // The list is copied, but the food records in it stay shared with the caller.
    req->menu = menufoods;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeFoodReadREQ(std::vector<std::shared_ptr<CoffeeBuildFoodData>> foods) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeFoodReadREQ, 0, foods);
    auto req = std::make_shared<tvrprotocol::PBCafeFoodReadREQ>();
    // A null food adds a null entry instead of being skipped, so the request keeps the length and
    // order of the list: three foods with the second one null give three entries, the second null.
    // The data object is asked for its protocol record, since the message cannot carry
    // CoffeeBuildFoodData itself.
    for (const auto& food : foods) req->foods.push_back(food ? food->GetPBCafeFood() : nullptr);
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeBusinessStatusREQ() {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeBusinessStatusREQ, 0);
    // The business component can be updated in two ways: by the reply to this request and by
    // PBCafeBusinessStatusNotify. Each has its own handler and its own component method.
    auto req = std::make_shared<tvrprotocol::PBCafeBusinessStatusREQ>();
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeGetGoldREQ() {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeGetGoldREQ, 0);
    // The handler of the reply does nothing, so a caller cannot learn from this class that the
    // gold was collected.
    auto req = std::make_shared<tvrprotocol::PBCafeGetGoldREQ>();
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeDecorUnlockAreaREQ(uint32_t areaId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeDecorUnlockAreaREQ, 0, areaId);
    // The handler of the direct reply leaves the cafe untouched. Unlock data enters the building
    // component through OnPBCafeDecorUnlockNOTIFY, which also serves the request for a single
    // place below.
    auto req = std::make_shared<tvrprotocol::PBCafeDecorUnlockAreaREQ>();
    req->areaId = static_cast<int32_t>(areaId);
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeDecorUnlockPlaceREQ(uint32_t areaId, uint32_t placeId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeDecorUnlockPlaceREQ, 0, areaId, placeId);
    auto req = std::make_shared<tvrprotocol::PBCafeDecorUnlockPlaceREQ>();
    // A place is named by its area and its own id together, as in the save and replace requests.
    req->areaId = static_cast<int32_t>(areaId);
    req->placeId = static_cast<int32_t>(placeId);
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafePopularEQR() {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafePopularEQR, 0);
    // EQR is how the record type is spelled too, so the method name follows the message and not
    // the REQ ending of its neighbours.
    auto req = std::make_shared<tvrprotocol::PBCafePopularEQR>();
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendEquipmentUnlock(uint32_t equipmentGroupId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendEquipmentUnlock, 0, equipmentGroupId);
    // Unlock, upgrade and the three research requests name the equipment by its group id. Their
    // replies each bring an equipment record, which goes to the equipment component.
    auto req = std::make_shared<tvrprotocol::PBCafeUnlockEquipmentREQ>();
    req->eGroupId = equipmentGroupId;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendEquipmentUpgrade(uint32_t equipmentGroupId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendEquipmentUpgrade, 0, equipmentGroupId);
    auto req = std::make_shared<tvrprotocol::PBCafeUpgradeEquipmentREQ>();
    req->eGroupId = equipmentGroupId;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeAccelerateResearchREQ(uint32_t equipmentGroupId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeAccelerateResearchREQ, 0, equipmentGroupId);
    auto req = std::make_shared<tvrprotocol::PBCafeAccelerateResearchREQ>();
    req->eGroupId = equipmentGroupId;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeGetResearchResultREQ(int32_t eGroupId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeGetResearchResultREQ, 0, eGroupId);
    auto req = std::make_shared<tvrprotocol::PBCafeGetResearchResultREQ>();
    // The group id is signed here and in the recipe request, but unsigned in the unlock, upgrade
    // and accelerate requests. A caller that uses both kinds has to keep the id within the range
    // the two types share.
    req->eGroupId = eGroupId;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeRecipeResearchREQ(int32_t eGroupId, int32_t fGroupId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeRecipeResearchREQ, 0, eGroupId, fGroupId);
    auto req = std::make_shared<tvrprotocol::PBCafeRecipeResearchREQ>();
    req->eGroupId = eGroupId;
    // The dish group id travels in the field called recipeId; there is no separate recipe number
    // to look up first.
    req->recipeId = fGroupId;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBEnterOrderSysREQ() {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBEnterOrderSysREQ, 0);
    // Entering and leaving the order system are separate messages. The reply to entering is passed
    // to the order component, while the reply to leaving is taken without effect.
    auto req = std::make_shared<tvrprotocol::PBEnterOrderSysREQ>();
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBOrderRefreshREQ(const std::string& id) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBOrderRefreshREQ, 0, id);
    auto req = std::make_shared<tvrprotocol::PBOrderRefreshREQ>();
    // Orders are named by text ids, not by numbers as equipment and dishes are. The same kind of
    // id comes back in the notice that removes an order.
    req->id = id;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBLeaveOrderSysREQ() {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBLeaveOrderSysREQ, 0);
    auto req = std::make_shared<tvrprotocol::PBLeaveOrderSysREQ>();
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBOrderStateREQ(bool state) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBOrderStateREQ, 0, state);
    auto req = std::make_shared<tvrprotocol::PBOrderStateREQ>();
    // Sends the wanted state itself and not a toggle, so sending the same value twice asks for the
    // same state twice.
    req->state = state;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBOrderRewardREQ(const std::string& id) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBOrderRewardREQ, 0, id);
    auto req = std::make_shared<tvrprotocol::PBOrderRewardREQ>();
    req->id = id;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBOrderBuyTimesREQ(int32_t buyNum) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBOrderBuyTimesREQ, 0, buyNum);
    auto req = std::make_shared<tvrprotocol::PBOrderBuyTimesREQ>();
    // buyNum must not be negative: the cast would turn -1 into 4294967295.
    req->count = static_cast<uint32_t>(buyNum);
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBFoodUnlockREQ(int32_t fGroupId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBFoodUnlockREQ, 0, fGroupId);
    auto req = std::make_shared<tvrprotocol::PBFoodUnlockREQ>();
    // Unlocking and upgrading a dish both send just the dish group id. The level is not part of
    // the request, and both replies go to the dish tree component.
    req->fGroupId = fGroupId;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBFoodUpgradeREQ(int32_t fGroupId) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBFoodUpgradeREQ, 0, fGroupId);
    auto req = std::make_shared<tvrprotocol::PBFoodUpgradeREQ>();
    req->fGroupId = fGroupId;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBCafeVisitGetREQ(const std::string& uid, const std::string& source) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBCafeVisitGetREQ, 0, uid, source);
    auto req = std::make_shared<tvrprotocol::PBCafeVisitGetREQ>();
    req->uid = uid;
    // The source text ends up in the field called sceneFrom. It is passed on as given and plays no
    // part in how the reply is handled.
    req->sceneFrom = source;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBVisitLikeOtherREQ(const std::string& uid) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBVisitLikeOtherREQ, 0, uid);
    auto req = std::make_shared<tvrprotocol::PBVisitLikeOtherREQ>();
    // The player is named by uid alone. The reply goes to the visit component, whereas likes and
    // other visit records that come in as notices also reach the friend model.
    req->uid = uid;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBVisitGetBonusREQ(int32_t id) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBVisitGetBonusREQ, 0, id);
    auto req = std::make_shared<tvrprotocol::PBVisitGetBonusREQ>();
    req->id = id;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBVisitPrayCardSetREQ(int32_t sid) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBVisitPrayCardSetREQ, 0, sid);
    auto req = std::make_shared<tvrprotocol::PBVisitPrayCardSetREQ>();
    // The value goes out unchanged, and no local state is set here. The visit component hears of
    // the outcome through PBVisitPrayCardSetACK.
    req->sid = sid;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBVisitPrayOtherREQ(const std::string& uid, std::shared_ptr<tvrprotocol::PBItem> card, bool isFree) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBVisitPrayOtherREQ, 0, uid, card, isFree);
    auto req = std::make_shared<tvrprotocol::PBVisitPrayOtherREQ>();
    req->uid = uid;
    // The card record is shared with the caller, not copied. It is not compared with isFree here,
    // so the caller has to pass a pair that belongs together.
    req->card = card;
    req->isFree = isFree;
    SendProtocol(req);
}

void CoffeeBuildMsgProxy::SendPBLeaveCafeREQ() {
    HOTFIX_VOID(CoffeeBuildMsgProxy, SendPBLeaveCafeREQ, 0);
    // Register has no handler for an answer to this message, so a caller should not wait for one.
    auto req = std::make_shared<tvrprotocol::PBLeaveCafeREQ>();
    SendProtocol(req);
}

// ------------------------------------------------------------------ replies and notices

float CoffeeBuildMsgProxy::OnPBCafeGetACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeGetACK, 0, obj, delayed, param);
    // The flag true asks for a log line when the type is wrong. The loading, decoration, menu and
    // business handlers that read their record pass true; the others that read one pass false and
    // drop a wrong type silently. The arguments delayed and param are handed to the hotfix hook
    // and otherwise unused in these handlers.
    auto r = As<tvrprotocol::PBCafeGetACK>(obj, true);
    if (!r) return 0;
    OnCafeGetACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeDecorSaveACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeDecorSaveACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeDecorSaveACK>(obj, true);
    if (!r) return 0;
    // The tip appears as soon as a record of the right type arrives. No field of the reply is
    // looked at first, and the building component is updated only afterwards.
    ShowTip(kTipDecorSaved);
    Model()->GetModuleComponent<CoffeeBuildModuleBaseBuild>()->SetPBDecorSaveACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeReplaceDecorACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeReplaceDecorACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeReplaceDecorACK>(obj, true);
    if (!r) return 0;
    ShowTip(kTipDecorSaved);
    // Despite its name, SetPBDecorSaveACK takes the replacement reply as well, so a change to that
    // method has to suit both record types.
    Model()->GetModuleComponent<CoffeeBuildModuleBaseBuild>()->SetPBDecorSaveACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeSaveMenuACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeSaveMenuACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeSaveMenuACK>(obj, true);
    if (!r) return 0;
    // The menu component rebuilds its slots from the player data's menu.
    ModelManager::GetRequired<UserDataModel>()->UpdateMenu(r);
    // Must stay after the player data update above: in the other order the component would rebuild
    // its slots from the old menu.
    Model()->GetModuleComponent<CoffeeBuildModuleMenu>()->UpdateMenu(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeFoodReadACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeFoodReadACK, 0, obj, delayed, param);
    // Registered so that the reply is taken; the notices carry the change.
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeBusinessStatusACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeBusinessStatusACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeBusinessStatusACK>(obj, true);
    if (!r) return 0;
    // Answers to the player's own request arrive here. The status that comes as a notice goes to
    // UpdatePBCafeBusinessStatusNotify instead, so a change in how status is applied may be needed
    // in both methods.
    Model()->GetModuleComponent<CoffeeBuildModuleBusiness>()->UpdateBusinessStatusACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeGetGoldACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeGetGoldACK, 0, obj, delayed, param);
    // Registered so that the reply is taken; the notices carry the change.
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeBusinessStatusNotify(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeBusinessStatusNotify, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeBusinessStatusNotify>(obj, true);
    if (!r) return 0;
    Model()->GetModuleComponent<CoffeeBuildModuleBusiness>()->UpdatePBCafeBusinessStatusNotify(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeCustomerPayNotify(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeCustomerPayNotify, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeCustomerPayNotify>(obj, true);
    if (!r) return 0;
    // The payment notice is handed over whole; nothing is added up here, so totals are the
    // component's concern.
    Model()->GetModuleComponent<CoffeeBuildModuleBusiness>()->UpdatePBCafeCustomerPayNotify(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafePropertyUpdateNOTIFY(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafePropertyUpdateNOTIFY, 0, obj, delayed, param);
    // A record of another type is dropped here without a log line, as in the handlers that follow.
    // When such a notice seems to have no effect, check its registration in Register first.
    auto r = As<tvrprotocol::PBCafePropertyUpdateNOTIFY>(obj, false);
    if (!r) return 0;
    Model()->GetModuleComponent<CoffeeBuildModuleManage>()->OnPBCafePropertyUpdateNOTIFY(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeDecorUnlockAreaACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeDecorUnlockAreaACK, 0, obj, delayed, param);
    // Registered so that the reply is taken; the notices carry the change.
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeDecorUnlockPlaceACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeDecorUnlockPlaceACK, 0, obj, delayed, param);
    // Registered so that the reply is taken; the notices carry the change.
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeDecorUnlockNOTIFY(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeDecorUnlockNOTIFY, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeDecorUnlockNOTIFY>(obj, false);
    if (!r) return 0;
    // Areas and places both arrive through this one notice, and the component has to tell them
    // apart from the record.
    Model()->GetModuleComponent<CoffeeBuildModuleBaseBuild>()->OnPBCafeDecorUnlockNOTIFY(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafePopularACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafePopularACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafePopularACK>(obj, false);
    if (!r) return 0;
    // The reply leads to a tip and nothing else; no popularity value is stored from it. The red
    // dot for this feature is reset when the cafe is loaded, not here.
    ShowTip(kTipPopular);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeUnlockEquipmentACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeUnlockEquipmentACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeUnlockEquipmentACK>(obj, false);
    if (!r) return 0;
    // The component gets the equipment record before the tutorial is told, so a tutorial step that
    // reacts to the message finds the unlock already handed over.
    Model()->GetModuleComponent<CoffeeBuildModuleEquipment>()->OnEquipmentUnlockACK(r->equipment);
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    // The message goes out only while IsNewPlayer() holds; for other players an unlock ends with
    // the component update.
    if (tutorial->IsNewPlayer())
        tutorial->SendMsgToTutorial(TutorialMessageType::ACKBack, std::any(TutorialAckBackType::CafeUnLockItem), {});
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeUpgradeEquipmentACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeUpgradeEquipmentACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeUpgradeEquipmentACK>(obj, false);
    if (!r) return 0;
    // The spelling Upgrage is the component's own method name.
    Model()->GetModuleComponent<CoffeeBuildModuleEquipment>()->OnEquipmentUpgrageACK(r->equipment);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeAccelerateResearchACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeAccelerateResearchACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeAccelerateResearchACK>(obj, false);
    if (!r) return 0;
    // Speeding up research, fetching its result and starting a recipe each have their own
    // component method, although all three replies deliver the same field. The method called is
    // what tells the component which step has taken place.
    Model()->GetModuleComponent<CoffeeBuildModuleEquipment>()->OnPBCafeAccelerateResearchACK(r->equipment);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeGetResearchResultACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeGetResearchResultACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeGetResearchResultACK>(obj, false);
    if (!r) return 0;
    Model()->GetModuleComponent<CoffeeBuildModuleEquipment>()->OnPBCafeGetResearchResultACK(r->equipment);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeRecipeResearchACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeRecipeResearchACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeRecipeResearchACK>(obj, false);
    if (!r) return 0;
    Model()->GetModuleComponent<CoffeeBuildModuleEquipment>()->OnPBCafeRecipeResearchACK(r->equipment);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBOrderInfoNotify(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBOrderInfoNotify, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBOrderInfoNotify>(obj, false);
    if (!r) return 0;
    // From here on the handlers use the cached model(), so the manager is asked at most once for
    // all of them.
    model()->GetModuleComponent<CoffeeBuildModuleOrder>()->OnPBOrderInfoNotify(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBEnterOrderSysACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBEnterOrderSysACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBEnterOrderSysACK>(obj, false);
    if (!r) return 0;
    model()->GetModuleComponent<CoffeeBuildModuleOrder>()->OnPBEnterOrderSysACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBOrderRefreshACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBOrderRefreshACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBOrderRefreshACK>(obj, false);
    if (!r) return 0;
    // The whole reply is passed on, not just an order, so the component reads from it which order
    // the refresh concerns.
    model()->GetModuleComponent<CoffeeBuildModuleOrder>()->OnPBOrderRefreshACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBLeaveOrderSysACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBLeaveOrderSysACK, 0, obj, delayed, param);
    // Registered so that the reply is taken; the notices carry the change.
    return 0;
}

float CoffeeBuildMsgProxy::OnPBOrderAddNotify(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBOrderAddNotify, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBOrderAddNotify>(obj, false);
    if (!r) return 0;
    // Adding and removing share one component method. The refresh type tells it what the std::any
    // holds: the order field of the record for OnOrderAdd, a text id for OnOrderRemove. Type and
    // content have to be changed together, because std::any_cast fails on any type but the exact
    // one stored.
    model()->GetModuleComponent<CoffeeBuildModuleOrder>()->OnModifyPBOrder(
        static_cast<int32_t>(CoffeeBuildRefreshType::OnOrderAdd), std::any(r->order));
    return 0;
}

float CoffeeBuildMsgProxy::OnPBOrderRemoveNotify(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBOrderRemoveNotify, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBOrderRemoveNotify>(obj, false);
    if (!r) return 0;
    // The optional id is unwrapped first, so the std::any holds a std::string and not an optional.
    // A notice without an id is passed on with an empty string and is not dropped here.
    model()->GetModuleComponent<CoffeeBuildModuleOrder>()->OnModifyPBOrder(
        static_cast<int32_t>(CoffeeBuildRefreshType::OnOrderRemove), std::any(r->id.value_or(std::string())));
    return 0;
}

float CoffeeBuildMsgProxy::OnPBOrderNumNOtify(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBOrderNumNOtify, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBOrderNumNOtify>(obj, false);
    if (!r) return 0;
    // The count comes as a notice of its own, apart from the notices that add or remove an order,
    // so those two handlers do not adjust a number themselves.
    model()->GetModuleComponent<CoffeeBuildModuleOrder>()->OnPBOrderNumNOtify(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBOrderStateACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBOrderStateACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBOrderStateACK>(obj, false);
    if (!r) return 0;
    model()->GetModuleComponent<CoffeeBuildModuleOrder>()->OnPBOrderStateACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBOrderRewardACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBOrderRewardACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBOrderRewardACK>(obj, false);
    if (!r) return 0;
    // The reward reply does not remove the order here. Removal has its own path through
    // OnPBOrderRemoveNotify.
    model()->GetModuleComponent<CoffeeBuildModuleOrder>()->OnPBOrderRewardACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBOrderBuyTimesACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBOrderBuyTimesACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBOrderBuyTimesACK>(obj, false);
    if (!r) return 0;
    model()->GetModuleComponent<CoffeeBuildModuleOrder>()->OnPBOrderBuyTimesACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBFoodUnlockACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBFoodUnlockACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBFoodUnlockACK>(obj, false);
    if (!r) return 0;
    // The dish tree component takes both dish replies. The menu component is not told from here,
    // so a menu that depends on unlocked dishes has to learn of them in another way.
    model()->GetModuleComponent<CoffeeBuildModuleDishTree>()->OnPBFoodUnlockACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBFoodUpgradeACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBFoodUpgradeACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBFoodUpgradeACK>(obj, false);
    if (!r) return 0;
    model()->GetModuleComponent<CoffeeBuildModuleDishTree>()->OnPBFoodUpgradeACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBCafeVisitGetACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBCafeVisitGetACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBCafeVisitGetACK>(obj, false);
    if (!r) return 0;
    // The reply for a visited cafe goes to the visit component and does not pass through
    // OnCafeGetACK, so it does not replace the player's own cafe data from here.
    model()->GetModuleComponent<CoffeeBuildModuleVisit>()->OnPBCafeVisitGetACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBVisitInitNOTIFY(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBVisitInitNOTIFY, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBVisitInitNOTIFY>(obj, false);
    if (!r) return 0;
    model()->GetModuleComponent<CoffeeBuildModuleVisit>()->OnPBVisitInitNOTIFY(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBVisitRecAddNOTIFY(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBVisitRecAddNOTIFY, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBVisitRecAddNOTIFY>(obj, false);
    if (!r) return 0;
    // Two owners receive the same shared record, the friend model first and the visit component
    // second. A change made to the record by the first would be seen by the second. Both methods
    // have LikeAdd in their names although the message is PBVisitRecAddNOTIFY.
    ModelManager::GetRequired<FriendModel>()->OnPBVisitLikeAddNOTIFY(r);
    model()->GetModuleComponent<CoffeeBuildModuleVisit>()->OnPBVisitLikeAddNOTIFY(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBInterviewUpdateNOTIFY(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBInterviewUpdateNOTIFY, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBInterviewUpdateNOTIFY>(obj, false);
    if (!r) return 0;
    model()->GetModuleComponent<CoffeeBuildModuleVisit>()->OnPBInterviewUpdateNOTIFY(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBVisitLikeOtherACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBVisitLikeOtherACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBVisitLikeOtherACK>(obj, false);
    if (!r) return 0;
    model()->GetModuleComponent<CoffeeBuildModuleVisit>()->OnPBVisitLikeOtherACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBVisitGetBonusACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBVisitGetBonusACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBVisitGetBonusACK>(obj, false);
    if (!r) return 0;
    // Which bonus was taken has to come from the reply itself, since the id sent in the request is
    // not kept in this class.
    model()->GetModuleComponent<CoffeeBuildModuleVisit>()->OnPBVisitGetBonusACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBVisitPrayCardSetACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBVisitPrayCardSetACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBVisitPrayCardSetACK>(obj, false);
    if (!r) return 0;
    model()->GetModuleComponent<CoffeeBuildModuleVisit>()->OnPBVisitPrayCardSetACK(r);
    return 0;
}

float CoffeeBuildMsgProxy::OnPBVisitPrayOtherACK(const Payload& obj, bool delayed, const std::any& param) {
    HOTFIX_FN(CoffeeBuildMsgProxy, OnPBVisitPrayOtherACK, 0, obj, delayed, param);
    auto r = As<tvrprotocol::PBVisitPrayOtherACK>(obj, false);
    if (!r) return 0;
    // The uid and card sent with the request are not kept, so the component has only this record
    // to work from.
    model()->GetModuleComponent<CoffeeBuildModuleVisit>()->OnPBVisitPrayOtherACK(r);
    return 0;
}

// Loads the cafe from its first reply. The steps run in a fixed order: the data is set, a business
// report is queued, the red dot and stopwatch are reset, and only then does entering go on. It
// runs for each PBCafeGetACK, so a repeated request goes through all of it again.
void CoffeeBuildMsgProxy::OnCafeGetACK(std::shared_ptr<tvrprotocol::PBCafeGetACK> ack) {
    HOTFIX_VOID(CoffeeBuildMsgProxy, OnCafeGetACK, 0, ack);
    std::shared_ptr<CoffeeBuildModule> cafe = Model();
    cafe->SetPBCafeData(ack->cafe);
    // The business part may be absent, and then nothing is queued. The std::any holds the shared
    // pointer as it stands in the record, so whoever reads the queue has to cast to that pointer
    // type.
    if (ack->business) cafe->EnqueueCafePopQueue(std::any(ack->business));
    // Sets the popularity red dot to 0 at each load, whether or not a business report came with
    // it.
    ModelManager::GetRequired<RedDotModel>()->SetServerRedDot(ServerRedDotType::POPULAR, 0);
    // Time is measured from the arrival of the reply, so the wait for the network is not counted.
    cafe->RestartStopwatch();
    // Has to stay last: the cafe data, the queued report and the restarted stopwatch are all in
    // place when the module goes on with entering.
    cafe->EnterAfterMsg();
}

}  // namespace client
