/*
 * Explicitly instantiates the codecs and operations of the cafe level, cabinet, equipment and
 * popularity types, for rows and containers alike.
 */
#include "config/tables/rows/CafeLevelTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

// An explicit instantiation covers the ordinary members of the class whether or not they are
// called, so a column whose type or rule does not fit the codec fails to compile here and not at
// some later use.
template struct TableCodec<CABINET>;
template struct TableCodec<CABINET_ARRAY>;
template struct TableCodec<CAFELV>;
template struct TableCodec<CAFELV_ARRAY>;
template struct TableCodec<DELICIOUS>;
template struct TableCodec<DELICIOUS_ARRAY>;
template struct TableCodec<DELUXE>;
template struct TableCodec<DELUXE_ARRAY>;
template struct TableCodec<EGROUP>;
template struct TableCodec<EGROUP_ARRAY>;
template struct TableCodec<EQUIPMENT>;
template struct TableCodec<EQUIPMENT_ARRAY>;
template struct TableCodec<POPULAR>;
template struct TableCodec<POPULAR_ARRAY>;
template struct TableCodec<POPULARITY>;
template struct TableCodec<POPULARITY_ARRAY>;

// Same types in the same order as above, which makes a forgotten row or container easy to spot.
template struct TableOpsOf<CABINET>;
template struct TableOpsOf<CABINET_ARRAY>;
template struct TableOpsOf<CAFELV>;
template struct TableOpsOf<CAFELV_ARRAY>;
template struct TableOpsOf<DELICIOUS>;
template struct TableOpsOf<DELICIOUS_ARRAY>;
template struct TableOpsOf<DELUXE>;
template struct TableOpsOf<DELUXE_ARRAY>;
template struct TableOpsOf<EGROUP>;
template struct TableOpsOf<EGROUP_ARRAY>;
template struct TableOpsOf<EQUIPMENT>;
template struct TableOpsOf<EQUIPMENT_ARRAY>;
template struct TableOpsOf<POPULAR>;
template struct TableOpsOf<POPULAR_ARRAY>;
template struct TableOpsOf<POPULARITY>;
template struct TableOpsOf<POPULARITY_ARRAY>;

}  // namespace tvrtemplate
