/*
 * Builds a tree of characters, instances and sections from the tables and works out which of them
 * the player can open. `Init` must come first; the server's replies then move an instance's
 * `currentSectionIndex`, from which the section states are computed, and from those the instance
 * state. Listeners are told after the recount, so they read settled states. The queries for
 * openable sections combine the stored section state with cards and favour looked up at call time,
 * so a newly won card counts at once, while a newly cleared stage counts for a section only after
 * the next recount.
 */
#include "features/dating/DateModel.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/DatingTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/player/ItemUtility.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

HOTFIX_EXPOSE(DateModel, BaseProxy_Init);

uint32_t DateModel::CharacterData::favor() const {
    return template_ ? DateModel::sFavorHook(template_->people_id) : 0;
}

DateModel::DateModel() { HOTFIX_CTOR(DateModel, 0); }

// Clearing the list drops the earlier tree together with its progress, so a second call starts
// again from index 0. Without tables the list stays empty.
void DateModel::Init() {
    HOTFIX_VOID(DateModel, Init, 0);
    IModel::Init();
    mCharacterList.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return;
    for (const auto& row : tables->GetDateList()) {
        if (!row) continue;
        auto character = std::make_shared<CharacterData>();
        character->id = row->id;
        character->template_ = row.get();
        character->state = CharacterState::LOCKED;
        for (uint32_t instanceId : row->instance_id) {
            const tvrtemplate::INSTANCE* instanceRow = tables->GetDateInstanceByID(instanceId);
            // A missing row is left out, so positions can shift: `instance_id` {11, 12, 13}
            // without a row for 12 gives a list of 11 and 13, where 13 has moved from position 2
            // to 1.
            if (!instanceRow) continue;
            auto instance = std::make_shared<InstanceData>();
            instance->id = instanceRow->id;
            instance->template_ = instanceRow;
            instance->state = InstanceState::CLOSED;
            instance->currentSectionIndex = 0;
            for (uint32_t sectionId : instanceRow->section_id) {
                auto section = std::make_shared<SectionData>();
                section->id = sectionId;
                // A section without a row is still added, which keeps `sectionList` aligned with
                // `section_id`; `OnEnterSectionACK` indexes it directly by the server's position.
                section->template_ = tables->GetDateSectionByID(sectionId);
                // These back-references are weak; strong ones would form a cycle with the owning
                // lists, and clearing `mCharacterList` would then free nothing.
                section->characterData = character;
                section->instanceData = instance;
                UpdateSectionState(section, 0, instanceRow->section_id);
                instance->sectionList.push_back(section);
            }
            character->instanceList.push_back(instance);
        }
        mCharacterList.push_back(character);
    }
    // Sorts by `order`, then by id: (order 2, id 5), (order 1, id 9), (order 2, id 3) becomes ids
    // 9, 3, 5.
    std::stable_sort(mCharacterList.begin(), mCharacterList.end(), [](const auto& a, const auto& b) {
        if (a->template_->order != b->template_->order) return a->template_->order < b->template_->order;
        return a->id < b->id;
    });
}

void DateModel::Enter(bool isClickUI) {
    HOTFIX_VOID(DateModel, Enter, 0, isClickUI);
    if (sIsModuleOpenWithTipsHook(MODULE_DATE)) UIManager::GetInstance()->Show(UIPaths::UI_DATE_SELECT_CHARACTER, std::any());
    sClickUIOnModuleOpenHook(isClickUI, MODULE_DATE);
}

std::vector<std::shared_ptr<DateModel::CharacterData>> DateModel::CharacterList() {
    HOTFIX_FN(DateModel, CharacterList, 0);
    return mCharacterList;
}

void DateModel::UpdateAllStatus() {
    HOTFIX_VOID(DateModel, UpdateAllStatus, 0);
    for (const auto& character : mCharacterList) {
        character->state = CanCharacterOpen(character) ? CharacterState::CLICKABLE : CharacterState::LOCKED;
        for (const auto& instance : character->instanceList) UpdateInstanceState(instance);
    }
}

