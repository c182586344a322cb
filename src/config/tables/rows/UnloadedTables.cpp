/*
 * Generates the TableCodec and TableOpsOf code for fourteen row types and their fourteen array
 * types. The first block covers the codec and the second the operations, both in the same order of
 * types. The instantiations stand inside the namespace that the types and templates are used from,
 * below the includes that make them known.
 */
#include "config/tables/rows/UnloadedTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

// Explicit instantiation covers the ordinary members of the template even when nothing calls them,
// so a member body that does not compile for one of these types is reported here.
template struct TableCodec<GBBINFO>;
template struct TableCodec<GBBINFO_ARRAY>;
template struct TableCodec<GBBONUS>;
template struct TableCodec<GBBONUS_ARRAY>;
template struct TableCodec<GBONUS>;
template struct TableCodec<GBONUS_ARRAY>;
template struct TableCodec<GBOSS>;
template struct TableCodec<GBOSS_ARRAY>;
template struct TableCodec<GBUFF>;
template struct TableCodec<GBUFF_ARRAY>;
template struct TableCodec<GSHOP>;
template struct TableCodec<GSHOP_ARRAY>;
template struct TableCodec<GSHOPGROUP>;
template struct TableCodec<GSHOPGROUP_ARRAY>;
template struct TableCodec<HTML>;
template struct TableCodec<HTML_ARRAY>;
template struct TableCodec<INITIAL>;
template struct TableCodec<INITIAL_ARRAY>;
template struct TableCodec<LOADINGCONFIG>;
template struct TableCodec<LOADINGCONFIG_ARRAY>;
template struct TableCodec<LOADINGDATA>;
template struct TableCodec<LOADINGDATA_ARRAY>;
template struct TableCodec<LUA_TASK>;
template struct TableCodec<LUA_TASK_ARRAY>;
template struct TableCodec<REVIEW>;
template struct TableCodec<REVIEW_ARRAY>;
template struct TableCodec<SHARE>;
template struct TableCodec<SHARE_ARRAY>;

// Repeats the 28 types of the block above for the second template. GSHOP, for example, has four
// lines in all: itself and GSHOP_ARRAY in each block.
template struct TableOpsOf<GBBINFO>;
template struct TableOpsOf<GBBINFO_ARRAY>;
template struct TableOpsOf<GBBONUS>;
template struct TableOpsOf<GBBONUS_ARRAY>;
template struct TableOpsOf<GBONUS>;
template struct TableOpsOf<GBONUS_ARRAY>;
template struct TableOpsOf<GBOSS>;
template struct TableOpsOf<GBOSS_ARRAY>;
template struct TableOpsOf<GBUFF>;
template struct TableOpsOf<GBUFF_ARRAY>;
template struct TableOpsOf<GSHOP>;
template struct TableOpsOf<GSHOP_ARRAY>;
template struct TableOpsOf<GSHOPGROUP>;
template struct TableOpsOf<GSHOPGROUP_ARRAY>;
template struct TableOpsOf<HTML>;
template struct TableOpsOf<HTML_ARRAY>;
template struct TableOpsOf<INITIAL>;
template struct TableOpsOf<INITIAL_ARRAY>;
template struct TableOpsOf<LOADINGCONFIG>;
template struct TableOpsOf<LOADINGCONFIG_ARRAY>;
template struct TableOpsOf<LOADINGDATA>;
template struct TableOpsOf<LOADINGDATA_ARRAY>;
template struct TableOpsOf<LUA_TASK>;
template struct TableOpsOf<LUA_TASK_ARRAY>;
template struct TableOpsOf<REVIEW>;
template struct TableOpsOf<REVIEW_ARRAY>;
template struct TableOpsOf<SHARE>;
template struct TableOpsOf<SHARE_ARRAY>;

}  // namespace tvrtemplate
