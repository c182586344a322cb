#pragma once
// Tutorial rows for a test's tables: a trigger over a range of orders and the steps of its orders,
// so that a test puts a tutorial step in place (CheckTutorial, then BeginTutorial) instead of
// reading a journal.
//
//     testsupport::AddTutorialTrigger(mTables->Table("trigger.bytes"), {.id = 1, .begin = 1, .end = 2, .force = true});
//     testsupport::AddTutorialSteps(mTables->Table("tutorial.bytes"), {{.order = 1, .step = 1, .type = 26, .single = "10"}});
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/TableEncoder.h"

namespace testsupport {

struct TutorialTriggerRow {
    uint32_t id = 1;
    uint32_t begin = 1;
    uint32_t end = 1;
    bool force = false;
    bool loop = false;
    UInt32s conditions{};  // up to five CONDITIONS ids
};

// One TUTORIAL row; `type` is a TutorialType number, the checks TutorialCheckType numbers.
struct TutorialStepRow {
    uint32_t order = 1;
    uint32_t step = 1;
    uint32_t type = 0;
    std::string single{};
    UInt32s many{};
    uint32_t end = 0;
    uint32_t nextType = 0;
    Strings nextParam{};
    uint32_t skipType = 0;
    Strings skipParam{};
    std::string prefab{};
    std::string beginOld{};
    std::string endNew{};
    std::string textNode{};
    uint32_t textId = 0;
    float delay = 0;
    uint32_t sound = 0;
    std::string endOld{};
    std::string chessGrid{};
    // The character model's columns.
    uint32_t live2dAsset = 0;
    uint32_t live2dGroup = 0;
    std::string live2dMotion{};
    uint32_t live2dSound = 0;
    std::string live2dExpression{};
};

inline void AddTutorialTrigger(TableEncoder& triggers, const TutorialTriggerRow& row) {
    TableRowBytes& bytes = triggers.AddRow();
    bytes.UInt32(1, 1).UInt32(2, row.id).String(3, "trigger");
    for (size_t i = 0; i < row.conditions.size() && i < 5; ++i) bytes.UInt32(static_cast<uint32_t>(4 + i), row.conditions[i]);
    bytes.UInt32(9, row.begin).UInt32(10, row.end).UInt32(11, row.force ? 1u : 0u).UInt32(12, row.loop ? 1u : 0u);
}

// Row ids follow the order and step (order * 100 + step).
inline void AddTutorialSteps(TableEncoder& steps, std::initializer_list<TutorialStepRow> rows) {
    for (const TutorialStepRow& row : rows) {
        TableRowBytes& bytes = steps.AddRow();
        bytes.UInt32(1, 1).UInt32(2, row.order * 100 + row.step).String(3, "step").UInt32(4, row.end).Float(5, row.delay);
        bytes.UInt32(6, row.sound).UInt32(7, row.nextType).StringList(8, row.nextParam).UInt32(9, row.skipType);
        bytes.StringList(10, row.skipParam).UInt32(12, row.order).UInt32(13, row.step).UInt32(14, row.type);
        if (!row.prefab.empty()) bytes.String(15, row.prefab);
        if (!row.single.empty()) bytes.String(16, row.single);
        bytes.UInt32List(17, row.many);
        if (!row.chessGrid.empty()) bytes.String(18, row.chessGrid);
        if (!row.beginOld.empty()) bytes.String(19, row.beginOld);
        if (!row.endNew.empty()) bytes.String(20, row.endNew);
        if (!row.endOld.empty()) bytes.String(21, row.endOld);
        if (!row.textNode.empty()) bytes.String(22, row.textNode);
        bytes.UInt32(23, row.textId);
        bytes.UInt32(24, row.live2dAsset).UInt32(25, row.live2dGroup);
        if (!row.live2dMotion.empty()) bytes.String(26, row.live2dMotion);
        bytes.UInt32(27, row.live2dSound);
        if (!row.live2dExpression.empty()) bytes.String(28, row.live2dExpression);
    }
}

// A new player's force tutorial (trigger 1, orders 1 and 2): order 1 waits for the reply of that
// acknowledgement type (WaitACK 26; `many` for a story stage's id), order 2 for a card-level reply
// (4), or for a draw reply (3) when order 1 waits for the card-level one. A reply that completes
// the step moves the order to 2.
inline void AddTutorialWaitingForAck(TableEncoder& triggers, TableEncoder& steps, uint32_t ack, UInt32s many = {}) {
    AddTutorialTrigger(triggers, {.id = 1, .begin = 1, .end = 2, .force = true});
    AddTutorialSteps(steps, {{.order = 1, .step = 1, .type = 26, .single = std::to_string(ack), .many = std::move(many)},
                             {.order = 2, .step = 1, .type = 26, .single = ack == 4 ? "3" : "4"}});
}

}  // namespace testsupport
