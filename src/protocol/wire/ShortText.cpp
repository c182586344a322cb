#include "protocol/wire/ShortText.h"

namespace tvrprotocol::shorttext {

void Assign(std::string& out, const uint8_t* p, size_t n) {
    if (n > out.capacity()) {
        out = std::string(reinterpret_cast<const char*>(p), n);
    } else {
        out.assign(reinterpret_cast<const char*>(p), n);
    }
}

}  // namespace tvrprotocol::shorttext
