/*
 * Spawns battle effects and objects from three pools and converts positions between the world and
 * two canvases. The makers choose a pool and a parent or position and pass through SpawnObject;
 * effects then go through MakeEffect, which finds or adds the component that plays them.
 * PlayOneShot adds the ending, handing the object back or destroying it once it has played. The
 * common controller is built on first use from the current settings and lives until those are
 * replaced or the manager is torn down.
 */
#include "battle/presentation/effects/BTLEffectManager.h"

#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/presentation/effects/BattleUIPopAnchor.h"
#include "engine/physics/Ray.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSpace.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"
#include "util/pooling/PrefabPoolerManager.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BTLEffectManager) {
    FIELDS(_poolEffect, _poolUIEffect, _poolTemp, _commonEffectSetting, _buffTextSpan, _fixLocationAnchor);
    // A canvas's anchor and camera fall back to the canvas's own.
    OPTIONAL_FIELDS(_canvasUIEffect, _canvasUpperUIEffect);
}

namespace {

Ref<IObjectGenerator> AsGenerator(const Ref<PrefabPooler>& pool) {
    return pool;
}

} // namespace

// Canvases

Ref<Node> BTLEffectManager::CanvasCtrl::Transform() const {
    if (_anchor) {
        return _anchor;
    }
    return _canvas ? Ref<Node>(&_canvas->Owner()) : nullptr;
}

Ref<Camera> BTLEffectManager::CanvasCtrl::GetCamera() const {
    if (_targetCamera) {
        return _targetCamera;
    }
    return _canvas ? _canvas->GetCamera() : nullptr;
}

// Yields a screen point with z at 0, ready to be passed to ConvertLocalPointInRect of this canvas
// or another.
Vec3 BTLEffectManager::CanvasCtrl::ConvertScreenPoint(Vec3 world) const {
    const Vec2 screen = UiSpace::WorldToScreen(world, GetCamera());
    return {screen.x, screen.y, 0};
}

// A missing canvas and a failed conversion both answer (0, 0), which a caller can't tell from a
// real hit on the origin.
Vec2 BTLEffectManager::CanvasCtrl::ConvertLocalPointInRect(Vec3 screen) const {
    const Ref<Node> transform = Transform();
    if (!transform) {
        return Vec2(0);
    }
    return UiSpace::ScreenToLocal(*transform, Vec2(screen.x, screen.y), GetCamera()).value_or(Vec2(0));
}

// Spawning

BTLEffectManager::BtlCommonEffectCtrl& BTLEffectManager::Common() {
    // Made on demand with the settings held at that moment. Don't keep the returned reference
    // across SetCommonEffectSetting or DestoryObject: both destroy the controller.
    if (!_common) {
        _common = std::make_unique<BtlCommonEffectCtrl>(*this, _commonEffectSetting);
    }
    return *_common;
}

void BTLEffectManager::DestoryObject() {
    _common.reset();
}

// A null parent means the manager's own node. A null generator yields nothing here; the fallback
// to unpooled spawning belongs to MakeEffect.
Ref<Node> BTLEffectManager::SpawnObject(const Ref<IObjectGenerator>& generator, const Ref<Node>& prefab,
                                        const Ref<Node>& parent) {
    if (!generator || !prefab) {
        return nullptr;
    }
    return generator->Spawn(prefab, parent ? parent : Ref<Node>(&Owner()));
}

Ref<Node> BTLEffectManager::SpawnObject(const Ref<IObjectGenerator>& generator, const Ref<Node>& prefab,
                                        std::optional<Vec3> position) {
    const Ref<Node> made = SpawnObject(generator, prefab, Ref<Node>());
    if (made && position) {
        made->SetPosition(*position);
    }
    return made;
}

Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeEffect(const Ref<IObjectGenerator>& generator,
                                                           const Ref<Node>& prefab, const Ref<Node>& parent) {
    // The fallback applies to a null generator of whatever origin, so an effect is still made when
    // the manager's own pool isn't set.
    const Ref<IObjectGenerator> source =
        generator ? generator : Ref<IObjectGenerator>(PrefabPoolerManager::SimplePooler());
    const Ref<Node> made = SpawnObject(source, prefab, parent);
    if (!made) {
        return nullptr;
    }
    Ref<PlayModuleCtrlObjectBase> module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(made);
    if (!module) {
        Destroy(made);
    }
    return module;
}

Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeEffect(const Ref<IObjectGenerator>& pool, const Ref<Node>& prefab,
                                                           Vec3 position, bool fixLocation) {
    if (!prefab) {
        return nullptr;
    }
    // The position is set after parenting, so the fixed anchor or the manager's node, whichever is
    // the parent, doesn't shift where the effect appears.
    const Ref<PlayModuleCtrlObjectBase> module = MakeEffect(pool, prefab, fixLocation ? _fixLocationAnchor : nullptr);
    if (module) {
        module->Owner().SetPosition(position);
    }
    return module;
}

