#include "config/tables/rows/KitchenTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<FGROUP>;
template struct TableCodec<FGROUP_ARRAY>;
template struct TableCodec<FOOD>;
template struct TableCodec<FOOD_ARRAY>;
template struct TableCodec<FOODGENRE>;
template struct TableCodec<FOODGENRE_ARRAY>;
template struct TableCodec<FOODTAG>;
template struct TableCodec<FOODTAG_ARRAY>;
template struct TableCodec<RECIPE>;
template struct TableCodec<RECIPE_ARRAY>;

template struct TableOpsOf<FGROUP>;
template struct TableOpsOf<FGROUP_ARRAY>;
template struct TableOpsOf<FOOD>;
template struct TableOpsOf<FOOD_ARRAY>;
template struct TableOpsOf<FOODGENRE>;
template struct TableOpsOf<FOODGENRE_ARRAY>;
template struct TableOpsOf<FOODTAG>;
template struct TableOpsOf<FOODTAG_ARRAY>;
template struct TableOpsOf<RECIPE>;
template struct TableOpsOf<RECIPE_ARRAY>;

}  // namespace tvrtemplate
