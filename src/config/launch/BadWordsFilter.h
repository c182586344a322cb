#pragma once
// The words a player's names and texts must not contain, from "Configs/badword.bytes".
#include <optional>
#include <string>
#include <vector>

namespace client {

class BadWordsFilter {
public:
    BadWordsFilter();
    // Replaces the list with the given words, in order; none leaves it empty (logged).
    void Init(const std::optional<std::vector<std::string>>& badwords);
    // Whether one of the words occurs anywhere in the text (exact, case-sensitive); false for an
    // empty text.
    bool HasBadWord(const std::string& str);

    std::vector<std::string> mBadwords;
};

}  // namespace client
