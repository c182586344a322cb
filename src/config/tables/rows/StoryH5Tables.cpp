/*
 * Explicit instantiation makes the compiler emit the members of TableCodec and TableOpsOf here,
 * once for each of the five H5 row types and once for each array type.
 */
#include "config/tables/rows/StoryH5Tables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<DUBBING>;
template struct TableCodec<DUBBING_ARRAY>;
template struct TableCodec<H5_TASK>;
template struct TableCodec<H5_TASK_ARRAY>;
template struct TableCodec<INTERACTION_H5>;
template struct TableCodec<INTERACTION_H5_ARRAY>;
template struct TableCodec<OPTION_H5>;
template struct TableCodec<OPTION_H5_ARRAY>;
template struct TableCodec<STORY_H5>;
template struct TableCodec<STORY_H5_ARRAY>;

// A new row in the header needs lines in both groups, for itself and for its array.
template struct TableOpsOf<DUBBING>;
template struct TableOpsOf<DUBBING_ARRAY>;
template struct TableOpsOf<H5_TASK>;
template struct TableOpsOf<H5_TASK_ARRAY>;
template struct TableOpsOf<INTERACTION_H5>;
template struct TableOpsOf<INTERACTION_H5_ARRAY>;
template struct TableOpsOf<OPTION_H5>;
template struct TableOpsOf<OPTION_H5_ARRAY>;
template struct TableOpsOf<STORY_H5>;
template struct TableOpsOf<STORY_H5_ARRAY>;

}  // namespace tvrtemplate
