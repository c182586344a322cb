#pragma once
// A frame animation chosen by number from the built-in sprite animation table: the row's timing
// and flags are copied in and its frames loaded from the built-in "icons/" sprites, one per
// frame, with the component and its image off meanwhile. Disabling it forgets what was loaded,
// so the next PlayByCfg loads again.
#include "engine/scene/Routine.h"
#include "ui/framework/RoutineResult.h"
#include "ui/widgets/SpriteAnim.h"

namespace client {

class ConfigSpriteAnim : public SpriteAnim {
public:
    ConfigSpriteAnim();
    // Makes the type known to templates ("ConfigSpriteAnim", the frame animation's fields).
    static void RegisterComponent();

    // A number other than the loaded one starts Load; the loaded one enables the component when
    // it is off (which plays it from its first frame).
    void PlayByCfg(int animID);
    // The loading routine: off, table row, frames one per frame, then on. A number the table
    // does not hold leaves the component and its image off and the loaded number as it was.
    engine::Routine Load(int animID);

    // The number loaded last; -1: nothing.
    int _animID = -1;

protected:
    void OnDisable() override;
};

}  // namespace client
