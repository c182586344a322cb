#pragma once
// What the battle hands to each battle view it opens: a view-specific value and the callback the
// view calls once, when its part of the battle is over.
#include <any>

#include "core/global/Delegate.h"

namespace client {

struct BattleViewInitParam {
    std::any initParam;
    Delegate<void()> closeCallBack;
};

}  // namespace client
