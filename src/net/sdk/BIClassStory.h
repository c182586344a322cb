#pragma once
// A story click for the analytics: the story (or stage), how it was played and a parameter.
#include <cstdint>
#include <string>

namespace client {

enum class BI_Click_Story_Type : uint32_t { ReadNormal = 0, Skip = 1, Auto = 2, Review = 3 };

class BIClassStory {
public:
    BIClassStory(const std::string& roleUID, uint32_t storyID, uint32_t type, uint32_t value);
    // {"playerID":...,"tollgateID":...,"clickType":...,"param":...}
    std::string GetJson() const;

    std::string playerID;
    uint32_t tollgateID = 0;
    uint32_t clickType = 0;
    uint32_t param = 0;
};

}  // namespace client
