/*
 * Holds the player's phone conversations and answers queries about them from two lists: every held
 * record, and the added ones still waiting to be launched or taken out. The server's notifications
 * update the lists before raising their event, so a listener that queries back sees the new state.
 * Queries build mainly on FindRecord, RecordsOf and PeopleOf, which yield nothing for
 * conversations that are not held. Lines, choices and love values that a record only refers to by
 * id are read from the template tables. A reset passes an item check and one or two dialogs before
 * its request goes out.
 */
#include "features/phone/FaceTimeModel.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "features/phone/FaceTimeMsgProxy.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/player/UserDataModel.h"
#include "features/tutorial/TutorialModel.h"
#include "features/tutorial/TutorialTriggerCondition.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace pb = tvrprotocol;

namespace {

// The gate of FindRecord and RecordsOf: for any other category they come back empty without
// searching.
bool IsStoryType(uint32_t category) { return category == TemplateConst::TELEPHONE || category == TemplateConst::MESSAGE; }

bool Views(const pb::PBFMRecordData& record, uint32_t contentId) {
    return std::find(record.views.begin(), record.views.end(), contentId) != record.views.end();
}

std::string FaceTimeText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    // Without a text manager the dialogs and tips get an empty string instead of failing.
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

// "{0}" of a localized text filled.
std::string FaceTimeModelFormat(std::string text, const std::string& arg) {
    const std::string key = "{0}";
    // The search resumes behind the inserted argument, so an argument that itself holds "{0}" is
    // not filled again and the loop ends. With "Use {0}?" and "12" the key is found at 4, and the
    // next search starts at 6.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + arg.size())) text.replace(at, key.size(), arg);
    return text;
}

// The four answer events of a line's choice row; all 0 when the line or its row is missing.
struct AnswerEvents {
    // Tells a missing row from a row whose four events are all 0; GetCompleteOptionSelectContentId
    // depends on the difference.
    bool found = false;
    uint32_t event[4] = {0, 0, 0, 0};
};

// A template because text threads and calls keep their choices in different row types that share
// the four column names.
template <class Row>
AnswerEvents EventsOf(const Row* row) {
    AnswerEvents out;
    if (!row) return out;
    out.found = true;
    out.event[0] = row->option_event_1;
    out.event[1] = row->option_event_2;
    out.event[2] = row->option_event_3;
    out.event[3] = row->option_event_4;
    return out;
}

// Goes from a line to its choice row in two steps: TEXT to SELECT for messages, CONTENT to CHOICE
// for calls, joined by option_id. A gap at either step gives found = false.
AnswerEvents ChoiceOfLine(uint32_t category, uint32_t contentId) {
    TemplateManager* tables = TemplateManager::GetInstance();
    if (category == TemplateConst::MESSAGE) {
        const tvrtemplate::TEXT* line = tables->GetTEXTById(contentId);
        return line ? EventsOf(tables->GetSELECTById(line->option_id)) : AnswerEvents{};
    }
    if (category == TemplateConst::TELEPHONE) {
        const tvrtemplate::CONTENT* line = tables->GetCONTENTById(contentId);
        return line ? EventsOf(tables->GetCHOICEById(line->option_id)) : AnswerEvents{};
    }
    return {};
}

}  // namespace

FaceTimeModel::FaceTimeModel() { HOTFIX_CTOR(FaceTimeModel, 0); }

// ------------------------------------------------------------------ pushes and replies

void FaceTimeModel::OnPBFMRecordsNOTIFY(const std::shared_ptr<pb::Message>& obj) {
    HOTFIX_VOID(FaceTimeModel, OnPBFMRecordsNOTIFY, 0, obj);
    // A message of another type casts to null: the list then stays as it was, but the event is
    // still raised with a null payload, so listeners have to check it.
    auto notify = std::dynamic_pointer_cast<pb::PBFMRecordsNOTIFY>(obj);
    if (notify) SetPBFMRecordDataList(notify->list);
    InvokeDelegates(static_cast<int32_t>(FaceTimeModelType::PBFMRecordsNOTIFY), notify);
}

