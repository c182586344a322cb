/*
 * Generates the codec and operations templates for the nine cafe scene rows and their nine array
 * tables in this one translation unit. The row header supplies the complete struct definitions,
 * which the templates need before they can be instantiated. A new row takes four lines here, since
 * the row and its array each appear in both the TableCodec block and the TableOpsOf block.
 */
#include "config/tables/rows/CafeSceneTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

// An explicit instantiation definition may appear only once in the whole program for a given type,
// so a row listed here must not be instantiated this way in another source file.
template struct TableCodec<BUILDING>;
template struct TableCodec<BUILDING_ARRAY>;
template struct TableCodec<CAFE>;
template struct TableCodec<CAFE_ARRAY>;
template struct TableCodec<CAMERALENS>;
template struct TableCodec<CAMERALENS_ARRAY>;
template struct TableCodec<GSEAT>;
template struct TableCodec<GSEAT_ARRAY>;
template struct TableCodec<ORNAMENT>;
template struct TableCodec<ORNAMENT_ARRAY>;
template struct TableCodec<ORNAMENTPATH>;
template struct TableCodec<ORNAMENTPATH_ARRAY>;
template struct TableCodec<ORNAMENTTYPE>;
template struct TableCodec<ORNAMENTTYPE_ARRAY>;
template struct TableCodec<PLACE>;
template struct TableCodec<PLACE_ARRAY>;
template struct TableCodec<SEAT>;
template struct TableCodec<SEAT_ARRAY>;

// Same 18 types in the same order as the block above, which makes a type left out of either block
// easy to spot.
template struct TableOpsOf<BUILDING>;
template struct TableOpsOf<BUILDING_ARRAY>;
template struct TableOpsOf<CAFE>;
template struct TableOpsOf<CAFE_ARRAY>;
template struct TableOpsOf<CAMERALENS>;
template struct TableOpsOf<CAMERALENS_ARRAY>;
template struct TableOpsOf<GSEAT>;
template struct TableOpsOf<GSEAT_ARRAY>;
template struct TableOpsOf<ORNAMENT>;
template struct TableOpsOf<ORNAMENT_ARRAY>;
template struct TableOpsOf<ORNAMENTPATH>;
template struct TableOpsOf<ORNAMENTPATH_ARRAY>;
template struct TableOpsOf<ORNAMENTTYPE>;
template struct TableOpsOf<ORNAMENTTYPE_ARRAY>;
template struct TableOpsOf<PLACE>;
template struct TableOpsOf<PLACE_ARRAY>;
template struct TableOpsOf<SEAT>;
template struct TableOpsOf<SEAT_ARRAY>;

}  // namespace tvrtemplate
