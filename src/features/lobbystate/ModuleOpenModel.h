#pragma once
// Gates features by the player's level and completed stages (FUNCTIONOPEN rows by module id; a
// module without a row, and module 0, are always open), tells the player why a feature is locked,
// announces each module once when it opens, and keeps per role the two stored flags of a module:
// its highlight acknowledged ("effect") and its announcement shown ("msg").
#include <any>
#include <cstdint>
#include <string>

#include "core/Hook.h"
#include "core/IModel.h"

namespace tvrtemplate {
struct FUNCTIONOPEN;
}

namespace client {

class ModuleOpenModel : public IModel {
public:
    enum class EOpenTrigger : int32_t { Level = 1, Battle = 2 };
    static constexpr uint32_t kTextLevelLocked = 440;
    static constexpr uint32_t kTextStageLocked = 448;
    static constexpr uint32_t kTextModuleOpened = 633;
    static constexpr uint32_t kGlobalEffectStage = 123;
    static constexpr int32_t kUserDataLevelAndExp = 8;
    static constexpr int32_t kTollgateRecordACK = 1;
    static constexpr int32_t kTollgateRecordModifyNOTIFY = 2;

    // The stage model, which stands beside this one: whether a stage is completed, whether it is
    // open by the stage rule, and its model, to listen to.
    using StageCompletedHook = Hook<bool(uint32_t stageId)>;
    static inline StageCompletedHook sStageCompletedHook{"ModuleOpenModel:IsCompleteByStageId"};
    using StageOpenHook = Hook<bool(uint32_t stageId)>;
    static inline StageOpenHook sStageOpenHook{"ModuleOpenModel:IsOpenByStageId"};
    using StageModelHook = Hook<IModel*()>;
    static inline StageModelHook sStageModelHook{"ModuleOpenModel:TollgateModel"};

    ModuleOpenModel();
    bool IsModuleOpen(uint32_t moduleId);
    // IsModuleOpen; a locked module shows its level message, else its stage message, as a tip.
    bool IsModuleOpenWithTips(uint32_t moduleId);
    // A click into a module while its highlight is due acknowledges the highlight.
    void ClickUIOnModuleOpen(bool isClickUI, uint32_t moduleId);
    bool CanShowEffect(uint32_t moduleId);
    uint32_t GetOpenLevel(uint32_t moduleId);
    uint32_t GetModuleRequireFinishBattle(uint32_t moduleId);
    bool IsOpenByLevel(uint32_t moduleId);
    bool IsOpenByFinishBattle(uint32_t moduleId);
    std::string GetLevelTipStr(uint32_t moduleId);
    std::string GetrRequireFinishBattleTipStr(uint32_t moduleId);
    uint32_t GetShowEffectRequireBattleId();
    // explain + "_" + tag + "_" + role UID; "" for a module without a row.
    std::string GetModuleKey(uint32_t moduleId, const std::string& tag);
    bool GetClickEffectBool(uint32_t moduleId);
    void SetClickEffectBool(uint32_t moduleId, bool value);
    bool GetOpenMsgBool(uint32_t moduleId);
    void SetOpenMsgBool(uint32_t moduleId, bool value);
    bool IsNeedToShowTipsByID(uint32_t id);
    // A row that needs more than level 1.
    bool IsModuleLimited(const tvrtemplate::FUNCTIONOPEN* item);
    // (Re)subscribes the announcements to level and stage events under a new GUID.
    void AddModelDelegate();
    void CheckAllItems(EOpenTrigger otrigger);
    // The module that gates a red-dot kind (by its number), 0 for an ungated one.
    uint32_t GetModuleIdByCRedType(uint32_t eRedDotType);
    uint32_t GetModuleIdBySRedDotId(uint32_t id);
    void UserDataRefresh(int32_t type, std::any param);
    void TollgateRefresh(int32_t type, std::any param);

    const std::string mStringEffect = "effect";
    const std::string mStringMsg = "msg";

private:
    bool IsModuleOpenInternal(uint32_t moduleId, bool showTips);

    std::string mGUID;
};

}  // namespace client
