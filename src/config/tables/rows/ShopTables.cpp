/*
 * Instantiates the codec and operations templates for the eight shop rows and their eight array
 * types, so their member code is compiled into this translation unit. An explicit instantiation
 * needs complete types and the template definitions in sight, which is why the includes come
 * first.
 */
#include "config/tables/rows/ShopTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

// A row and its array are separate types, so a new table needs both lines here and again in the
// TableOpsOf group.
template struct TableCodec<CASH>;
template struct TableCodec<CASH_ARRAY>;
template struct TableCodec<CHANNEL_DATA>;
template struct TableCodec<CHANNEL_DATA_ARRAY>;
template struct TableCodec<MARKET>;
template struct TableCodec<MARKET_ARRAY>;
template struct TableCodec<SHOP>;
template struct TableCodec<SHOP_ARRAY>;
template struct TableCodec<SHOP_ORNAMENT>;
template struct TableCodec<SHOP_ORNAMENT_ARRAY>;
template struct TableCodec<SHOP_TOKEN>;
template struct TableCodec<SHOP_TOKEN_ARRAY>;
template struct TableCodec<SHOP_YUANBAO>;
template struct TableCodec<SHOP_YUANBAO_ARRAY>;
template struct TableCodec<SHOPSUBSCRIPTION>;
template struct TableCodec<SHOPSUBSCRIPTION_ARRAY>;

// C++ allows one explicit instantiation definition of a specialisation per program, so none of
// these may be repeated in another source file.
template struct TableOpsOf<CASH>;
template struct TableOpsOf<CASH_ARRAY>;
template struct TableOpsOf<CHANNEL_DATA>;
template struct TableOpsOf<CHANNEL_DATA_ARRAY>;
template struct TableOpsOf<MARKET>;
template struct TableOpsOf<MARKET_ARRAY>;
template struct TableOpsOf<SHOP>;
template struct TableOpsOf<SHOP_ARRAY>;
template struct TableOpsOf<SHOP_ORNAMENT>;
template struct TableOpsOf<SHOP_ORNAMENT_ARRAY>;
template struct TableOpsOf<SHOP_TOKEN>;
template struct TableOpsOf<SHOP_TOKEN_ARRAY>;
template struct TableOpsOf<SHOP_YUANBAO>;
template struct TableOpsOf<SHOP_YUANBAO_ARRAY>;
template struct TableOpsOf<SHOPSUBSCRIPTION>;
template struct TableOpsOf<SHOPSUBSCRIPTION_ARRAY>;

}  // namespace tvrtemplate
