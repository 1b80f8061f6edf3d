/*
 * Plays an effect through the playback module of its node and places it from its arguments. Play
 * hooks the end of the animation, removes the node if it was to run once, and then calls the
 * caller's action. Setup stores the arguments that Motion, Position and Shape read, so a named
 * motion is played only if Setup came before Play.
 */
#include "story/dynamic/ScenarioObjectBase.h"

#include "engine/reflect/Describe.h"
#include "util/playback/PlayModuleCtrlUtil.h"

namespace Tamsel {

namespace {

/// An effect placed at no depth would lie in the plane of the story's pictures.
constexpr float LeastDepth = 5;

bool IsTrapezoid(WindowShape shape) {
    return shape == WindowShape::SmallTrapezoid || shape == WindowShape::MidiumTrapezoid ||
           shape == WindowShape::LargeTrapezoid;
}

} // namespace

DESCRIBE(ScenarioObjectBase) {
    FIELDS(_leftOffset, _rightOffset);
    // The story adds it to an effect whose template lacks it.
    type.AddedByCode();
}

void ScenarioObjectBase::Play(ScenarioAnimationType type, Action<> next) {
    const Ref<PlayModuleCtrlObjectBase> module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(Ref<Node>(&Owner()));
    if (!module) {
        return;
    }
    // The callback holds the node rather than this component, and tests it again before destroying
    // it.
    const Ref<Node> self = &Owner();
    module->OnAnimationEnd().Set([type, next, self] {
        if (type == ScenarioAnimationType::StartOnPlayOnce && self) {
            Destroy(self);
        }
        next();
    });
    const Ref<PlayMotionModuleCtrlObject> motions =
        Ref<PlayMotionModuleCtrlObject>(dynamic_cast<PlayMotionModuleCtrlObject*>(module.Get()));
    // A named motion needs a module that plays motions; any other module just plays its default.
    if (!Motion().empty() && motions) {
        motions->Play(Motion());
    } else {
        module->Play();
    }
}

std::string ScenarioObjectBase::Motion() const {
    if (!_args) {
        return {};
    }
    return (*_args)["Motion"].value_or("");
}

CharacterPosition ScenarioObjectBase::Position() const {
    return _args ? _args->GetEnum<CharacterPosition>("Position") : CharacterPosition::None;
}

WindowShape ScenarioObjectBase::Shape() const {
    return _args ? _args->GetEnum<WindowShape>("Shape") : WindowShape::None;
}

// Offsets are added to the present position, so a second call would shift the node again. The side
// offsets apply to trapezoid shapes only, while X and Y apply to all.
void ScenarioObjectBase::Setup(std::shared_ptr<const CommandExArgs> args) {
    _args = std::move(args);
    Vec3 position = Owner().LocalPosition();
    if (IsTrapezoid(Shape())) {
        switch (Position()) {
        case CharacterPosition::Left:
        case CharacterPosition::UpperLeft:
        case CharacterPosition::LowerLeft:
            position += _leftOffset;
            break;
        case CharacterPosition::Right:
        case CharacterPosition::UpperRight:
        case CharacterPosition::LowerRight:
            position += _rightOffset;
            break;
        default:
            break;
        }
    }
    if (_args) {
        position.x += static_cast<float>(_args->GetInt("X"));
        position.y += static_cast<float>(_args->GetInt("Y"));
    }
    if (position.z <= 0) {
        position.z = LeastDepth;
    }
    Owner().SetLocalPosition(position);
    // Scale is a whole number, and 0 or less leaves the node's scale as it is.
    if (const int scale = _args ? _args->GetInt("Scale") : 0; scale >= 1) {
        Owner().SetLocalScale(Vec3(static_cast<float>(scale)));
    }
}

} // namespace Tamsel