void FaceTimeModel::OnPBFMAddNOTIFY(const std::shared_ptr<pb::Message>& obj) {
    HOTFIX_VOID(FaceTimeModel, OnPBFMAddNOTIFY, 0, obj);
    auto notify = std::dynamic_pointer_cast<pb::PBFMAddNOTIFY>(obj);
    if (notify && notify->data) {
        // Stored before the tutorial trigger and the event, because both may lead to code that
        // asks this model about the new conversation.
        AddPBFMRecordDataList(notify->data);
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("id", notify->data->id).SetValue("type", notify->data->category);
        ModelManager::GetRequired<TutorialModel>()->TriggerTutorial(
            TutorialTriggerCondition(TutorialTriggerType::HaveGoods, std::any(bundle)));
    }
    InvokeDelegates(static_cast<int32_t>(FaceTimeModelType::PBFMAddNOTIFY), notify);
}

void FaceTimeModel::OnPBFMModifyNOTIFY(const std::shared_ptr<pb::Message>& obj) {
    HOTFIX_VOID(FaceTimeModel, OnPBFMModifyNOTIFY, 0, obj);
    auto notify = std::dynamic_pointer_cast<pb::PBFMModifyNOTIFY>(obj);
    if (notify) ModifyPBFMRecordDataList(notify->data);
    InvokeDelegates(static_cast<int32_t>(FaceTimeModelType::PBFMModifyNOTIFY), notify);
}

void FaceTimeModel::OnPBFMChoiceACK(const std::shared_ptr<pb::Message>& obj) {
    HOTFIX_VOID(FaceTimeModel, OnPBFMChoiceACK, 0, obj);
    // The reply changes no record here; it is only passed on to the listeners.
    InvokeDelegates(static_cast<int32_t>(FaceTimeModelType::PBFMChoiceACK), std::dynamic_pointer_cast<pb::PBFMChoiceACK>(obj));
}

void FaceTimeModel::OnPBFMCompletedACK(const std::shared_ptr<pb::Message>& obj) {
    HOTFIX_VOID(FaceTimeModel, OnPBFMCompletedACK, 0, obj);
    auto ack = std::dynamic_pointer_cast<pb::PBFMCompletedACK>(obj);
    if (!ack) return;
    // Both values come from the held record, not from the reply, so they reflect the last push
    // stored for this conversation. One that is not held gives 0 for both.
    const uint32_t love = GetLoveValueById(ack->category, ack->id);
    const uint32_t person = GetPeopleIdById(ack->category, ack->id);
    // A completion without love value ends here: no event is raised and no view opens, so
    // PBFMCompletedACK does not announce every completed conversation.
    if (love == 0) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("value", love).SetValue("peopleId", person);
    InvokeDelegates(static_cast<int32_t>(FaceTimeModelType::PBFMCompletedACK), bundle);
    UIManager::GetInstance()->Show(kLoveAddView, std::any(bundle));
}

void FaceTimeModel::OnPBFMResetACK(const std::shared_ptr<pb::Message>& obj) {
    HOTFIX_VOID(FaceTimeModel, OnPBFMResetACK, 0, obj);
    InvokeDelegates(static_cast<int32_t>(FaceTimeModelType::PBFMResetACK), std::dynamic_pointer_cast<pb::PBFMResetACK>(obj));
}

// ------------------------------------------------------------------ lists

void FaceTimeModel::SetPBFMRecordDataList(const RecordList& list) {
    HOTFIX_VOID(FaceTimeModel, SetPBFMRecordDataList, 0, list);
    // The new list is left alone: conversations arriving this way do not count as new, and entries
    // already waiting there stay.
    mPBFMRecordDataList = list;
}

void FaceTimeModel::AddPBFMRecordDataList(const RecordPtr& record) {
    HOTFIX_VOID(FaceTimeModel, AddPBFMRecordDataList, 0, record);
    if (!record) return;
    // Both lists share the same record object until a modification replaces the one in the main
    // list.
    mPBFMRecordDataList.push_back(record);
    mNewPBFMRecordDataList.push_back(record);
}

