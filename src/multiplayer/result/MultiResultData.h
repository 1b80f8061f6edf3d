#pragma once

#include "battle/presentation/result/ResultData.h"
#include "engine/core/Property.h"

namespace Tamsel {
class AnimatorCtrl;
struct UserMultiResultResponse;
} // namespace Tamsel

namespace Tamsel::Multi::Result {

ENUM(AnimType, int32_t, None, ContentsIn, CharaIn);

/// A co-operative result as observable values, with the level-ups that its gauges show.
class MultiResultData {
public:
    using ResultAnimType = Battle::Presentation::ResultAnimType;
    using TapState = Battle::Presentation::TapState;

    Property<std::shared_ptr<const UserMultiResultResponse>>& Response() { return _response; }
    Property<TapState>& OnTapState() { return _tapState; }
    Property<bool>& DispParticipant() { return _dispParticipant; }
    Property<float>& AnimationNormalizeTime() { return _animationNormalizeTime; }
    Property<ResultAnimType>& OnResultAnimType() { return _resultAnimType; }

    void SetMultiResultResponse(std::shared_ptr<const UserMultiResultResponse> response) {
        _response.SetValue(std::move(response));
    }
    void SetTapState(TapState state) { _tapState.SetValue(state); }
    void SetParticipant(bool shown) { _dispParticipant.SetValue(shown); }
    void SetAnimationNormalizeTime(float time) { _animationNormalizeTime.SetValue(time); }
    void SetResultAnimType(ResultAnimType type) { _resultAnimType.SetValue(type); }
    const std::shared_ptr<const UserMultiResultResponse>& GetMultiResultResponse() const { return _response.Value(); }
    TapState GetTapState() const { return _tapState.Value(); }

    bool GetLevelUpFlg() const { return GetUserLevelUpFlg() || GetMemberLevelUpFlg() || GetMachinaLevelUpFlg(); }
    bool GetUserLevelUpFlg() const;
    bool GetMachinaLevelUpFlg() const;
    bool GetMemberLevelUpFlg() const;

private:
    Property<std::shared_ptr<const UserMultiResultResponse>> _response;
    Property<TapState> _tapState{TapState::None};
    Property<bool> _dispParticipant{false};
    Property<float> _animationNormalizeTime{0};
    Property<ResultAnimType> _resultAnimType{ResultAnimType::None};
};

class IMultiResultAnimator {
public:
    virtual ~IMultiResultAnimator() = default;
    virtual void SetAnimation(const std::string& name) = 0;
};

class IMultiResultContents {
public:
    virtual ~IMultiResultContents() = default;
    virtual void SetAnimation(const std::string& name) = 0;
};

/// Plays a named state and tells, when it ends, which of the result's animations that was.
class MultiResultAnimator : public Component, public IMultiResultAnimator {
    DESCRIBED(MultiResultAnimator, Component);

public:
    Event<Battle::Presentation::ResultAnimType> OnFinished;
    void SetAnimation(const std::string& name) override;

private:
    Ref<AnimatorCtrl> _animatorCtrl;
};

/// Plays a named state of the contents and tells, when it ends, whether it was their entry or a character's.
class MultiResultContents : public Component, public IMultiResultContents {
    DESCRIBED(MultiResultContents, Component);

public:
    Event<AnimType> OnFinished;
    void SetAnimation(const std::string& name) override;

private:
    Ref<AnimatorCtrl> _animatorCtrl;
};

/// The result scene's controller slot: it holds no behaviour of its own, and nothing drives the model above through it.
class MultiResultController : public Component {
    DESCRIBED(MultiResultController, Component);
};

} // namespace Tamsel::Multi::Result
