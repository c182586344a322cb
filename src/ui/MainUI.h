#pragma once
// The persistent main UI layers. Stand-in (docs/stand-ins.md): its dock and bubble-tip views do
// not exist yet.
namespace client {

class MainUI {
public:
    MainUI();
    // Lets the dock and bubble-tip views register their delegates with their models.
    void RegisterUIModel();
};

}  // namespace client
