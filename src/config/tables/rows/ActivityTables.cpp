/*
 * Explicitly instantiates the codecs and operations of the activity, pool and bonus types, row and
 * container alike, so that their code is emitted in this translation unit.
 */
#include "config/tables/rows/ActivityTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<ACTIVITY>;
template struct TableCodec<ACTIVITY_ARRAY>;
template struct TableCodec<ACTIVITYITEM>;
template struct TableCodec<ACTIVITYITEM_ARRAY>;
template struct TableCodec<ACTIVITYPOOL>;
template struct TableCodec<ACTIVITYPOOL_ARRAY>;
template struct TableCodec<BONUS>;
template struct TableCodec<BONUS_ARRAY>;
template struct TableCodec<BONUS_MAIN>;
template struct TableCodec<BONUS_MAIN_ARRAY>;

// Holds the same types as the list above. Each may be explicitly instantiated only once in the
// program, so none of them can be repeated in another source file.
template struct TableOpsOf<ACTIVITY>;
template struct TableOpsOf<ACTIVITY_ARRAY>;
template struct TableOpsOf<ACTIVITYITEM>;
template struct TableOpsOf<ACTIVITYITEM_ARRAY>;
template struct TableOpsOf<ACTIVITYPOOL>;
template struct TableOpsOf<ACTIVITYPOOL_ARRAY>;
template struct TableOpsOf<BONUS>;
template struct TableOpsOf<BONUS_ARRAY>;
template struct TableOpsOf<BONUS_MAIN>;
template struct TableOpsOf<BONUS_MAIN_ARRAY>;

}  // namespace tvrtemplate