// Handlers a caller added earlier are lost here, so its own must be added after this call. The
// pool flag is taken at its word: pass true only for an object that a pool handed out.
Ref<PlayModuleCtrlObjectBase> BTLEffectManager::PlayOneShot(const Ref<PlayModuleCtrlObjectBase>& module, bool pool) {
    if (!module) {
        return nullptr;
    }
    const Ref<Node> object(&module->Owner());
    // A reused object may still carry the handler of its last run; left in place, it would hand
    // the object back a second time.
    module->OnAnimationEnd().Clear();
    module->OnAnimationEnd().Add([object, pool] {
        // The node may have been destroyed by something else before its animation ended.
        if (!object) {
            return;
        }
        if (pool) {
            PrefabPoolNode::Despawn(object);
        } else {
            Destroy(object);
        }
    });
    // The end handler is in place before play starts, so even an effect that ends at once is
    // handed back.
    object->SetActive(true);
    module->Play(0);
    return module;
}

Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeOneShotEffect(const Ref<Node>& prefab, Vec3 position, bool pool) {
    return PlayOneShot(MakeEffect(AsGenerator(_poolEffect), prefab, position), pool);
}

Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeOneShotEffect(const Ref<Node>& prefab, const Ref<Node>& parent,
                                                                  bool pool) {
    return PlayOneShot(MakeEffect(AsGenerator(_poolEffect), prefab, parent), pool);
}

// Attached to the member's pop anchor. Without a facade the parent is null, and the effect lands
// under the manager's node.
Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeOneShotEffect(const Ref<Node>& prefab,
                                                                  const std::shared_ptr<Party::PartyMember>& member) {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    return MakeOneShotEffect(prefab, facade ? facade->GetPopAnchor(member) : nullptr, true);
}

Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeOneShotEffect(const Ref<Node>& prefab,
                                                                  const std::shared_ptr<Combat::EnemyMonster>& enemy) {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    return MakeOneShotEffect(prefab, facade ? facade->GetPopAnchor(enemy) : nullptr, true);
}

// The effect is placed but not played, and no end handler is set; the caller sees to both or uses
// the one-shot variant.
Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeTemporaryEffect(const Ref<Node>& prefab, Vec3 position) {
    return MakeEffect(AsGenerator(_poolTemp), prefab, position);
}

Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeTemporaryEffect(const Ref<Node>& prefab, const Ref<Node>& parent) {
    return MakeEffect(AsGenerator(_poolTemp), prefab, parent);
}

Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeeOneShotTemporaryEffect(const Ref<Node>& prefab, Vec3 position) {
    return PlayOneShot(MakeTemporaryEffect(prefab, position), true);
}

Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeeOneShotTemporaryEffect(const Ref<Node>& prefab,
                                                                            const Ref<Node>& parent) {
    return PlayOneShot(MakeTemporaryEffect(prefab, parent), true);
}

Ref<Node> BTLEffectManager::MakeTemporaryObject(const Ref<Node>& prefab, const Ref<Node>& parent) {
    return SpawnObject(AsGenerator(_poolTemp), prefab, parent);
}

Ref<Node> BTLEffectManager::MakeTemporaryObject(const Ref<Node>& prefab, Vec3 position) {
    return SpawnObject(AsGenerator(_poolTemp), prefab, std::optional<Vec3>(position));
}

Ref<Node> BTLEffectManager::MakeUIObject(const Ref<Node>& prefab) {
    return SpawnObject(AsGenerator(_poolUIEffect), prefab, _canvasUIEffect.Transform());
}

Ref<PlayModuleCtrlObjectBase> BTLEffectManager::MakeUpperUIEffect(const Ref<Node>& prefab) {
    return MakeEffect(AsGenerator(_poolUIEffect), prefab, _canvasUpperUIEffect.Transform());
}

