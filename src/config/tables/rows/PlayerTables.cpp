/*
 * Explicitly instantiates the codec and operations templates for the fourteen player tables, so
 * that their member code is generated in this translation unit. Row and array types sit side by
 * side, first in a block for TableCodec and then, in the same order, in a block for TableOpsOf.
 * Nothing runs here; the lines only tell the compiler which specializations to emit.
 */
#include "config/tables/rows/PlayerTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

// An explicit instantiation definition may occur only once in a program, so a type listed here
// must not be listed again in another source file. Members are emitted only if their definitions
// are visible by this point, so the includes must stay above.
template struct TableCodec<AFFINITY>;
template struct TableCodec<AFFINITY_ARRAY>;
template struct TableCodec<CARDSTORE>;
template struct TableCodec<CARDSTORE_ARRAY>;
template struct TableCodec<CHARM>;
template struct TableCodec<CHARM_ARRAY>;
template struct TableCodec<COOKING>;
template struct TableCodec<COOKING_ARRAY>;
template struct TableCodec<ELOQUENCE>;
template struct TableCodec<ELOQUENCE_ARRAY>;
template struct TableCodec<FRAME>;
template struct TableCodec<FRAME_ARRAY>;
template struct TableCodec<ITEM>;
template struct TableCodec<ITEM_ARRAY>;
template struct TableCodec<JTYPE>;
template struct TableCodec<JTYPE_ARRAY>;
template struct TableCodec<OPERATE>;
template struct TableCodec<OPERATE_ARRAY>;
template struct TableCodec<PLAYERLV>;
template struct TableCodec<PLAYERLV_ARRAY>;
template struct TableCodec<PRIVILEGE>;
template struct TableCodec<PRIVILEGE_ARRAY>;
template struct TableCodec<PROFILE>;
template struct TableCodec<PROFILE_ARRAY>;
template struct TableCodec<RESOURCEITEM>;
template struct TableCodec<RESOURCEITEM_ARRAY>;
template struct TableCodec<VIP>;
template struct TableCodec<VIP_ARRAY>;

// TableOpsOf is a separate template, so it needs its own lines. A new table takes four in all: row
// and array here, row and array above.
template struct TableOpsOf<AFFINITY>;
template struct TableOpsOf<AFFINITY_ARRAY>;
template struct TableOpsOf<CARDSTORE>;
template struct TableOpsOf<CARDSTORE_ARRAY>;
template struct TableOpsOf<CHARM>;
template struct TableOpsOf<CHARM_ARRAY>;
template struct TableOpsOf<COOKING>;
template struct TableOpsOf<COOKING_ARRAY>;
template struct TableOpsOf<ELOQUENCE>;
template struct TableOpsOf<ELOQUENCE_ARRAY>;
template struct TableOpsOf<FRAME>;
template struct TableOpsOf<FRAME_ARRAY>;
template struct TableOpsOf<ITEM>;
template struct TableOpsOf<ITEM_ARRAY>;
template struct TableOpsOf<JTYPE>;
template struct TableOpsOf<JTYPE_ARRAY>;
template struct TableOpsOf<OPERATE>;
template struct TableOpsOf<OPERATE_ARRAY>;
template struct TableOpsOf<PLAYERLV>;
template struct TableOpsOf<PLAYERLV_ARRAY>;
template struct TableOpsOf<PRIVILEGE>;
template struct TableOpsOf<PRIVILEGE_ARRAY>;
template struct TableOpsOf<PROFILE>;
template struct TableOpsOf<PROFILE_ARRAY>;
template struct TableOpsOf<RESOURCEITEM>;
template struct TableOpsOf<RESOURCEITEM_ARRAY>;
template struct TableOpsOf<VIP>;
template struct TableOpsOf<VIP_ARRAY>;

}  // namespace tvrtemplate
