#include "config/tables/rows/GuestTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<ACTION>;
template struct TableCodec<ACTION_ARRAY>;
template struct TableCodec<CAFEGUEST>;
template struct TableCodec<CAFEGUEST_ARRAY>;
template struct TableCodec<CAFEORDER>;
template struct TableCodec<CAFEORDER_ARRAY>;
template struct TableCodec<CGROUP>;
template struct TableCodec<CGROUP_ARRAY>;
template struct TableCodec<CUSTOMER>;
template struct TableCodec<CUSTOMER_ARRAY>;
template struct TableCodec<FVISITOR>;
template struct TableCodec<FVISITOR_ARRAY>;
template struct TableCodec<GGUEST>;
template struct TableCodec<GGUEST_ARRAY>;
template struct TableCodec<GUEST>;
template struct TableCodec<GUEST_ARRAY>;
template struct TableCodec<NPCACTION>;
template struct TableCodec<NPCACTION_ARRAY>;
template struct TableCodec<PATHACTION>;
template struct TableCodec<PATHACTION_ARRAY>;
template struct TableCodec<SOCIAL_LIMITCARD>;
template struct TableCodec<SOCIAL_LIMITCARD_ARRAY>;
template struct TableCodec<SOCIAL_PRIZE>;
template struct TableCodec<SOCIAL_PRIZE_ARRAY>;
template struct TableCodec<SOCIAL_UPPERBAND>;
template struct TableCodec<SOCIAL_UPPERBAND_ARRAY>;
template struct TableCodec<VORDER>;
template struct TableCodec<VORDER_ARRAY>;

template struct TableOpsOf<ACTION>;
template struct TableOpsOf<ACTION_ARRAY>;
template struct TableOpsOf<CAFEGUEST>;
template struct TableOpsOf<CAFEGUEST_ARRAY>;
template struct TableOpsOf<CAFEORDER>;
template struct TableOpsOf<CAFEORDER_ARRAY>;
template struct TableOpsOf<CGROUP>;
template struct TableOpsOf<CGROUP_ARRAY>;
template struct TableOpsOf<CUSTOMER>;
template struct TableOpsOf<CUSTOMER_ARRAY>;
template struct TableOpsOf<FVISITOR>;
template struct TableOpsOf<FVISITOR_ARRAY>;
template struct TableOpsOf<GGUEST>;
template struct TableOpsOf<GGUEST_ARRAY>;
template struct TableOpsOf<GUEST>;
template struct TableOpsOf<GUEST_ARRAY>;
template struct TableOpsOf<NPCACTION>;
template struct TableOpsOf<NPCACTION_ARRAY>;
template struct TableOpsOf<PATHACTION>;
template struct TableOpsOf<PATHACTION_ARRAY>;
template struct TableOpsOf<SOCIAL_LIMITCARD>;
template struct TableOpsOf<SOCIAL_LIMITCARD_ARRAY>;
template struct TableOpsOf<SOCIAL_PRIZE>;
template struct TableOpsOf<SOCIAL_PRIZE_ARRAY>;
template struct TableOpsOf<SOCIAL_UPPERBAND>;
template struct TableOpsOf<SOCIAL_UPPERBAND_ARRAY>;
template struct TableOpsOf<VORDER>;
template struct TableOpsOf<VORDER_ARRAY>;

}  // namespace tvrtemplate
