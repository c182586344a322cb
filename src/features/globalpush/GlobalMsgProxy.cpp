/*
 * Routes server records to the models, and in one case straight to a window. Register ties each
 * message name to a static handler; the handler drops a null record, casts the rest to its own
 * type and passes the result, or a part of it, on. The proxy's own code stores nothing: the
 * handlers look their targets up at every call, and `delayed` and `param` do not affect the
 * routing. Two methods go the other way and send a request, whose reply comes in later through a
 * registered handler.
 */
#include "features/globalpush/GlobalMsgProxy.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildModuleOrnament.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/DateModel.h"
#include "features/makeup/MakeUpModel.h"
#include "features/player/UserDataModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

namespace {

// The record as its registered type. The dispatcher hands each handler only its own type; a
// record of another type would be a fault of the caller, so it is never processed. Where
// `assert` is set, that fault is also logged as an assertion.
template <class T>
std::shared_ptr<T> GlobalMsgProxyAs(const std::shared_ptr<tvrprotocol::Message>& obj, bool assert) {
    // The cast shares ownership with obj and gives null on a type mismatch, so every caller has to
    // test the result before using it.
    auto record = std::dynamic_pointer_cast<T>(obj);
    if (assert) Log::Assert(record != nullptr);
    return record;
}

// The handlers use the result without a null test, so they count on the player model being there
// before the first record arrives.
std::shared_ptr<UserDataModel> UserData() { return ModelManager::GetRequired<UserDataModel>(); }

// The ornaments are reached in two steps: the cafe module is the model, and the ornament part is a
// component of it. Both have to exist when an item push arrives.
std::shared_ptr<CoffeeBuildModuleOrnament> GlobalMsgProxyOrnaments() {
    return ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleOrnament>();
}

// Same path as for the ornaments, ending at the component that takes the cafe-open and main-status
// pushes.
std::shared_ptr<CoffeeBuildModuleBusiness> Business() {
    return ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleBusiness>();
}

}  // namespace

GlobalMsgProxy::GlobalMsgProxy() { HOTFIX_CTOR(GlobalMsgProxy, 0); }

// The names are plain strings, so the compiler cannot check them against the type a handler casts
// to. A handler filed under another record's name would get null from its cast and drop the
// record, in some cases without any log. Mind the spelling too: most names end in NOTIFY, but the
// cafe-open and main-status ones end in Notify.
void GlobalMsgProxy::Register() {
    HOTFIX_VOID(GlobalMsgProxy, Register, 0);
    AddMsgCallBack("PBItemBagNOTIFY", &GlobalMsgProxy::OnPBItemAllAdd);
    AddMsgCallBack("PBItemAddNOTIFY", &GlobalMsgProxy::OnPBItemAdd);
    AddMsgCallBack("PBItemModifyNOTIFY", &GlobalMsgProxy::OnPBItemModify);
    AddMsgCallBack("PBItemRemoveNOTIFY", &GlobalMsgProxy::OnPBItemRemove);
    AddMsgCallBack("PBRoleInfoNOTIFY", &GlobalMsgProxy::OnPBRoleInfoNOTIFY);
    AddMsgCallBack("PBItemSetAttrACK", &GlobalMsgProxy::OnPBItemAttrACK);
    AddMsgCallBack("PBUpdateResourceNOTIFY", &GlobalMsgProxy::OnPBUpdateResourceNOTIFY);
    AddMsgCallBack("PBPlayerLevelNOTIFY", &GlobalMsgProxy::OnPBPlayerLevelNOTIFY);
    AddMsgCallBack("PBAccompanyStatusNOTIFY", &GlobalMsgProxy::OnPBAccompanyStatusNOTIFY);
    AddMsgCallBack("PBCafeOpenNotify", &GlobalMsgProxy::OnPBCafeOpenNotify);
    AddMsgCallBack("PBPropertyNOTIFY", &GlobalMsgProxy::OnPBPropertyNOTIFY);
    AddMsgCallBack("PBHistoryCardsNOTIFY", &GlobalMsgProxy::OnHistoryCardsNotify);
    AddMsgCallBack("PBFoodInitNOTIFY", &GlobalMsgProxy::OnPBFoodInitNOTIFY);
    AddMsgCallBack("PBFoodAddNOTIFY", &GlobalMsgProxy::OnPBFoodAddNOTIFY);
    AddMsgCallBack("PBFoodModifyNOTIFY", &GlobalMsgProxy::OnPBFoodModifyNOTIFY);
    AddMsgCallBack("PBRecipeAddNOTIFY", &GlobalMsgProxy::OnPBRecipeAddNOTIFY);
    AddMsgCallBack("PBRecipeRemoveNOTIFY", &GlobalMsgProxy::OnPBRecipeRemoveNOTIFY);
    AddMsgCallBack("PBCafeMainStatusNotify", &GlobalMsgProxy::OnPBCafeMainStatusNotify);
    AddMsgCallBack("PBCafeOrnamentRecycleNOTIFY", &GlobalMsgProxy::OnPBCafeOrnamentRecycleNOTIFY);
    AddMsgCallBack("PBScreenOrientationACK", &GlobalMsgProxy::OnPBScreenOrientationACK);
    AddMsgCallBack("PBCafeDataNOTIFY", &GlobalMsgProxy::OnPBCafeDataNOTIFY);
}

