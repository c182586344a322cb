#pragma once
// The base of the five controls that drive a model. A control lives exactly as long as its model
// component and holds the component's model without owning it.
#include "core/Hotfix.h"

namespace client {

class Live2DControl {
public:
    Live2DControl();
    virtual ~Live2DControl();
    Live2DControl(const Live2DControl&) = delete;
    Live2DControl& operator=(const Live2DControl&) = delete;

    virtual void Release();
};

}  // namespace client
