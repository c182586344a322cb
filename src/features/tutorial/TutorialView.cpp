#include "features/tutorial/TutorialView.h"

#include "core/Hotfix.h"

namespace client {

TutorialView::TutorialView() { HOTFIX_CTOR(TutorialView, 0); }

}  // namespace client
