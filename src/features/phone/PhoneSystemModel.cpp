/*
 * Holds one in-memory flag behind a setter and a getter. Reset runs only the base reset, so a
 * raised flag stays up until SetEnterState(false).
 */
#include "features/phone/PhoneSystemModel.h"

namespace client {

HOTFIX_EXPOSE(PhoneSystemModel, BaseProxy_Reset, isEnterInto);

PhoneSystemModel::PhoneSystemModel() { HOTFIX_CTOR(PhoneSystemModel, 0); }

void PhoneSystemModel::Reset() {
    HOTFIX_VOID(PhoneSystemModel, Reset, 0);
    IModel::Reset();
}

void PhoneSystemModel::SetEnterState(bool state) {
    HOTFIX_VOID(PhoneSystemModel, SetEnterState, 0, state);
    isEnterInto = state;
}

bool PhoneSystemModel::GetEnterState() {
    HOTFIX_FN(PhoneSystemModel, GetEnterState, 0);
    return isEnterInto;
}

}  // namespace client
