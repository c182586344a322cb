/*
 * Emits the TableCodec and TableOpsOf members for the six story row types and their array types,
 * which other translation units can then link against.
 */
#include "config/tables/rows/StoryTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<INTERACTION>;
template struct TableCodec<INTERACTION_ARRAY>;
template struct TableCodec<OPTION>;
template struct TableCodec<OPTION_ARRAY>;
// The four story tables share one field list but are distinct types, so each still needs its own
// instantiation.
template struct TableCodec<STORY>;
template struct TableCodec<STORY_ARRAY>;
template struct TableCodec<STORYCOMPANY>;
template struct TableCodec<STORYCOMPANY_ARRAY>;
template struct TableCodec<STORYDATE>;
template struct TableCodec<STORYDATE_ARRAY>;
template struct TableCodec<STORYNPC>;
template struct TableCodec<STORYNPC_ARRAY>;

// Keep each instantiation unique in the program; a second explicit one breaks the one-definition
// rule.
template struct TableOpsOf<INTERACTION>;
template struct TableOpsOf<INTERACTION_ARRAY>;
template struct TableOpsOf<OPTION>;
template struct TableOpsOf<OPTION_ARRAY>;
template struct TableOpsOf<STORY>;
template struct TableOpsOf<STORY_ARRAY>;
template struct TableOpsOf<STORYCOMPANY>;
template struct TableOpsOf<STORYCOMPANY_ARRAY>;
template struct TableOpsOf<STORYDATE>;
template struct TableOpsOf<STORYDATE_ARRAY>;
template struct TableOpsOf<STORYNPC>;
template struct TableOpsOf<STORYNPC_ARRAY>;

}  // namespace tvrtemplate