// A null reply still leads to a recount and a notice, only without new progress. Instances the
// reply does not name keep their index.
void DateModel::OnDateDataACK(const std::shared_ptr<tvrprotocol::PBDateEnterSysACK>& ack) {
    HOTFIX_VOID(DateModel, OnDateDataACK, 0, ack);
    if (ack) {
        for (const auto& copy : ack->copies) {
            if (!copy || copy->id < 0) continue;
            bool found = false;
            for (const auto& character : mCharacterList) {
                for (const auto& instance : character->instanceList) {
                    if (instance->id != static_cast<uint32_t>(copy->id)) continue;
                    // A negative index is no progress the client can show: nothing played yet.
                    if (copy->index < 0)
                        Log::LogError("@@@DateModel.OnDateDataACK: negative index " + std::to_string(copy->index) + " of instance " +
                                      std::to_string(copy->id));
                    // Only the lower end is clamped: -2 becomes 0, while 3 for an instance of
                    // three sections stays 3 and means all of them are played.
                    instance->currentSectionIndex = std::max(copy->index, 0);
                    found = true;
                    break;
                }
                if (found) break;
            }
        }
    }
    UpdateAllStatus();
    InvokeDelegates(static_cast<int32_t>(RefreshType::InitInfo));
}

void DateModel::OnEnterSectionACK(const std::shared_ptr<tvrprotocol::PBDateOpenChapterACK>& ack) {
    HOTFIX_VOID(DateModel, OnEnterSectionACK, 0, ack);
    if (!ack) return;
    std::shared_ptr<CharacterData> character;
    for (const auto& c : mCharacterList)
        if (c->id == static_cast<uint32_t>(ack->heroId)) {
            character = c;
            break;
        }
    if (!character || !character->template_) return;
    const auto& instanceIds = character->template_->instance_id;
    if (ack->copyIndex < 0 || static_cast<size_t>(ack->copyIndex) >= instanceIds.size()) return;
    // The server's position counts in the table's `instance_id`, so it is turned into an id first;
    // `instanceList` may be shorter.
    const uint32_t instanceId = instanceIds[static_cast<size_t>(ack->copyIndex)];
    std::shared_ptr<InstanceData> instance;
    for (const auto& i : character->instanceList)
        if (i->id == instanceId) {
            instance = i;
            break;
        }
    if (!instance) return;
    // A position outside the instance changes nothing: the server named no section we hold.
    if (ack->chapterIndex < 0 || static_cast<size_t>(ack->chapterIndex) >= instance->sectionList.size()) return;
    const size_t at = static_cast<size_t>(ack->chapterIndex);
    const auto& section = instance->sectionList[at];
    // Advances only from Unlocked, so a repeated reply for the same section does not raise the
    // index twice.
    if (section->state == SectionState::Unlocked) {
        ++instance->currentSectionIndex;
        section->state = SectionState::Open;
    }
    if (at + 1 < instance->sectionList.size()) instance->sectionList[at + 1]->state = SectionState::Unlocked;
    // Recomputes all sections from the index and so has the last word on the states set above.
    // With sections 101, 102, 103 and index 0, a reply for position 0 gives index 1: 101 is Open,
    // 103 is Locked, and 102 is Unlocked or, if its unlock battle is not cleared, Locked.
    UpdateInstanceState(instance);
    InvokeDelegates(static_cast<int32_t>(RefreshType::SectionOpen),
                    std::vector<uint32_t>{character->id, instanceId, static_cast<uint32_t>(ack->chapterIndex)});
}

bool DateModel::CanCharacterOpen(const std::shared_ptr<CharacterData>& character) {
    HOTFIX_FN(DateModel, CanCharacterOpen, 0, character);
    if (!character || !character->template_) return false;
    const tvrtemplate::DATE& row = *character->template_;
    auto role = ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo();
    // Without role info the level counts as 0, so only rows that ask for level 0 get past the next
    // check.
    const uint32_t level = role ? role->level : 0;
    if (level < row.heroine_level) return false;
    if (row.battle_require != 0 && !IsStageComplete(row.battle_require)) return false;
    return FavorLevelOf(character) >= row.love_level;
}

