#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<BaseRaycaster*>& All() {
    static auto* all = new std::vector<BaseRaycaster*>;
    return *all;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::allRaycasters() { return All(); }

void BaseRaycaster::OnEnable() { All().push_back(this); }
void BaseRaycaster::OnDisable() { std::erase(All(), this); }

}  // namespace engine
