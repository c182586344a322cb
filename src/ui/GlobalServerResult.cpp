// Global: server result codes shown to the player.
#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "config/TextManager.h"
#include "core/GameStateManager.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/global/TextConst.h"
#include "ui/BubbleTipsModel.h"
#include "ui/MsgBoxOkView.h"

namespace client {

namespace {
constexpr uint32_t kSilentResult = 326;
enum ErrorType : uint32_t { OK_BOX = 0, OK_BOX_RESTART = 1, BUBBLE_TIP = 2 };
}  // namespace

bool Global::CheckServerMsgRet(uint32_t ret) {
    HOTFIX_STATIC_FN(Global, CheckServerMsgRet, 0, ret);
    if (ret == 0) return true;
    if (ret == kSilentResult) return false;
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
        case OK_BOX_RESTART:
            if (!sRestartCallback) {
                sRestartCallback = DelegateUtils::BoolDelegate([](bool confirmed) {
                    if (confirmed) GameStateManager::GetInstance()->ChangeState(EGAMESTATE::EMPTY);
                });
            }
            MsgBoxOkView::Show(message, sRestartCallback, true, TextConst::MAKEUP_CONFIRM);
            break;
        case OK_BOX:
            MsgBoxOkView::Show(message, nullptr, true, TextConst::MAKEUP_CONFIRM);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace client

