#pragma once
// Sizes a mask and a background to the number of active children of a container: the mask to
// n × childWidth, the background to n × (childWidth + extraBgWidth). Only a change of the count
// resizes (the first frame always does).
#include <cstdint>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace client {

class UpdateWidthByChildrenCount : public engine::Behaviour {
public:
    UpdateWidthByChildrenCount();

    void RefreshWidth();
    static void RegisterComponent();

    float childWidth = 100;
    float extraBgWidth = 1;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::RectTransform> parent;
    int32_t lastActiveCount = -1;

protected:
    void Update() override;
};

}  // namespace client
