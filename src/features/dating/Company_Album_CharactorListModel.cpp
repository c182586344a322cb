/*
 * Keeps one progress record per CCPEOPLE row and works out reward states, counts and red dots from
 * those records and the config tables. Init builds the sorted companion list and an empty record
 * for each row; the push handlers then fill those records in place and the getters read them. Two
 * ids are in play: views pass the CCPEOPLE row id, while messages carry people_id, so each record
 * lookup goes through the table first. Init has to run before the first push, because the handlers
 * update existing companion records and never add one.
 */
#include "features/dating/Company_Album_CharactorListModel.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/UniformStoryData.h"
#include "config/tables/rows/DatingTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "protocol/messages/ActivityMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/Bundle.h"

namespace client {

namespace {

// The option set of a story: its first row offering one; 0 and 1000 offer none.
uint32_t AlbumOptionOfStory(const std::string& storyId) {
    // Rows are tried in list order and may be null. Option ids 0, 1000, 57, 60 give 57; the later
    // 60 is not looked at.
    for (const auto& row : TemplateManager::GetInstance()->GetStoryList(storyId))
        if (row && row->option_id != 0 && row->option_id != 1000) return row->option_id;
    return 0;
}

// The layout is the same as the line SendPBCcRewardREQ logs, so a claim and its answer read alike
// in the log.
std::string AlbumRewardLine(uint32_t people, uint32_t type, uint32_t typeParam) {
    return "people     " + std::to_string(people) + "      type     " + std::to_string(type) + "      type_param     " +
           std::to_string(typeParam);
}

}  // namespace

Company_Album_CharactorListModel::Company_Album_CharactorListModel() { HOTFIX_CTOR(Company_Album_CharactorListModel, 0); }

// Starts from nothing each time: a second call drops the progress already received, and the
// records stay empty until the next full push.
void Company_Album_CharactorListModel::Init() {
    HOTFIX_VOID(Company_Album_CharactorListModel, Init, 0);
    charactorList.clear();
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetAllCCPEOPLE())
        if (row) charactorList.push_back(row);
    // Null rows were dropped above, so the comparison can dereference both sides. The stable sort
    // keeps rows with an equal sort value in the order the table gave them, which keeps slot
    // positions repeatable for the same input.
    std::stable_sort(charactorList.begin(), charactorList.end(),
                     [](const auto& a, const auto& b) { return a->sort < b->sort; });
    mPBCcAllDataNOTIFY = PBSelfCcAllDataNOTIFY{};
    for (const auto& row : charactorList) {
        auto info = std::make_shared<PBCcInfo>();
        info->people = row->people_id;
        mPBCcAllDataNOTIFY.cc_info.push_back(info);
    }
}

void Company_Album_CharactorListModel::Reset() {
    HOTFIX_VOID(Company_Album_CharactorListModel, Reset, 0);
    IModel::Reset();
}

// Returns the CCPEOPLE row id, not people_id, for a position in the sorted list. 0 means there is
// no companion at that position, and the list view relies on it to leave a slot alone.
uint32_t Company_Album_CharactorListModel::GetCCPeoPleIdByIndex(int32_t index) {
    HOTFIX_FN(Company_Album_CharactorListModel, GetCCPeoPleIdByIndex, 0, index);
    // The negative test comes first because the cast to size_t would turn -1 into a huge value.
    if (index < 0 || static_cast<size_t>(index) >= charactorList.size()) return 0;
    return charactorList[static_cast<size_t>(index)]->id;
}

// For ids that come from messages. A people_id without a CCPEOPLE row gives null even before the
// records are searched. The result is the live record, so a handler that writes through it changes
// what all getters see.
std::shared_ptr<Company_Album_CharactorListModel::PBCcInfo> Company_Album_CharactorListModel::GetPBCcInfoByPeopleId(uint32_t peopleId) {
    HOTFIX_FN(Company_Album_CharactorListModel, GetPBCcInfoByPeopleId, 0, peopleId);
    auto* row = TemplateManager::GetInstance()->GetCCPEOPLEByPeopleId(peopleId);
    if (!row) return nullptr;
    for (const auto& info : mPBCcAllDataNOTIFY.cc_info)
        if (info->people == row->people_id) return info;
    return nullptr;
}

