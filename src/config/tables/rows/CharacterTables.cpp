/*
 * Generates the codec and operations templates for the eight card and people rows and their eight
 * array tables, so their code is emitted once from this translation unit. The includes must come
 * first, as each instantiation needs the complete row type and the template definitions. The row
 * types and their column lists come from the header, so a column change there is picked up here on
 * recompiling.
 */
#include "config/tables/rows/CharacterTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<CHARACTER>;
template struct TableCodec<CHARACTER_ARRAY>;
template struct TableCodec<CHARACTER_PIECE>;
template struct TableCodec<CHARACTER_PIECE_ARRAY>;
// The longest column list in this group, 211 entries, so any template that expands over Fields
// costs the most compile time here.
template struct TableCodec<CHARALVCURVE>;
template struct TableCodec<CHARALVCURVE_ARRAY>;
template struct TableCodec<DESTROY>;
template struct TableCodec<DESTROY_ARRAY>;
template struct TableCodec<EXPERIENCEITEM>;
template struct TableCodec<EXPERIENCEITEM_ARRAY>;
template struct TableCodec<PEOPLE>;
template struct TableCodec<PEOPLE_ARRAY>;
template struct TableCodec<PICTURE>;
template struct TableCodec<PICTURE_ARRAY>;
template struct TableCodec<USERNAME>;
template struct TableCodec<USERNAME_ARRAY>;

// Kept in step with the 16 lines above. TableOpsOf is a separate template, so the TableCodec lines
// do not instantiate it explicitly.
template struct TableOpsOf<CHARACTER>;
template struct TableOpsOf<CHARACTER_ARRAY>;
template struct TableOpsOf<CHARACTER_PIECE>;
template struct TableOpsOf<CHARACTER_PIECE_ARRAY>;
template struct TableOpsOf<CHARALVCURVE>;
template struct TableOpsOf<CHARALVCURVE_ARRAY>;
template struct TableOpsOf<DESTROY>;
template struct TableOpsOf<DESTROY_ARRAY>;
template struct TableOpsOf<EXPERIENCEITEM>;
template struct TableOpsOf<EXPERIENCEITEM_ARRAY>;
template struct TableOpsOf<PEOPLE>;
template struct TableOpsOf<PEOPLE_ARRAY>;
template struct TableOpsOf<PICTURE>;
template struct TableOpsOf<PICTURE_ARRAY>;
template struct TableOpsOf<USERNAME>;
template struct TableOpsOf<USERNAME_ARRAY>;

}  // namespace tvrtemplate
