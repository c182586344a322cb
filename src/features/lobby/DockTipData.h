#pragma once
// The base of the tips of the dock at the top of the screen. Stand-in (docs/stand-ins.md): the
// kind of display and the two overridable calls the dock asks of a tip; the dock itself comes
// with the lobby's dock banner.
#include <cstdint>
#include <string>

#include "core/Hotfix.h"

namespace client {

class DockTipData {
public:
    static constexpr int32_t TOP_ITEM = 1;

    DockTipData();
    virtual ~DockTipData() = default;
    virtual void OnClickItem();
    virtual bool IsFinished();
    // What DockModel.PushTip records of the tip ("55, 1" for a message tip).
    virtual std::string StandInLabel();

    int32_t showType = TOP_ITEM;

    HOTFIX_EXPOSED(DockTipData);
};

}  // namespace client
