#include "config/tables/rows/MakeupTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<LABEL>;
template struct TableCodec<LABEL_ARRAY>;
template struct TableCodec<MAKEUP>;
template struct TableCodec<MAKEUP_ARRAY>;
template struct TableCodec<MAKEUPDEFAULT>;
template struct TableCodec<MAKEUPDEFAULT_ARRAY>;
template struct TableCodec<MAKEUPORIGIN>;
template struct TableCodec<MAKEUPORIGIN_ARRAY>;
template struct TableCodec<MAKEUPPART>;
template struct TableCodec<MAKEUPPART_ARRAY>;
template struct TableCodec<MAKEUPSTYLE>;
template struct TableCodec<MAKEUPSTYLE_ARRAY>;
template struct TableCodec<MAKEUPTALK>;
template struct TableCodec<MAKEUPTALK_ARRAY>;

template struct TableOpsOf<LABEL>;
template struct TableOpsOf<LABEL_ARRAY>;
template struct TableOpsOf<MAKEUP>;
template struct TableOpsOf<MAKEUP_ARRAY>;
template struct TableOpsOf<MAKEUPDEFAULT>;
template struct TableOpsOf<MAKEUPDEFAULT_ARRAY>;
template struct TableOpsOf<MAKEUPORIGIN>;
template struct TableOpsOf<MAKEUPORIGIN_ARRAY>;
template struct TableOpsOf<MAKEUPPART>;
template struct TableOpsOf<MAKEUPPART_ARRAY>;
template struct TableOpsOf<MAKEUPSTYLE>;
template struct TableOpsOf<MAKEUPSTYLE_ARRAY>;
template struct TableOpsOf<MAKEUPTALK>;
template struct TableOpsOf<MAKEUPTALK_ARRAY>;

}  // namespace tvrtemplate
