#include "features/audio/MusicView.h"

#include "core/Hotfix.h"

namespace client {

MusicView::MusicView() { HOTFIX_CTOR(MusicView, 0); }

MusicViewItem::MusicViewItem() { HOTFIX_CTOR(MusicViewItem, 0); }

}  // namespace client
