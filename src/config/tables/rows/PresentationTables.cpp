/*
 * Emits the codec and operations templates for the seven presentation tables, each as a row type
 * and an array type. The two blocks list the same fourteen types in the same order, so a type
 * missing from one of them is easy to spot.
 */
#include "config/tables/rows/PresentationTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<COLOR>;
template struct TableCodec<COLOR_ARRAY>;
template struct TableCodec<FUNCTIONOPEN>;
template struct TableCodec<FUNCTIONOPEN_ARRAY>;
template struct TableCodec<HELP>;
template struct TableCodec<HELP_ARRAY>;
template struct TableCodec<JUKEBOS>;
template struct TableCodec<JUKEBOS_ARRAY>;
template struct TableCodec<LIVE2D>;
template struct TableCodec<LIVE2D_ARRAY>;
template struct TableCodec<PUSHMESSAGE>;
template struct TableCodec<PUSHMESSAGE_ARRAY>;
template struct TableCodec<TAG>;
template struct TableCodec<TAG_ARRAY>;

// Instantiating TableCodec does not force every member of TableOpsOf to be emitted, hence this
// second block.
template struct TableOpsOf<COLOR>;
template struct TableOpsOf<COLOR_ARRAY>;
template struct TableOpsOf<FUNCTIONOPEN>;
template struct TableOpsOf<FUNCTIONOPEN_ARRAY>;
template struct TableOpsOf<HELP>;
template struct TableOpsOf<HELP_ARRAY>;
template struct TableOpsOf<JUKEBOS>;
template struct TableOpsOf<JUKEBOS_ARRAY>;
template struct TableOpsOf<LIVE2D>;
template struct TableOpsOf<LIVE2D_ARRAY>;
template struct TableOpsOf<PUSHMESSAGE>;
template struct TableOpsOf<PUSHMESSAGE_ARRAY>;
template struct TableOpsOf<TAG>;
template struct TableOpsOf<TAG_ARRAY>;

}  // namespace tvrtemplate
