#pragma once
// One entry of the serving contest's card list: the card it stands for.
// Stand-in (docs/stand-ins.md): the card only; the contest's slot and state come with the contest.
#include <memory>

namespace client {

class CCardData;

struct BattleCardData {
    std::shared_ptr<CCardData> cardData;
};

}  // namespace client
