#pragma once
// The interpolators of floats and of 2D and 3D vectors: once a frame their owner steps them, and
// while they progress the current value follows the proportion (clamped to 0..1).
#include "core/Hotfix.h"
#include "core/Lerp.h"
#include "engine/base/Math.h"

namespace client {

class LerpFloat : public Lerp<float> {
public:
    LerpFloat() {
        Reset();
        HOTFIX_CTOR(LerpFloat, 0);
    }
    bool Update() override {
        HOTFIX_FN(LerpFloat, Update, 0);
        if (!Lerp::Update()) return false;
        mCurrentValue = LerpValue();
        return true;
    }
};

class LerpVector2 : public Lerp<engine::Vector2> {
public:
    LerpVector2() {
        Reset();
        HOTFIX_CTOR(LerpVector2, 0);
    }
    bool Update() override {
        HOTFIX_FN(LerpVector2, Update, 0);
        if (!Lerp::Update()) return false;
        mCurrentValue = LerpValue();
        return true;
    }
};

class LerpVector3 : public Lerp<engine::Vector3> {
public:
    LerpVector3() {
        Reset();
        HOTFIX_CTOR(LerpVector3, 0);
    }
    bool Update() override {
        HOTFIX_FN(LerpVector3, Update, 0);
        if (!Lerp::Update()) return false;
        mCurrentValue = LerpValue();
        return true;
    }
};

}  // namespace client
