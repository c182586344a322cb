#pragma once
// What follows the end of a stage, and how a stage is entered from the chapter map: the result
// views, the map at a stage (and on into its entry), the story stages' requests and the tutorial's
// hooks. Static operations only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace tvrprotocol {
struct PBBattleServingACK;
}

namespace client {

class SingleTollgateData;

class StageResultViewRoot {
public:
    enum class ResultType : int32_t { ReturnStageMap = 0, BattleResult = 1 };
    static constexpr int32_t ReturnStageMap = 0;
    static constexpr int32_t BattleResult = 1;
    static constexpr const char* VICTORY_VIEW_NAME = "uistage_victoryresult";
    static constexpr const char* LOSE_VIEW_NAME = "uistage_loseresult";
    static constexpr const char* ENTRY_VIEW_NAME = "uistage_entry";
    static constexpr const char* STORY_NAME_VIEW_NAME = "UILevel_StoryName";
    // The OK box of a story stage whose predecessor is not complete.
    static constexpr uint32_t kTextStoryLocked = 630;
    // GLOBAL row of the drop types that keep the player on the map after a first clear.
    static constexpr uint32_t kGlobalMapHoldDropTypes = 110;

    StageResultViewRoot();

    // "uilevel_map" or "UILevel_3DMap": written by the view registry, read by nobody here.
    static inline std::string enterMapPath;

    // BattleResult with the serving reply; ReturnStageMap with a bool (true: the player left).
    static void Show(ResultType resultType, std::any obj);
    // The serving battle's form: the reply for a verdict, else whether the player left.
    static void Show(int32_t resultType, std::shared_ptr<tvrprotocol::PBBattleServingACK> verdict, bool isBack);
    static void StageToNext(uint32_t stageId);
    static void ShowMap(uint32_t stageId, bool isShowEntry, uint32_t preStageId);
    static void JumpIn(uint32_t stageId, bool isShowEntry);
    static void EntryStory(uint32_t stageId);
    // Whether the stage's first-clear drop keeps the player on the map.
    static bool IsMapHoldDrop(SingleTollgateData* stage);
};

}  // namespace client
