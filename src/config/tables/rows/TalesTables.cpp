/*
 * Emits the TableCodec and TableOpsOf members for nine tales row types and their nine array types.
 * The rows come from the header and the template bodies from the TableCodecImpl.h include, which
 * has to stand above the instantiations, because a member whose body has not been seen can't be
 * emitted.
 */
#include "config/tables/rows/TalesTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<TALES>;
template struct TableCodec<TALES_ARRAY>;
template struct TableCodec<TALESBOOK>;
template struct TableCodec<TALESBOOK_ARRAY>;
template struct TableCodec<TALESBOOKREWARDS>;
template struct TableCodec<TALESBOOKREWARDS_ARRAY>;
template struct TableCodec<TALESCHAR>;
template struct TableCodec<TALESCHAR_ARRAY>;
template struct TableCodec<TALESGROUP>;
template struct TableCodec<TALESGROUP_ARRAY>;
template struct TableCodec<TALESRANDOM>;
template struct TableCodec<TALESRANDOM_ARRAY>;
template struct TableCodec<TALESREWARDS>;
template struct TableCodec<TALESREWARDS_ARRAY>;
template struct TableCodec<TALESREWARDSRANDOM>;
template struct TableCodec<TALESREWARDSRANDOM_ARRAY>;
template struct TableCodec<TALESSTAMP>;
template struct TableCodec<TALESSTAMP_ARRAY>;

// Repeats the list above for the second template, in the same order, so the two groups can be
// compared line by line: 18 entries each. A row added to only one of them gets only half of its
// code here.
template struct TableOpsOf<TALES>;
template struct TableOpsOf<TALES_ARRAY>;
template struct TableOpsOf<TALESBOOK>;
template struct TableOpsOf<TALESBOOK_ARRAY>;
template struct TableOpsOf<TALESBOOKREWARDS>;
template struct TableOpsOf<TALESBOOKREWARDS_ARRAY>;
template struct TableOpsOf<TALESCHAR>;
template struct TableOpsOf<TALESCHAR_ARRAY>;
template struct TableOpsOf<TALESGROUP>;
template struct TableOpsOf<TALESGROUP_ARRAY>;
template struct TableOpsOf<TALESRANDOM>;
template struct TableOpsOf<TALESRANDOM_ARRAY>;
template struct TableOpsOf<TALESREWARDS>;
template struct TableOpsOf<TALESREWARDS_ARRAY>;
template struct TableOpsOf<TALESREWARDSRANDOM>;
template struct TableOpsOf<TALESREWARDSRANDOM_ARRAY>;
template struct TableOpsOf<TALESSTAMP>;
template struct TableOpsOf<TALESSTAMP_ARRAY>;

}  // namespace tvrtemplate
