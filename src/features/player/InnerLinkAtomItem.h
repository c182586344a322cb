#pragma once
// One inner link: a type and a parameter, written "type,param" (the parameter may be left out).
// A path is a list of links separated by semicolons ("4,2;9"). Links are plain values.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/player/InnerLinkType.h"

namespace client {

class InnerLinkAtomItem {
public:
    // From the text form; a blank text gives type 0, a field that is not a number counts as 0.
    explicit InnerLinkAtomItem(const std::string& input);
    InnerLinkAtomItem(InnerLinkType linkType, uint32_t param);

    // The links of a path in text order, those of type 0 dropped; never fails.
    static std::vector<std::shared_ptr<InnerLinkAtomItem>> Parse(const std::string& path);
    std::string ToString();

    uint32_t LinkType = 0;
    uint32_t Param = 0;
    bool IsValid = true;
};

}  // namespace client
