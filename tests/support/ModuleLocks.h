#pragma once
// Feature unlocks in tests: a FUNCTIONOPEN row for a module, written before the tables load, and
// the loaded row's level raised past every test role (locked) or cleared (open).
//
//     testsupport::AddModuleRow(*mTables, 5);   // before Start()/Load()
//     testsupport::LockModule(5, true);         // after the load
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/PresentationTables.h"
#include "support/RowFields.h"
#include "support/TableFixture.h"

namespace testsupport {

inline constexpr uint32_t kLockedModuleLevel = 999;

// An open row (no level, no stage) keyed "module<id>", its name text id 0.
inline void AddModuleRow(TableFixture& tables, uint32_t moduleId, uint32_t lv = 0, uint32_t battleId = 0,
                         uint32_t nameText = 0) {
    using tvrtemplate::FUNCTIONOPEN;
    tables.Table("functionopen.bytes")
        .AddRow()
        .UInt32(FieldNumber<FUNCTIONOPEN>("id"), moduleId)
        .UInt32(FieldNumber<FUNCTIONOPEN>("function_id"), moduleId)
        .UInt32(FieldNumber<FUNCTIONOPEN>("lv"), lv)
        .UInt32(FieldNumber<FUNCTIONOPEN>("battle_id"), battleId)
        .String(FieldNumber<FUNCTIONOPEN>("explain"), "module" + std::to_string(moduleId))
        .UInt32(FieldNumber<FUNCTIONOPEN>("txt_contents"), nameText);
}

inline void LockModule(uint32_t moduleId, bool locked) {
    tvrtemplate::FUNCTIONOPEN* row = TemplateManager::GetInstance()->GetFunctionOpenByFunctionId(moduleId);
    ASSERT_NE(row, nullptr) << "no FUNCTIONOPEN row for module " << moduleId;
    row->lv = locked ? kLockedModuleLevel : 0;
    row->battle_id = 0;
}

}  // namespace testsupport
