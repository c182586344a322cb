#include "ui/BubbleTipsModel.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/standin/StandIn.h"

namespace client {

BubbleTipsModel::BubbleTipsModel() { HOTFIX_CTOR(BubbleTipsModel, 0); }

std::string BubbleTipsModel::Show(const std::string& content, DelegateUtils::VoidDelegate callback) {
    HOTFIX_STATIC_FN(BubbleTipsModel, Show, 0, content, callback);
    StandIn::Record("BubbleTipsModel.Show(" + content + ")");
    ModelManager::GetRequired<BubbleTipsModel>()->mTips.push_back(content);
    return content;
}

std::vector<std::string> BubbleTipsModel::StandInTips() {
    HOTFIX_FN(BubbleTipsModel, StandInTips, 0);
    return mTips;
}

}  // namespace client
