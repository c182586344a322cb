/*
 * Turns one CONTENT row into a playable call line. The constructor copies the row into the
 * inherited storyTemplateBase, and both methods read their ids back from there, so the copy has to
 * come before the status list is built. When the id has no row, the constructor logs it and builds
 * no list.
 */
#include "features/phone/FacetimeCellClass.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/phone/FaceTimeModel.h"

namespace client {

FacetimeCellClass::FacetimeCellClass(uint32_t storyType, uint32_t telephoneId, uint32_t contentId)
    : StoryCellClass(storyType, telephoneId, contentId) {
    contentTemplate = TemplateManager::GetInstance()->GetCONTENTById(contentId);
    if (contentTemplate) {
        storyTemplateBase->optionId = contentTemplate->option_id;
        storyTemplateBase->dialogId = contentTemplate->dialog_id;
        storyTemplateBase->eventId = contentTemplate->event_id;
        storyTemplateBase->dlg_type = contentTemplate->dlg_type;
        storyTemplateBase->contents = contentTemplate->txt_contents;
        storyTemplateBase->sound = contentTemplate->voice_id;
        SetStoryStatusList();
    } else {
        Log::LogError("CONTENT is null by id = " + std::to_string(contentId));
    }
    HOTFIX_CTOR(FacetimeCellClass, 0, storyType, telephoneId, contentId);
}

// Speak comes first; Option follows only while the line has one and FaceTimeModel does not yet
// count it as complete. An option id of 5 that is still open gives Speak, Option.
void FacetimeCellClass::SetStoryStatusList() {
    HOTFIX_VOID(FacetimeCellClass, SetStoryStatusList, 0);
    storyStatusList = {StoryStatus::Speak};
    storyStatus = StoryStatus::Speak;
    const StoryTemplateBase& line = *storyTemplateBase;
    if (line.optionId != 0 &&
        !ModelManager::GetRequired<FaceTimeModel>()->IsCompleteOption(line.storyType, line.telephoneId, line.contentId))
        storyStatusList.push_back(StoryStatus::Option);
}

bool FacetimeCellClass::IsAlreadyFinish() {
    HOTFIX_FN(FacetimeCellClass, IsAlreadyFinish, 0);
    const StoryTemplateBase& line = *storyTemplateBase;
    const tvrtemplate::TELEPHONE* call = TemplateManager::GetInstance()->GetTELEPHONEById(line.telephoneId);
    if (!call) return false;
    // A line carrying the call's own event asks the model each time; other lines use the stored
    // flag.
    if (line.eventId == call->event)
        return ModelManager::GetRequired<FaceTimeModel>()->IsCompleteNode(line.storyType, line.telephoneId, line.contentId);
    return isAlreadyFinish;
}

}  // namespace client
