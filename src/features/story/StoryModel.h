/*
 * Keeps m_Dialogs as the list of rows loaded so far, played or not, and m_Queue as its unplayed
 * tail. Whatever changes one must keep the other in step, because InsertStory and SkipDialog
 * refill the queue from the list. Init has to run before SetOptionSelectedCallback and
 * SetDateParams, since it clears what they set.
 */
#pragma once
// The story being played: the ordered rows of the story ids a caller asked for, handed to the view
// one at a time, with the branches of choices spliced in where they are played. Raises
// StoryRefreshType codes to its listeners.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/IModel.h"
#include "core/global/Delegate.h"
#include "features/story/StoryTypes.h"

namespace tvrprotocol {
class Message;
struct PBChoice;
struct PBStorySelectACK;
}  // namespace tvrprotocol
namespace tvrtemplate {
struct OPTION;
}

namespace client::Story {

class UniformStoryData;

class StoryModel : public IModel {
public:
    using Row = std::shared_ptr<UniformStoryData>;
    using RowList = std::vector<Row>;
    using OptionSelected = Delegate<void(uint32_t, uint32_t)>;
    using ReviewSelections = std::map<uint32_t, std::vector<uint32_t>>;

    static constexpr const char* PREFS_AUTO_PLAY = "story_auto_play";

    StoryModel();
    using IModel::Init;

    // selectedRecords may be null for no earlier choices; ids and values are copied during the
    // call.
    void Init(StorySourceType source, uint32_t sourceId, const std::vector<std::string>& eventId,
              const std::vector<std::shared_ptr<tvrprotocol::PBChoice>>* selectedRecords, bool canQuit);
    void SetOptionSelectedCallback(OptionSelected callback);
    void SetDateParams(std::optional<ReviewSelections> selectedOptions, std::optional<std::string> insertStoryId,
                       uint32_t insertStoryBgId);
    void ClearData();
    void Reset() override;
    bool Enter();

    Row MoveToNext();
    void PlayStory(const std::string& eventId);
    void InsertStory(const std::string& eventId);
    void SkipDialog();
    void Quit();
    void DriveRefreshContent();
    std::optional<std::string> GetEventID();

    void SelectOptionItem(tvrtemplate::OPTION* option, uint32_t index);
    void SetSelectOption(tvrtemplate::OPTION* option, uint32_t index);
    void AddSelectedOption(uint32_t optionId, uint32_t index);
    void AddSelectedOptions(const std::vector<std::shared_ptr<tvrprotocol::PBChoice>>& selectList);
    // Non-const although it only reads: SkipDialog asks it for each row to find where to stop.
    bool HasValidOption(const UniformStoryData* story);
    bool IsRequireRecord(const tvrtemplate::OPTION* option) const;
    std::optional<std::string> TryGetRecordSelectedOptionEventId(const UniformStoryData* story);
    static std::optional<std::string> GetOptionEventIDByIndex(const tvrtemplate::OPTION* option, uint32_t index);
    void OnStorySelectACK(const std::shared_ptr<tvrprotocol::PBStorySelectACK>& ack);
    // Whether a recorded choice waits for the server's reply.
    bool HasPendingSelect() const { return mSendOption != nullptr; }

    RowList GetPrevDialogs();
    bool IsBranchDialog(const std::string& id) const { return m_BranchEventIDs.count(id) > 0; }
    static bool IsStoryValidReview(uint32_t txtId);
    static std::string GetSpeakerName(uint32_t peopleId);
    static std::vector<std::string> ValidateStoryIds(const std::vector<std::string>& storyId);
    static bool IsStoryIdValid(const std::string& storyId);
    // One story's rows by dialog_id, without branches; GenerateSortedDialogs adds those of
    // recorded choices.
    static RowList GetSortedDialogs(const std::string& eventId);
    RowList GenerateSortedDialogs(const std::string& eventId);

    bool AutoPlay();
    void SetAutoPlay(bool value);

    const RowList& Dialogs() const { return m_Dialogs; }
    Row Current() const { return m_curr; }

    bool debugMode = false;
    // Position in m_event_id of the story being played; it moves forward only, until Init sets it
    // to 0.
    int32_t currentEventIndex = 0;
    // Ids entered by PlayStory, InsertStory and the expansion of recorded choices; the first id of
    // Init is not entered by itself.
    std::set<std::string> m_BranchEventIDs;
    // Option id to chosen index, counted from 1. An id keeps its first value until the map is
    // cleared.
    std::map<uint32_t, uint32_t> SelectedOptions;
    StorySourceType StorySource = StorySourceType::None;
    uint32_t StorySourceId = 0;
    bool CanQuit = false;
    // Choices keyed by option id; an option found here is applied without asking the server.
    std::optional<ReviewSelections> SelectedOptions2;
    std::optional<std::string> InsertStoryId;
    uint32_t InsertStoryBgId = 0;

private:
    static std::string AutoPlayKey();
    int IndexOfCurrent() const;
    RowList ExpandRecorded(const std::string& eventId, std::set<std::string>& path);

    // The row last returned by MoveToNext, null before the first and after the last.
    Row m_curr;
    RowList m_Dialogs;
    std::vector<std::string> m_event_id;
    // Taken from at the front; empty means that the next story id is due.
    std::deque<Row> m_Queue;
    OptionSelected onOptionSelected;
    // The pick waiting for its reply, not owned. While it is set, further recorded picks are
    // ignored.
    tvrtemplate::OPTION* mSendOption = nullptr;
    uint32_t mSendIndex = 0;
};

}  // namespace client::Story