// For ids that come from views: the row id is translated to people_id, which is what the records
// are keyed by. Null covers both an unknown row and a missing record, and the callers here turn it
// into 0, false or a cannot-receive state.
std::shared_ptr<Company_Album_CharactorListModel::PBCcInfo> Company_Album_CharactorListModel::GetPBCcInfobByCCPeopleId(uint32_t ccPeopleId) {
    HOTFIX_FN(Company_Album_CharactorListModel, GetPBCcInfobByCCPeopleId, 0, ccPeopleId);
    auto* row = TemplateManager::GetInstance()->GetCCPEOPLE(ccPeopleId);
    if (!row) return nullptr;
    for (const auto& info : mPBCcAllDataNOTIFY.cc_info)
        if (info->people == row->people_id) return info;
    return nullptr;
}

int32_t Company_Album_CharactorListModel::GetCompleteCCEventCountByCCPeopleId(uint32_t ccPeopleId, int32_t place) {
    HOTFIX_FN(Company_Album_CharactorListModel, GetCompleteCCEventCountByCCPeopleId, 0, ccPeopleId, place);
    auto info = GetPBCcInfobByCCPeopleId(ccPeopleId);
    if (!info) return 0;
    // Must be tested before the cast below, which would turn -1 into a large place id. This branch
    // counts the events in the record without asking which place they belong to.
    if (place == -1) return static_cast<int32_t>(info->event_list.size());
    auto* row = TemplateManager::GetInstance()->GetCCPLACE(static_cast<uint32_t>(place));
    if (!row) return 0;
    // Intersects the place's events with the completed ones. A place listing 11, 12 and 13 against
    // a record holding 12, 13 and 40 gives 2.
    int32_t count = 0;
    for (uint32_t eventId : row->ccevent_id)
        for (const auto& event : info->event_list)
            if (event->event_id == eventId) ++count;
    return count;
}

// Adds up the sizes of the choice lists of completed events, so events with three and two chosen
// options give 5. eventId is 64 bits wide so that -1 cannot collide with a 32-bit event id.
int32_t Company_Album_CharactorListModel::GetCompleteCCOptionCountByCCPeopleId(uint32_t ccPeopleId, uint32_t place, int64_t eventId) {
    HOTFIX_FN(Company_Album_CharactorListModel, GetCompleteCCOptionCountByCCPeopleId, 0, ccPeopleId, place, eventId);
    auto info = GetPBCcInfobByCCPeopleId(ccPeopleId);
    if (!info) return 0;
    auto* row = TemplateManager::GetInstance()->GetCCPLACE(place);
    if (!row) return 0;
    int32_t count = 0;
    for (uint32_t id : row->ccevent_id) {
        if (eventId != -1 && id != eventId) continue;
        for (const auto& event : info->event_list)
            if (event->event_id == id) count += static_cast<int32_t>(event->choice_list.size());
    }
    return count;
}

// Returns how many of the place's two rewards are claimed: 0, 1 or 2. The number does not say
// which flag is set; callers read 1 as the event reward being taken and the choice reward being
// next. No record for the place means nothing has been claimed.
int32_t Company_Album_CharactorListModel::GetCompleteCCEventRewardCountByCCPeopleId(uint32_t ccPeopleId, uint32_t place) {
    HOTFIX_FN(Company_Album_CharactorListModel, GetCompleteCCEventRewardCountByCCPeopleId, 0, ccPeopleId, place);
    auto info = GetPBCcInfobByCCPeopleId(ccPeopleId);
    if (!info) return 0;
    for (const auto& reward : info->place_rewards)
        if (reward->place == place) return (reward->event_flag ? 1 : 0) + (reward->choice_flag ? 1 : 0);
    return 0;
}

