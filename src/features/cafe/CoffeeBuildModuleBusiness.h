#pragma once
// The business component of the cafe model: the cafe's open state and main status as the server
// last pushed them. Each push is kept and told to the cafe model's listeners with the record.
#include <cstdint>
#include <memory>

namespace tvrprotocol {
struct PBCafeOpenNotify;
struct PBCafeMainStatusNotify;
}  // namespace tvrprotocol

namespace client {

class CoffeeBuildModule;

class CoffeeBuildModuleBusiness {
public:
    // The cafe model's events, the record as their parameter.
    static constexpr int32_t EVENT_CAFE_OPEN = 17;
    static constexpr int32_t EVENT_MAIN_STATUS = 24;

    // The model that owns the component (and outlives it).
    explicit CoffeeBuildModuleBusiness(CoffeeBuildModule* module);
    void OnPBCafeOpenNotify(std::shared_ptr<tvrprotocol::PBCafeOpenNotify> notify);
    void OnPBCafeMainStatusNotify(std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> notify);
    // The last pushes, none before the first.
    std::shared_ptr<tvrprotocol::PBCafeOpenNotify> GetPBCafeOpenNotify();
    std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> GetPBCafeMainStatusNotify();

private:
    CoffeeBuildModule* mModule;
    std::shared_ptr<tvrprotocol::PBCafeOpenNotify> mOpen;
    std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> mMainStatus;
};

}  // namespace client