// Checks cards and favour only, not the section's stored state; callers test for Unlocked
// themselves.
bool DateModel::CanSectionOpen(const std::shared_ptr<SectionData>& section) {
    HOTFIX_FN(DateModel, CanSectionOpen, 0, section);
    if (!section || !section->template_) return false;
    auto character = section->characterData.lock();
    if (!character) return false;
    return HaveAnyCard(section) && FavorLevelOf(character) >= section->template_->unlock_love_level;
}

bool DateModel::HaveAnyCard(const std::shared_ptr<SectionData>& section) {
    HOTFIX_FN(DateModel, HaveAnyCard, 0, section);
    if (!section || !section->template_) return false;
    const auto& cards = section->template_->unlock_card;
    const auto& awake = section->template_->card_is_awake;
    for (size_t i = 0; i < cards.size(); ++i) {
        // One match is enough, and a 0 entry asks for no card, so {12, 0} passes without card 12.
        // An empty list falls through to false.
        if (cards[i] == 0) return true;
        // A missing awakened entry counts as not awakened.
        const bool awakened = i < awake.size() && awake[i] != 0;
        if (HasCard(cards[i], awakened)) return true;
    }
    return false;
}

bool DateModel::IsCurrentSection(const std::shared_ptr<SectionData>& section) {
    HOTFIX_FN(DateModel, IsCurrentSection, 0, section);
    if (!section) return false;
    auto instance = section->instanceData.lock();
    if (!instance || !instance->template_) return false;
    const auto& ids = instance->template_->section_id;
    if (ids.empty()) return false;
    if (instance->currentSectionIndex >= 0 && static_cast<size_t>(instance->currentSectionIndex) < ids.size())
        return section->id == ids[static_cast<size_t>(instance->currentSectionIndex)];
    // Reached with an index outside the list: once all sections are played the last one counts as
    // current, so index 3 of three sections picks position 2.
    return section->template_ && section->template_->id == ids.back();
}

bool DateModel::IsUnlockableInstance(const std::shared_ptr<InstanceData>& instance) {
    HOTFIX_FN(DateModel, IsUnlockableInstance, 0, instance);
    if (!instance) return false;
    for (const auto& section : instance->sectionList)
        if (section->state == SectionState::Unlocked && CanSectionOpen(section)) return true;
    return false;
}

// With distinct section ids an instance adds at most 1, because only the section at the current
// index can be Unlocked.
int32_t DateModel::GetNewUnlockableSectionCount(const std::shared_ptr<CharacterData>& character) {
    HOTFIX_FN(DateModel, GetNewUnlockableSectionCount, 0, character);
    if (!character) return 0;
    int32_t count = 0;
    for (const auto& instance : character->instanceList)
        for (const auto& section : instance->sectionList)
            if (section->state == SectionState::Unlocked && CanSectionOpen(section)) ++count;
    return count;
}

int32_t DateModel::GetFirstUnlockableInstance(const std::shared_ptr<CharacterData>& character) {
    HOTFIX_FN(DateModel, GetFirstUnlockableInstance, 0, character);
    if (!character) return 0;
    for (size_t i = 0; i < character->instanceList.size(); ++i)
        if (IsUnlockableInstance(character->instanceList[i])) return static_cast<int32_t>(i);
    // 0 also stands for no match, so a caller cannot tell it from a hit at the first position.
    return 0;
}

bool DateModel::IsShowRedPoint() {
    HOTFIX_FN(DateModel, IsShowRedPoint, 0);
    for (const auto& character : mCharacterList)
        if (GetNewUnlockableSectionCount(character) >= 1) return true;
    return false;
}

