#include "config/tables/rows/PhoneTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<BACKGROUNDPIC>;
template struct TableCodec<BACKGROUNDPIC_ARRAY>;
template struct TableCodec<BACKGROUNDPICSHOP>;
template struct TableCodec<BACKGROUNDPICSHOP_ARRAY>;
template struct TableCodec<CHOICE>;
template struct TableCodec<CHOICE_ARRAY>;
template struct TableCodec<CONTENT>;
template struct TableCodec<CONTENT_ARRAY>;
template struct TableCodec<MESSAGE>;
template struct TableCodec<MESSAGE_ARRAY>;
template struct TableCodec<PHONE_BACKGROUND>;
template struct TableCodec<PHONE_BACKGROUND_ARRAY>;
template struct TableCodec<SELECT>;
template struct TableCodec<SELECT_ARRAY>;
template struct TableCodec<TELEPHONE>;
template struct TableCodec<TELEPHONE_ARRAY>;
template struct TableCodec<TEXT>;
template struct TableCodec<TEXT_ARRAY>;

template struct TableOpsOf<BACKGROUNDPIC>;
template struct TableOpsOf<BACKGROUNDPIC_ARRAY>;
template struct TableOpsOf<BACKGROUNDPICSHOP>;
template struct TableOpsOf<BACKGROUNDPICSHOP_ARRAY>;
template struct TableOpsOf<CHOICE>;
template struct TableOpsOf<CHOICE_ARRAY>;
template struct TableOpsOf<CONTENT>;
template struct TableOpsOf<CONTENT_ARRAY>;
template struct TableOpsOf<MESSAGE>;
template struct TableOpsOf<MESSAGE_ARRAY>;
template struct TableOpsOf<PHONE_BACKGROUND>;
template struct TableOpsOf<PHONE_BACKGROUND_ARRAY>;
template struct TableOpsOf<SELECT>;
template struct TableOpsOf<SELECT_ARRAY>;
template struct TableOpsOf<TELEPHONE>;
template struct TableOpsOf<TELEPHONE_ARRAY>;
template struct TableOpsOf<TEXT>;
template struct TableOpsOf<TEXT_ARRAY>;

}  // namespace tvrtemplate
