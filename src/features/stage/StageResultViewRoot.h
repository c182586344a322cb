#pragma once
// The root of the stage result screens. Stand-in (docs/stand-ins.md): the name of the stage map
// view last added, which the view registry writes, and the result call that ends a serving
// battle, recorded with what it was given; no result screen opens.
#include <cstdint>
#include <memory>
#include <string>

namespace tvrprotocol {
struct PBBattleServingACK;
}

namespace client {

class StageResultViewRoot {
public:
    static constexpr int32_t ReturnStageMap = 0;
    static constexpr int32_t BattleResult = 1;

    // "uilevel_map" or "UILevel_3DMap".
    static inline std::string enterMapPath;

    // Recorded: "StageResultViewRoot.Show(0, none, true)" for a return to the map,
    // "(1, succeed false, false)" for a verdict; the verdict is kept (StandInLastVerdict).
    static void Show(int32_t resultType, std::shared_ptr<tvrprotocol::PBBattleServingACK> verdict, bool isBack);
    static std::shared_ptr<tvrprotocol::PBBattleServingACK> StandInLastVerdict();

private:
    static inline std::shared_ptr<tvrprotocol::PBBattleServingACK> sStandInVerdict;
};

}  // namespace client
