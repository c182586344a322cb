#pragma once
// The default size of the serving battle's debug window.
namespace client {

class WindowsLayout {
public:
    static inline float width = 530;
    static inline float height = 300;
};

}  // namespace client
