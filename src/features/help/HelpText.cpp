/*
 * Constructs the plain record that carries one text and its style.
 */
#include "features/help/HelpText.h"

#include "core/Hotfix.h"

namespace client {

HelpText::HelpText() { HOTFIX_CTOR(HelpText, 0); }

}  // namespace client
