#pragma once
// The phone's home screen model: one flag from the 3D phone to the home screen, set when the
// lobby's phone opens it, cleared once it has played its opening animation.
#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class PhoneSystemModel : public IModel {
public:
    PhoneSystemModel();
    // Keeps the flag.
    void Reset() override;
    void SetEnterState(bool state);
    bool GetEnterState();

    bool isEnterInto = false;

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(PhoneSystemModel);
};

}  // namespace client
