#pragma once
// The tips waiting for the dock at the top of the screen. Stand-in (docs/stand-ins.md): PushTip
// is recorded ("DockModel.PushTip(55, 1)") and the tip kept in tipList; no dock item shows it.
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "features/lobby/DockTipData.h"

namespace client {

class DockModel : public IModel {
public:
    DockModel();
    void PushTip(std::shared_ptr<DockTipData> data);
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    std::vector<std::shared_ptr<DockTipData>> tipList;

    HOTFIX_EXPOSED(DockModel);
};

}  // namespace client
