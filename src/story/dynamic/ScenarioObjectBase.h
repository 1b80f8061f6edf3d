#pragma once

#include "Prelude.h"
#include "masterdata/enums/StoryEnums.h"
#include "story/player/CommandExArgs.h"

namespace Tamsel {

/// The part of every story effect that plays it: once, removing itself at the end, or waiting at its end. Words of
/// the form key:value may place it (Position, Shape, X, Y, Scale) and name its motion.
class ScenarioObjectBase : public Component {
    DESCRIBED(ScenarioObjectBase, Component);

public:
    void Play(ScenarioAnimationType type, Action<> next);

    std::string Motion() const;
    CharacterPosition Position() const;
    WindowShape Shape() const;

    virtual void Setup(std::shared_ptr<const CommandExArgs> args);
    const std::shared_ptr<const CommandExArgs>& Args() const { return _args; }

private:
    Vec3 _leftOffset{};
    Vec3 _rightOffset{};
    std::shared_ptr<const CommandExArgs> _args;
};

} // namespace Tamsel
