/*
 * Explicitly instantiates TableCodec and TableOpsOf for each row and array type of the task
 * header, so that the code of their members is emitted in this translation unit.
 */
#include "config/tables/rows/TaskTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<ACHIEVEMENT>;
template struct TableCodec<ACHIEVEMENT_ARRAY>;
template struct TableCodec<DAILYREWARDS>;
template struct TableCodec<DAILYREWARDS_ARRAY>;
template struct TableCodec<TASK>;
template struct TableCodec<TASK_ARRAY>;

template struct TableOpsOf<ACHIEVEMENT>;
template struct TableOpsOf<ACHIEVEMENT_ARRAY>;
template struct TableOpsOf<DAILYREWARDS>;
template struct TableOpsOf<DAILYREWARDS_ARRAY>;
template struct TableOpsOf<TASK>;
template struct TableOpsOf<TASK_ARRAY>;

}  // namespace tvrtemplate
