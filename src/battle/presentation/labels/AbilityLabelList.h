#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <map>
#include <memory>

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class PrefabPooler;
class UITMPNumberCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::Puzzle {
class PanelFactory;
} // namespace Tamsel::Battle::Puzzle

namespace Tamsel::Battle::Combat {
class AbilityCtrl;
class PlayerExSkillManager;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {

class AbilityLabelNode;
class BattleUIPopAnchorBase;

/// Makes ability labels from their template, dressed in the look of the ability's tag.
class AbilityLabelFactory final : public Component {
    DESCRIBED(AbilityLabelFactory, Component);

public:
    /// Null when the ability's tag has no label in the battle's tuning.
    Ref<AbilityLabelNode> Disp(const Combat::AbilityCtrl& ability, int step, const Ref<Node>& anchor);
    void Unuse(const Ref<AbilityLabelNode>& label);

private:
    Ref<Node> _abilityLabel;
    Ref<PrefabPooler> _pooler;
};

/// The labels shown over the acting member, at most one per ability.
class AbilityLabelListCtrl : public Component {
    DESCRIBED(AbilityLabelListCtrl, Component);

public:
    bool Busy() const { return !_nodes.empty(); }

    /// Drops every label and moves the list to the new member.
    void Ready(Vec3 position);
    /// A fired ability: a new label that counts up and closes by itself, or a higher count on the one shown.
    void Shot(const Combat::AbilityCtrl& ability, int step);
    /// A label that only plays in and stays until the list is cleared.
    void Open(const Combat::AbilityCtrl& ability, int step);
    void Clear();
    /// A shot label has started to close; it goes back to its pool by itself.
    void OnNodeClose(int abilityId);

    /// The label shown for that ability, or null.
    Ref<AbilityLabelNode> Shown(int abilityId) const;

protected:
    Ref<AbilityLabelNode> Take(const Combat::AbilityCtrl& ability, int step, bool& made);

    Ref<AbilityLabelFactory> _factory;
    Ref<Node> _labelAnchor;
    std::map<int, Ref<AbilityLabelNode>> _nodes;
};

/// What a held group of panels would do: how many it links, the bonus panel it would leave, whether it is the acting
/// member's colour, and which of that member's abilities it would raise, and by how many steps.
class BattleUITapForecast final : public AbilityLabelListCtrl {
    DESCRIBED(BattleUITapForecast, AbilityLabelListCtrl);

public:
    /// Centres the forecast on the farthest panel of the group; only its labels shift to stay on the canvas.
    void Ready(const Ref<Node>& mark);
    void Play(int link, Tamsel::Element elm);
    void Close();

    /// How far the labels must shift so that a forecast `width` wide at `x` stays on a canvas `canvasWidth` wide.
    static float LabelOffset(float x, float width, float canvasWidth);

private:
    Routine ActPop(int link, Tamsel::Element elm);

    Ref<Puzzle::PanelFactory> _panelFactory;
    Ref<Combat::PlayerExSkillManager> _abilityMgr;
    Ref<Image> _bonusIcon;
    Ref<Node> _bonusDisp;
    Ref<UITMPNumberCtrl> _linkTxt;
    float _span = 0.02f;
    Ref<BattleUIPopAnchorBase> _pop;
    Ref<AnimatorCtrl> _colorBonus;
    RoutineHandle _main;
};

} // namespace Tamsel::Battle::Presentation
