#pragma once
// A click on an element that carries a click id, for the analytics.
#include <cstdint>
#include <string>

namespace client {

class BIClassClick {
public:
    BIClassClick(const std::string& roleUID, uint32_t clickID);
    // {"playerID":...,"click":...}
    std::string GetJson() const;

    std::string playerID;
    uint32_t click = 0;
};

}  // namespace client
