#pragma once

#include "battle/presentation/result/ResultController.h"
#include "battle/presentation/result/ResultTitleModule.h"
#include "engine/core/OrderedMap.h"
#include "masterdata/dto/ResultDtos.h"
#include "ui/text/UITextCtrl.h"

#include <optional>

namespace Tamsel {
class AnimatorCtrl;
class IMachinaCard;
class UIUserExpObj;
struct ExpBorder;
} // namespace Tamsel

namespace Tamsel::Party {
class GroupMachinaBonusNode;
} // namespace Tamsel::Party

namespace Tamsel::Battle::Presentation {

/// Where the machina's levels begin, from its old level to one past the new.
class MachinaExps {
public:
    void Ready(int expTableId, const DispRankUp& rankUp);
    /// Outside those levels, the last level's total; 0 without levels.
    int GetNeed(int level) const;

private:
    Engine::OrderedMap<int, int> _needs;
};

/// The machina's old and new level, with a line for each bonus gained.
class MachinaRankUpWindow final : public Component {
    DESCRIBED(MachinaRankUpWindow, Component);

public:
    void Ready(int machinaId, int befor, int after);
    void MakeBonus(int machinaId, int level);
    void Dispose();
    Routine Play();
    void Out();

    const std::vector<Ref<Party::GroupMachinaBonusNode>>& Nodes() const { return _nodes; }

private:
    Ref<IMachinaCard> _machinaUI;
    UITextCtrl _befor;
    UITextCtrl _after;
    Ref<Party::GroupMachinaBonusNode> _bonusPrefab;
    Ref<Node> _anchor;
    Ref<AnimatorCtrl> _animator;
    std::vector<Ref<Party::GroupMachinaBonusNode>> _nodes;
};

/// The party's machina: its experience counts up, and a level rise shows the rank-up window.
class ResultMachinaModule final : public ResultModule {
    DESCRIBED(ResultMachinaModule, ResultModule);

public:
    bool Valid() const override { return ExpDto.has_value(); }
    void Ready(const std::shared_ptr<const IResultDto>& data) override;
    void Skip() override;
    void Dispose() override;
    Routine Open() override;
    void Close() override;

    MachinaExps Exps;
    DispRankUp RankUp;
    std::optional<UserMachinaExpDto> ExpDto;

private:
    Ref<IMachinaCard> _machinaUI;
    Ref<UIUserExpObj> _machinaExp;
    Ref<AnimatorCtrl> _animator;
    Ref<MachinaRankUpWindow> _rankUpWnd;
};

} // namespace Tamsel::Battle::Presentation
