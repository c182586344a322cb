#pragma once
// The root of the stage result screens. Stand-in (docs/stand-ins.md): only the name of the stage
// map view last added, which the view registry writes and the result screens will read.
#include <string>

namespace client {

class StageResultViewRoot {
public:
    // "uilevel_map" or "UILevel_3DMap".
    static inline std::string enterMapPath;
};

}  // namespace client
