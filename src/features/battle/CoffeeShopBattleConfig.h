#pragma once
// The serving battle's constants: event kinds of the event table, the kinds of a serving event,
// how a card came onto the plate, and the battle's state ids.
#include <cstdint>

namespace client {

struct CoffeeShopBattleConfig {
    static constexpr float sliderTime = 0.5f;

    struct EventEnumType {
        static constexpr uint32_t BATTLE = 111;
        static constexpr uint32_t STORY = 4;
        // Reported when the cursor is past the last event; never stored in a table.
        static constexpr uint32_t BATTLEOVER = 10000;
    };
    struct EventType {
        static constexpr uint32_t FOOD = 1;
        static constexpr uint32_t CARD = 2;
    };
    struct EventTypeCARDStatus {
        static constexpr uint32_t AISELECT = 1;
        static constexpr uint32_t SELFSELECT = 2;
    };
};

struct CoffeeShopBattleStatesId {
    static constexpr int32_t SetBattlePlayStroyPlay = 1;
    static constexpr int32_t SetBattleSwitchBattle = 2;
    static constexpr int32_t SetBattleServing = 3;
    static constexpr int32_t SetBattleEvaluation = 4;
    static constexpr int32_t SetBattleEndBattle = 5;
};

}  // namespace client
