#pragma once
// The dating model: the datable characters, their chapters (instances) and the chapters' steps
// (sections), built once from the DATE, INSTANCE and SECTION tables. The server sends one
// current section index per instance; every state the dating views show is derived here from
// the tables, that progress, the player's level and stages, the favour and the cards ever owned.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBDateEnterSysACK;
struct PBDateOpenChapterACK;
}  // namespace tvrprotocol

namespace tvrtemplate {
struct DATE;
struct INSTANCE;
struct SECTION;
}  // namespace tvrtemplate

namespace client {

class DateModel : public IModel {
public:
    static constexpr uint32_t MODULE_DATE = 6;

    enum class CharacterState : int32_t { None = 0, LOCKED = 1, CLICKABLE = 2, UNCLICKABLE = 3, Open = 4 };
    enum class InstanceState : int32_t { None = 0, OPEN = 1, ONGOING = 2, FINISHED = 3, CLOSED = 4 };
    enum class SectionState : int32_t { None = 0, Locked = 1, Unlocked = 2, Open = 3 };
    enum class RefreshType : int32_t { InitInfo = 0, SectionOpen = 1 };

    struct CharacterData;
    struct InstanceData;

    struct SectionData {
        SectionState state = SectionState::None;
        uint32_t id = 0;
        // Absent when the SECTION table has no row for the id: such a section stays locked.
        const tvrtemplate::SECTION* template_ = nullptr;
        // Back-references; empty once the owner is gone (the model was cleared at a new login).
        std::weak_ptr<CharacterData> characterData;
        std::weak_ptr<InstanceData> instanceData;
    };
    struct InstanceData {
        uint32_t id = 0;
        const tvrtemplate::INSTANCE* template_ = nullptr;
        InstanceState state = InstanceState::CLOSED;
        int32_t currentSectionIndex = 0;
        std::vector<std::shared_ptr<SectionData>> sectionList;
    };
    struct CharacterData {
        uint32_t id = 0;
        const tvrtemplate::DATE* template_ = nullptr;
        CharacterState state = CharacterState::LOCKED;
        std::vector<std::shared_ptr<InstanceData>> instanceList;
        // The favour the contacts keep for the row's person, 0 without an entry.
        uint32_t favor() const;
    };

    DateModel();
    void Init() override;
    // Opens the character selection when module 6 is open, and reports the tap either way.
    void Enter(bool isClickUI);
    std::vector<std::shared_ptr<CharacterData>> CharacterList();

    // Recomputes every state from the tables, the progress and the player's data. No notice.
    void UpdateAllStatus();
    void OnDateDataACK(const std::shared_ptr<tvrprotocol::PBDateEnterSysACK>& ack);
    void OnEnterSectionACK(const std::shared_ptr<tvrprotocol::PBDateOpenChapterACK>& ack);

    bool CanCharacterOpen(const std::shared_ptr<CharacterData>& character);
    bool CanSectionOpen(const std::shared_ptr<SectionData>& section);
    bool HaveAnyCard(const std::shared_ptr<SectionData>& section);
    bool IsCurrentSection(const std::shared_ptr<SectionData>& section);
    bool IsUnlockableInstance(const std::shared_ptr<InstanceData>& instance);
    int32_t GetNewUnlockableSectionCount(const std::shared_ptr<CharacterData>& character);
    int32_t GetFirstUnlockableInstance(const std::shared_ptr<CharacterData>& character);
    bool IsShowRedPoint();
    SectionState UpdateSectionState(const std::shared_ptr<SectionData>& section, int32_t currentSectionIndex,
                                    const std::vector<uint32_t>& sectionIds);
    InstanceState UpdateInstanceState(const std::shared_ptr<InstanceData>& instance);

    static std::string GetCharacterName(uint32_t peopleId);
    bool HasCard(uint32_t id, bool evolved);
    // The favour level of a character (`ItemUtility::ToFavorLevel` of its favour).
    static uint32_t FavorLevelOf(const std::shared_ptr<CharacterData>& character);
    // Whether a stage is cleared; stage 0 always is not asked.
    static bool IsStageComplete(uint32_t stageId);

    // The contacts, the stages and the feature unlocks stand above this floor; the features
    // install these.
    using FavorHook = Hook<uint32_t(uint32_t peopleId)>;
    static inline FavorHook sFavorHook{"DateModel:GetFavorByPeopleId"};
    using StageCompleteHook = Hook<bool(uint32_t stageId)>;
    static inline StageCompleteHook sStageCompleteHook{"DateModel:IsCompleteByStageId"};
    using ModuleOpenWithTipsHook = Hook<bool(uint32_t moduleId)>;
    static inline ModuleOpenWithTipsHook sIsModuleOpenWithTipsHook{"DateModel:IsModuleOpenWithTips"};
    using ClickUIOnModuleOpenHook = Hook<void(bool isClickUI, uint32_t moduleId)>;
    static inline ClickUIOnModuleOpenHook sClickUIOnModuleOpenHook{"DateModel:ClickUIOnModuleOpen"};

    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(DateModel);

private:
    std::vector<std::shared_ptr<CharacterData>> mCharacterList;
};

}  // namespace client