// Sends the request and returns without touching the local bag. The reply comes back as
// PBItemSetAttrACK to OnPBItemAttrACK, which hands it to the player data.
void GlobalMsgProxy::SendPBItemSetAttrREQ(tvrprotocol::PBE_CardOperation type, std::shared_ptr<tvrprotocol::PBItem> item) {
    HOTFIX_VOID(GlobalMsgProxy, SendPBItemSetAttrREQ, 0, type, item);
    // Without an item there is no sid to send, so the call ends with a log line and no request
    // goes out.
    if (!item) {
        Log::LogError("GlobalMsgProxy.SendPBItemSetAttrREQ: no item");
        return;
    }
    auto req = std::make_shared<tvrprotocol::PBItemSetAttrREQ>();
    req->operType = type;
    req->sid = item->sid;
    SendProtocol(req);
}

// The value goes out as given, and nothing changes locally. The player data takes the orientation
// when the reply reaches OnPBScreenOrientationACK.
void GlobalMsgProxy::SendPBScreenOrientationREQ(int32_t orientation) {
    HOTFIX_VOID(GlobalMsgProxy, SendPBScreenOrientationREQ, 0, orientation);
    auto req = std::make_shared<tvrprotocol::PBScreenOrientationREQ>();
    req->orientation = orientation;
    SendProtocol(req);
}

// Takes the bag as a whole. The ornaments get it through InitOrnamentList, while later additions
// go through their OnPBItemAdd, so the two handlers are not interchangeable even though both read
// a list of items.
float GlobalMsgProxy::OnPBItemAllAdd(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                     const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBItemAllAdd, 0, obj, delayed, param);
    // A null record leaves here quietly, before the cast. Further down it would look like a type
    // mismatch and set off the assertion.
    if (!obj) return 0;
    auto notify = GlobalMsgProxyAs<tvrprotocol::PBItemBagNOTIFY>(obj, true);
    // On a mismatch the handler stops before the first model is told, so no model takes in an
    // update the others did not get.
    if (!notify) return 0;
    UserData()->OnPBItemBag(notify->items);
    GlobalMsgProxyOrnaments()->InitOrnamentList(notify->items);
    ModelManager::GetRequired<MakeUpModel>()->OnPBItemAllAdd(notify->items);
    // The dating model is given no items, only the call to refresh its statuses. It therefore
    // comes last, once the other models have been handed the new bag.
    ModelManager::GetRequired<DateModel>()->UpdateAllStatus();
    return 0;
}

