#pragma once

#include "Prelude.h"
#include "battle/puzzle/panel/PanelStatus.h"

#include <unordered_map>

namespace Tamsel::Battle::Puzzle {

class PanelStatusCtrl;

/// A procedure that can take a play speed from the status machine.
class ISpeedValueSetable {
public:
    virtual ~ISpeedValueSetable() = default;
    virtual void SetPlaySpeed(float speed) = 0;
};

/// A procedure that can take a delay, in seconds, from the status machine.
class IDelayValueSetable {
public:
    virtual ~IDelayValueSetable() = default;
    virtual void SetDelay(float seconds) = 0;
};

/// What a status does while it lasts: usually plays one animator state, perhaps after a delay, and then asks for the
/// next status. One object per status and machine, reused on every visit.
class PanelStateProc {
public:
    virtual ~PanelStateProc() = default;

    virtual void Init(PanelStatusCtrl& owner) { _owner = &owner; }

    /// Leaves the status; the answer is not looked at.
    virtual bool End() { return true; }
    virtual void Start() = 0;

    static int GetAnimationNameHash(const std::string& name);

protected:
    PanelStatusCtrl& Owner() const { return *_owner; }

    /// Runs `func` now for 0 or less, otherwise after that many seconds of battle time.
    void Delay(Action<> func, float seconds);

    /// Cancels a delayed start.
    void EndProc();
    void NotifyStatusChanged();
    void FirstFrame(const std::string& name, int layer);

    /// Every animation starts from its beginning; `time` is not passed on.
    void Play(const std::string& name, int layer, float speed, float time = 0);

    /// Shows `standBy` while a delayed start waits, and gives the status that it stood in for.
    std::optional<PanelStatus> EnterStandBy(PanelStatus standBy);
    void LeaveStandBy(std::optional<PanelStatus> remembered);

private:
    // The machine owns its procedures and outlives them, so the back pointer cannot dangle.
    PanelStatusCtrl* _owner = nullptr;
    Subscription _proc;
};

/// Plays a state after a delay and asks for `_next` when it ends.
class PanelStateProc_Chain final : public PanelStateProc, public ISpeedValueSetable, public IDelayValueSetable {
public:
    PanelStateProc_Chain(std::string name, PanelStatus next, PanelStatus delaySt)
        : _name(std::move(name)), _next(next), _delaydSt(delaySt) {}

    void Start() override;
    bool End() override;
    void SetPlaySpeed(float speed) override { _playspeed = speed; }
    void SetDelay(float seconds) override { _delay = seconds; }
    float DelaySeconds() const { return _delay; }
    float PlaySpeedValue() const { return _playspeed; }

private:
    std::string _name;
    float _playspeed = 1;
    int _layer = 0;
    float _delay = 0;
    PanelStatus _next;
    PanelStatus _delaydSt;
};

/// Plays a state and stays in the status until somebody changes it.
class PanelStateProc_Play final : public PanelStateProc, public ISpeedValueSetable, public IDelayValueSetable {
public:
    PanelStateProc_Play(std::string name, PanelStatus delaySt, bool ignoreDeray, bool randum)
        : _name(std::move(name)), _ignoreDeray(ignoreDeray), _delaydSt(delaySt), _random(randum) {}

    void Start() override;
    bool End() override;
    void SetPlaySpeed(float speed) override { _playspeed = speed; }
    void SetDelay(float seconds) override { _delay = seconds; }

private:
    std::string _name;
    float _playspeed = 1;
    int _layer = 0;
    float _delay = 0;
    bool _ignoreDeray;
    PanelStatus _delaydSt;
    // Kept as given: no play of a panel's state draws on it.
    [[maybe_unused]] bool _random;
};

/// Runs several procedures together.
class PanelStateProc_Sync final : public PanelStateProc, public ISpeedValueSetable, public IDelayValueSetable {
public:
    explicit PanelStateProc_Sync(std::vector<std::unique_ptr<PanelStateProc>> procedures)
        : _list(std::move(procedures)) {}

    void Init(PanelStatusCtrl& owner) override;
    void Start() override;
    bool End() override;
    void SetPlaySpeed(float speed) override;
    void SetDelay(float seconds) override;

private:
    std::vector<std::unique_ptr<PanelStateProc>> _list;
};

/// Asks for `_next` after a while.
class PanelStateProc_DelaySec final : public PanelStateProc, public IDelayValueSetable {
public:
    explicit PanelStateProc_DelaySec(PanelStatus next) : _next(next) {}

    float DelaySec() const { return _delay; }
    void SetDelay(float seconds) override { _delay = seconds; }
    void Start() override;
    bool End() override;

private:
    PanelStatus _next;
    float _delay = 0;
};

/// Moves the status on without running the next status's procedure.
class PanelStateProc_Status final : public PanelStateProc {
public:
    explicit PanelStateProc_Status(PanelStatus status) : _next(status) {}

    void Start() override;

private:
    PanelStatus _next;
};

/// Shows or hides the panel for as long as the status lasts.
class PanelStateProc_Display final : public PanelStateProc {
public:
    explicit PanelStateProc_Display(bool on) : _on(on) {}

    void Start() override;
    bool End() override;

private:
    bool _on;
};

} // namespace Tamsel::Battle::Puzzle