void FaceTimeModel::ModifyPBFMRecordDataList(const RecordPtr& record) {
    HOTFIX_VOID(FaceTimeModel, ModifyPBFMRecordDataList, 0, record);
    if (!record) return;
    for (auto& held : mPBFMRecordDataList)
        if (held && held->category == record->category && held->id == record->id) {
            // Swaps the pointer instead of writing into the old record, so the new list and any
            // list handed out earlier still refer to the previous state.
            held = record;
            return;
        }
}

void FaceTimeModel::Reset() {
    HOTFIX_VOID(FaceTimeModel, Reset, 0);
    IModel::Reset();
}

bool FaceTimeModel::IsHaveNewStory() {
    HOTFIX_FN(FaceTimeModel, IsHaveNewStory, 0);
    return !mNewPBFMRecordDataList.empty();
}

FaceTimeModel::RecordPtr FaceTimeModel::GetFirstNewStory() {
    HOTFIX_FN(FaceTimeModel, GetFirstNewStory, 0);
    if (mNewPBFMRecordDataList.empty()) return nullptr;
    // Taking is consuming: the entry leaves the list, and a second call gives the next one. The
    // pointer is copied first because the erase destroys the list's own.
    RecordPtr first = mNewPBFMRecordDataList.front();
    mNewPBFMRecordDataList.erase(mNewPBFMRecordDataList.begin());
    return first;
}

bool FaceTimeModel::IsNew(uint32_t type, uint32_t id) {
    HOTFIX_FN(FaceTimeModel, IsNew, 0, type, id);
    return std::any_of(mNewPBFMRecordDataList.begin(), mNewPBFMRecordDataList.end(),
                       [&](const RecordPtr& r) { return r && r->category == type && r->id == id; });
}

void FaceTimeModel::RemoveNewPBFMRecordDataListNodeByStoryId(uint32_t type, uint32_t storyId) {
    HOTFIX_VOID(FaceTimeModel, RemoveNewPBFMRecordDataListNodeByStoryId, 0, type, storyId);
    // Category and id are compared together, since the id alone does not identify a conversation
    // here. At most one entry is taken out, and no match is no error.
    auto at = std::find_if(mNewPBFMRecordDataList.begin(), mNewPBFMRecordDataList.end(),
                           [&](const RecordPtr& r) { return r && r->category == type && r->id == storyId; });
    if (at != mNewPBFMRecordDataList.end()) mNewPBFMRecordDataList.erase(at);
}

void FaceTimeModel::ShowFaceTimeStory() {
    HOTFIX_VOID(FaceTimeModel, ShowFaceTimeStory, 0);
    if (!ModelManager::GetRequired<TutorialModel>()->IsNewPlayer()) {
        // A copy: a launcher may take entries out while it is told.
        const RecordList fresh = mNewPBFMRecordDataList;
        for (const auto& record : fresh)
            if (record && record->current == 0 && IsStoryType(record->category)) FaceTime_UI_Root::Show(record->category, record->id, true);
    }
    mNewPBFMRecordDataList.clear();
}

// ------------------------------------------------------------------ lookups

FaceTimeModel::RecordPtr FaceTimeModel::FindRecord(uint32_t category, uint32_t id) {
    HOTFIX_FN(FaceTimeModel, FindRecord, 0, category, id);
    if (!IsStoryType(category)) return nullptr;
    // Stops at the first match, which is also the one ModifyPBFMRecordDataList replaces, so
    // lookups see the updated record.
    for (const auto& record : mPBFMRecordDataList)
        if (record && record->category == category && record->id == id) return record;
    return nullptr;
}

FaceTimeModel::RecordList FaceTimeModel::RecordsOf(uint32_t category, uint32_t pid, bool allPeople) {
    HOTFIX_FN(FaceTimeModel, RecordsOf, 0, category, pid, allPeople);
    RecordList out;
    if (!IsStoryType(category)) return out;
    // Null entries are filtered out here, and callers rely on that when they dereference the
    // results unchecked. Person 0 is a wildcard only with allPeople: (category, 0, true) gives
    // everyone's records, while (category, 0, false) gives just those whose pid is 0.
    for (const auto& record : mPBFMRecordDataList)
        if (record && record->category == category && ((allPeople && pid == 0) || record->pid == pid)) out.push_back(record);
    return out;
}

