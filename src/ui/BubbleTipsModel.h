#pragma once
// The queue of short bubble tips. Stand-in (docs/stand-ins.md): the tips are kept in order and
// nothing is shown.
#include <string>
#include <vector>

#include "core/IModel.h"
#include "core/global/DelegateUtils.h"

namespace client {

class BubbleTipsModel : public IModel {
public:
    BubbleTipsModel();
    // Queues a tip; the callback may be none. The result is the tip's text.
    static std::string Show(const std::string& content, DelegateUtils::VoidDelegate callback);
    std::vector<std::string> StandInTips();

private:
    std::vector<std::string> mTips;
};

}  // namespace client
