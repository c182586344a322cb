#pragma once
// The interpolator of one float: each Update while playing moves the proportion on by the frame
// time and sets the current value between the original and the target value.
#include "core/Hotfix.h"
#include "core/Lerp.h"

namespace client {

class LerpFloat : public Lerp<float> {
public:
    LerpFloat();
    // False (nothing changes) when not playing or already finished.
    bool Update() override;
};

}  // namespace client
