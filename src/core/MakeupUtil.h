#pragma once
#include <utility>

namespace Corvid {

class MakeupUtil {
public:
    template <class T>
    static void Swap(T& a, T& b) {
        using std::swap;
        swap(a, b);
    }
};

}  // namespace Corvid
