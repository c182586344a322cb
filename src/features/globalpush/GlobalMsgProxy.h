#pragma once
// The server's pushes about the player as a whole: the role record, resources, level, protagonist
// attributes, the item bag, card history, cafe dishes and recipes, and a few cafe and companion
// states. Each record goes to the models that hold its data, the player data first, so that the
// models told later (ornaments, make-up, dating) find the bag already updated. Also sends the two
// requests whose replies come back here: the card lock and the screen orientation.
#include <cstdint>
#include <memory>

#include "net/IMsgProxy.h"

namespace tvrprotocol {
enum class PBE_CardOperation : int32_t;
struct PBItem;
}  // namespace tvrprotocol

namespace client {

class GlobalMsgProxy : public IMsgProxy {
public:
    GlobalMsgProxy();
    void Register() override;

    // A card lock or unlock; only the item's sid goes out, the item stays as it is until a
    // modify push arrives.
    void SendPBItemSetAttrREQ(tvrprotocol::PBE_CardOperation type, std::shared_ptr<tvrprotocol::PBItem> item);
    // `orientation` is a ClientOrientation value.
    void SendPBScreenOrientationREQ(int32_t orientation);

    // The handlers, in the order Register files them. Each returns 0; none is given no record
    // and does nothing. The record of another type is not processed (the bag, role, resource,
    // level, companion, cafe-open, property, card-history, dish-modify and main-status handlers
    // also log an assertion).
    static float OnPBItemAllAdd(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBItemAdd(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBItemModify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBItemRemove(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBRoleInfoNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBItemAttrACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBUpdateResourceNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                          const std::any& param);
    static float OnPBPlayerLevelNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                       const std::any& param);
    static float OnPBAccompanyStatusNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                           const std::any& param);
    static float OnPBCafeOpenNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBPropertyNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnHistoryCardsNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                      const std::any& param);
    static float OnPBFoodInitNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBFoodAddNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    static float OnPBFoodModifyNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                      const std::any& param);
    static float OnPBRecipeAddNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                     const std::any& param);
    static float OnPBRecipeRemoveNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                        const std::any& param);
    static float OnPBCafeMainStatusNotify(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                          const std::any& param);
    static float OnPBCafeOrnamentRecycleNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                               const std::any& param);
    static float OnPBScreenOrientationACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                          const std::any& param);
    static float OnPBCafeDataNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
};

}  // namespace client
