#pragma once
// The interpolator of a two-float vector: each Update while playing moves the proportion on by the frame
// time and sets the current value between the original and the target value.
#include "core/Hotfix.h"
#include "core/Lerp.h"
#include "engine/Math.h"

namespace client {

class LerpVector2 : public Lerp<engine::Vector2> {
public:
    LerpVector2();
    // False (nothing changes) when not playing or already finished.
    bool Update() override;
};

}  // namespace client
