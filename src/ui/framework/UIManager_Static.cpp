/*
 * Hands each call on to the single UIManager, which applies the rules for opening and closing
 * views.
 */
#include "ui/framework/UIManager_Static.h"

#include "core/Hotfix.h"
#include "ui/framework/UIManager.h"

namespace client {

void UIManager_Static::Show(const std::string& dlgName, std::any param) {
    HOTFIX_STATIC_VOID(UIManager_Static, Show, 0, dlgName, param);
    // The parameter is given up here, so nothing after this may read it.
    UIManager::GetInstance()->Show(dlgName, std::move(param));
}

void UIManager_Static::Close(const std::string& dlgName) {
    HOTFIX_STATIC_VOID(UIManager_Static, Close, 0, dlgName);
    UIManager::GetInstance()->Close(dlgName);
}

}  // namespace client