// The template's local position and scale are written again after parenting, so they hold relative
// to the new parent.
Ref<Node> BTLEffectManager::CreateObject(const Ref<Node>& prefab, const Ref<Node>& parent) {
    if (!prefab) {
        return nullptr;
    }
    const Ref<Node> made = ComponentEx::InstantiatePregfab(prefab, parent);
    if (made) {
        made->SetLocalPosition(prefab->LocalPosition());
        made->SetLocalScale(prefab->LocalScale());
    }
    return made;
}

// These three getters are defined here because turning a pool into its interface needs the full
// PrefabPooler type, which the header only declares. The header's templates reach the temporary
// pool through them.
Ref<IObjectGenerator> BTLEffectManager::TempGenerator() const {
    return _poolTemp;
}

Ref<IObjectGenerator> BTLEffectManager::EffectGenerator() const {
    return _poolEffect;
}

Ref<IObjectGenerator> BTLEffectManager::UIGenerator() const {
    return _poolUIEffect;
}

void BTLEffectManager::ReleaseTemporaryPool() {
    if (_poolTemp) {
        _poolTemp->Clear();
    }
}

void BTLEffectManager::ReleaseAll() {
    for (const Ref<PrefabPooler>& pool : {_poolTemp, _poolEffect, _poolUIEffect}) {
        if (pool) {
            pool->Clear();
        }
    }
}

// The two canvases may have different cameras and scales, so the screen point is the common ground
// between them. The result is local to the upper canvas's Transform, so the object should be a
// direct child of that node.
void BTLEffectManager::SyncBetweenCanvas(const Ref<Node>& uiAnchor, const Ref<Node>& upperUIObject) const {
    if (!uiAnchor || !upperUIObject) {
        return;
    }
    const Vec3 screen = _canvasUIEffect.ConvertScreenPoint(uiAnchor->Position());
    const Vec2 local = _canvasUpperUIEffect.ConvertLocalPointInRect(screen);
    upperUIObject->SetLocalPosition({local.x, local.y, 0});
}

// Both steps use the upper canvas's camera, unlike SyncBetweenCanvas, which starts from the effect
// canvas's.
Vec3 BTLEffectManager::ConvertWorldToUpperUIPosition(Vec3 world) const {
    const Vec2 local = _canvasUpperUIEffect.ConvertLocalPointInRect(_canvasUpperUIEffect.ConvertScreenPoint(world));
    return {local.x, local.y, 0};
}

Vec3 BTLEffectManager::WorldOfUIAnchor(const Ref<Node>& uiAnchor) const {
    if (!uiAnchor) {
        return Vec3(0);
    }
    const Ref<Camera> camera = _canvasUIEffect.GetCamera();
    if (!uiAnchor->GetComponentInParent<Canvas>() || !camera) {
        return uiAnchor->Position();
    }
    // Two cameras take part: the one of the node's own canvas tells where it shows on screen, and
    // the effect canvas's casts the ray back into the world.
    const Vec2 screen = UiSpace::WorldToScreen(uiAnchor->Position(), UiSpace::CameraOf(*uiAnchor));
    const Ray ray = camera->ScreenToRay(screen);
    // A ray from (0, 0, -10) along (1, 0, 2) meets the plane at (5, 0, 0). If there is no meeting
    // point, as with a ray parallel to the plane, the node's own position is the answer.
    const std::optional<float> distance = ray.DistanceToPlane(Vec3(0), Vec3(0, 0, 1));
    return distance ? ray.PointAt(*distance) : uiAnchor->Position();
}

// Gives the anchor object itself, on which pops are queued, where MakeOneShotEffect asks the
// facade for a parent node. Null without a facade.
Ref<BattleUIPopAnchorBase> BTLEffectManager::GetUpperUIAnchor(const std::shared_ptr<Party::PartyMember>& member) const {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    return facade ? facade->GetAnchorBase(member) : nullptr;
}

Ref<BattleUIPopAnchorBase>
BTLEffectManager::GetUpperUIAnchor(const std::shared_ptr<Combat::EnemyMonster>& enemy) const {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    return facade ? facade->GetAnchorBase(enemy) : nullptr;
}

} // namespace Tamsel::Battle::Presentation
