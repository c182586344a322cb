#pragma once
// Builds the item and card icons from four loaded templates. Stand-in (docs/stand-ins.md): Init
// and Release only.
namespace client::Icon {

class IconFactory {
public:
    // Starts loading the four icon templates.
    static void Init();
    // Forgets the loaded templates.
    static void Release();
};

}  // namespace client::Icon
