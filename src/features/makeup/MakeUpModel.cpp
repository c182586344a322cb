#include "features/makeup/MakeUpModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "features/charactermodel/Live2DComponent.h"

namespace client {

namespace {
std::string NameOf(const Live2DComponent* live2d) { return live2d ? live2d->gameObject()->name() : "null"; }
}  // namespace

MakeUpModel::MakeUpModel() { HOTFIX_CTOR(MakeUpModel, 0); }

void MakeUpModel::LoadHeroineLive2DMakeUp(Live2DComponent* live2d) {
    HOTFIX_VOID(MakeUpModel, LoadHeroineLive2DMakeUp, 0, live2d);
    StandIn::Record("MakeUpModel.LoadHeroineLive2DMakeUp(" + NameOf(live2d) + ")");
}

void MakeUpModel::LoadHeroineLive2DMakeUpTalk(Live2DComponent* live2d, LoadMakeUpType type) {
    HOTFIX_VOID(MakeUpModel, LoadHeroineLive2DMakeUpTalk, 0, live2d, type);
    StandIn::Record("MakeUpModel.LoadHeroineLive2DMakeUpTalk(" + NameOf(live2d) + ", " +
                    (type == LoadMakeUpType::Accompany ? "Accompany" : "Default") + ")");
}

}  // namespace client
