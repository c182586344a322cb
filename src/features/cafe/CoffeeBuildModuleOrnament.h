#pragma once
// The ornament component of the cafe model. Stand-in (docs/stand-ins.md): the four bag notices
// the player-wide pushes pass on are recorded with the serial ids they carry; no ornament record
// is kept.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/CoffeeBuildModuleComponent.h"

namespace tvrprotocol {
struct PBItem;
struct PBItemModifyNOTIFY;
struct PBItemRemoveNOTIFY;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModuleOrnament : public CoffeeBuildModuleComponent {
public:
    using PBItemList_t = std::vector<std::shared_ptr<tvrprotocol::PBItem>>;

    explicit CoffeeBuildModuleOrnament(CoffeeBuildModule* module);
    // The whole bag, as received at login.
    void InitOrnamentList(PBItemList_t items);
    // Items added later.
    void OnPBItemAdd(PBItemList_t items);
    void OnPBItemModify(std::shared_ptr<tvrprotocol::PBItemModifyNOTIFY> notify);
    void OnPBItemRemove(std::shared_ptr<tvrprotocol::PBItemRemoveNOTIFY> notify);
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) override;
    void BaseProxy_SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
        CoffeeBuildModuleComponent::SetPBCafeData(data);
    }

    HOTFIX_EXPOSED(CoffeeBuildModuleOrnament);
};

}  // namespace client