std::vector<uint32_t> FaceTimeModel::PeopleOf(uint32_t category, bool allCategories) {
    HOTFIX_FN(FaceTimeModel, PeopleOf, 0, category, allCategories);
    std::vector<uint32_t> out;
    for (const auto& record : mPBFMRecordDataList) {
        if (!record) continue;
        // Only category 0 together with allCategories lets every record through, whatever its
        // category; otherwise the category must be a story type and match. Records with pids 7, 3,
        // 7 give {7, 3}.
        if (!(allCategories && category == 0) && (!IsStoryType(category) || record->category != category)) continue;
        if (std::find(out.begin(), out.end(), record->pid) == out.end()) out.push_back(record->pid);
    }
    return out;
}

FaceTimeModel::RecordList FaceTimeModel::GetPBFMRecordDataListByType(uint32_t category) {
    HOTFIX_FN(FaceTimeModel, GetPBFMRecordDataListByType, 0, category);
    return RecordsOf(category, 0, true);
}

FaceTimeModel::RecordList FaceTimeModel::GetPBFMRecordDataListByType(uint32_t category, uint32_t people) {
    HOTFIX_FN(FaceTimeModel, GetPBFMRecordDataListByType, 1, category, people);
    // No wildcard here: people 0 matches only records whose pid is 0.
    return RecordsOf(category, people, false);
}

bool FaceTimeModel::IsOpen(uint32_t category, uint32_t telephoneId) {
    HOTFIX_FN(FaceTimeModel, IsOpen, 0, category, telephoneId);
    // Open means that a record is held, whether or not the conversation was started or completed.
    return FindRecord(category, telephoneId) != nullptr;
}

bool FaceTimeModel::IsOpen(uint32_t peopleId) {
    HOTFIX_FN(FaceTimeModel, IsOpen, 1, peopleId);
    // Looks through all categories, so a single call or text thread is enough to make the person
    // open.
    return std::any_of(mPBFMRecordDataList.begin(), mPBFMRecordDataList.end(),
                       [&](const RecordPtr& r) { return r && r->pid == peopleId; });
}

bool FaceTimeModel::IsComplete(uint32_t category, uint32_t telephoneId) {
    HOTFIX_FN(FaceTimeModel, IsComplete, 0, category, telephoneId);
    RecordPtr record = FindRecord(category, telephoneId);
    return record && record->completed;
}

bool FaceTimeModel::IsComplete(uint32_t category, uint32_t telephoneId, uint32_t contentId) {
    HOTFIX_FN(FaceTimeModel, IsComplete, 1, category, telephoneId, contentId);
    for (const auto& record : RecordsOf(category, 0, true))
        if (record->id == telephoneId && record->current >= contentId) return true;
    return false;
}

uint32_t FaceTimeModel::GetCompleteTimes(uint32_t category, uint32_t telephoneId) {
    HOTFIX_FN(FaceTimeModel, GetCompleteTimes, 0, category, telephoneId);
    RecordPtr record = FindRecord(category, telephoneId);
    return record ? record->times : 0;
}

uint32_t FaceTimeModel::GetNowContentId(uint32_t category, uint32_t telephoneId) {
    HOTFIX_FN(FaceTimeModel, GetNowContentId, 0, category, telephoneId);
    RecordPtr record = FindRecord(category, telephoneId);
    // 0 can mean two things: the conversation is not held, or it is held and not started yet.
    return record ? record->current : 0;
}

uint32_t FaceTimeModel::GetPeopleIdById(uint32_t category, uint32_t contentId) {
    HOTFIX_FN(FaceTimeModel, GetPeopleIdById, 0, category, contentId);
    // Despite its name, contentId is matched against the record's id, so callers must pass a
    // conversation and not one of its lines.
    RecordPtr record = FindRecord(category, contentId);
    return record ? record->pid : 0;
}

