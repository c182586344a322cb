#include "features/charactermodel/Live2DTouchControl.h"

#include <string>

#include "core/standin/StandIn.h"

namespace client {

Live2DTouchControl::Live2DTouchControl() { HOTFIX_CTOR(Live2DTouchControl, 0); }

void Live2DTouchControl::Init(platform::Model2D* model) {
    HOTFIX_VOID(Live2DTouchControl, Init, 0, model);
    mLive2DModel = model;
    StandIn::Record(std::string("Live2DTouchControl.Init(") + (model ? "model" : "no model") + ")");
}

void Live2DTouchControl::Update() {
    HOTFIX_VOID(Live2DTouchControl, Update, 0);
    ++mUpdateCount;
}

int32_t Live2DTouchControl::StandInUpdateCount() const {
    HOTFIX_FN(Live2DTouchControl, StandInUpdateCount, 0);
    return mUpdateCount;
}

}  // namespace client
