#pragma once
// The business component of the cafe model: the last business status reply, the open and main
// status pushes, and the till and stored experience of the shared cafe data. Every record is kept
// as received and told to the cafe model's listeners.
#include <cstdint>
#include <memory>

#include "features/cafe/model/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBCafeBusinessStatusACK;
struct PBCafeBusinessStatusNotify;
struct PBCafeCustomerPayNotify;
struct PBCafeOpenNotify;
struct PBCafeMainStatusNotify;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleBusiness : public CoffeeBuildModuleComponent {
public:
    explicit CoffeeBuildModuleBusiness(CoffeeBuildModule* module);

    // Stores the reply; a popular event starting (46) or ending (47) clears the menu's read marks
    // first. Always 11 with the reply.
    void UpdateBusinessStatusACK(std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> ack);
    // Writes gold and experience into the cafe data (12); dropped while there is no cafe data.
    void UpdatePBCafeBusinessStatusNotify(std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify> notify);
    // Passed on (13), nothing kept.
    void UpdatePBCafeCustomerPayNotify(std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> notify);
    void OnPBCafeOpenNotify(std::shared_ptr<tvrprotocol::PBCafeOpenNotify> notify);
    void OnPBCafeMainStatusNotify(std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> notify);

    // The last records, none before the first.
    std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> GetPBCafeBusinessStatusACK();
    std::shared_ptr<tvrprotocol::PBCafeOpenNotify> GetPBCafeOpenNotify();
    std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> GetPBCafeMainStatusNotify();
    // The cafe data's till and stored experience, 0 without cafe data.
    int32_t GetCurrentGold();
    int32_t GetCurrentSaveExp();

private:
    std::shared_ptr<tvrprotocol::PBCafeBusinessStatusACK> pBCafeBusinessStatusACK;
    std::shared_ptr<tvrprotocol::PBCafeOpenNotify> pBCafeOpenNotify;
    std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> pBCafeMainStatusNotify;
};

}  // namespace client
