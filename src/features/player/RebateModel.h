#pragma once
// Whether the lobby shows the rebate button: the server has announced a paid amount, it has not
// been claimed since, and the configured end moment has not passed.
#include <cstdint>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class RebateModel : public IModel {
public:
    RebateModel();

    // A push of 0 changes nothing and tells no one.
    void OnPBRebateDataNOTIFY(uint32_t num);
    // The claim reply hides the button whatever it granted, and tells the listeners (key 0).
    void OnGetRebateACK(uint32_t num);
    // The end moment (GLOBAL row 141, a UTC+8 wall-clock time) is at or after now.
    bool IsRebateInTime();
    bool IsToShowRebateBtn();

    bool isToShow = false;

    HOTFIX_EXPOSED(RebateModel);
};

}  // namespace client
