#pragma once
// The friend list. Stand-in (docs/stand-ins.md): only the grey switch of a head's picture, which
// the head nodes share, recorded ("FriendListView.SetRawImageGray(true, PortraitImage)"); no view.
#include "engine/scene/GameObject.h"

namespace client {

class FriendListView {
public:
    // The object's image (else raw image) grey or back in colour.
    static void SetRawImageGray(bool gray, engine::GameObject* go);
};

}  // namespace client
