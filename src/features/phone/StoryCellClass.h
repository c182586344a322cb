#pragma once
// One line of a phone conversation in its line graph: the steps it goes through and the lines
// that may follow it (more than one after a choice, none at the end).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/phone/StoryTemplateBase.h"

namespace client {

// The numbering of a line row's dlg_type.
enum class FaceTimeStorySpeakerType : int32_t { WomenSpeak = 0, MenSpeak = 1, None = 2 };

enum class StoryStatus : int32_t { None = 0, Option = 1, SpeakPre = 2, Speak = 3, Cancel = 4, Delete = 5, Sound = 6, Picture = 7 };

class StoryCellClass {
public:
    StoryCellClass(uint32_t storyType, uint32_t telephoneId, uint32_t contentId);
    virtual ~StoryCellClass();

    // A text line for 55, a call line for 52, none for any other type.
    static std::shared_ptr<StoryCellClass> Create(uint32_t storyType, uint32_t telephoneId, uint32_t contentId);

    virtual void SetStoryStatusList() = 0;
    virtual bool IsAlreadyFinish() = 0;

    // To the next step; nothing at the last.
    void SetStoryStatusToNext();
    bool IsFinish();
    FaceTimeStorySpeakerType GetSpeakType();
    uint32_t GetContentLanguageId();
    bool IsHaveSound();
    uint32_t GetSound();

    std::vector<StoryStatus> storyStatusList;
    StoryStatus storyStatus = StoryStatus::None;
    int32_t indexStoryStatus = 0;
    bool isAlreadyFinish = false;
    std::shared_ptr<StoryTemplateBase> storyTemplateBase;
    std::vector<std::shared_ptr<StoryCellClass>> nextStoryCellClass;

    HOTFIX_EXPOSED(StoryCellClass);
};

}  // namespace client
