#pragma once

#include "battle/presentation/result/ResultController.h"
#include "engine/core/Math.h"
#include "ui/text/UITextCtrl.h"

namespace Tamsel {
class AnimatorCtrl;
class UIUserExpObj;
struct ExpBorder;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

/// A level before and after a result.
struct DispRankUp {
    int Befor = 0;
    int After = 0;
    bool RankUp() const { return Befor < After; }
    void Clear() { Befor = After = 0; }
};

/// Names the quest and marks its cleared missions.
class ResultTitleModule final : public ResultModule {
    DESCRIBED(ResultTitleModule, ResultModule);

public:
    bool Valid() const override { return true; }
    void Ready(const std::shared_ptr<const IResultDto>& data) override;
    void Skip() override {}
    void Dispose() override {}
    Routine Open() override;
    void Close() override {}

private:
    UITextCtrl _chapterName;
    UITextCtrl _mapName;
    UITextCtrl _mapSubName;
    UITextCtrl _questName;
    Ref<AnimatorCtrl> _animator;
    Ref<Node> _missionAnchor;
    std::vector<Ref<Node>> _missions;
    Ref<Node> _complete;
};

/// The player's old and new rank, and how many players each lets them follow.
class UserRankUpWindow final : public Component {
    DESCRIBED(UserRankUpWindow, Component);

public:
    void SetRank(int prev, int after);
    void SetFollowNum(int prev, int after);
    void Init(Action<> onClose) { _closeButton.SetListener(std::move(onClose)); }

private:
    void SetPair(UITextCtrl& prevText, UITextCtrl& afterText, int prev, int after);

    UITextCtrl _prevRank;
    UITextCtrl _afterRank;
    UITextCtrl _prevFollowNum;
    UITextCtrl _afterFollowNum;
    Color _defaultColor = Color::White;
    Color _upColor{1.0f, 0.79f, 0.3f, 1.0f};
    UIButtonCtrl _closeButton;
};

/// Counts the player's experience up, and shows the rank-up window when the rank rose.
class ResultUserModule final : public ResultModule {
    DESCRIBED(ResultUserModule, ResultModule);

public:
    bool Valid() const override { return true; }
    void Ready(const std::shared_ptr<const IResultDto>& data) override;
    void Skip() override;
    void Dispose() override;
    Routine Open() override;
    void Close() override {}

    DispRankUp RankUp;

    /// Where a player level begins, by the rank table.
    static void FindUserRanks(ExpBorder& border);

private:
    void WhenDisabled() override;
    Routine RankUpWindow();

    Ref<UIUserExpObj> _userExp;
    Ref<AnimatorCtrl> _animator;
    Ref<UserRankUpWindow> _rankupWindow;
    bool _closed = false;
};

} // namespace Tamsel::Battle::Presentation