bool FaceTimeModel::IsCompleteNode(uint32_t category, uint32_t telephoneId, uint32_t contentId) {
    HOTFIX_FN(FaceTimeModel, IsCompleteNode, 0, category, telephoneId, contentId);
    // A completed conversation counts all its lines as done, even those missing from its views;
    // otherwise the line itself must have been viewed.
    for (const auto& record : RecordsOf(category, 0, true))
        if (record->id == telephoneId && (record->completed || Views(*record, contentId))) return true;
    return false;
}

// ------------------------------------------------------------------ per-person lists

int32_t FaceTimeModel::GetStoryPpeopleCount(uint32_t category) {
    HOTFIX_FN(FaceTimeModel, GetStoryPpeopleCount, 0, category);
    return static_cast<int32_t>(PeopleOf(category, false).size());
}

uint32_t FaceTimeModel::GetPidByPeopleCountIndex(uint32_t category, int32_t index) {
    HOTFIX_FN(FaceTimeModel, GetPidByPeopleCountIndex, 0, category, index);
    // The list is rebuilt on each call in order of first appearance, so an index holds only until
    // the records change. Valid indexes run from 0 to GetStoryPpeopleCount - 1, and others give 0.
    const auto people = PeopleOf(category, false);
    return index >= 0 && static_cast<size_t>(index) < people.size() ? people[static_cast<size_t>(index)] : 0;
}

int32_t FaceTimeModel::GetOpenMenPlayer() {
    HOTFIX_FN(FaceTimeModel, GetOpenMenPlayer, 0);
    return static_cast<int32_t>(PeopleOf(0, true).size());
}

uint32_t FaceTimeModel::GetOpenMenPlayerIdByIndex(int32_t index) {
    HOTFIX_FN(FaceTimeModel, GetOpenMenPlayerIdByIndex, 0, index);
    auto people = PeopleOf(0, true);
    // Sorted by person id, unlike GetPidByPeopleCountIndex: for persons first seen as 7, 3, index
    // 0 gives 3 here and 7 there. The indexes of the two methods must not be mixed.
    std::sort(people.begin(), people.end());
    return index >= 0 && static_cast<size_t>(index) < people.size() ? people[static_cast<size_t>(index)] : 0;
}

std::vector<uint32_t> FaceTimeModel::GetOpenMenPlayerBundleIdList(uint32_t category) {
    HOTFIX_FN(FaceTimeModel, GetOpenMenPlayerBundleIdList, 0, category);
    std::vector<uint32_t> icons;
    TemplateManager* tables = TemplateManager::GetInstance();
    // Category 0 covers the persons of all categories here.
    for (uint32_t pid : PeopleOf(category, true)) {
        const tvrtemplate::PEOPLE* person = tables->GetPeople(pid);
        // Persons sharing an icon yield one entry, and those without a PEOPLE row yield none, so
        // the result can be shorter than the list of persons and its indexes do not line up with
        // it.
        if (person && std::find(icons.begin(), icons.end(), person->icon) == icons.end()) icons.push_back(person->icon);
    }
    return icons;
}

int32_t FaceTimeModel::GetMenPlayerTemplateCount() {
    HOTFIX_FN(FaceTimeModel, GetMenPlayerTemplateCount, 0);
    return static_cast<int32_t>(TemplateManager::GetInstance()->GetAllPeople().size());
}

int32_t FaceTimeModel::GetStoryTemplateCount(uint32_t category) {
    HOTFIX_FN(FaceTimeModel, GetStoryTemplateCount, 0, category);
    // Counts what the tables define, independent of what the player holds.
    if (category == TemplateConst::MESSAGE) return TemplateManager::GetInstance()->GetMESSAGECount();
    if (category == TemplateConst::TELEPHONE) return TemplateManager::GetInstance()->GetTELEPHONECount();
    return 0;
}

int32_t FaceTimeModel::GetStoryCount(uint32_t category, uint32_t pid) {
    HOTFIX_FN(FaceTimeModel, GetStoryCount, 0, category, pid);
    // Person 0 counts the records of everyone. GetStoryIdByindex filters the same way, so its
    // valid indexes end at this count minus one.
    return static_cast<int32_t>(RecordsOf(category, pid, true).size());
}

