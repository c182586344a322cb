#pragma once
// Plays one phone conversation: owns its line graph, keeps the present line, moves it on when
// the view asks, follows the answer the player picks, tells the view what to show through
// callbacks, and reports each line seen, each answer and the end to the server. A conversation
// already recorded as seen, answered or completed reports nothing again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "features/phone/StoryCellClass.h"
#include "features/phone/StoryRoot.h"

namespace tvrtemplate {
struct PEOPLE;
}

namespace client {

class FaceTimeStoryRoot {
public:
    using RefreshShowCallback = std::function<void(const std::shared_ptr<StoryCellClass>&)>;
    using FaceTimeStoryFinishCallback = std::function<void()>;

    FaceTimeStoryRoot(uint32_t type, uint32_t id);

    void SetRefreshShowCallback(RefreshShowCallback callback);
    void SetNewContentRefreshShowCallback(RefreshShowCallback callback);
    void SetFaceTimeStoryFinishCallback(FaceTimeStoryFinishCallback callback);
    void InitStoryRoot();
    void Start();

    uint32_t GetStoryType();
    uint32_t GetStoryId();
    uint32_t GetNowContentId();
    FaceTimeStorySpeakerType CheckNowSpeakType();
    bool IsFinish();
    std::string GetFemaleMasterName();
    std::string GetOtherName();
    // The other person of the conversation: people of its MESSAGE (55) or TELEPHONE (52) row.
    uint32_t GetPeopleId(uint32_t id);

    void PlayNext();
    // The answer picked in the option view: its event and its number (1 to 4).
    void PlayNextByOption(int eventId, int index);
    void SetStoryStatusToNext();

    void InvokeStory();
    void SendPBFMViewREQ();
    void SendPBFMChoiceREQ();
    void SendPBFMCompletedREQ();
    void SetNextStoryCellClassByOption();

    RefreshShowCallback refreshShowCallback;
    RefreshShowCallback newContentRefreshShowCallback;
    FaceTimeStoryFinishCallback faceTimeStoryFinishCallback;
    std::shared_ptr<StoryRoot> storyRootLogic;
    uint32_t storyType = 0;
    uint32_t storyId = 0;
    const tvrtemplate::PEOPLE* peopleTemplate = nullptr;
    uint32_t optionSelectEventId = 0;
    uint32_t optionSelectIndex = 0;

    HOTFIX_EXPOSED(FaceTimeStoryRoot);

private:
    std::shared_ptr<StoryCellClass> Now();
    void SendView(const std::shared_ptr<StoryCellClass>& cell);
    // The end of the graph: offered to the tutorial, the finish callback, the completion report.
    void FinishStory();
};

}  // namespace client
