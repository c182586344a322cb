/*
 * Compiles the codec and operations templates for the seven stage rows and their array types into
 * one object file. The row header makes the types complete before they are used as template
 * arguments.
 */
#include "config/tables/rows/StageTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<BATTLE>;
template struct TableCodec<BATTLE_ARRAY>;
template struct TableCodec<BATTLE_STORY>;
template struct TableCodec<BATTLE_STORY_ARRAY>;
template struct TableCodec<BATTLEUNIT>;
template struct TableCodec<BATTLEUNIT_ARRAY>;
template struct TableCodec<CHAPTER>;
template struct TableCodec<CHAPTER_ARRAY>;
template struct TableCodec<CHEST>;
template struct TableCodec<CHEST_ARRAY>;
template struct TableCodec<DROP>;
template struct TableCodec<DROP_ARRAY>;
template struct TableCodec<EVENT>;
template struct TableCodec<EVENT_ARRAY>;

// These fourteen types match the TableCodec group one for one. Add or remove a row together with
// its array, and do so in both groups.
template struct TableOpsOf<BATTLE>;
template struct TableOpsOf<BATTLE_ARRAY>;
template struct TableOpsOf<BATTLE_STORY>;
template struct TableOpsOf<BATTLE_STORY_ARRAY>;
template struct TableOpsOf<BATTLEUNIT>;
template struct TableOpsOf<BATTLEUNIT_ARRAY>;
template struct TableOpsOf<CHAPTER>;
template struct TableOpsOf<CHAPTER_ARRAY>;
template struct TableOpsOf<CHEST>;
template struct TableOpsOf<CHEST_ARRAY>;
template struct TableOpsOf<DROP>;
template struct TableOpsOf<DROP_ARRAY>;
template struct TableOpsOf<EVENT>;
template struct TableOpsOf<EVENT_ARRAY>;

}  // namespace tvrtemplate