// Sums the event lists of the companion's places. A place id missing from CCPLACE adds nothing,
// and an event listed under two places would be counted twice.
int32_t Company_Album_CharactorListModel::GetCCEventTotalCount(uint32_t ccPeopleId) {
    HOTFIX_FN(Company_Album_CharactorListModel, GetCCEventTotalCount, 0, ccPeopleId);
    TemplateManager* tables = TemplateManager::GetInstance();
    auto* people = tables->GetCCPEOPLE(ccPeopleId);
    if (!people) return 0;
    int32_t total = 0;
    for (uint32_t placeId : people->ccplace_id)
        if (auto* place = tables->GetCCPLACE(placeId)) total += static_cast<int32_t>(place->ccevent_id.size());
    return total;
}

// The two rewards of a place are offered in sequence, event reward first, and the claimed count
// selects which conditions apply. Take four events, a first threshold of 2 and a second of 4. One
// event done gives CanNotReceiveEvent and two give Event. After that claim, four events with 11
// options chosen still give CanNotReceiveChoice, since 3 * 4 = 12 are needed; the twelfth gives
// Choice.
Company_Album_RewardReceiveType Company_Album_CharactorListModel::IsCanReceiveOptionReward(uint32_t ccPeopleId, uint32_t place) {
    HOTFIX_FN(Company_Album_CharactorListModel, IsCanReceiveOptionReward, 0, ccPeopleId, place);
    TemplateManager* tables = TemplateManager::GetInstance();
    auto* row = tables->GetCCPLACE(place);
    if (!GetPBCcInfobByCCPeopleId(ccPeopleId) || !tables->GetCCPEOPLE(ccPeopleId) || !row)
        return Company_Album_RewardReceiveType::CanNotReceive;
    const int32_t done = GetCompleteCCEventCountByCCPeopleId(ccPeopleId, static_cast<int32_t>(place));
    const int32_t claimed = GetCompleteCCEventRewardCountByCCPeopleId(ccPeopleId, place);
    // Checked before the thresholds, so a place with both rewards claimed reports AlreadyReceive
    // whatever the counts are.
    if (claimed >= 2) return Company_Album_RewardReceiveType::AlreadyReceive;
    if (claimed == 0)
        return done < static_cast<int64_t>(row->place_gift_unlocknum) ? Company_Album_RewardReceiveType::CanNotReceiveEvent
                                                                      : Company_Album_RewardReceiveType::Event;
    // Passing -1 gathers the options of the whole place, to match the whole-place total it is
    // compared with. The 64-bit type keeps that comparison signed and leaves room for the
    // multiplication.
    const int64_t options = GetCompleteCCOptionCountByCCPeopleId(ccPeopleId, place, -1);
    // Every event of a place offers three options, and all of them must have been chosen once.
    if (done < static_cast<int64_t>(row->h_place_gift_unlocknum) || options < 3 * static_cast<int64_t>(row->ccevent_id.size()))
        return Company_Album_RewardReceiveType::CanNotReceiveChoice;
    return Company_Album_RewardReceiveType::Choice;
}

// Tells which of the two rewards to present, without regard to whether it is unlocked. It stays at
// Choice once both are claimed and falls back to Event when the companion or place is unknown, so
// it cannot replace IsCanReceiveOptionReward as a claim check.
Company_Album_RewardReceiveType Company_Album_CharactorListModel::GetContentTypeCanReceiveOptionReward(uint32_t ccPeopleId, uint32_t place) {
    HOTFIX_FN(Company_Album_CharactorListModel, GetContentTypeCanReceiveOptionReward, 0, ccPeopleId, place);
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!GetPBCcInfobByCCPeopleId(ccPeopleId) || !tables->GetCCPEOPLE(ccPeopleId) || !tables->GetCCPLACE(place))
        return Company_Album_RewardReceiveType::Event;
    return GetCompleteCCEventRewardCountByCCPeopleId(ccPeopleId, place) > 0 ? Company_Album_RewardReceiveType::Choice
                                                                             : Company_Album_RewardReceiveType::Event;
}

