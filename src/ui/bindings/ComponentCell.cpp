/*
 * Constructs a cell with empty strings and the type None.
 */
#include "ui/bindings/ComponentCell.h"

#include "core/Hotfix.h"

namespace client {

ComponentCell::ComponentCell() { HOTFIX_CTOR(ComponentCell, 0); }

}  // namespace client