uint32_t FaceTimeModel::GetStoryIdByindex(uint32_t category, int32_t index, uint32_t pid) {
    HOTFIX_FN(FaceTimeModel, GetStoryIdByindex, 0, category, index, pid);
    const auto records = RecordsOf(category, pid, true);
    return index >= 0 && static_cast<size_t>(index) < records.size() ? records[static_cast<size_t>(index)]->id : 0;
}

int32_t FaceTimeModel::GetCompleteStoryCount(uint32_t category, uint32_t pid) {
    HOTFIX_FN(FaceTimeModel, GetCompleteStoryCount, 0, category, pid);
    // Unlike GetStoryCount, person 0 does not mean everyone here; GetCompleteStoryIdByindex uses
    // the same filter, which keeps count and index in step.
    const auto records = RecordsOf(category, pid, false);
    return static_cast<int32_t>(std::count_if(records.begin(), records.end(), [](const RecordPtr& r) { return r->completed; }));
}

uint32_t FaceTimeModel::GetCompleteStoryIdByindex(uint32_t category, int32_t index, uint32_t pid) {
    HOTFIX_FN(FaceTimeModel, GetCompleteStoryIdByindex, 0, category, index, pid);
    int32_t at = 0;
    // The counter moves only on completed records, because the test before it short-circuits. With
    // completed flags no, yes, yes, index 1 gives the third record; a negative or too large index
    // falls through to 0.
    for (const auto& record : RecordsOf(category, pid, false))
        if (record->completed && at++ == index) return record->id;
    return 0;
}

int32_t FaceTimeModel::GetNewStoryCount(uint32_t category, uint32_t pid) {
    HOTFIX_FN(FaceTimeModel, GetNewStoryCount, 0, category, pid);
    const auto records = RecordsOf(category, pid, true);
    // "New" means not completed here, and has nothing to do with the new list that IsNew searches.
    // A conversation in progress is counted too.
    return static_cast<int32_t>(std::count_if(records.begin(), records.end(), [](const RecordPtr& r) { return !r->completed; }));
}

uint32_t FaceTimeModel::GetNewStoryIdByIndex(uint32_t category, uint32_t pid, int32_t index) {
    HOTFIX_FN(FaceTimeModel, GetNewStoryIdByIndex, 0, category, pid, index);
    int32_t at = 0;
    // Counts only unfinished records, with the same person filter as GetNewStoryCount, so index 0
    // is the first unfinished one in list order.
    for (const auto& record : RecordsOf(category, pid, true))
        if (!record->completed && at++ == index) return record->id;
    return 0;
}

uint32_t FaceTimeModel::GetFirstStoryIdByPid(uint32_t category, uint32_t pid) {
    HOTFIX_FN(FaceTimeModel, GetFirstStoryIdByPid, 0, category, pid);
    auto records = RecordsOf(category, pid, false);
    if (records.empty()) return 0;
    // Sorts a copy, so the held order stays; records with equal times keep their order. Example:
    // times 10 (completed), 20 (unstarted), 30 (in progress) and 40 (unstarted) give the one at
    // 30, and without it the one at 20.
    std::stable_sort(records.begin(), records.end(), [](const RecordPtr& a, const RecordPtr& b) { return a->time < b->time; });
    // Walks backwards so that the latest of several started conversations wins.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (!(*it)->completed && (*it)->current != 0) return (*it)->id;
    // Whatever is still unfinished at this point has not been started, so the forward walk finds
    // the oldest of those.
    for (const auto& record : records)
        if (!record->completed) return record->id;
    // Everything is completed by now, and the empty case has returned above, so back() is valid
    // and is the latest.
    return records.back()->id;
}

// ------------------------------------------------------------------ answers and love value

bool FaceTimeModel::IsCompleteOption(uint32_t category, uint32_t telephoneId, uint32_t contentId) {
    HOTFIX_FN(FaceTimeModel, IsCompleteOption, 0, category, telephoneId, contentId);
    for (const auto& record : RecordsOf(category, 0, true)) {
        if (record->id != telephoneId) continue;
        // Must come before the view check: a completed conversation counts all its choices as
        // answered, even if the line is not among its views.
        if (record->completed) return true;
        if (!Views(*record, contentId)) return false;
        // Only an answer with current at 1 counts here, whereas IsAlreadySelectAllOption accepts
        // answers with any value of it.
        for (const auto& answer : record->records)
            if (answer && answer->qid == contentId && answer->current == 1) return true;
    }
    return false;
}

