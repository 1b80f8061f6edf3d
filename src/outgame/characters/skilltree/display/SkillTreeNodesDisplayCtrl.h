#pragma once

#include "masterdata/enums/CharacterTraits.h"
#include "outgame/characters/skilltree/display/SkillTreeCells.h"
#include "outgame/characters/skilltree/display/SkillTreeLines.h"

#include <map>

namespace Tamsel {
class PlayMotionModuleCtrlObject;
class PlayModuleCtrlObjectBase;
class PrefabPooler;
class SkillTreeMasterData;
class SkillTreeNodeData;
} // namespace Tamsel

namespace Tamsel::SkillTree {

/// One board: its places, its lines, its animations and the break button with its note.
class SkillTreeRarityPlate : public Component {
    DESCRIBED(SkillTreeRarityPlate, Component);

public:
    Tamsel::Rarity Rarity() const { return _rarity; }
    void SetInfoText(const std::string& text);
    void Clear();
    void Bind(int treeNodeId, const Ref<SkillTreePanelCell>& cell);
    void Joint(int low, int high, SkillTreeLineStatus status);
    std::vector<SkillTreeLines::LineInfo> FindLines(int treeNodeId) const;
    void SetAll(SkillTreeLineStatus status);
    void Play(const std::string& key);

    const Ref<SkillTreeNodes>& Nodes() const { return _nodes; }
    const Ref<SkillTreeLines>& Lines() const { return _lines; }

    Action<Tamsel::Rarity, Ref<SkillTreePanelCell>> OnNodeClicked;

private:
    void WhenCreated() override;

    Tamsel::Rarity _rarity = Tamsel::Rarity::N;
    Ref<SkillTreeNodes> _nodes;
    Ref<SkillTreeLines> _lines;
    Ref<Node> _breakButtonAnchor;
    Ref<Node> _breakButtonPrefab;
    Ref<PlayMotionModuleCtrlObject> _breakButton;
};

/// Puts a character's tree onto the boards, and changes its nodes, lines and boards as they open.
class SkillTreeNodesDisplayCtrl : public Component {
    DESCRIBED(SkillTreeNodesDisplayCtrl, Component);

public:
    /// Null for a node that is not shown.
    Ref<SkillTreeNodeObject> operator[](int treeNodeId) const;

    void Create(const SkillTreeMasterData& master, const std::map<int, int>& statuses);
    void Clear();
    void Dispose();
    void SetOpenRarity(Tamsel::Rarity opened, bool rarityBreakReady);
    void SetInfo(Tamsel::Rarity rarity, const std::string& text);
    void UpdateRarity(Tamsel::Rarity rarity, int act);
    void UpdateNode(int treeNodeId, const std::map<int, int>& statuses);
    void SetAllLineState(Tamsel::Rarity rarity, SkillTreeLineStatus status);

    static SkillTreeLineStatus MakeLineStatus(const std::map<int, int>& statuses, int a, int b);
    static std::string GetNodeName(const SkillTreeNodeData& node);

    Ref<SkillTreeRarityPlate> Plate(Tamsel::Rarity rarity) const;

    Action<int> OnNodeSelect;

private:
    void WhenCreated() override;
    void OnClicked(Tamsel::Rarity rarity, const Ref<SkillTreePanelCell>& cell) const;

    Ref<Node> _nodePrefab;
    Ref<Node> _treeTransform;
    Ref<PrefabPooler> _pooler;
    std::shared_ptr<const SkillTreeSetting> _setting;
    std::map<int, Ref<SkillTreeNodeObject>> _nodes;
    std::map<Tamsel::Rarity, Ref<SkillTreeRarityPlate>> _plates;
};

/// Plays the small effects that an animated object's clips ask for by name.
class SkillTreeEffectShot : public Component {
    DESCRIBED(SkillTreeEffectShot, Component);

public:
    struct ShotEffect {
        std::string Name;
        Ref<Node> Effect;
        bool WaitEnd = true;

        RECORD(ShotEffect, Name, Effect, WaitEnd);
    };

    void OnAnimationEventShotEffect(const std::string& name);
    bool IsPlaying() const { return EffectCount > 0; }

    std::vector<ShotEffect> Effects;
    int EffectCount = 0;
};

/// The screen's one pool of small effects.
class SkillTreeUIEffectManager : public Component {
    DESCRIBED(SkillTreeUIEffectManager, Component);

public:
    static Ref<SkillTreeUIEffectManager> Instance();

    /// The effect playing, or null when none was made. `onEnd` runs as it ends and goes back to the pool.
    Ref<PlayModuleCtrlObjectBase> ShotEffect(const Ref<Node>& prefab, const Ref<Node>& parent, Action<> onEnd);
    void Clear();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Ref<PrefabPooler> _pooler;
};

} // namespace Tamsel::SkillTree
