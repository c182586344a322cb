#pragma once
// The cafe's model. Stand-in (docs/stand-ins.md): the cafe data is what a test puts in; the
// management and food components are its only components; the cafe-wide pop-up queue keeps what
// is queued (nothing shows it yet).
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

class CoffeeBuildModule : public IModel {
public:
    // The model's event when a pop-up has been queued.
    static constexpr int32_t EVENT_POP_QUEUE = 22;

    CoffeeBuildModule();
    // The cafe data last received, none before any has arrived.
    std::shared_ptr<tvrprotocol::PBCafeData> GetPBCafeData();
    // The model's component of that type.
    template <class T>
    std::shared_ptr<T> GetModuleComponent() {
        HOTFIX_FN(CoffeeBuildModule, GetModuleComponent, 0);
        if constexpr (std::is_same_v<T, CoffeeBuildModuleManage>) {
            return mManage;
        } else {
            static_assert(std::is_same_v<T, CoffeeBuildModuleFood>,
                          "the cafe model has only its management and food components yet");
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
    std::vector<std::any> mPopQueue;
};

}  // namespace client