// Finds the line that follows the answer given: the answer's aid picks an event from the line's
// choice row, and the event leads to its line in the table. Returns 0 when a link of that chain is
// missing.
uint32_t FaceTimeModel::GetCompleteOptionSelectContentId(uint32_t category, uint32_t telephoneId, uint32_t contentId) {
    HOTFIX_FN(FaceTimeModel, GetCompleteOptionSelectContentId, 0, category, telephoneId, contentId);
    TemplateManager* tables = TemplateManager::GetInstance();
    for (const auto& record : RecordsOf(category, 0, true)) {
        if (record->id != telephoneId) continue;
        for (const auto& answer : record->records) {
            if (!answer || answer->qid != contentId || answer->current != 1) continue;
            const AnswerEvents choice = ChoiceOfLine(category, answer->qid);
            // Giving up at once is right because the row depends only on contentId, so no further
            // answer could find one.
            if (!choice.found) return 0;
            // aid counts from 1 and the array from 0, so aid 2 reads event[1]. The check keeps the
            // index within the four slots; with aid 0 the unsigned subtraction would wrap around.
            if (answer->aid < 1 || answer->aid > 4) continue;
            const uint32_t event = choice.event[answer->aid - 1];
            // RecordsOf returns records for messages and calls only, so the other branch is always
            // a call. If the event has no line, the loop goes on to the next answer.
            if (category == TemplateConst::MESSAGE) {
                if (const tvrtemplate::TEXT* first = tables->GetTEXTByEventId(event, 1)) return first->id;
            } else if (const tvrtemplate::CONTENT* first = tables->GetContentByEventId(event, 1)) {
                return first->id;
            }
        }
    }
    return 0;
}

bool FaceTimeModel::IsAlreadySelectAllOption(uint32_t category, uint32_t telephoneId, uint32_t contentId) {
    HOTFIX_FN(FaceTimeModel, IsAlreadySelectAllOption, 0, category, telephoneId, contentId);
    const AnswerEvents choice = ChoiceOfLine(category, contentId);
    // Holds the answer numbers still untaken, counted from 1 like aid. Events {501, 0, 503, 0}
    // offer 1 and 3, so the result is true once both have been recorded. A line without a choice
    // row offers nothing and gives true at once.
    std::vector<uint32_t> offered;
    for (uint32_t i = 0; i < 4; ++i)
        if (choice.event[i] != 0) offered.push_back(i + 1);
    for (const auto& record : RecordsOf(category, 0, true)) {
        if (record->id != telephoneId) continue;
        for (const auto& answer : record->records) {
            if (!answer || answer->qid != contentId) continue;
            auto at = std::find(offered.begin(), offered.end(), answer->aid);
            // A repeated answer is no longer found after its first removal and is skipped.
            if (at != offered.end()) offered.erase(at);
        }
    }
    return offered.empty();
}

bool FaceTimeModel::IsCanGetLoveValue(uint32_t category, uint32_t telephoneId, uint32_t contentId, uint32_t index) {
    HOTFIX_FN(FaceTimeModel, IsCanGetLoveValue, 0, category, telephoneId, contentId, index);
    for (const auto& record : RecordsOf(category, 0, true)) {
        if (record->id != telephoneId) continue;
        // One earlier record of the same answer is enough to refuse, whatever its current value.
        // index is compared with aid, so it counts from 1; a conversation that is not held gives
        // true.
        for (const auto& answer : record->records)
            if (answer && answer->qid == contentId && answer->aid == index) return false;
    }
    return true;
}

