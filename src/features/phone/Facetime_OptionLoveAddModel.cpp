/*
 * Adds no state to IModel: Reset runs the base version, which the exposed BaseProxy_Reset also
 * reaches without the override.
 */
#include "features/phone/Facetime_OptionLoveAddModel.h"

#include "core/Hotfix.h"

namespace client {

HOTFIX_EXPOSE(Facetime_OptionLoveAddModel, BaseProxy_Reset);

Facetime_OptionLoveAddModel::Facetime_OptionLoveAddModel() { HOTFIX_CTOR(Facetime_OptionLoveAddModel, 0); }

void Facetime_OptionLoveAddModel::Reset() {
    HOTFIX_VOID(Facetime_OptionLoveAddModel, Reset, 0);
    IModel::Reset();
}

}  // namespace client
