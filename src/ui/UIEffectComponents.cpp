/*
 * Runs one flat series of RegisterComponent calls, one for each component class, taken from the
 * dialogs, effects, framework and widgets folders and from the platform's skeleton code. No result
 * is checked and nothing is created on a node here. UIHooks::RegisterComponents calls it as its
 * last step, so the two lists together form the set of components that the UI start-up registers.
 */
#include "ui/UIEffectComponents.h"

#include "core/Hotfix.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "ui/dialogs/ItemTrace.h"
#include "ui/effects/AlphaMaskMaterial.h"
#include "ui/effects/AudioClipDelay.h"
#include "ui/effects/ColumnText.h"
#include "ui/effects/ConfigSpriteAnim.h"
#include "ui/effects/DissolveText.h"
#include "ui/effects/DrawUIOnMeshRender.h"
#include "ui/effects/EffectTextureApply.h"
#include "ui/effects/GetFxGameObject.h"
#include "ui/effects/GlassReflectionMatrix.h"
#include "ui/effects/MirrorSprite.h"
#include "ui/effects/NewLineTrail.h"
#include "ui/effects/ObjectDelayController.h"
#include "ui/effects/ParticleMask.h"
#include "ui/effects/ParticleRevolution.h"
#include "ui/effects/ParticleSystemController.h"
#include "ui/effects/SpineMaterialControl.h"
#include "ui/effects/SpineUIOffset.h"
#include "ui/effects/StrikeFxDelay.h"
#include "ui/effects/TextControlImageSize.h"
#include "ui/effects/TextureEffect.h"
#include "ui/effects/UIBlurImage.h"
#include "ui/effects/UIBlurRawImage.h"
#include "ui/effects/UIBlurRawImageRadial.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/widgets/MeshRenderMaterialHolder.h"
#include "ui/widgets/MeshTextureScrollSwitch.h"
#include "ui/widgets/SpriteAnim.h"
#include "ui/widgets/SubObjectsDelayController.h"
#include "ui/widgets/SwordEffect.h"
#include "ui/widgets/SwordLineGameObjectPool.h"
#include "ui/widgets/TextLocalize.h"
#include "ui/widgets/TextSpacing.h"
#include "ui/widgets/TransformMask.h"
#include "ui/widgets/TransformMask_v3.h"
#include "ui/widgets/UIQuadForRawImage.h"
#include "ui/widgets/UIQuadScrollForRawImage.h"
#include "ui/widgets/UVScroll.h"
#include "ui/widgets/UpdateIconPostionByBG.h"
#include "ui/widgets/UpdateWidthByChildrenCount.h"
#include "ui/widgets/VibrateScript.h"
#include "ui/widgets/WeakGestureItem.h"

namespace client {

// Add a new effect or label component here with its include; a class left off both this list and
// the one in UIHooks is not registered by either.
void UIEffectComponents::RegisterAll() {
    HOTFIX_STATIC_VOID(UIEffectComponents, RegisterAll, 0);
    UIBlurImage::RegisterComponent();
    UIBlurRawImage::RegisterComponent();
    UIBlurRawImageRadial::RegisterComponent();
    TextControlImageSize::RegisterComponent();
    TextureEffect::RegisterComponent();
    DrawUIOnMeshRender::RegisterComponent();
    EffectTextureApply::RegisterComponent();
    ItemTrace::RegisterComponent();
    UIQuadForRawImage::RegisterComponent();
    UIQuadScrollForRawImage::RegisterComponent();
    UVScroll::RegisterComponent();
    MeshTextureScrollSwitch::RegisterComponent();
    MeshRenderMaterialHolder::RegisterComponent();
    // TransformMask and TransformMask_v3 are separate classes, so each needs its own registration.
    TransformMask::RegisterComponent();
    TransformMask_v3::RegisterComponent();
    SpriteAnim::RegisterComponent();
    SwordEffect::RegisterComponent();
    SwordLineGameObjectPool::RegisterComponent();
    SubObjectsDelayController::RegisterComponent();
    WeakGestureItem::RegisterComponent();
    VibrateScript::RegisterComponent();
    UpdateIconPostionByBG::RegisterComponent();
    UpdateWidthByChildrenCount::RegisterComponent();
    // BaseComponent::SetSprite also uses this class, through its static LoadAndSetSprite.
    UIAssetSpecify::RegisterComponent();
    TextSpacing::RegisterComponent();
    // The localization hook in UIHooks looks for this component on a node and clears its
    // isUseDefaultValue flag.
    TextLocalize::RegisterComponent();
    // The play-particles hook in UIHooks looks for this component and answers false for a node
    // that lacks it.
    ParticleSystemController::RegisterComponent();
    ParticleMask::RegisterComponent();
    ParticleRevolution::RegisterComponent();
    NewLineTrail::RegisterComponent();
    ObjectDelayController::RegisterComponent();
    StrikeFxDelay::RegisterComponent();
    AudioClipDelay::RegisterComponent();
    MirrorSprite::RegisterComponent();
    ConfigSpriteAnim::RegisterComponent();
    AlphaMaskMaterial::RegisterComponent();
    GetFxGameObject::RegisterComponent();
    GlassReflectionMatrix::RegisterComponent();
    ColumnText::RegisterComponent();
    DissolveText::RegisterComponent();
    // The one entry from the platform namespace, hence the qualified name; the others are found
    // directly in client.
    platform::SkeletonGraphic::RegisterComponent();
    SpineUIOffset::RegisterComponent();
    SpineMaterialControl::RegisterComponent();
}

}  // namespace client
