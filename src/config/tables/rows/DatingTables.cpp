/*
 * Emits the codec and table-operation code for the dating rows and their array types into this one
 * translation unit. Each instantiation needs a complete row type, which the row header supplies,
 * and template definitions in view, which the codec include supplies. A new row with its array
 * type needs four lines here, two in each block.
 */
#include "config/tables/rows/DatingTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<CCGIFT>;
template struct TableCodec<CCGIFT_ARRAY>;
template struct TableCodec<CCPEOPLE>;
template struct TableCodec<CCPEOPLE_ARRAY>;
template struct TableCodec<CCPLACE>;
template struct TableCodec<CCPLACE_ARRAY>;
template struct TableCodec<COMPANYEVENT>;
template struct TableCodec<COMPANYEVENT_ARRAY>;
template struct TableCodec<COMPANYITEM>;
template struct TableCodec<COMPANYITEM_ARRAY>;
template struct TableCodec<DATE>;
template struct TableCodec<DATE_ARRAY>;
template struct TableCodec<GEVENT>;
template struct TableCodec<GEVENT_ARRAY>;
template struct TableCodec<INSTANCE>;
template struct TableCodec<INSTANCE_ARRAY>;
template struct TableCodec<SECTION>;
template struct TableCodec<SECTION_ARRAY>;

// This block lists the same eighteen types in the same order as the first, so comparing them shows
// a type left out.
template struct TableOpsOf<CCGIFT>;
template struct TableOpsOf<CCGIFT_ARRAY>;
template struct TableOpsOf<CCPEOPLE>;
template struct TableOpsOf<CCPEOPLE_ARRAY>;
template struct TableOpsOf<CCPLACE>;
template struct TableOpsOf<CCPLACE_ARRAY>;
template struct TableOpsOf<COMPANYEVENT>;
template struct TableOpsOf<COMPANYEVENT_ARRAY>;
template struct TableOpsOf<COMPANYITEM>;
template struct TableOpsOf<COMPANYITEM_ARRAY>;
template struct TableOpsOf<DATE>;
template struct TableOpsOf<DATE_ARRAY>;
template struct TableOpsOf<GEVENT>;
template struct TableOpsOf<GEVENT_ARRAY>;
template struct TableOpsOf<INSTANCE>;
template struct TableOpsOf<INSTANCE_ARRAY>;
template struct TableOpsOf<SECTION>;
template struct TableOpsOf<SECTION_ARRAY>;

}  // namespace tvrtemplate
