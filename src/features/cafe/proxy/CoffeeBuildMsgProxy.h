/*
 * Declares the one class through which the cafe exchanges messages. Requests go out through the
 * Send methods, which return nothing, so a caller learns the outcome only when a reply later
 * reaches one of the handlers. All the handlers share one signature and take the record as a
 * pointer to the message base type. What they learn is meant to end up in the cafe model, reached
 * through model() and held in m_model.
 */
#pragma once
// The cafe's message proxy: the only sender of cafe requests, and the handler of every cafe reply
// and notice, each handed to the cafe model or one of its components.
#include <memory>
#include <string>
#include <vector>

#include "net/IMsgProxy.h"

namespace tvrprotocol {
// Forward declarations are enough here, because these records appear only behind shared_ptr. Code
// that builds one or reads its fields must include the message header that defines it.
struct PBCafeMenuFood;
struct PBItem;
struct PBCafeGetACK;
}  // namespace tvrprotocol

namespace client {

// Declared only, for the same reason. Even the m_model member works with an incomplete type, since
// a shared_ptr fixes how to delete its object when it first takes ownership, not where the member
// is declared.
class CoffeeBuildFoodData;
class CoffeeBuildModule;

class CoffeeBuildMsgProxy : public IMsgProxy {
public:
    CoffeeBuildMsgProxy();
    // Overrides the base class hook, so its signature has to keep matching the one in IMsgProxy.
    void Register() override;

    // Fire-and-forget requests: built as given, checked by nobody here.
    void SendPBCafeGetREQ();
    void SendPBCafeDecorSaveREQ(uint32_t areaId, uint32_t placeId, uint32_t ornamentId);
    // Two triples of area, place and ornament: first the new spot, then the replaced one. All six
    // are plain uint32_t, so a call with the triples or the ids inside them swapped still
    // compiles; check the order at each call.
    void PBCafeReplaceDecorREQ(uint32_t areaId, uint32_t placeId, uint32_t ornamentId, uint32_t replacedAreaId, uint32_t replacedPlaceId, uint32_t replacedOrnamentId);
    // The vector is taken by value, but its elements are shared pointers. The caller's list stays
    // untouched while the records themselves are the same objects on both sides.
    void SendPBCafeSaveMenuREQ(std::vector<std::shared_ptr<tvrprotocol::PBCafeMenuFood>> menufoods);
    // Unlike the menu request above, this one takes the client's own food objects instead of
    // protocol records.
    void SendPBCafeFoodReadREQ(std::vector<std::shared_ptr<CoffeeBuildFoodData>> foods);
    void SendPBCafeBusinessStatusREQ();
    void SendPBCafeGetGoldREQ();
    void SendPBCafeDecorUnlockAreaREQ(uint32_t areaId);
    void SendPBCafeDecorUnlockPlaceREQ(uint32_t areaId, uint32_t placeId);
    void SendPBCafePopularEQR();
    void SendEquipmentUnlock(uint32_t equipmentGroupId);
    void SendEquipmentUpgrade(uint32_t equipmentGroupId);
    void SendPBCafeAccelerateResearchREQ(uint32_t equipmentGroupId);
    // Group ids are signed from this method on, while the equipment requests above take unsigned
    // ones. A value beyond 2147483647 would change on the way in: 4294967295 arrives as -1.
    void SendPBCafeGetResearchResultREQ(int32_t eGroupId);
    void SendPBCafeRecipeResearchREQ(int32_t eGroupId, int32_t fGroupId);
    void SendPBEnterOrderSysREQ();
    void SendPBOrderRefreshREQ(const std::string& id);
    void SendPBLeaveOrderSysREQ();
    void SendPBOrderStateREQ(bool state);
    void SendPBOrderRewardREQ(const std::string& id);
    void SendPBOrderBuyTimesREQ(int32_t buyNum);
    void SendPBFoodUnlockREQ(int32_t fGroupId);
    void SendPBFoodUpgradeREQ(int32_t fGroupId);
    void SendPBCafeVisitGetREQ(const std::string& uid, const std::string& source);
    void SendPBVisitLikeOtherREQ(const std::string& uid);
    void SendPBVisitGetBonusREQ(int32_t id);
    void SendPBVisitPrayCardSetREQ(int32_t sid);
    // The card is shared with the caller and not copied, so a change made to it through either
    // pointer is seen through both.
    void SendPBVisitPrayOtherREQ(const std::string& uid, std::shared_ptr<tvrprotocol::PBItem> card, bool isFree);
    void SendPBLeaveCafeREQ();

    // The cafe model, fetched on first use and kept.
    std::shared_ptr<CoffeeBuildModule> model();

    // The handlers: 0 always; a missing or foreign record changes nothing.
    using Payload = std::shared_ptr<tvrprotocol::Message>;
    // Payload points to the message base type, so a handler has to cast it to its own record
    // before reading a field. Keep the signature the same for all handlers; std::any and the base
    // message type reach this header through net/IMsgProxy.h.
    float OnPBCafeGetACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeDecorSaveACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeReplaceDecorACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeSaveMenuACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeFoodReadACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeBusinessStatusACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeGetGoldACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeBusinessStatusNotify(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeCustomerPayNotify(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafePropertyUpdateNOTIFY(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeDecorUnlockAreaACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeDecorUnlockPlaceACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeDecorUnlockNOTIFY(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafePopularACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeUnlockEquipmentACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeUpgradeEquipmentACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeAccelerateResearchACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeGetResearchResultACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeRecipeResearchACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBOrderInfoNotify(const Payload& obj, bool delayed, const std::any& param);
    float OnPBEnterOrderSysACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBOrderRefreshACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBLeaveOrderSysACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBOrderAddNotify(const Payload& obj, bool delayed, const std::any& param);
    float OnPBOrderRemoveNotify(const Payload& obj, bool delayed, const std::any& param);
    float OnPBOrderNumNOtify(const Payload& obj, bool delayed, const std::any& param);
    float OnPBOrderStateACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBOrderRewardACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBOrderBuyTimesACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBFoodUnlockACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBFoodUpgradeACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBCafeVisitGetACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBVisitInitNOTIFY(const Payload& obj, bool delayed, const std::any& param);
    float OnPBVisitRecAddNOTIFY(const Payload& obj, bool delayed, const std::any& param);
    float OnPBInterviewUpdateNOTIFY(const Payload& obj, bool delayed, const std::any& param);
    float OnPBVisitLikeOtherACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBVisitGetBonusACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBVisitPrayCardSetACK(const Payload& obj, bool delayed, const std::any& param);
    float OnPBVisitPrayOtherACK(const Payload& obj, bool delayed, const std::any& param);

private:
    // Takes the reply already cast to its own type, in contrast to the public handlers, which
    // receive the base type.
    void OnCafeGetACK(std::shared_ptr<tvrprotocol::PBCafeGetACK> ack);

    // Null until model() has run for the first time, so go through model() and do not read this
    // directly. Once set, it is a share in the ownership: the model lives at least as long as this
    // proxy holds it.
    std::shared_ptr<CoffeeBuildModule> m_model;
};

}  // namespace client
