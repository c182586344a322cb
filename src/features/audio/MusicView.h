#pragma once
// The music screen and its list item; reserved, without behaviour yet.
#include "ui/framework/UIDialog.h"

namespace client {

class MusicView : public UIDialog {
public:
    MusicView();
};

class MusicViewItem {
public:
    MusicViewItem();
};

}  // namespace client
