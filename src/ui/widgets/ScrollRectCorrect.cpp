#include "ui/widgets/ScrollRectCorrect.h"

namespace client {

ScrollRectCorrect::ScrollRectCorrect() { HOTFIX_CTOR(ScrollRectCorrect, 0); }

}  // namespace client