// award_step is the number of tiers already claimed, which makes it the zero-based index of the
// next one. With thresholds 3, 6, 10 and award_step 1, seven events give true and nowIndex 1,
// while five events give false and nowIndex 1. nowIndex is written on failure too, so callers can
// use it to show the tier being worked towards.
bool Company_Album_CharactorListModel::IsCanReceivePlaceCountReward(uint32_t ccPeopleId, int32_t& nowIndex) {
    HOTFIX_FN(Company_Album_CharactorListModel, IsCanReceivePlaceCountReward, 0, ccPeopleId, nowIndex);
    nowIndex = 0;
    auto info = GetPBCcInfobByCCPeopleId(ccPeopleId);
    auto* row = TemplateManager::GetInstance()->GetCCPEOPLE(ccPeopleId);
    if (!info || !row) return false;
    const size_t tiers = row->gift_event_amount.size();
    // With all tiers claimed there is no next index, so nowIndex becomes the tier count, one past
    // the last tier. A row without tiers also ends here at step 0.
    if (info->award_step == tiers) {
        nowIndex = static_cast<int32_t>(tiers);
        return false;
    }
    const size_t done = info->event_list.size();
    // The range includes award_step itself, the tier under test. The earlier thresholds are
    // checked again, so the first one not reached decides nowIndex.
    for (size_t i = 0; i <= info->award_step; ++i) {
        // Keeps the threshold lookup in bounds when award_step is larger than the number of tiers
        // in the table.
        if (i >= tiers) {
            nowIndex = 0;
            return false;
        }
        if (done < row->gift_event_amount[i]) {
            nowIndex = static_cast<int32_t>(i);
            return false;
        }
    }
    nowIndex = static_cast<int32_t>(info->award_step);
    return true;
}

// Searches across companions because the caller gives no companion id. The first record holding
// the event decides the answer; later ones are not consulted. index is compared with the stored
// choice values as they are, with no offset.
bool Company_Album_CharactorListModel::isAlreadyCompleteOption(uint32_t eventId, uint32_t index) {
    HOTFIX_FN(Company_Album_CharactorListModel, isAlreadyCompleteOption, 0, eventId, index);
    for (const auto& info : mPBCcAllDataNOTIFY.cc_info)
        for (const auto& event : info->event_list)
            if (event->event_id == eventId)
                return std::find(event->choice_list.begin(), event->choice_list.end(), index) != event->choice_list.end();
    return false;
}

// Red dot of one place, lit in the two states where a reward can be claimed now. The locked and
// already claimed states keep it dark.
bool Company_Album_CharactorListModel::IsShowPointByCCPeopleIdAndCCPlaceId(uint32_t ccPeopleId, uint32_t place) {
    HOTFIX_FN(Company_Album_CharactorListModel, IsShowPointByCCPeopleIdAndCCPlaceId, 0, ccPeopleId, place);
    const auto state = IsCanReceiveOptionReward(ccPeopleId, place);
    return state == Company_Album_RewardReceiveType::Event || state == Company_Album_RewardReceiveType::Choice;
}

// Lit as soon as one of the companion's places is lit. The event-count tiers of
// IsCanReceivePlaceCountReward do not take part.
bool Company_Album_CharactorListModel::IsShowPointByCCPeopleId(uint32_t ccPeopleId) {
    HOTFIX_FN(Company_Album_CharactorListModel, IsShowPointByCCPeopleId, 0, ccPeopleId);
    auto* row = TemplateManager::GetInstance()->GetCCPEOPLE(ccPeopleId);
    if (!row) return false;
    for (uint32_t place : row->ccplace_id)
        if (IsShowPointByCCPeopleIdAndCCPlaceId(ccPeopleId, place)) return true;
    return false;
}

