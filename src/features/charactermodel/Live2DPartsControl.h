#pragma once
// The part-visibility control of a model: groups of mutually exclusive parts. Stand-in
// (docs/stand-ins.md): Init keeps the model and its type.
#include <cstdint>

#include "features/charactermodel/Live2DCharacterType.h"
#include "features/charactermodel/Live2DControl.h"

namespace platform {
class Model2D;
}

namespace client {

class Live2DPartsControl : public Live2DControl {
public:
    Live2DPartsControl();
    void Init(platform::Model2D* model, Live2DCharacterType type, uint32_t assetId);

private:
    platform::Model2D* mLive2DModel = nullptr;
    Live2DCharacterType mLive2DCharacterType = Live2DCharacterType::Other;
};

}  // namespace client
