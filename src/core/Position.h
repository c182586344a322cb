#pragma once

namespace client {

// Default top-left corner of the serving battle's debug window.
class Position {
public:
    static constexpr float position_x = 212.0f;
    static constexpr float position_y = 109.0f;
};

}  // namespace client
