/*
 * Each static call just records its own name through StandIn; the class holds no data that they
 * could set or clear.
 */
#include "ui/UICameraEffect.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

void UICameraEffect::InitStatic() {
    HOTFIX_STATIC_VOID(UICameraEffect, InitStatic, 0);
    StandIn::Record("UICameraEffect.InitStatic");
}

void UICameraEffect::ClearStatic() {
    HOTFIX_STATIC_VOID(UICameraEffect, ClearStatic, 0);
    StandIn::Record("UICameraEffect.ClearStatic");
}

}  // namespace client
