#pragma once

#include "Prelude.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "util/playback/PlayModule.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Battle::Party {

class PartyMember;

/// A place in a cut-in or attack scene where a member's model, borrowed from the battle's model manager, plays.
class PartyMemberSpineAnchor final : public Component {
    DESCRIBED(PartyMemberSpineAnchor, Component);

public:
    /// A new member gives the old one's model back and borrows its own.
    void SetMember(const std::shared_ptr<PartyMember>& member);
    const std::shared_ptr<PartyMember>& Member() const { return _member; }
    const Ref<PlayModuleCtrlObjectBase>& Spine() const { return _pictObject; }

    void RemoveEffect();
    void MakeCharacterObject();

    /// The parent of the borrowed model, made on first use.
    const Ref<Node>& EmptyObj();
    void Ready(bool active);

    /// Draws the borrowed model, now and later, in this order of its layer.
    void SetSortingOrder(int order);

    /// Plays the name, or the anchor's own animation for an empty one.
    void Play(const std::string& name = {});
    bool IsPlaying() const;
    void Stop();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::string _animeName = "Idle";
    bool _palyLoop = true;
    bool _palyOnEnable = false;
    std::string _sortingLayer;
    int _sortingOrder = 0;
    Ref<PlayModuleCtrlObjectBase> _pictObject;
    std::shared_ptr<PartyMember> _member;
    Ref<Node> _emptyObj;
};

/// The balloon of a multiplayer battle: the seconds left to the player whose turn it is, or that a partner thinks.
class MultiPlayBalloon final : public Component {
    DESCRIBED(MultiPlayBalloon, Component);

public:
    struct ColorState {
        float border = 0;
        Engine::Color Color = Engine::Color::White;

        RECORD(ColorState, border, Color);
    };

    using Timer = CountDownTimer<BattleTimerType>;

    /// Hidden without a running timer with time left.
    void UpdateDisplay(const Timer* timer);

    /// The colour of the first entry whose border reaches the seconds; the default one when none does.
    Engine::Color FindColor(float seconds) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<Text> _text;
    Ref<Image> _balloon;
    Engine::Color _defaultColor = Engine::Color::White;
    std::vector<ColorState> _colors;
    std::shared_ptr<Timer> _timer;
};

} // namespace Tamsel::Battle::Party
