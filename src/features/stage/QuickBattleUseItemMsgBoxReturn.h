#pragma once
// The answer of the quick-use box: the button (true for yes) and the check box as last set.

namespace client {

struct QuickBattleUseItemMsgBoxReturn {
    bool Operation = false;
    bool ToggleState = false;
};

}  // namespace client
