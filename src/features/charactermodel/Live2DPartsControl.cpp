#include "features/charactermodel/Live2DPartsControl.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

Live2DPartsControl::Live2DPartsControl() { HOTFIX_CTOR(Live2DPartsControl, 0); }

void Live2DPartsControl::Init(platform::Model2D* model, Live2DCharacterType type, uint32_t assetId) {
    HOTFIX_VOID(Live2DPartsControl, Init, 0, model, type, assetId);
    mLive2DModel = model;
    mLive2DCharacterType = type;
    StandIn::Record(std::string("Live2DPartsControl.Init(") + (model ? "model" : "no model") + ", type " +
                    std::to_string(static_cast<int32_t>(type)) + ", asset " + std::to_string(assetId) + ")");
}

}  // namespace client
