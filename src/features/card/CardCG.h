#pragma once
// The card picture on its node: a PICTURE row's picture loaded into the node's image.
// Stand-in (docs/stand-ins.md): the row's `cg` goes through the image loader, with the fade-in
// when asked; the call is recorded ("CardCG.SetAssetID(5, false)"); no Live2D or animated art.
#include <cstdint>

#include "config/assets/ResourceManager.h"
#include "core/MonoBase.h"

namespace client {

class CardCG : public MonoBase {
public:
    CardCG();

    // The callback is called with each completion of the load, also a failed one; a picture id
    // without a row clears the node and calls it at once.
    void SetAssetID(uint32_t pictureId, LoadAssetByIDCallBack callback, bool alpha);
    uint32_t GetPictureID();

private:
    uint32_t mPictureID = 0;
};

}  // namespace client
