#pragma once
// The waiting overlay. Stand-in (docs/stand-ins.md): Hide only.
namespace client {

class WaitingView {
public:
    // Asks the waiting overlay to close.
    static void Hide();
};

}  // namespace client
