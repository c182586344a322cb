/*
 * Turns one TEXT row into the steps of a text message: false starts, the line itself, a withdrawal
 * and a choice. The constructor copies the row into storyTemplateBase, asks whether the line was
 * played before and then builds the status list, in that order because the list leaves out steps
 * for a played line. The time getters read at the current status index. When the id has no row,
 * the constructor logs it and skips all of this.
 */
#include "features/phone/IMessageCellClass.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/phone/FaceTimeModel.h"

namespace client {

IMessageCellClass::IMessageCellClass(uint32_t storyType, uint32_t telephoneId, uint32_t contentId)
    : StoryCellClass(storyType, telephoneId, contentId) {
    contentTemplate = TemplateManager::GetInstance()->GetTEXTById(contentId);
    if (contentTemplate) {
        storyTemplateBase->optionId = contentTemplate->option_id;
        storyTemplateBase->dialogId = contentTemplate->dialog_id;
        storyTemplateBase->eventId = contentTemplate->event_id;
        storyTemplateBase->dlg_type = contentTemplate->dlg_type;
        storyTemplateBase->contents = contentTemplate->txt_contents;
        SetIsAlreadyFinish();
        SetStoryStatusList();
    } else {
        Log::LogError("TEXT is null by id = " + std::to_string(contentId));
    }
    HOTFIX_CTOR(IMessageCellClass, 0, storyType, telephoneId, contentId);
}

void IMessageCellClass::SetIsAlreadyFinish() {
    HOTFIX_VOID(IMessageCellClass, SetIsAlreadyFinish, 0);
    const StoryTemplateBase& line = *storyTemplateBase;
    // Taken once and then kept, so progress made later shows only after another call.
    isAlreadyFinish = ModelManager::GetRequired<FaceTimeModel>()->IsCompleteNode(line.storyType, line.telephoneId, line.contentId);
}

bool IMessageCellClass::IsAlreadyFinish() {
    HOTFIX_FN(IMessageCellClass, IsAlreadyFinish, 0);
    return isAlreadyFinish;
}

// Adds to all three lists together, so that a new status and its two times go in as one step.
void IMessageCellClass::AddStep(StoryStatus status, float pointTime, float showTime) {
    HOTFIX_VOID(IMessageCellClass, AddStep, 0, status, pointTime, showTime);
    storyStatusList.push_back(status);
    delayTimeList.push_back(pointTime);
    showTimeList.push_back(showTime);
}

void IMessageCellClass::SetStoryStatusList() {
    HOTFIX_VOID(IMessageCellClass, SetStoryStatusList, 0);
    storyStatusList.clear();  // the time lists are kept
    if (!contentTemplate) return;
    const tvrtemplate::TEXT& row = *contentTemplate;
    const bool played = isAlreadyFinish;
    if (row.dlg_type != 0) {
        const uint32_t falseStarts = row.delete_;
        // Both time arrays must hold exactly one entry for each false start, or none is added. For
        // an unplayed line without voice, delete_ 2, first times 1 and 2 and point_time 3 give
        // Delete, Delete, Speak with delays 1, 2, 3.
        if (falseStarts != 0 && !played && row.delete_time_1.size() == falseStarts && row.delete_time_2.size() == falseStarts)
            for (uint32_t i = 0; i < falseStarts; ++i) AddStep(StoryStatus::Delete, row.delete_time_1[i], row.delete_time_2[i]);
        AddStep(row.voice != 0 ? StoryStatus::Sound : StoryStatus::Speak, row.point_time, 0);
        if (row.cancel == 1) {
            // A line withdrawn before shows only its withdrawal; its times stay where they were.
            if (played) storyStatusList.pop_back();
            AddStep(StoryStatus::Cancel, row.cancel_time, 0);
        }
    } else {
        // No times are added for these steps; with empty time lists both getters give 0.
        if (!played) storyStatusList.push_back(StoryStatus::SpeakPre);
        storyStatusList.push_back(StoryStatus::Speak);
    }
    const StoryTemplateBase& line = *storyTemplateBase;
    if (row.option_id != 0 &&
        !ModelManager::GetRequired<FaceTimeModel>()->IsCompleteOption(line.storyType, line.telephoneId, line.contentId))
        storyStatusList.push_back(StoryStatus::Option);
    // Each branch above leaves at least one status, and the first becomes the current one.
    if (!storyStatusList.empty()) storyStatus = storyStatusList.front();
}

float IMessageCellClass::GetPointTime() {
    HOTFIX_FN(IMessageCellClass, GetPointTime, 0);
    // A negative index turns into a huge value here, so the sign is tested on the original before
    // this one is used.
    const auto index = static_cast<size_t>(indexStoryStatus);
    return indexStoryStatus >= 0 && index < delayTimeList.size() ? delayTimeList[index] : 0.0f;
}

float IMessageCellClass::GetShowTime() {
    HOTFIX_FN(IMessageCellClass, GetShowTime, 0);
    const auto index = static_cast<size_t>(indexStoryStatus);
    // Bounded by the point times, which are always as many.
    return indexStoryStatus >= 0 && index < delayTimeList.size() && index < showTimeList.size() ? showTimeList[index] : 0.0f;
}

uint32_t IMessageCellClass::GetSoundId() {
    HOTFIX_FN(IMessageCellClass, GetSoundId, 0);
    return contentTemplate ? contentTemplate->voice : 0;
}

HOTFIX_EXPOSE(IMessageCellClass, delayTimeList, showTimeList, SetIsAlreadyFinish, GetPointTime, GetShowTime, GetSoundId);

}  // namespace client
