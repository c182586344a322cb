/*
 * A plain value holder whose constructor has only its hotfix hook.
 */
#include "features/charactermodel/Live2DModelDrag.h"

namespace client {

Live2DModelDrag::Live2DModelDrag() { HOTFIX_CTOR(Live2DModelDrag, 0); }

}  // namespace client
