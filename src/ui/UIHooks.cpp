#include "ui/UIHooks.h"

#include "config/ConfigHooks.h"
#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/global/TextConst.h"
#include "ui/BubbleTipsModel.h"
#include "ui/MsgBoxOkView.h"

namespace client {

namespace {
enum ErrorType : uint32_t { OK_BOX = 0, OK_BOX_RESTART = 1, BUBBLE_TIP = 2 };
}  // namespace

void UIHooks::Install() {
    HOTFIX_STATIC_VOID(UIHooks, Install, 0);
    ConfigHooks::Install();
    Global::sServerResultHook.Install([](uint32_t ret) { ShowServerResult(ret); });
}

void UIHooks::ShowServerResult(uint32_t ret) {
    HOTFIX_STATIC_VOID(UIHooks, ShowServerResult, 0, ret);
    uint32_t textId = 0, type = 0;
    if (const tvrtemplate::ERROR_CODE* row = TemplateManager::GetInstance()->GetErrorCodeData(ret)) {
        textId = row->txt_language_id;
        type = row->error_type;
    }
    std::string message = textId != 0 ? TextManager::GetInstance()->GetLocalizationString(textId, true) : std::to_string(ret);
    switch (type) {
        case BUBBLE_TIP:
            BubbleTipsModel::Show(message, nullptr);
            break;
        case OK_BOX_RESTART: {
            // The restart callback of fatal results, made once.
            static const DelegateUtils::BoolDelegate restart([](bool confirmed) {
                if (confirmed) GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
            });
            MsgBoxOkView::Show(message, restart, true, TextConst::MAKEUP_CONFIRM);
            break;
        }
        case OK_BOX:
            MsgBoxOkView::Show(message, nullptr, true, TextConst::MAKEUP_CONFIRM);
            break;
        default:
            break;
    }
}

}  // namespace client
