#pragma once
// The tips waiting for the dock at the top of the screen, oldest first. At most one tip per task
// or achievement waits: a newer one supersedes it. Achievement tips are dropped while the
// achievement view is on top.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "features/lobby/DockTipData.h"

namespace client {

class DockModel : public IModel {
public:
    static constexpr const char* ACHIEVEMENT_VIEW = "uiachievement";

    DockModel();
    void PushTip(std::shared_ptr<DockTipData> data);
    // The newest queued tip, removed; none when the queue is empty.
    std::shared_ptr<DockTipData> PopLastTip();
    // Removes the queued tips of the same task (or achievement) as the new one.
    void ModifyList(const std::shared_ptr<DockTipData>& data);
    size_t TipDataCount();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    std::vector<std::shared_ptr<DockTipData>> TipDataList;

    HOTFIX_EXPOSED(DockModel);
};

}  // namespace client
