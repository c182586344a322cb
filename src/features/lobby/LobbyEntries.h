#pragma once
// The entries of the lobby that ask the server first: a lobby button, a room object or a button of
// a view they open whose view comes up with the answer to a request. The daily tasks and the
// achievements come with the task list, the cafe with its record, the outing with its state, the
// blog with its entry, and a serving battle with its stage's start. A view opened by name through
// its entry gets what a touch of its button brings.
#include <any>
#include <string>

#include "core/Hotfix.h"

namespace client {

class LobbyEntries {
public:
    // Takes the entry of `view` as its button does and returns the name of the view the answer
    // brings up. Empty, and nothing done, for a view without such an entry, and where the button
    // would send nothing now: the outing's while one runs, a battle without its stage id (the
    // unsigned number in `param`).
    static std::string Open(const std::string& view, const std::any& param);
};

}  // namespace client
