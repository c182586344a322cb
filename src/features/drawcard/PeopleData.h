#pragma once
// One entry of the card album: a character and its album cards, or, with no character, the
// combined entry that gathers the cards of every character without an entry of its own.
#include <memory>
#include <vector>

namespace tvrtemplate {
struct CHARACTER;
struct PEOPLE;
}  // namespace tvrtemplate

namespace client {

class PeopleData {
public:
    using CharacterList = std::vector<tvrtemplate::CHARACTER*>;

    // Copies the list; an absent list gives an empty one.
    PeopleData(tvrtemplate::PEOPLE* people, const CharacterList* characters);

    // The entry with no character, that is the combined (NPC) entry of the finished list.
    bool IsCombinedNpc();

    tvrtemplate::PEOPLE* People = nullptr;
    CharacterList Characters;
    bool isCombined = false;
};

}  // namespace client