bool Company_Album_CharactorListModel::IsShowPointByAllCCPeople() {
    HOTFIX_FN(Company_Album_CharactorListModel, IsShowPointByAllCCPeople, 0);
    for (const auto& row : charactorList)
        if (IsShowPointByCCPeopleId(row->id)) return true;
    return false;
}

// The story before the event takes precedence, and the first end story is asked when that one
// offers no option. Further end stories are not searched. 0 means that neither has an option set
// or the event id is unknown.
uint32_t Company_Album_CharactorListModel::GetOptionIdByEventId(uint32_t eventId) {
    HOTFIX_FN(Company_Album_CharactorListModel, GetOptionIdByEventId, 0, eventId);
    auto* event = TemplateManager::GetInstance()->GetCompanyEventById(eventId);
    if (!event) return 0;
    if (uint32_t id = AlbumOptionOfStory(event->pre_story_id)) return id;
    if (!event->end_story_id.empty()) return AlbumOptionOfStory(event->end_story_id.front());
    return 0;
}

// Walks the local records rather than the message, so an entry for a companion without a record is
// ignored. A matched record keeps its identity, which leaves shared pointers to it valid, but its
// event and reward lists are rebuilt.
void Company_Album_CharactorListModel::OnPBCcAllDataNOTIFY(const std::shared_ptr<tvrprotocol::PBCcAllDataNOTIFY>& msg) {
    HOTFIX_VOID(Company_Album_CharactorListModel, OnPBCcAllDataNOTIFY, 0, msg);
    if (!msg) return;
    for (const auto& info : mPBCcAllDataNOTIFY.cc_info) {
        std::shared_ptr<tvrprotocol::PBCcAllDataNOTIFY::PBCcInfo> got;
        for (const auto& entry : msg->cc_info)
            if (entry && entry->people == info->people) {
                got = entry;
                break;
            }
        // A companion absent from the message keeps its previous progress; absence is not treated
        // as a reset.
        if (!got) continue;
        info->award_step = got->award_step;
        info->event_list.clear();
        for (const auto& event : got->event_list) {
            // Null entries are dropped here because the getters dereference list elements without
            // testing them.
            if (!event) continue;
            auto copy = std::make_shared<PBCcEventInfo>();
            copy->event_id = event->event_id;
            copy->choice_list = event->choice_list;
            copy->option_id = GetOptionIdByEventId(event->event_id);
            info->event_list.push_back(copy);
        }
        info->place_rewards.clear();
        for (const auto& reward : got->place_rewards) {
            if (!reward) continue;
            auto copy = std::make_shared<PBCcPlaceRewardInfo>();
            copy->place = reward->place;
            copy->event_flag = reward->event_flag;
            copy->choice_flag = reward->choice_flag;
            info->place_rewards.push_back(copy);
        }
    }
}

// Carries one event of one companion. The choice list is replaced, not appended to, so the message
// must hold all options chosen so far. An event not yet in the record is added, which raises the
// completed count by one.
void Company_Album_CharactorListModel::OnPBCcUpdateNOTIFY(const std::shared_ptr<tvrprotocol::PBCcUpdateNOTIFY>& msg) {
    HOTFIX_VOID(Company_Album_CharactorListModel, OnPBCcUpdateNOTIFY, 0, msg);
    if (!msg) return;
    auto info = GetPBCcInfoByPeopleId(msg->people);
    if (!info) return;
    bool found = false;
    for (const auto& event : info->event_list)
        if (event->event_id == msg->event_id) {
            event->choice_list = msg->choice_list;
            found = true;
        }
    if (found) return;
    auto event = std::make_shared<PBCcEventInfo>();
    event->event_id = msg->event_id;
    event->choice_list = msg->choice_list;
    event->option_id = GetOptionIdByEventId(msg->event_id);
    info->event_list.push_back(event);
}

