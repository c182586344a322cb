#pragma once
// The cafe's model. Stand-in (docs/stand-ins.md): the cafe data is kept as received (or as a test
// puts it in) and passed to no component; the management, food, ornament and business components
// are its only components; the cafe-wide pop-up queue keeps what is queued (nothing shows it yet).
#include <any>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBCafeData;
}

namespace client {

class CoffeeBuildModuleManage;
class CoffeeBuildModuleFood;
class CoffeeBuildModuleOrnament;
class CoffeeBuildModuleBusiness;

class CoffeeBuildModule : public IModel {
public:
    // The model's events: new cafe data, a pop-up queued.
    static constexpr int32_t EVENT_CAFE_DATA = 0;
    static constexpr int32_t EVENT_POP_QUEUE = 22;

    CoffeeBuildModule();
    // The cafe data last received, none before any has arrived.
    std::shared_ptr<tvrprotocol::PBCafeData> GetPBCafeData();
    // Keeps the data, tells the listeners (EVENT_CAFE_DATA) and reschedules the cafe-money reminder.
    void SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data);
    // The model's component of that type.
    template <class T>
    std::shared_ptr<T> GetModuleComponent() {
        HOTFIX_FN(CoffeeBuildModule, GetModuleComponent, 0);
        if constexpr (std::is_same_v<T, CoffeeBuildModuleManage>) {
            return mManage;
        } else if constexpr (std::is_same_v<T, CoffeeBuildModuleOrnament>) {
            return mOrnament;
        } else if constexpr (std::is_same_v<T, CoffeeBuildModuleBusiness>) {
            return mBusiness;
        } else {
            static_assert(std::is_same_v<T, CoffeeBuildModuleFood>,
                          "the cafe model has only its management, food, ornament and business components yet");
            return mFood;
        }
    }
    // Appends a pop-up to the cafe-wide queue and tells the listeners (EVENT_POP_QUEUE).
    void EnqueueCafeGlobalPopQueue(std::any popParam);

    void StandInSetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data);
    // The pop-up parameters queued so far, in order.
    const std::vector<std::any>& StandInPopQueue();

private:
    std::shared_ptr<tvrprotocol::PBCafeData> mCafeData;
    std::shared_ptr<CoffeeBuildModuleManage> mManage;
    std::shared_ptr<CoffeeBuildModuleFood> mFood;
    std::shared_ptr<CoffeeBuildModuleOrnament> mOrnament;
    std::shared_ptr<CoffeeBuildModuleBusiness> mBusiness;
    std::vector<std::any> mPopQueue;
};

}  // namespace client
