#pragma once
// One line of a call: a CONTENT row, shown, then its choice when one is still to be made.
#include "core/Hotfix.h"
#include "features/phone/StoryCellClass.h"

namespace tvrtemplate {
struct CONTENT;
}

namespace client {

class FacetimeCellClass : public StoryCellClass {
public:
    FacetimeCellClass(uint32_t storyType, uint32_t telephoneId, uint32_t contentId);

    void SetStoryStatusList() override;
    bool IsAlreadyFinish() override;

    // The line's row; none when the id has no row (logged, and the cell never finishes).
    const tvrtemplate::CONTENT* contentTemplate = nullptr;
};

}  // namespace client
