#pragma once
// One line of a text thread: a TEXT row and the steps it goes through (false starts, the line or
// its voice message, its withdrawal, its answers), each with the wait before it shows (point
// time) and the hold after it (show time).
#include <vector>

#include "core/Hotfix.h"
#include "features/phone/StoryCellClass.h"

namespace tvrtemplate {
struct TEXT;
}

namespace client {

class IMessageCellClass : public StoryCellClass {
public:
    IMessageCellClass(uint32_t storyType, uint32_t telephoneId, uint32_t contentId);

    // Whether the thread's record is completed or lists this line as seen.
    void SetIsAlreadyFinish();
    bool IsAlreadyFinish() override;
    void SetStoryStatusList() override;
    // The times of the present step; 0 past the timed steps.
    float GetPointTime();
    float GetShowTime();
    uint32_t GetSoundId();

    // The line's row; none when the id has no row (logged, and the line has no steps).
    const tvrtemplate::TEXT* contentTemplate = nullptr;
    std::vector<float> delayTimeList;
    std::vector<float> showTimeList;

    HOTFIX_EXPOSED(IMessageCellClass);

private:
    void AddStep(StoryStatus status, float pointTime, float showTime);
};

}  // namespace client
