#pragma once
// The animation control of a model: motions, idle sequences, eye blink, breathing and
// expressions. Stand-in (docs/stand-ins.md): Init keeps the model and Update does nothing yet.
#include <memory>
#include <vector>

#include "features/charactermodel/Live2DControl.h"
#include "engine/TextAsset.h"

namespace platform {
class Model2D;
}

namespace client {

class ModelSettingJson;

class Live2DAnimationControl : public Live2DControl {
public:
    Live2DAnimationControl();
    void Init(platform::Model2D* model, const std::vector<std::shared_ptr<engine::TextAsset>>& mArrayExpressionAsset,
              const std::vector<std::shared_ptr<engine::TextAsset>>& mArrayMotionAsset,
              std::shared_ptr<ModelSettingJson> ModelSetting);
    void Update();
    // Test hook of the stand-in: how many updates it has had.
    int32_t StandInUpdateCount() const;

private:
    platform::Model2D* mLive2DModel = nullptr;
    int32_t mUpdateCount = 0;
};

}  // namespace client
