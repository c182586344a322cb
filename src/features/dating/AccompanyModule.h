#pragma once
// The companion outing's model. Stand-in (docs/stand-ins.md): the status push is kept, with the
// state and remaining time it gives, and recorded; nothing else of the outing exists yet.
#include <cstdint>
#include <memory>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBAccompanyStatusNOTIFY;
}

namespace client {

class AccompanyModule : public IModel {
public:
    AccompanyModule();
    // Keeps the push; the current state is its `status`, the remaining time its `left_time`.
    void SetPBAccompanyStatusNOTIFY(std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> notify);
    std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> GetPBAccompanyStatusNOTIFY();
    uint32_t GetCurStatus();
    uint32_t GetLeftTime();
    // Recorded with both values ("AccompanyModule.Enter(1, false)"); no companion request yet.
    void Enter(uint32_t param, bool isClickUI);

private:
    std::shared_ptr<tvrprotocol::PBAccompanyStatusNOTIFY> mStatusNotify;
    uint32_t mCurStatus = 0;
    uint32_t mLeftTime = 0;
};

}  // namespace client
