#pragma once
// Hands the view framework, which sits below the layers its dialogs and services live in, the
// dialog classes of the views (by view name), the component types of the Lua-driven components
// their templates may carry, and the audio and tutorial calls of the dialog base.
namespace client {

class UIDialogFactory {
public:
    static void Install();
};

}  // namespace client
