#pragma once
// One part of a pose group: its id, its indices in a model (−1 until found) and the parts linked
// to it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hotfix.h"

namespace platform {
class Model2D;
}

namespace client {

class PartsParam {
public:
    static constexpr bool optimize = false;

    explicit PartsParam(std::optional<std::string> partId);

    // Finds the part's indices in the model and marks its "VISIBLE:" parameter 1. False (logged)
    // without a model. A model without that parameter keeps its index at −1 and nothing is
    // written.
    bool InitIndex(platform::Model2D* model);

    std::optional<std::string> id;
    int32_t paramIndex = -1;
    int32_t partsIndex = -1;
    // None when the file gives no links.
    std::optional<std::vector<std::shared_ptr<PartsParam>>> link;
};

}  // namespace client
