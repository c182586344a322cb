#pragma once
// A UI mask that hands its rectangle to the particle materials under the main UI canvas, whose
// shaders clip the particles to it.
#include "engine/ui/Mask.h"

namespace client {

class MyMask : public engine::Mask {
public:
    MyMask();
    static void RegisterComponent();

protected:
    void Start() override;
};

}  // namespace client
