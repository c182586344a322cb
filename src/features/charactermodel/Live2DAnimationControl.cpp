#include "features/charactermodel/Live2DAnimationControl.h"

#include "core/standin/StandIn.h"
#include "features/charactermodel/ModelSettingJson.h"

namespace client {

Live2DAnimationControl::Live2DAnimationControl() { HOTFIX_CTOR(Live2DAnimationControl, 0); }

void Live2DAnimationControl::Init(platform::Model2D* model,
                                  const std::vector<std::shared_ptr<engine::TextAsset>>& mArrayExpressionAsset,
                                  const std::vector<std::shared_ptr<engine::TextAsset>>& mArrayMotionAsset,
                                  std::shared_ptr<ModelSettingJson> ModelSetting) {
    HOTFIX_VOID(Live2DAnimationControl, Init, 0, model, mArrayExpressionAsset, mArrayMotionAsset, ModelSetting);
    mLive2DModel = model;
    StandIn::Record(std::string("Live2DAnimationControl.Init(") + (model ? "model" : "no model") + ", " +
                    std::to_string(mArrayExpressionAsset.size()) + " expressions, " +
                    std::to_string(mArrayMotionAsset.size()) + " motions, " +
                    (ModelSetting ? "settings" : "no settings") + ")");
}

void Live2DAnimationControl::Update() {
    HOTFIX_VOID(Live2DAnimationControl, Update, 0);
    ++mUpdateCount;
}

int32_t Live2DAnimationControl::StandInUpdateCount() const {
    HOTFIX_FN(Live2DAnimationControl, StandInUpdateCount, 0);
    return mUpdateCount;
}

}  // namespace client