// Tells the same models in the same order as the whole-bag handler, but through their add calls. A
// model that has to follow the bag needs a line in both.
float GlobalMsgProxy::OnPBItemAdd(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBItemAdd, 0, obj, delayed, param);
    if (!obj) return 0;
    auto notify = GlobalMsgProxyAs<tvrprotocol::PBItemAddNOTIFY>(obj, true);
    if (!notify) return 0;
    UserData()->OnPBItemAdd(notify->items);
    GlobalMsgProxyOrnaments()->OnPBItemAdd(notify->items);
    ModelManager::GetRequired<MakeUpModel>()->OnPBItemAdd(notify->items);
    ModelManager::GetRequired<DateModel>()->UpdateAllStatus();
    return 0;
}

// Here the player data and the ornaments get the whole record, not just its item list as in the
// bag and add handlers. The make-up model is not called for a modify or a remove.
float GlobalMsgProxy::OnPBItemModify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                     const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBItemModify, 0, obj, delayed, param);
    if (!obj) return 0;
    auto notify = GlobalMsgProxyAs<tvrprotocol::PBItemModifyNOTIFY>(obj, true);
    if (!notify) return 0;
    UserData()->OnPBItemModify(notify);
    GlobalMsgProxyOrnaments()->OnPBItemModify(notify);
    // Runs for every modify push, because the handler does not look at which items changed or
    // whether they matter for dating.
    ModelManager::GetRequired<DateModel>()->UpdateAllStatus();
    return 0;
}

// Same path as a modify: player data, then ornaments, then the dating refresh, which so runs after
// both were told of the removal.
float GlobalMsgProxy::OnPBItemRemove(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                     const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBItemRemove, 0, obj, delayed, param);
    if (!obj) return 0;
    auto notify = GlobalMsgProxyAs<tvrprotocol::PBItemRemoveNOTIFY>(obj, true);
    if (!notify) return 0;
    UserData()->OnPBItemRemove(notify);
    GlobalMsgProxyOrnaments()->OnPBItemRemove(notify);
    ModelManager::GetRequired<DateModel>()->UpdateAllStatus();
    return 0;
}

float GlobalMsgProxy::OnPBRoleInfoNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                         const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBRoleInfoNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    auto info = GlobalMsgProxyAs<tvrprotocol::PBRoleInfoNOTIFY>(obj, true);
    if (!info) return 0;
    UserData()->OnPBRoleInfoNOTIFY(info);
    // The role record goes to the player data first, so the tutorial check runs with the new role
    // already handed over. The order and the trigger states come from that same record.
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(info->tutorial_cur_order, info->tutorial_trigger_state_list);
    return 0;
}

float GlobalMsgProxy::OnPBItemAttrACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                      const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBItemAttrACK, 0, obj, delayed, param);
    if (!obj) return 0;
    // With a single target, the null test and the call fit in one line: a failed cast skips the
    // call and the handler still returns 0.
    if (auto ack = GlobalMsgProxyAs<tvrprotocol::PBItemSetAttrACK>(obj, true)) UserData()->OnPBItemAttrACK(ack);
    return 0;
}

float GlobalMsgProxy::OnPBUpdateResourceNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                               const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBUpdateResourceNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    // The model gets the shared pointer itself, so it can keep the record alive after this handler
    // returns.
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBUpdateResourceNOTIFY>(obj, true)) UserData()->OnPBUpdateResourceNOTIFY(notify);
    return 0;
}

float GlobalMsgProxy::OnPBPlayerLevelNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                            const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBPlayerLevelNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBPlayerLevelNOTIFY>(obj, true)) UserData()->OnPBPlayerLevelNOTIFY(notify);
    return 0;
}

float GlobalMsgProxy::OnPBAccompanyStatusNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBAccompanyStatusNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBAccompanyStatusNOTIFY>(obj, true))
        ModelManager::GetRequired<AccompanyModule>()->SetPBAccompanyStatusNOTIFY(notify);
    return 0;
}

float GlobalMsgProxy::OnPBCafeOpenNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                         const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBCafeOpenNotify, 0, obj, delayed, param);
    if (!obj) return 0;
    // The cafe's opening is kept apart from the player data: it goes to the business component, as
    // the main status does.
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBCafeOpenNotify>(obj, true)) Business()->OnPBCafeOpenNotify(notify);
    return 0;
}

