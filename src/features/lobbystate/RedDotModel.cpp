/*
 * Answers badges along two separate paths. GetRedDot works out a client kind on the spot, from a
 * feature model or through sFeatureRedDotHook, and stores nothing. The server's counters live in
 * m_Dict by id: OnServerEventNOTIFY stores a push, SetServerRedDot overwrites its number and
 * GetServerRedDot reads it. Both writers raise kServerRedDotChanged after the change, so a
 * listener that reads back gets the new number.
 */
#include "features/lobbystate/RedDotModel.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/dating/Company_Album_CharactorListModel.h"
#include "features/dating/DateModel.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/VIPModel.h"
#include "protocol/messages/SessionMessages.h"
#include "ui/framework/Bundle.h"

namespace client {

namespace {

// A boxed unsigned id; none for anything else.
const uint32_t* RedDotUintParam(const std::any& param) { return std::any_cast<uint32_t>(&param); }

// Both keys of a Bundle parameter; false when it is not one or lacks a key.
bool RedDotBundleParam(const std::any& param, const char* keyA, const char* keyB, uint32_t& a, uint32_t& b) {
    // The cast is exact: the parameter must hold a std::shared_ptr<Bundle>, not a plain Bundle or
    // a raw pointer. Both keys are checked before a or b is written, so a false result leaves them
    // as they were.
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle || !(*bundle)->Contains(keyA) || !(*bundle)->Contains(keyB)) return false;
    a = (*bundle)->GetValue<uint32_t>(keyA);
    b = (*bundle)->GetValue<uint32_t>(keyB);
    return true;
}

}  // namespace

RedDotModel::RedDotModel() { HOTFIX_CTOR(RedDotModel, 0); }

// After the clear each id reads 0 until the server pushes it again.
void RedDotModel::Reset() {
    HOTFIX_VOID(RedDotModel, Reset, 0);
    IModel::Reset();
    m_Dict.clear();
}

int32_t RedDotModel::GetRedDot(ERedDotType type, std::any param) {
    HOTFIX_FN(RedDotModel, GetRedDot, 0, type, param);
    uint32_t a = 0;
    uint32_t b = 0;
    switch (type) {
        case ERedDotType::DATE_ENTRY: return ModelManager::GetRequired<DateModel>()->IsShowRedPoint() ? 1 : 0;
        // The test is inverted: the dot shows as long as some reward is still uncollected.
        case ERedDotType::VIP_REWARD: return ModelManager::GetRequired<VIPModel>()->HasCollectedAllRewards() ? 0 : 1;
        case ERedDotType::Company_Album_ShowPointByAllCCPeople:
            return ModelManager::GetRequired<Company_Album_CharactorListModel>()->IsShowPointByAllCCPeople() ? 1 : 0;
        case ERedDotType::Company_Album_ShowPointByCCPeopleId: {
            // A boxed int32_t fails this exact cast and so answers 0, like a missing parameter.
            const uint32_t* id = RedDotUintParam(param);
            return id && ModelManager::GetRequired<Company_Album_CharactorListModel>()->IsShowPointByCCPeopleId(*id) ? 1 : 0;
        }
        case ERedDotType::Company_Album_ShowPointByCCPeopleIdAndCCPlaceId:
            if (!RedDotBundleParam(param, "ccPeopleId", "ccPlaceId", a, b)) return 0;
            return ModelManager::GetRequired<Company_Album_CharactorListModel>()->IsShowPointByCCPeopleIdAndCCPlaceId(a, b) ? 1 : 0;
        case ERedDotType::Tales_BoxReward:
        case ERedDotType::Tales_TaskReward: return 0;
        case ERedDotType::CAFE_DISHANDEQUIPMENT:
            // A locked cafe answers 0 here, before the hook is asked.
            if (!ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpen(kCafeModule)) return 0;
            return sFeatureRedDotHook(type, 0, 0);
        case ERedDotType::BONUSSHOP:
        case ERedDotType::ACTIVITY_TOGGLE:
        case ERedDotType::ACTIVITY_BANNER:
        case ERedDotType::STAGE_ENTRY_Toggle: {
            const uint32_t* id = RedDotUintParam(param);
            return id ? sFeatureRedDotHook(type, *id, 0) : 0;
        }
        case ERedDotType::BONUSSHOP_TOGGLE:
            // The order of the keys fixes the hook's arguments: activityId goes out as a,
            // bonusMainId as b.
            return RedDotBundleParam(param, "activityId", "bonusMainId", a, b) ? sFeatureRedDotHook(type, a, b) : 0;
        case ERedDotType::STAGE_ENTRY_SingleBoxReward:
            return RedDotBundleParam(param, "sceId", "index", a, b) ? sFeatureRedDotHook(type, a, b) : 0;
        // The parameter is dropped here, so a kind that needs one must have its own case above.
        default: return sFeatureRedDotHook(type, 0, 0);
    }
}

int32_t RedDotModel::GetServerRedDot(uint32_t id) {
    HOTFIX_FN(RedDotModel, GetServerRedDot, 0, id);
    // Uses find, as operator[] would insert a null record for an unknown id.
    auto it = m_Dict.find(id);
    return it == m_Dict.end() ? 0 : static_cast<int32_t>(it->second->num);
}

void RedDotModel::OnServerEventNOTIFY(const std::shared_ptr<tvrprotocol::PBServerEventNOTIFY>& notify) {
    HOTFIX_VOID(RedDotModel, OnServerEventNOTIFY, 0, notify);
    // Keeps null out of m_Dict; the reader and SetServerRedDot dereference the stored record
    // without a check.
    if (!notify) return;
    m_Dict[notify->id] = notify;
    InvokeDelegates(kServerRedDotChanged);
}

void RedDotModel::SetServerRedDot(uint32_t id, uint32_t num) {
    HOTFIX_VOID(RedDotModel, SetServerRedDot, 0, id, num);
    auto it = m_Dict.find(id);
    if (it == m_Dict.end()) return;
    // Changes the stored message object in place, and the event follows even when the number is
    // the same as before.
    it->second->num = num;
    InvokeDelegates(kServerRedDotChanged);
}

void RedDotModel::SetServerRedDot(ServerRedDotType id, uint32_t num) {
    HOTFIX_VOID(RedDotModel, SetServerRedDot, 1, id, num);
    SetServerRedDot(static_cast<uint32_t>(id), num);
}

HOTFIX_EXPOSE(RedDotModel, BaseProxy_Reset);

}  // namespace client
