/*
 * Keeps a list of forbidden words and tests a text against them one by one with a plain substring
 * search.
 */
#include "config/launch/BadWordsFilter.h"

#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

BadWordsFilter::BadWordsFilter() { HOTFIX_CTOR(BadWordsFilter, 0); }

void BadWordsFilter::Init(const std::optional<std::vector<std::string>>& badwords) {
    HOTFIX_VOID(BadWordsFilter, Init, 0, badwords);
    // Emptied before the null test, so a failed Init does not leave the previous words in force.
    mBadwords.clear();
    if (!badwords) {
        Log::LogError("=== BadWordsFilter:Init error, badwords is null!");
        return;
    }
    mBadwords = *badwords;
}

bool BadWordsFilter::HasBadWord(const std::string& str) {
    HOTFIX_FN(BadWordsFilter, HasBadWord, 0, str);
    if (str.empty()) return false;
    for (const std::string& word : mBadwords)
        // An empty word would be found in every text: it is no word.
        if (!word.empty() && str.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace client
