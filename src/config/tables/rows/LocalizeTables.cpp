#include "config/tables/rows/LocalizeTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<LANGUAGE>;
template struct TableCodec<LANGUAGE_ARRAY>;
template struct TableCodec<LOCALIZE>;
template struct TableCodec<LOCALIZE_ARRAY>;

template struct TableOpsOf<LANGUAGE>;
template struct TableOpsOf<LANGUAGE_ARRAY>;
template struct TableOpsOf<LOCALIZE>;
template struct TableOpsOf<LOCALIZE_ARRAY>;

}  // namespace tvrtemplate
