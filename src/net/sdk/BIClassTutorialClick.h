#pragma once
// A tutorial click for the analytics: the role, the tutorial and its step.
#include <cstdint>
#include <string>

namespace client {

class BIClassTutorialClick {
public:
    BIClassTutorialClick(const std::string& roleUID, uint32_t order, uint32_t step);
    // {"playerID":...,"tutorialOrder":...,"tutorialStep":...}
    std::string GetJson() const;

    std::string playerID;
    uint32_t tutorialOrder = 0;
    uint32_t tutorialStep = 0;
};

}  // namespace client
