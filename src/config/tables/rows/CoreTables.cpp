#include "config/tables/rows/CoreTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<AUTHERRORCODE>;
template struct TableCodec<AUTHERRORCODE_ARRAY>;
template struct TableCodec<BAR>;
template struct TableCodec<BAR_ARRAY>;
template struct TableCodec<ERROR_CODE>;
template struct TableCodec<ERROR_CODE_ARRAY>;
template struct TableCodec<GLOBAL>;
template struct TableCodec<GLOBAL_ARRAY>;
template struct TableCodec<SOUND>;
template struct TableCodec<SOUND_ARRAY>;
template struct TableCodec<TIMER>;
template struct TableCodec<TIMER_ARRAY>;
template struct TableCodec<UICONFIG>;
template struct TableCodec<UICONFIG_ARRAY>;

template struct TableOpsOf<AUTHERRORCODE>;
template struct TableOpsOf<AUTHERRORCODE_ARRAY>;
template struct TableOpsOf<BAR>;
template struct TableOpsOf<BAR_ARRAY>;
template struct TableOpsOf<ERROR_CODE>;
template struct TableOpsOf<ERROR_CODE_ARRAY>;
template struct TableOpsOf<GLOBAL>;
template struct TableOpsOf<GLOBAL_ARRAY>;
template struct TableOpsOf<SOUND>;
template struct TableOpsOf<SOUND_ARRAY>;
template struct TableOpsOf<TIMER>;
template struct TableOpsOf<TIMER_ARRAY>;
template struct TableOpsOf<UICONFIG>;
template struct TableOpsOf<UICONFIG_ARRAY>;

}  // namespace tvrtemplate
