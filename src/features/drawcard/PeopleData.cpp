/*
 * Holds one album entry with its own copy of the character list; the combined entry needs both its
 * flag and a null People.
 */
#include "features/drawcard/PeopleData.h"

#include "core/Hotfix.h"

namespace client {

PeopleData::PeopleData(tvrtemplate::PEOPLE* people, const CharacterList* characters) : People(people) {
    if (characters) Characters = *characters;
    HOTFIX_CTOR(PeopleData, 0, people, characters);
}

bool PeopleData::IsCombinedNpc() {
    HOTFIX_FN(PeopleData, IsCombinedNpc, 0);
    return isCombined && People == nullptr;
}

}  // namespace client
