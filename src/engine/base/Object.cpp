/*
 * Gives each object its instance id from one atomic counter, starting at 1.
 */
#include "engine/base/Object.h"

namespace engine {

namespace {
std::atomic<int> gNextInstanceId{1};
}

Object::Object() : mInstanceId(gNextInstanceId.fetch_add(1)) {}

}  // namespace engine
