#pragma once
// One shown bubble tip: grows in over 0.3 s, fades out over the last 0.4 s of its duration and
// is then due for removal.
#include <memory>

#include "core/MonoBase.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

class BubbleTips : public MonoBase {
public:
    static constexpr float GROW_SECONDS = 0.3f;
    static constexpr float GROWING_BOUND_SECONDS = 1.3f;
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr float MIN_DURATION = 1.0f;

    BubbleTips();
    void SetData(std::shared_ptr<BubbleTipsModel::BubbleTipsData> data);
    void UpdateDelta(float delta);
    void UpdateAlpha(float value);
    void MarkToDie();
    // Runs the tip's callback and destroys its object.
    void OnFinished();
    bool todie();
    void SetTodie(bool value);
    HOTFIX_EXPOSED(BubbleTips);

    engine::Ref<engine::Text> tipContent;
    float current = 0;
    float duration = 1;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    bool ready = false;
    engine::Ref<engine::RectTransform> rectTrans;
    std::shared_ptr<BubbleTipsModel::BubbleTipsData> cachedData;

protected:
    void Awake() override;

private:
    bool mTodie = false;
};

}  // namespace client
