/*
 * Holds the explicit instantiations for four row types and their arrays. The templates must be
 * defined before these lines, and a program may contain each such instantiation only once, so do
 * not repeat them in another source file.
 */
#include "config/tables/rows/UnloadedRewardTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<AIR_DROP>;
template struct TableCodec<AIR_DROP_ARRAY>;
template struct TableCodec<PGROUP>;
template struct TableCodec<PGROUP_ARRAY>;
template struct TableCodec<REWARDSRANDOM>;
template struct TableCodec<REWARDSRANDOM_ARRAY>;
template struct TableCodec<TYPESTATUS>;
template struct TableCodec<TYPESTATUS_ARRAY>;

template struct TableOpsOf<AIR_DROP>;
template struct TableOpsOf<AIR_DROP_ARRAY>;
template struct TableOpsOf<PGROUP>;
template struct TableOpsOf<PGROUP_ARRAY>;
template struct TableOpsOf<REWARDSRANDOM>;
template struct TableOpsOf<REWARDSRANDOM_ARRAY>;
template struct TableOpsOf<TYPESTATUS>;
template struct TableOpsOf<TYPESTATUS_ARRAY>;

}  // namespace tvrtemplate
