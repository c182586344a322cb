#pragma once
// The opening parameter of the option filter dialog: its options (by text id or by literal
// label), whether they form one choice or each toggles alone, and where the chosen ids go.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/base/Color32.h"

namespace client {

class FilterViewInitParam {
public:
    // An option labelled by a localized text.
    struct Node {
        uint32_t id = 0;
        uint32_t languageID = 0;
        bool isColorful = false;
        engine::Color32 col;
        bool InitialSelected = false;
    };
    // An option with a literal label.
    struct NodeString {
        uint32_t id = 0;
        std::string str;
        bool isColorful = false;
        engine::Color32 col;
        bool InitialSelected = false;
    };

    FilterViewInitParam();

    std::shared_ptr<std::vector<Node>> nodeList;
    std::shared_ptr<std::vector<NodeString>> nodestringList;
    bool isLanguageID = true;
    bool isMultiToggle = false;
    // Receives the ids of the options that are on (a std::vector<uint32_t>).
    Delegate<void(std::any)> selectCallBack;
};

}  // namespace client