// Records the claim, shows the items gained, then tells the listeners. An answer for a companion
// unknown to the records or the table stops after the log line, without notifying anyone.
void Company_Album_CharactorListModel::OnPBCcRewardACK(const std::shared_ptr<tvrprotocol::PBCcRewardACK>& msg) {
    HOTFIX_VOID(Company_Album_CharactorListModel, OnPBCcRewardACK, 0, msg);
    if (!msg) return;
    Log::log(AlbumRewardLine(msg->people, msg->type, msg->type_param));
    TemplateManager* tables = TemplateManager::GetInstance();
    auto info = GetPBCcInfoByPeopleId(msg->people);
    auto* people = tables->GetCCPEOPLEByPeopleId(msg->people);
    if (!info || !people) return;
    tvrtemplate::CCGIFT* gift = nullptr;
    if (msg->type == static_cast<uint32_t>(Company_Album_RewardREQType::People)) {
        // For a tier claim type_param is the one-based tier number, which is also the new claimed
        // count. Claiming tier 2 stores 2 and pays gift_id[1], and IsCanReceivePlaceCountReward
        // then looks at index 2.
        info->award_step = msg->type_param;
        // The lower bound keeps the unsigned subtraction from wrapping at 0. A tier outside the
        // table still updates the step but has no gift to show.
        if (msg->type_param >= 1 && msg->type_param <= people->gift_id.size())
            gift = tables->GetCCGIFT(people->gift_id[msg->type_param - 1]);
    } else if (auto* place = tables->GetCCPLACE(msg->type_param)) {
        // For the other two types type_param is a place id. Each type has its own gift and its own
        // flag on the same place record.
        const bool event = msg->type == static_cast<uint32_t>(Company_Album_RewardREQType::Event);
        const bool choice = msg->type == static_cast<uint32_t>(Company_Album_RewardREQType::Choice);
        if (event) gift = tables->GetCCGIFT(place->place_gift_id);
        if (choice) gift = tables->GetCCGIFT(place->h_place_gift_id);
        if (event || choice) {
            std::shared_ptr<PBCcPlaceRewardInfo> record;
            for (const auto& reward : info->place_rewards)
                if (reward->place == msg->type_param) {
                    record = reward;
                    break;
                }
            // The first claim at a place creates its record. The flag of the other reward stays
            // false, so the claimed count becomes 1.
            if (!record) {
                record = std::make_shared<PBCcPlaceRewardInfo>();
                record->place = msg->type_param;
                info->place_rewards.push_back(record);
            }
            (event ? record->event_flag : record->choice_flag) = true;
        }
    }
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> items;
    // The three lists are parallel, with index i describing one item. If their lengths differ, no
    // items are built and no popup appears, though the claim itself stays recorded.
    if (gift && gift->gift_type.size() == gift->gift_id.size() && gift->gift_id.size() == gift->gift_num.size())
        for (size_t i = 0; i < gift->gift_id.size(); ++i) {
            auto item = std::make_shared<tvrprotocol::PBItemDis>();
            item->category = gift->gift_type[i];
            item->id = gift->gift_id[i];
            item->num = gift->gift_num[i];
            items.push_back(item);
        }
    if (!items.empty()) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("list_pbitemdis", items);
        UICommonCollectionConfirm::Show(bundle, true);
    }
    // Comes after the flags and step are stored, so a listener that queries the model sees the
    // claim. It also runs when there was no gift to show.
    InvokeDelegates(static_cast<int32_t>(Company_Album_CharactorListModelType::OnPBCcRewardACK));
}

HOTFIX_EXPOSE(Company_Album_CharactorListModel, BaseProxy_Init, BaseProxy_Reset);

}  // namespace client