uint32_t FaceTimeModel::GetLoveValueById(uint32_t category, uint32_t contentId) {
    HOTFIX_FN(FaceTimeModel, GetLoveValueById, 0, category, contentId);
    RecordPtr record = FindRecord(category, contentId);
    if (!record) return 0;
    uint32_t love = 0;
    // Answers count only with current at 1 and accept at 0. Values of 5 with accept 0 and 3 with
    // accept 1 add up to 5; with an add_love of 10 the total is 15 when times is 1, and 5 when it
    // is 2.
    for (const auto& answer : record->records)
        if (answer && answer->current == 1 && answer->accept == 0) love += answer->val;
    // The conversation's own love value comes with its first completion only.
    if (record->times == 1) {
        TemplateManager* tables = TemplateManager::GetInstance();
        if (category == TemplateConst::MESSAGE) {
            if (const tvrtemplate::MESSAGE* row = tables->GetMESSAGEById(contentId)) love += row->add_love;
        } else if (const tvrtemplate::TELEPHONE* row = tables->GetTELEPHONEById(contentId)) {
            love += row->add_love;
        }
    }
    return love;
}

// ------------------------------------------------------------------ reset

int64_t FaceTimeModel::HeldResetItems() {
    HOTFIX_FN(FaceTimeModel, HeldResetItems, 0);
    const std::vector<uint32_t>& cost = TemplateManager::GetInstance()->GetGlobalValueUintList(kResetItemGlobal);
    if (cost.size() != 3) return -1;
    // The first two numbers identify the item and the third is the amount needed, which only
    // IsEnough_ResetItem reads.
    auto item = ModelManager::GetRequired<UserDataModel>()->GetPBItem(cost[0], cost[1]);
    return item ? static_cast<int64_t>(item->num) : -1;
}

bool FaceTimeModel::IsEnough_ResetItem() {
    HOTFIX_FN(FaceTimeModel, IsEnough_ResetItem, 0);
    const std::vector<uint32_t>& cost = TemplateManager::GetInstance()->GetGlobalValueUintList(kResetItemGlobal);
    // Checked here as well as in HeldResetItems, because cost[2] is read below and the list must
    // have three entries for that.
    if (cost.size() != 3) return false;
    const int64_t held = HeldResetItems();
    // Holding exactly the cost is enough: with a cost of 3, 3 items pass and 2 do not.
    return held >= 0 && held >= static_cast<int64_t>(cost[2]);
}

void FaceTimeModel::SendReset(uint32_t type, uint32_t storyId) {
    HOTFIX_VOID(FaceTimeModel, SendReset, 0, type, storyId);
    if (!IsEnough_ResetItem()) {
        BubbleTipsModel::Show(FaceTimeText(kResetLackText), nullptr);
        return;
    }
    // Read before any dialog opens and carried through both, so the cost question shows the number
    // held when the reset was asked for.
    const int64_t held = HeldResetItems();
    if (held < 0) return;
    // A completed conversation goes straight to the cost question; an unfinished one first needs a
    // yes to the warning below.
    if (IsComplete(type, storyId)) {
        ConfirmReset(type, storyId, held);
        return;
    }
    MsgBoxView::Show(
        FaceTimeText(kResetUnfinishedText),
        [type, storyId, held](bool yes) {
            // The model of the moment: a login in between makes a new one.
            if (yes) ModelManager::GetRequired<FaceTimeModel>()->ConfirmReset(type, storyId, held);
        },
        true, std::string(), std::string());
}

void FaceTimeModel::ConfirmReset(uint32_t type, uint32_t storyId, int64_t held) {
    HOTFIX_VOID(FaceTimeModel, ConfirmReset, 0, type, storyId, held);
    // The text is filled with the number of items held, not with the cost. The lambda captures
    // only the two ids, so it does not depend on this model still existing when the player
    // answers.
    MsgBoxView::Show(
        FaceTimeModelFormat(FaceTimeText(kResetCostText), std::to_string(held)),
        [type, storyId](bool yes) {
            // Only the request goes out; the lists stay as they are until the server pushes a
            // changed record.
            if (yes) MsgProxyManager::GetRequired<FaceTimeMsgProxy>()->SendPBFMResetREQ(type, storyId);
        },
        true, std::string(), std::string());
}

HOTFIX_EXPOSE(FaceTimeModel, mPBFMRecordDataList, mNewPBFMRecordDataList, BaseProxy_Reset);

}  // namespace client
