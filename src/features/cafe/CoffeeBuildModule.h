#pragma once
// The cafe's model. Stand-in (docs/stand-ins.md): the cafe data is what a test puts in, and the
// management component is its only component.
#include <memory>
#include <type_traits>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBCafeData;
}

namespace client {

class CoffeeBuildModuleManage;

class CoffeeBuildModule : public IModel {
public:
    CoffeeBuildModule();
    // The cafe data last received, none before any has arrived.
    std::shared_ptr<tvrprotocol::PBCafeData> GetPBCafeData();
    // The model's component of that type.
    template <class T>
    std::shared_ptr<T> GetModuleComponent() {
        HOTFIX_FN(CoffeeBuildModule, GetModuleComponent, 0);
        static_assert(std::is_same_v<T, CoffeeBuildModuleManage>, "the cafe model has only its management component yet");
        return mManage;
    }

    void StandInSetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data);

private:
    std::shared_ptr<tvrprotocol::PBCafeData> mCafeData;
    std::shared_ptr<CoffeeBuildModuleManage> mManage;
};

}  // namespace client
