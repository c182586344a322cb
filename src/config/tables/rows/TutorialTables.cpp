/*
 * Emits the TableCodec and TableOpsOf code for the condition, trigger and tutorial rows. Each row
 * type takes four lines: two for itself and two for its array type.
 */
#include "config/tables/rows/TutorialTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<CONDITIONS>;
template struct TableCodec<CONDITIONS_ARRAY>;
template struct TableCodec<TRIGGER>;
template struct TableCodec<TRIGGER_ARRAY>;
template struct TableCodec<TUTORIAL>;
template struct TableCodec<TUTORIAL_ARRAY>;

template struct TableOpsOf<CONDITIONS>;
template struct TableOpsOf<CONDITIONS_ARRAY>;
template struct TableOpsOf<TRIGGER>;
template struct TableOpsOf<TRIGGER_ARRAY>;
template struct TableOpsOf<TUTORIAL>;
template struct TableOpsOf<TUTORIAL_ARRAY>;

}  // namespace tvrtemplate