DateModel::SectionState DateModel::UpdateSectionState(const std::shared_ptr<SectionData>& section, int32_t currentSectionIndex,
                                                      const std::vector<uint32_t>& sectionIds) {
    HOTFIX_FN(DateModel, UpdateSectionState, 0, section, currentSectionIndex, sectionIds);
    if (!section) return SectionState::None;
    SectionState state = SectionState::Locked;
    if (!section->template_) {
        // A section without its row is never openable, played or not.
        state = SectionState::Locked;
    } else if (currentSectionIndex < 0 || static_cast<size_t>(currentSectionIndex) >= sectionIds.size()) {
        // A negative index from the server is no progress at all: nothing is played.
        state = currentSectionIndex < 0 ? SectionState::Locked : SectionState::Open;
    } else {
        // Ids are compared, not positions, so `section_id` has to ascend in play order. For 101,
        // 102, 103 and index 1, 101 is Open, 103 is Locked, and 102 depends on its battle, where 0
        // means none is needed.
        const uint32_t current = sectionIds[static_cast<size_t>(currentSectionIndex)];
        if (section->id > current) state = SectionState::Locked;
        else if (section->id < current) state = SectionState::Open;
        else if (section->template_->unlock_battle_id == 0 || IsStageComplete(section->template_->unlock_battle_id))
            state = SectionState::Unlocked;
        else state = SectionState::Locked;
    }
    section->state = state;
    return state;
}

// Recounts the sections in order and stores the outcome. With three sections that all have rows,
// index 0 gives OPEN if the first is Unlocked and passes `CanSectionOpen`, else CLOSED; index 1 or
// 2 gives ONGOING, and index 3 gives FINISHED.
DateModel::InstanceState DateModel::UpdateInstanceState(const std::shared_ptr<InstanceData>& instance) {
    HOTFIX_FN(DateModel, UpdateInstanceState, 0, instance);
    if (!instance || !instance->template_) return InstanceState::None;
    InstanceState result = InstanceState::CLOSED;
    const auto& ids = instance->template_->section_id;
    const size_t n = instance->sectionList.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& section = instance->sectionList[i];
        const SectionState state = UpdateSectionState(section, instance->currentSectionIndex, ids);
        if (i == 0 && state == SectionState::Unlocked)
            result = CanSectionOpen(section) ? InstanceState::OPEN : InstanceState::CLOSED;
        // Decided at the last section, because by then section 0 has its fresh state from this
        // same loop.
        if (i == n - 1 && i != 0) {
            if (state == SectionState::Open) result = InstanceState::FINISHED;
            else if (instance->sectionList[0]->state == SectionState::Open) result = InstanceState::ONGOING;
        }
    }
    instance->state = result;
    return result;
}

// Expects the person's id, as in `people_id`, not the DATE row's id; an unknown one yields an
// empty name.
std::string DateModel::GetCharacterName(uint32_t peopleId) {
    HOTFIX_STATIC_FN(DateModel, GetCharacterName, 0, peopleId);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::PEOPLE* people = tables ? tables->GetPeople(peopleId) : nullptr;
    if (!people) return "";
    return TextManager::GetInstance()->GetLocalizationString(people->txt_name, true);
}

bool DateModel::HasCard(uint32_t id, bool evolved) {
    HOTFIX_FN(DateModel, HasCard, 0, id, evolved);
    return ModelManager::GetRequired<UserDataModel>()->IsHistoryCard(id, evolved);
}

uint32_t DateModel::FavorLevelOf(const std::shared_ptr<CharacterData>& character) {
    HOTFIX_STATIC_FN(DateModel, FavorLevelOf, 0, character);
    return character ? ItemUtility::ToFavorLevel(character->favor()) : 0;
}

// The test for 0, meaning no stage is required, lies with the callers: `CanCharacterOpen` and
// `UpdateSectionState` make it before asking, and a new caller has to as well.
bool DateModel::IsStageComplete(uint32_t stageId) {
    HOTFIX_STATIC_FN(DateModel, IsStageComplete, 0, stageId);
    return sStageCompleteHook(stageId);
}

}  // namespace client
