/*
 * Emits the codec and table-operation code for the gift rows and their array types, so that the
 * template bodies are compiled for these types here. The row header supplies the complete types
 * and the codec include supplies the definitions, and both must come before the instantiations.
 * The first block covers the codec and the second the operations.
 */
#include "config/tables/rows/GiftTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

// A program may contain only one explicit instantiation definition for a given type, so none of
// these lines may be repeated in another source file.
template struct TableCodec<BONUS_CONTENT>;
template struct TableCodec<BONUS_CONTENT_ARRAY>;
template struct TableCodec<BONUS_GROUP>;
template struct TableCodec<BONUS_GROUP_ARRAY>;
template struct TableCodec<CHANNEL_GIFT>;
template struct TableCodec<CHANNEL_GIFT_ARRAY>;
template struct TableCodec<FUNDS>;
template struct TableCodec<FUNDS_ARRAY>;
template struct TableCodec<GIFT>;
template struct TableCodec<GIFT_ARRAY>;
template struct TableCodec<GIFTCODE>;
template struct TableCodec<GIFTCODE_ARRAY>;
template struct TableCodec<GIFTGROUP>;
template struct TableCodec<GIFTGROUP_ARRAY>;
template struct TableCodec<MCARD>;
template struct TableCodec<MCARD_ARRAY>;
template struct TableCodec<PROMOTION>;
template struct TableCodec<PROMOTION_ARRAY>;
template struct TableCodec<RGIFT>;
template struct TableCodec<RGIFT_ARRAY>;
template struct TableCodec<TGIFT>;
template struct TableCodec<TGIFT_ARRAY>;
template struct TableCodec<TICKET>;
template struct TableCodec<TICKET_ARRAY>;

// Twelve rows and their arrays give twenty-four lines, matching the block above one for one. Add a
// new type to both.
template struct TableOpsOf<BONUS_CONTENT>;
template struct TableOpsOf<BONUS_CONTENT_ARRAY>;
template struct TableOpsOf<BONUS_GROUP>;
template struct TableOpsOf<BONUS_GROUP_ARRAY>;
template struct TableOpsOf<CHANNEL_GIFT>;
template struct TableOpsOf<CHANNEL_GIFT_ARRAY>;
template struct TableOpsOf<FUNDS>;
template struct TableOpsOf<FUNDS_ARRAY>;
template struct TableOpsOf<GIFT>;
template struct TableOpsOf<GIFT_ARRAY>;
template struct TableOpsOf<GIFTCODE>;
template struct TableOpsOf<GIFTCODE_ARRAY>;
template struct TableOpsOf<GIFTGROUP>;
template struct TableOpsOf<GIFTGROUP_ARRAY>;
template struct TableOpsOf<MCARD>;
template struct TableOpsOf<MCARD_ARRAY>;
template struct TableOpsOf<PROMOTION>;
template struct TableOpsOf<PROMOTION_ARRAY>;
template struct TableOpsOf<RGIFT>;
template struct TableOpsOf<RGIFT_ARRAY>;
template struct TableOpsOf<TGIFT>;
template struct TableOpsOf<TGIFT_ARRAY>;
template struct TableOpsOf<TICKET>;
template struct TableOpsOf<TICKET_ARRAY>;

}  // namespace tvrtemplate
