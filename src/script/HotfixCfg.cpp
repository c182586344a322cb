#include "script/HotfixCfg.h"

const std::vector<std::string>& HotfixCfg::by_property() {
    // One name a line, in alphabetical order.
    static const std::vector<std::string> types = {
    };
    return types;
}