float GlobalMsgProxy::OnPBPropertyNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                         const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBPropertyNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBPropertyNOTIFY>(obj, true)) UserData()->OnPBPropertyNOTIFY(notify);
    return 0;
}

// The handler's name lacks the PB of its record. That does no harm, since Register pairs the two
// by an explicit string and not by the method's name.
float GlobalMsgProxy::OnHistoryCardsNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnHistoryCardsNotify, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBHistoryCardsNOTIFY>(obj, true)) UserData()->OnHistoryCardsNotify(notify);
    return 0;
}

// Dishes have init, add and modify pushes and no remove; recipes have add and remove and no
// modify. All five end in the player data, not in the cafe module.
float GlobalMsgProxy::OnPBFoodInitNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                         const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBFoodInitNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    // With `false`, a record of another type is skipped without an assertion, so a wrong pairing
    // in Register would go unnoticed here.
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBFoodInitNOTIFY>(obj, false)) UserData()->OnPBFoodInitNOTIFY(notify);
    return 0;
}

float GlobalMsgProxy::OnPBFoodAddNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                        const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBFoodAddNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBFoodAddNOTIFY>(obj, false)) UserData()->OnPBFoodAddNOTIFY(notify);
    return 0;
}

float GlobalMsgProxy::OnPBFoodModifyNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBFoodModifyNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    // Asserted, unlike the init and add pushes: a wrong type is reported as well as skipped.
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBFoodModifyNOTIFY>(obj, true)) UserData()->OnPBFoodModifyNOTIFY(notify);
    return 0;
}

float GlobalMsgProxy::OnPBRecipeAddNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                          const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBRecipeAddNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    // No assertion for either recipe push; a failed cast just means the player data is not called.
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBRecipeAddNOTIFY>(obj, false)) UserData()->OnPBRecipeAddNOTIFY(notify);
    return 0;
}

float GlobalMsgProxy::OnPBRecipeRemoveNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                             const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBRecipeRemoveNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBRecipeRemoveNOTIFY>(obj, false)) UserData()->OnPBRecipeRemoveNOTIFY(notify);
    return 0;
}

float GlobalMsgProxy::OnPBCafeMainStatusNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                               const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBCafeMainStatusNotify, 0, obj, delayed, param);
    if (!obj) return 0;
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBCafeMainStatusNotify>(obj, true)) Business()->OnPBCafeMainStatusNotify(notify);
    return 0;
}

float GlobalMsgProxy::OnPBCafeOrnamentRecycleNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                                    const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBCafeOrnamentRecycleNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    // No model is told here; the record itself becomes the window's parameter. std::any gives its
    // content back only as the exact type stored, so the window has to ask for a shared_ptr to
    // PBCafeOrnamentRecycleNOTIFY.
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBCafeOrnamentRecycleNOTIFY>(obj, false))
        UIManager::GetInstance()->Show(UIPaths::UICafe_Recycle, std::any(notify));
    return 0;
}

float GlobalMsgProxy::OnPBScreenOrientationACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                               const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBScreenOrientationACK, 0, obj, delayed, param);
    if (!obj) return 0;
    // This is where a request from SendPBScreenOrientationREQ ends: the player data gets the whole
    // reply, not a bare orientation number.
    if (auto ack = GlobalMsgProxyAs<tvrprotocol::PBScreenOrientationACK>(obj, false)) UserData()->SetRoleOrientation(ack);
    return 0;
}

float GlobalMsgProxy::OnPBCafeDataNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                         const std::any& param) {
    HOTFIX_STATIC_FN(GlobalMsgProxy, OnPBCafeDataNOTIFY, 0, obj, delayed, param);
    if (!obj) return 0;
    // Only the record's `cafe` part is passed on, and it goes to the cafe module itself, not to
    // its ornament or business component.
    if (auto notify = GlobalMsgProxyAs<tvrprotocol::PBCafeDataNOTIFY>(obj, false))
        ModelManager::GetRequired<CoffeeBuildModule>()->SetPBCafeData(notify->cafe);
    return 0;
}

}  // namespace client
