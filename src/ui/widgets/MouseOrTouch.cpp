/*
 * Supplies the constructor and hotfix exposure of a record made of plain fields.
 */
#include "ui/widgets/MouseOrTouch.h"

namespace client {

MouseOrTouch::MouseOrTouch() { HOTFIX_CTOR(MouseOrTouch, 0); }

HOTFIX_EXPOSE(MouseOrTouch, pos, lastPos, delta, totalDelta, clickTime, touchBegan, pressStarted, isDraging);

}  // namespace client
