// One slice of the protocol's records as script types (RecordHotfixTypes.cpp).
#include "net/RecordHotfixSlice.h"

namespace tvrprotocol::scripting {

template void ExposeProtocolSlice<1>();

}  // namespace tvrprotocol::scripting
