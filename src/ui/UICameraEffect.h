#pragma once
// The tap and drag effects of the UI camera. Stand-in (docs/stand-ins.md): the shared state is
// set up and cleared only.
namespace client {

class UICameraEffect {
public:
    static void InitStatic();
    static void ClearStatic();
};

}  // namespace client
