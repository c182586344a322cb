/*
 * Builds the list of story rows and walks through it. Init expands the first story id with the
 * choices already recorded, and MoveToNext hands out rows, moving to the next id when the queue
 * runs dry. A pick enters through SelectOptionItem, which applies it at once or sends it to the
 * server and applies it in OnStorySelectACK; both ways end in SetSelectOption, which splices the
 * branch in behind the current row. Listeners are told only after the rows have changed, except
 * for the Skip code, which comes first.
 */
#include "features/story/StoryModel.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/UniformStoryData.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/StoryTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/device/PlayerPrefs.h"
#include "features/player/UserDataModel.h"
#include "features/story/StoryMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/Receiver.h"

namespace client::Story {

StoryModel::StoryModel() = default;

void StoryModel::Init(StorySourceType source, uint32_t sourceId, const std::vector<std::string>& eventId,
                      const std::vector<std::shared_ptr<tvrprotocol::PBChoice>>* selectedRecords, bool canQuit) {
    // Must come first: ClearData also drops CanQuit, the recorded choices and the callback, so
    // anything set before this call would be lost.
    ClearData();
    StorySource = source;
    StorySourceId = sourceId;
    m_event_id = eventId;
    currentEventIndex = 0;
    CanQuit = canQuit;
    SelectedOptions.clear();
    if (selectedRecords) {
        for (const auto& record : *selectedRecords) {
            if (!record) continue;
            // The first record of an option id wins; a repeated one is logged and ignored.
            if (SelectedOptions.count(record->id)) {
                Log::LogError("select options has the same id" + std::to_string(record->id));
                continue;
            }
            SelectedOptions[record->id] = record->value;
        }
    }
    // With no ids the queue stays empty, and MoveToNext returns null at once.
    if (m_event_id.empty()) return;
    // Only the first story is expanded here. Later ids are loaded by PlayStory when they are
    // reached.
    m_Dialogs = GenerateSortedDialogs(m_event_id.front());
    for (const Row& row : m_Dialogs) m_Queue.push_back(row);
}

void StoryModel::SetOptionSelectedCallback(OptionSelected callback) { onOptionSelected = std::move(callback); }

void StoryModel::SetDateParams(std::optional<ReviewSelections> selectedOptions, std::optional<std::string> insertStoryId,
                               uint32_t insertStoryBgId) {
    SelectedOptions2 = std::move(selectedOptions);
    InsertStoryId = std::move(insertStoryId);
    InsertStoryBgId = insertStoryBgId;
}

// Empties the rows and all that belongs to the choices, including a pick still waiting for its
// reply. m_event_id, currentEventIndex and StorySource stay, so GetEventID still answers after a
// clear.
void StoryModel::ClearData() {
    m_Queue.clear();
    m_Dialogs.clear();
    m_curr.reset();
    m_BranchEventIDs.clear();
    SelectedOptions.clear();
    onOptionSelected = nullptr;
    SelectedOptions2.reset();
    InsertStoryId.reset();
    CanQuit = false;
    InsertStoryBgId = 0;
    mSendOption = nullptr;
    mSendIndex = 0;
}

void StoryModel::Reset() {
    ClearData();
    IModel::Reset();
}

bool StoryModel::Enter() { return false; }

StoryModel::Row StoryModel::MoveToNext() {
    // A loop, not a single step, because a story id may have no rows. With ids A, B, C and B
    // without rows, the index goes from 0 through 1 to 2 in one call. At the end it stays on the
    // last id, so further calls return null again.
    while (m_Queue.empty()) {
        if (currentEventIndex + 1 >= static_cast<int32_t>(m_event_id.size())) {
            m_curr.reset();
            return nullptr;
        }
        ++currentEventIndex;
        PlayStory(m_event_id[static_cast<size_t>(currentEventIndex)]);
    }
    m_curr = m_Queue.front();
    m_Queue.pop_front();
    return m_curr;
}

// Appends the story to m_Dialogs, so the rows already played remain as history, and makes its rows
// the whole queue. Whatever was still queued is replaced. The id is entered in m_BranchEventIDs
// even when the story has no rows.
void StoryModel::PlayStory(const std::string& eventId) {
    if (eventId.empty()) return;
    m_BranchEventIDs.insert(eventId);
    RowList rows = GetSortedDialogs(eventId);
    if (rows.empty()) return;
    m_Dialogs.insert(m_Dialogs.end(), rows.begin(), rows.end());
    m_Queue.assign(rows.begin(), rows.end());
}

// Compares the shared pointers, not the row's ids. Gives -1 without a current row or when it is
// not in m_Dialogs; InsertStory turns that into position 0 and SkipDialog into row 0.
int StoryModel::IndexOfCurrent() const {
    if (!m_curr) return -1;
    auto it = std::find(m_Dialogs.begin(), m_Dialogs.end(), m_curr);
    return it == m_Dialogs.end() ? -1 : static_cast<int>(it - m_Dialogs.begin());
}

// Splices a branch in directly behind the current row and rebuilds the queue from there. With row
// 2 of 5 current and a branch of 3 rows, the position is 3, m_Dialogs grows to 8, and the queue
// holds rows 3 to 7: first the branch, then the old rest.
void StoryModel::InsertStory(const std::string& eventId) {
    Log::log("Story Option SetStorySelectEventID: " + eventId);
    if (eventId.empty()) return;
    m_BranchEventIDs.insert(eventId);
    size_t position = static_cast<size_t>(IndexOfCurrent() + 1);
    RowList rows = GetSortedDialogs(eventId);
    if (rows.empty()) return;
    position = std::min(position, m_Dialogs.size());
    m_Dialogs.insert(m_Dialogs.begin() + static_cast<std::ptrdiff_t>(position), rows.begin(), rows.end());
    m_Queue.assign(m_Dialogs.begin() + static_cast<std::ptrdiff_t>(position), m_Dialogs.end());
}

// Jumps to the next row that still asks for a choice, or past the end of the story. The search
// begins at the current row itself, so an open choice there is not skipped; the queue then starts
// with that same row again.
void StoryModel::SkipDialog() {
    const int count = static_cast<int>(m_Dialogs.size());
    const int a = std::max(IndexOfCurrent(), 0);
    int k = -1;
    for (int i = a; i < count; ++i)
        if (HasValidOption(m_Dialogs[static_cast<size_t>(i)].get())) {
            k = i;
            break;
        }
    if (a < count - 1) {
        // b is the end of the skipped range, exclusive. With 10 rows, row 2 current and a choice
        // at row 6, rows 3 to 5 are reported; without a choice, rows 3 to 9. With the choice at
        // row 3 nothing lies between and no Skip is raised.
        const int b = k >= 0 ? k : count;
        if (b - 1 >= a + 1) {
            RowList skipped(m_Dialogs.begin() + a + 1, m_Dialogs.begin() + b);
            InvokeDelegates(static_cast<int32_t>(StoryRefreshType::Skip), skipped);
        }
    }
    // No choice is left in this story: go on with the next id, or clear everything after the last
    // one, so that MoveToNext returns null to the listeners of the refresh below.
    if (k < 0) {
        if (currentEventIndex + 1 < static_cast<int32_t>(m_event_id.size())) {
            ++currentEventIndex;
            PlayStory(m_event_id[static_cast<size_t>(currentEventIndex)]);
        } else {
            ClearData();
        }
    } else {
        m_Queue.assign(m_Dialogs.begin() + k, m_Dialogs.end());
    }
    InvokeDelegates(static_cast<int32_t>(StoryRefreshType::RefreshContent));
}

void StoryModel::Quit() {
    // ClearData sets CanQuit to false, so a second call raises nothing until Init allows quitting
    // again.
    if (!CanQuit) return;
    ClearData();
    InvokeDelegates(static_cast<int32_t>(StoryRefreshType::Quit));
}

void StoryModel::DriveRefreshContent() { InvokeDelegates(static_cast<int32_t>(StoryRefreshType::RefreshContent)); }

std::optional<std::string> StoryModel::GetEventID() {
    if (m_event_id.empty() || currentEventIndex < 0 || currentEventIndex >= static_cast<int32_t>(m_event_id.size()))
        return std::nullopt;
    return m_event_id[static_cast<size_t>(currentEventIndex)];
}

// A choice is applied at once when it needs no record or when SelectedOptions2 already holds its
// option; otherwise it waits for the server. A null option is ignored without a report to the
// listeners.
void StoryModel::SelectOptionItem(tvrtemplate::OPTION* option, uint32_t index) {
    if (!option) return;
    const bool reviewKnows = SelectedOptions2 && SelectedOptions2->count(option->id);
    if (!IsRequireRecord(option) || reviewKnows) {
        // The branch is spliced in before the report, so a listener that calls MoveToNext gets the
        // first row of the branch.
        SetSelectOption(option, index);
        InvokeDelegates(static_cast<int32_t>(StoryRefreshType::SelectedOption));
        return;
    }
    // One recorded choice at a time: a second pick before the reply would splice its branch twice.
    if (mSendOption) return;
    // Stored before the request goes out, so the reply finds the pick however soon it arrives.
    mSendOption = option;
    mSendIndex = index;
    MsgProxyManager::GetRequired<StoryMsgProxy>()->SendStorySelectREQ(option->id, index);
}

void StoryModel::OnStorySelectACK(const std::shared_ptr<tvrprotocol::PBStorySelectACK>& ack) {
    (void)ack;  // is_success is not read: the choice is applied either way
    tvrtemplate::OPTION* option = mSendOption;
    const uint32_t index = mSendIndex;
    // Cleared before the choice is applied, so a listener may make the next recorded pick from
    // within the report. A reply with nothing pending is dropped.
    mSendOption = nullptr;
    mSendIndex = 0;
    if (!option) return;
    SetSelectOption(option, index);
    InvokeDelegates(static_cast<int32_t>(StoryRefreshType::SelectedOption));
}

void StoryModel::SetSelectOption(tvrtemplate::OPTION* option, uint32_t index) {
    if (!option) return;
    AddSelectedOption(option->id, index);
    // A choice with an empty event id adds no rows, as InsertStory returns on it. The callback
    // below runs after the splice.
    if (auto id = GetOptionEventIDByIndex(option, index)) InsertStory(*id);
    if (ui_detail::BoundToReceiver(onOptionSelected)) Global::SafelyInvoke(onOptionSelected, option->id, index);
}

void StoryModel::AddSelectedOption(uint32_t optionId, uint32_t index) {
    if (SelectedOptions.count(optionId)) {
        Log::LogError("...select options has the same id" + std::to_string(optionId));
        return;
    }
    SelectedOptions[optionId] = index;
}

void StoryModel::AddSelectedOptions(const std::vector<std::shared_ptr<tvrprotocol::PBChoice>>& selectList) {
    for (const auto& choice : selectList)
        if (choice) AddSelectedOption(choice->id, choice->value);
}

// Whether the row still has to ask: its option exists in the tables and has no recorded answer.
// The name option also counts as answered once the player has a role name.
bool StoryModel::HasValidOption(const UniformStoryData* story) {
    if (!story || story->option_id == kNoOption || story->option_id == kInsertOption) return false;
    if (!TemplateManager::GetInstance()->GetOption(story->option_id)) return false;
    if (story->option_id == kNameOption && ModelManager::GetRequired<UserDataModel>()->HasRoleName()) return false;
    return SelectedOptions.count(story->option_id) == 0;
}

// In debugMode no choice needs the server, so each one is applied at once.
bool StoryModel::IsRequireRecord(const tvrtemplate::OPTION* option) const {
    return option && option->is_server == 1 && !debugMode;
}

// The branch that an already recorded choice leads to; nullopt when the row has no option, or none
// answered yet. With value 3 recorded for the row's option, the result is its option_event_3.
std::optional<std::string> StoryModel::TryGetRecordSelectedOptionEventId(const UniformStoryData* story) {
    if (!story || story->option_id == kNoOption) return std::nullopt;
    auto* option = TemplateManager::GetInstance()->GetOption(story->option_id);
    if (!option) return std::nullopt;
    if (story->option_id == kNameOption && ModelManager::GetRequired<UserDataModel>()->HasRoleName()) return std::nullopt;
    auto found = SelectedOptions.find(story->option_id);
    if (found == SelectedOptions.end()) return std::nullopt;
    return GetOptionEventIDByIndex(option, found->second);
}

// The index counts from 1 to 5. Index 0 or above 5 is logged and gives nullopt; an unused slot
// comes back as it stands in the table.
std::optional<std::string> StoryModel::GetOptionEventIDByIndex(const tvrtemplate::OPTION* option, uint32_t index) {
    if (!option) return std::nullopt;
    switch (index) {
        case 1: return option->option_event_1;
        case 2: return option->option_event_2;
        case 3: return option->option_event_3;
        case 4: return option->option_event_4;
        case 5: return option->option_event_5;
        default: break;
    }
    Log::LogError("can not match the option index!!!!! " + std::to_string(index));
    return std::nullopt;
}

// The rows up to and including the current one. It stops at the first row with the same event_id
// and dialog_id; without a current row the list is empty.
StoryModel::RowList StoryModel::GetPrevDialogs() {
    RowList list;
    if (!m_curr) return list;
    for (const Row& row : m_Dialogs) {
        list.push_back(row);
        if (row->event_id == m_curr->event_id && row->dialog_id == m_curr->dialog_id) break;
    }
    return list;
}

bool StoryModel::IsStoryValidReview(uint32_t txtId) {
    if (txtId == 0) return false;
    const std::string text = TextManager::GetInstance()->GetLocalizationString(txtId, true);
    // The strings "0" and "0.0" count as no text, like an empty one.
    return !text.empty() && text != "0" && text != "0.0";
}

std::string StoryModel::GetSpeakerName(uint32_t peopleId) {
    auto* people = TemplateManager::GetInstance()->GetPeople(peopleId);
    if (!people) return "";
    std::string name = TextManager::GetInstance()->GetLocalizationString(people->txt_name, true);
    // Replaced only when "{player}" is the whole name; inside a longer name it stays as written.
    if (name == "{player}") return ModelManager::GetRequired<UserDataModel>()->GetRoleName();
    return name;
}

std::vector<std::string> StoryModel::ValidateStoryIds(const std::vector<std::string>& storyId) {
    std::vector<std::string> valid;
    for (const std::string& id : storyId)
        if (IsStoryIdValid(id)) valid.push_back(id);
    return valid;
}

bool StoryModel::IsStoryIdValid(const std::string& storyId) { return !storyId.empty() && storyId != "0"; }

StoryModel::RowList StoryModel::GetSortedDialogs(const std::string& eventId) {
    RowList rows = TemplateManager::GetInstance()->GetStoryList(eventId);
    // The sort is stable, so rows with equal dialog_id keep the order of the table. Only this copy
    // of the list is reordered.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->dialog_id < b->dialog_id; });
    return rows;
}

StoryModel::RowList StoryModel::GenerateSortedDialogs(const std::string& eventId) {
    std::set<std::string> path;
    return ExpandRecorded(eventId, path);
}

// Inserts the rows of each recorded branch behind the row that asked, to any depth. path holds the
// stories now being expanded, from the outermost to this one.
StoryModel::RowList StoryModel::ExpandRecorded(const std::string& eventId, std::set<std::string>& path) {
    RowList rows = GetSortedDialogs(eventId);
    path.insert(eventId);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto branch = TryGetRecordSelectedOptionEventId(rows[i].get());
        if (!branch) continue;
        m_BranchEventIDs.insert(*branch);
        // A branch that leads back into a story being expanded would never end.
        if (path.count(*branch)) {
            Log::LogError("Story: recorded choice loops back into story " + *branch);
            continue;
        }
        RowList inner = ExpandRecorded(*branch, path);
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i + 1), inner.begin(), inner.end());
        // Steps over the inserted rows, which the inner call has already expanded. For A1 A2 A3
        // with a branch B1 B2 at A2, i goes from 1 to 3, and the loop continues with A3 at index
        // 4.
        i += inner.size();
    }
    // Removed again, so the same branch may appear twice side by side; only one nested in itself
    // is refused.
    path.erase(eventId);
    return rows;
}

std::string StoryModel::AutoPlayKey() {
    // The role's UID is part of the key, so each role on a device keeps its own setting.
    return std::string(PREFS_AUTO_PLAY) + ModelManager::GetRequired<UserDataModel>()->GetRoleUID();
}

bool StoryModel::AutoPlay() { return engine::PlayerPrefs::GetInt(AutoPlayKey(), 0) == 1; }

void StoryModel::SetAutoPlay(bool value) { engine::PlayerPrefs::SetInt(AutoPlayKey(), value ? 1 : 0); }

}  // namespace client::Story
