#pragma once

#include "masterdata/dto/ResultDtos.h"
#include "ui/text/UITextCtrl.h"
#include "util/playback/PlayModule.h"

#include <optional>

namespace Tamsel {

class UIDisplaySwitch;
class UIGaugeCtrlBase;

/// Where a level begins.
struct ExpBorder {
    int Level = 0;
    /// The total experience. Beyond the table it is the last level's; without a table, -1.
    int BorderExp = 0;

    bool Valid() const { return BorderExp >= 0; }
};

/// Counts a gain of experience up, level by level. Its owner knows the level table:
///     gauge->FindBorder = ...; gauge->SetExpDto(dto); gauge->Ready(); gauge->Play();
class UIUserExpObj : public PlayModuleCtrlObjectBase {
    DESCRIBED(UIUserExpObj, PlayModuleCtrlObjectBase);

public:
    /// Fills in the border's experience for its level.
    Action<ExpBorder&> FindBorder;

    const std::optional<UserExpDto>& ExpDto() const { return _expDto; }
    void SetExpDto(std::optional<UserExpDto> dto) { _expDto = dto; }

    /// Shows the state before the gain.
    void Ready();
    /// Drops the end handlers that are pending.
    void Play(float delay = 0) override;
    bool IsPlaying() const override { return static_cast<bool>(Thread); }
    void Skip();
    /// Shows that share of the gain. The level never goes down again.
    void UpdateExpRate(float rate);

private:
    void WhenDestroyed() override;
    Routine PlayExpCounter(float delay);
    void Finish();
    int Gain() const { return _expDto.value().AfterExp - _expDto.value().BeforeExp; }
    ExpBorder BorderOf(int level) const;
    void ClimbTo(int exp);
    void PlayLevelUp();

    Ref<UIGaugeCtrlBase> _gauge;
    UITextCtrl _level;
    UITextCtrl _expGain;
    UITextCtrl _exp;
    UITextCtrl _next;
    Ref<PlayMotionModuleCtrlObject> _levelUp;
    float _sec = 2;
    /// Seconds for each point of a small gain.
    float _minimumSpeed = 0.1f;
    Ref<UIDisplaySwitch> _maxDisp;

    std::optional<UserExpDto> _expDto;
    /// The level that is shown, and the next.
    std::optional<ExpBorder> Befor;
    ExpBorder Border;
    RoutineHandle Thread;
};

} // namespace Tamsel
