/*
 * Steps one line of a conversation through its list of statuses and reads the line's speaker, text
 * and sound from its template row. Create picks the subclass by conversation type. The current
 * status is held twice, as an index and as a value, and SetStoryStatusToNext moves both together;
 * IsFinish looks only at the value.
 */
#include "features/phone/StoryCellClass.h"

#include "core/global/TemplateConst.h"
#include "features/phone/FacetimeCellClass.h"
#include "features/phone/IMessageCellClass.h"

namespace client {

StoryCellClass::StoryCellClass(uint32_t storyType, uint32_t telephoneId, uint32_t contentId)
    : storyTemplateBase(std::make_shared<StoryTemplateBase>(storyType, telephoneId, contentId)) {
    HOTFIX_CTOR(StoryCellClass, 0, storyType, telephoneId, contentId);
}

StoryCellClass::~StoryCellClass() = default;

std::shared_ptr<StoryCellClass> StoryCellClass::Create(uint32_t storyType, uint32_t telephoneId, uint32_t contentId) {
    HOTFIX_STATIC_FN(StoryCellClass, Create, 0, storyType, telephoneId, contentId);
    if (storyType == TemplateConst::MESSAGE) return std::make_shared<IMessageCellClass>(storyType, telephoneId, contentId);
    if (storyType == TemplateConst::TELEPHONE) return std::make_shared<FacetimeCellClass>(storyType, telephoneId, contentId);
    // Any other type gives null, so callers have to check the result.
    return nullptr;
}

void StoryCellClass::SetStoryStatusToNext() {
    HOTFIX_VOID(StoryCellClass, SetStoryStatusToNext, 0);
    const size_t next = static_cast<size_t>(indexStoryStatus) + 1;
    // With three statuses, index 1 moves to 2, and at 2 the call does nothing. The negative test
    // is needed on its own: -1 cast to size_t plus 1 wraps to 0, which would pass the size test.
    if (indexStoryStatus < 0 || next >= storyStatusList.size()) return;
    indexStoryStatus = static_cast<int32_t>(next);
    storyStatus = storyStatusList[next];
}

bool StoryCellClass::IsFinish() {
    HOTFIX_FN(StoryCellClass, IsFinish, 0);
    // An empty list never counts as finished, and the first test also keeps back() from being
    // called on it.
    return !storyStatusList.empty() && storyStatus == storyStatusList.back();
}

FaceTimeStorySpeakerType StoryCellClass::GetSpeakType() {
    HOTFIX_FN(StoryCellClass, GetSpeakType, 0);
    if (!storyTemplateBase) return FaceTimeStorySpeakerType::None;
    return static_cast<FaceTimeStorySpeakerType>(storyTemplateBase->dlg_type);
}

uint32_t StoryCellClass::GetContentLanguageId() {
    HOTFIX_FN(StoryCellClass, GetContentLanguageId, 0);
    return storyTemplateBase ? storyTemplateBase->contents : 0;
}

bool StoryCellClass::IsHaveSound() {
    HOTFIX_FN(StoryCellClass, IsHaveSound, 0);
    // Sound id 0 stands for no sound, which is also what GetSound returns without a row.
    return GetSound() != 0;
}

uint32_t StoryCellClass::GetSound() {
    HOTFIX_FN(StoryCellClass, GetSound, 0);
    return storyTemplateBase ? storyTemplateBase->sound : 0;
}

HOTFIX_EXPOSE(StoryCellClass, storyStatusList, storyStatus, indexStoryStatus, isAlreadyFinish, storyTemplateBase,
              nextStoryCellClass);

}  // namespace client
