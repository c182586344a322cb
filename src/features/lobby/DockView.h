#pragma once
// The dialog of "uidock", the dock banner layer that the main UI builds. Stand-in
// (docs/stand-ins.md): an empty dialog whose AddDelegateToModel is recorded; the banner's own
// logic and its model come with the lobby feature.
#include "ui/framework/UIDialog.h"

namespace client {

class DockView : public UIDialog {
public:
    DockView();
    // Subscribes the banner to the current dock model.
    void AddDelegateToModel();
};

}  // namespace client
