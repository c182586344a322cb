/*
 * Walks a graph of conversation cells whose current cell, read through Now, is the shared position
 * of the playing methods. PlayNext advances the status of that cell or moves to its successor, and
 * InvokeStory then reports a finished cell and hands it to the refresh callback. At a fork the
 * walk waits for PlayNextByOption to store a pick, which a later PlayNext uses up. Reports are
 * sent through FaceTimeMsgProxy after FaceTimeModel has been asked whether they are already
 * recorded. Callbacks belong before Start, which may call the refresh at once.
 */
#include "features/phone/FaceTimeStoryRoot.h"

#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/TemplateConst.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTimeMsgProxy.h"
#include "features/phone/IMessageCellClass.h"
#include "features/player/UserDataModel.h"
#include "features/tutorial/TutorialModel.h"
#include "net/MsgProxyManager.h"

namespace client {

FaceTimeStoryRoot::FaceTimeStoryRoot(uint32_t type, uint32_t id) : storyType(type), storyId(id) {
    // GetPeopleId reads storyType, which the initializer list has already set by now.
    const uint32_t people = GetPeopleId(id);
    peopleTemplate = TemplateManager::GetInstance()->GetPeople(people);
    // Without a person no graph is built: Now then gives null, the playing methods return early
    // and IsFinish stays false.
    if (peopleTemplate)
        storyRootLogic = std::make_shared<StoryRoot>(type, id, 0);
    else
        Log::LogError("peopleTemplate == null by id = " + std::to_string(people));
    HOTFIX_CTOR(FaceTimeStoryRoot, 0, type, id);
}

void FaceTimeStoryRoot::SetRefreshShowCallback(RefreshShowCallback callback) {
    HOTFIX_VOID(FaceTimeStoryRoot, SetRefreshShowCallback, 0, callback);
    refreshShowCallback = std::move(callback);
}

void FaceTimeStoryRoot::SetNewContentRefreshShowCallback(RefreshShowCallback callback) {
    HOTFIX_VOID(FaceTimeStoryRoot, SetNewContentRefreshShowCallback, 0, callback);
    newContentRefreshShowCallback = std::move(callback);
    // The member is passed on because the parameter was moved from just above. Without a graph the
    // callback is merely stored.
    if (storyRootLogic) storyRootLogic->SetNewContentRefreshShowCallback(newContentRefreshShowCallback);
}

void FaceTimeStoryRoot::SetFaceTimeStoryFinishCallback(FaceTimeStoryFinishCallback callback) {
    HOTFIX_VOID(FaceTimeStoryRoot, SetFaceTimeStoryFinishCallback, 0, callback);
    faceTimeStoryFinishCallback = std::move(callback);
}

void FaceTimeStoryRoot::InitStoryRoot() {
    HOTFIX_VOID(FaceTimeStoryRoot, InitStoryRoot, 0);
    if (storyRootLogic) storyRootLogic->GetNowStoryCellClass();
}

void FaceTimeStoryRoot::Start() {
    HOTFIX_VOID(FaceTimeStoryRoot, Start, 0);
    // Shows the current cell in the status it already has; nothing is advanced.
    if (Now()) InvokeStory();
}

uint32_t FaceTimeStoryRoot::GetStoryType() {
    HOTFIX_FN(FaceTimeStoryRoot, GetStoryType, 0);
    return storyType;
}

uint32_t FaceTimeStoryRoot::GetStoryId() {
    HOTFIX_FN(FaceTimeStoryRoot, GetStoryId, 0);
    return storyId;
}

uint32_t FaceTimeStoryRoot::GetNowContentId() {
    HOTFIX_FN(FaceTimeStoryRoot, GetNowContentId, 0);
    auto now = Now();
    // 0 stands for both no current cell and a cell without a template.
    return now && now->storyTemplateBase ? now->storyTemplateBase->contentId : 0;
}

FaceTimeStorySpeakerType FaceTimeStoryRoot::CheckNowSpeakType() {
    HOTFIX_FN(FaceTimeStoryRoot, CheckNowSpeakType, 0);
    auto now = Now();
    return now ? now->GetSpeakType() : FaceTimeStorySpeakerType::None;
}

bool FaceTimeStoryRoot::IsFinish() {
    HOTFIX_FN(FaceTimeStoryRoot, IsFinish, 0);
    return storyRootLogic && storyRootLogic->IsFinish();
}

std::string FaceTimeStoryRoot::GetFemaleMasterName() {
    HOTFIX_FN(FaceTimeStoryRoot, GetFemaleMasterName, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetRoleName();
}

std::string FaceTimeStoryRoot::GetOtherName() {
    HOTFIX_FN(FaceTimeStoryRoot, GetOtherName, 0);
    if (!peopleTemplate) return "";
    return TextManager::GetInstance()->GetLocalizationString(peopleTemplate->txt_name, true);
}

// Looks the id up in the table that matches this conversation's own type. A missing row and a type
// other than the two below both give 0.
uint32_t FaceTimeStoryRoot::GetPeopleId(uint32_t id) {
    HOTFIX_FN(FaceTimeStoryRoot, GetPeopleId, 0, id);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (storyType == TemplateConst::MESSAGE) {
        const tvrtemplate::MESSAGE* row = tables->GetMESSAGEById(id);
        return row ? row->people : 0;
    }
    if (storyType == TemplateConst::TELEPHONE) {
        const tvrtemplate::TELEPHONE* row = tables->GetTELEPHONEById(id);
        return row ? row->people : 0;
    }
    return 0;
}

void FaceTimeStoryRoot::PlayNext() {
    HOTFIX_VOID(FaceTimeStoryRoot, PlayNext, 0);
    auto now = Now();
    if (!now) return;
    // A cell goes through its own statuses before the walk leaves it, so a call may change the
    // status and stay on the same cell.
    if (!now->IsFinish()) {
        now->SetStoryStatusToNext();
        InvokeStory();
        return;
    }
    // The end of the graph needs no report here, as InvokeStory makes it when it meets the
    // finished last cell.
    if (now->nextStoryCellClass.empty()) return;
    if (now->nextStoryCellClass.size() == 1) {
        storyRootLogic->SetNowStoryCellClass(now->nextStoryCellClass.front());
        InvokeStory();
        return;
    }
    // With several successors the move depends on the stored pick; until there is one, this call
    // changes nothing.
    SetNextStoryCellClassByOption();
}

// Shows the picked answer but leaves the current cell in place. For example, (7, 2) stores event 7
// and number 2 and shows the successor whose eventId is 7. The next PlayNext on the finished cell,
// if it has several successors, moves to that one and clears both values to 0.
void FaceTimeStoryRoot::PlayNextByOption(int eventId, int index) {
    HOTFIX_VOID(FaceTimeStoryRoot, PlayNextByOption, 0, eventId, index);
    auto now = Now();
    if (!now) return;
    // Stored before the loop because SendPBFMChoiceREQ reads both fields.
    optionSelectEventId = static_cast<uint32_t>(eventId);
    optionSelectIndex = static_cast<uint32_t>(index);
    if (eventId < 0) return;
    // A copy: the callback may rebuild what the view holds, never this list, but stay safe.
    const auto next = now->nextStoryCellClass;
    for (const auto& cell : next) {
        if (!cell || !cell->storyTemplateBase || cell->storyTemplateBase->eventId != static_cast<uint32_t>(eventId)) continue;
        // A call reports the answer at the moment of the pick, while a MESSAGE reports it in
        // SetNextStoryCellClassByOption, when the conversation moves on.
        if (storyType == TemplateConst::TELEPHONE) SendPBFMChoiceREQ();
        if (refreshShowCallback) refreshShowCallback(cell);
    }
}

void FaceTimeStoryRoot::SetStoryStatusToNext() {
    HOTFIX_VOID(FaceTimeStoryRoot, SetStoryStatusToNext, 0);
    if (auto now = Now()) now->SetStoryStatusToNext();
}

void FaceTimeStoryRoot::InvokeStory() {
    HOTFIX_VOID(FaceTimeStoryRoot, InvokeStory, 0);
    auto now = Now();
    if (!now) return;
    // A cell that is not finished yet is shown without a view report.
    if (now->IsFinish()) {
        SendPBFMViewREQ();
        // The end is handled before the refresh below, so the finish callback runs ahead of the
        // showing of the last cell.
        if (storyRootLogic->IsFinish()) FinishStory();
    }
    if (refreshShowCallback) refreshShowCallback(now);
}

void FaceTimeStoryRoot::FinishStory() {
    HOTFIX_VOID(FaceTimeStoryRoot, FinishStory, 0);
    // The tutorial has first claim on the end. If it takes the message, the finish callback is not
    // run and stays stored, but the completion report still goes out.
    const bool taken = ModelManager::GetRequired<TutorialModel>()->SendMsgToTutorial(TutorialMessageType::FinishPhone, {}, {});
    if (!taken && faceTimeStoryFinishCallback) {
        // Moved out and cleared before the call, so it runs once per setting, and a new callback
        // set while it runs is kept.
        auto finish = std::move(faceTimeStoryFinishCallback);
        faceTimeStoryFinishCallback = nullptr;
        finish();
    }
    SendPBFMCompletedREQ();
}

void FaceTimeStoryRoot::SendPBFMViewREQ() {
    HOTFIX_VOID(FaceTimeStoryRoot, SendPBFMViewREQ, 0);
    SendView(Now());
}

void FaceTimeStoryRoot::SendPBFMChoiceREQ() {
    HOTFIX_VOID(FaceTimeStoryRoot, SendPBFMChoiceREQ, 0);
    auto now = Now();
    // 0 means no pick in both fields, which is why answer numbers start at 1.
    if (!now || !now->storyTemplateBase || optionSelectEventId == 0 || optionSelectIndex == 0) return;
    // The question is taken from the current cell, so this has to run before the walk moves to the
    // answer.
    const uint32_t contentId = now->storyTemplateBase->contentId;
    if (ModelManager::GetRequired<FaceTimeModel>()->IsCompleteOption(storyType, storyId, contentId)) return;
    MsgProxyManager::GetRequired<FaceTimeMsgProxy>()->SendPBFMChoiceREQ(storyType, storyId, contentId, optionSelectIndex);
}

void FaceTimeStoryRoot::SendPBFMCompletedREQ() {
    HOTFIX_VOID(FaceTimeStoryRoot, SendPBFMCompletedREQ, 0);
    if (ModelManager::GetRequired<FaceTimeModel>()->IsComplete(storyType, storyId)) return;
    const uint32_t type = storyType;
    const uint32_t id = storyId;
    // A call reports its end at once; a MESSAGE waits for the time that its last line gives.
    if (type != TemplateConst::MESSAGE) {
        MsgProxyManager::GetRequired<FaceTimeMsgProxy>()->SendPBFMCompletedREQ(type, id);
        return;
    }
    // For a MESSAGE, a current cell of another class has no such time, and no completion is sent.
    auto* line = dynamic_cast<IMessageCellClass*>(Now().get());
    if (!line) return;
    // By value: the report stands even when the view and this player are gone by then.
    TimerManager::GetInstance()->AddTimer(
        line->GetPointTime(), DelegateUtils::VoidDelegate([type, id] {
            MsgProxyManager::GetRequired<FaceTimeMsgProxy>()->SendPBFMCompletedREQ(type, id);
        }),
        nullptr);
}

void FaceTimeStoryRoot::SetNextStoryCellClassByOption() {
    HOTFIX_VOID(FaceTimeStoryRoot, SetNextStoryCellClassByOption, 0);
    auto now = Now();
    if (!now || optionSelectEventId == 0 || optionSelectIndex == 0) return;
    // Sent while the current cell is still the question; after the move below, the request would
    // name the answer's contentId instead.
    if (storyType == TemplateConst::MESSAGE) SendPBFMChoiceREQ();
    // Kept in a local because the PlayNext below can enter this method again and clear the fields
    // while the loop is running.
    const uint32_t eventId = optionSelectEventId;
    const auto next = now->nextStoryCellClass;
    for (const auto& cell : next) {
        if (!cell || !cell->storyTemplateBase || cell->storyTemplateBase->eventId != eventId) continue;
        // An answer already in Speak was put on screen by PlayNextByOption, so it is not shown a
        // second time but passed by at once.
        if (cell->storyStatus == StoryStatus::Speak) {
            storyRootLogic->SetNowStoryCellClass(cell);
            // InvokeStory is not run for this cell before the walk moves on, so its view report is
            // sent directly.
            SendView(cell);
            PlayNext();
            // An answer that ends the conversation has nothing to move on to, so the step above
            // never reached the end: report it here (the view already shows the line).
            if (Now() == cell && storyRootLogic->IsFinish()) FinishStory();
        } else if (cell->storyStatus == StoryStatus::SpeakPre) {
            // An answer still in SpeakPre is raised to Speak and goes through InvokeStory, which
            // shows it and reports it if it is finished.
            cell->storyStatus = StoryStatus::Speak;
            storyRootLogic->SetNowStoryCellClass(cell);
            InvokeStory();
        }
    }
    // The pick is used up, so that it cannot answer the next fork as well.
    optionSelectEventId = 0;
    optionSelectIndex = 0;
}

std::shared_ptr<StoryCellClass> FaceTimeStoryRoot::Now() {
    HOTFIX_FN(FaceTimeStoryRoot, Now, 0);
    // Null means either no graph or no current cell, and callers treat the two alike.
    return storyRootLogic ? storyRootLogic->GetNowStoryCellClass() : nullptr;
}

// Takes the cell as an argument so that an answer can be reported separately from the current
// position.
void FaceTimeStoryRoot::SendView(const std::shared_ptr<StoryCellClass>& cell) {
    HOTFIX_VOID(FaceTimeStoryRoot, SendView, 0, cell);
    if (!cell || !cell->storyTemplateBase) return;
    const uint32_t contentId = cell->storyTemplateBase->contentId;
    if (ModelManager::GetRequired<FaceTimeModel>()->IsCompleteNode(storyType, storyId, contentId)) return;
    MsgProxyManager::GetRequired<FaceTimeMsgProxy>()->SendPBFMViewREQ(storyType, storyId, contentId);
}

HOTFIX_EXPOSE(FaceTimeStoryRoot, storyType, storyId, optionSelectEventId, optionSelectIndex, PlayNext, PlayNextByOption, IsFinish);

}  // namespace client
