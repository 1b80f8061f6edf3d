#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "masterdata/enums/CharacterGrowthEnums.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/skill/SkillTreeRows.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::SkillTree {

/// The kind of a place on a board.
ENUM(SkillTreeNodeType, int32_t, Start, Panel, End);

/// The look of each kind of node: its icon and its glow.
class SkillTreeSetting : public Asset {
    DESCRIBED(SkillTreeSetting, Asset);

public:
    struct ElementSetting {
        SkillTreeElement _element = SkillTreeElement::None;
        std::shared_ptr<const Sprite> _icon;
        std::shared_ptr<const Sprite> _grow;

        SkillTreeElement Element() const { return _element; }
        const std::shared_ptr<const Sprite>& Icon() const { return _icon; }
        const std::shared_ptr<const Sprite>& Grow() const { return _grow; }

        RECORD(ElementSetting, _element, _icon, _grow);
    };

    /// Null for a kind without an entry.
    const ElementSetting* operator[](SkillTreeElement element) const;

    std::vector<ElementSetting> Elements;
};

/// A place on a board, laid out in the content, where a node's cell sits.
class SkillTreeNode : public Component {
    DESCRIBED(SkillTreeNode, Component);

public:
    SkillTreeNodeType NodeType() const { return _nodeType; }
    int NodeId() const { return _nodeId; }

private:
    SkillTreeNodeType _nodeType = SkillTreeNodeType::Panel;
    int _nodeId = 0;
};

/// The places of one board.
class SkillTreeNodes : public Component {
    DESCRIBED(SkillTreeNodes, Component);

public:
    /// The first place with that node number, or null.
    Ref<SkillTreeNode> operator[](int nodeNumber) const;

    /// Puts the cell on the node's place; null when the board has no such place.
    Ref<SkillTreeNode> Bind(int nodeNumber, const Ref<class SkillTreePanelCell>& cell) const;

private:
    std::vector<Ref<SkillTreeNode>> _nodes;
};

/// What sits on a place.
class SkillTreePanelCell : public Component {
    DESCRIBED(SkillTreePanelCell, Component);

public:
    virtual void Init(int id, SkillTreeNodeType type);
    virtual void Dispose() { OnClicked.Clear(); }

    int NodeId() const { return _nodeId; }
    SkillTreeNodeType NodeType() const { return _nodeType; }
    Ref<Node> LocationTransform() const { return Owner().Parent(); }

    Event<Ref<SkillTreePanelCell>> OnClicked;

private:
    int _nodeId = 0;
    SkillTreeNodeType _nodeType = SkillTreeNodeType::Panel;
};

/// A cell with an icon, the amount it adds, a grade, a selection mark and a button.
class SKillTreePanelBasic : public SkillTreePanelCell {
    DESCRIBED(SKillTreePanelBasic, SkillTreePanelCell);

public:
    void Init(int id, SkillTreeNodeType type) override;
    virtual void Clear();

    void SetIcon(std::shared_ptr<const Sprite> sprite);
    void SetParam(int value);
    void SetGrade(int value);
    void SetSelected(bool selected);

protected:
    void WhenCreated() override;

    Ref<Image> _icon;
    Ref<Text> _param;
    Ref<Text> _grade;
    Ref<Node> _selected;
    UIButtonCtrl _btn;
};

class SkillTreeSetting;

/// A node of the tree on its place: its look by kind, and the animations of its states.
class SkillTreeNodeObject : public SKillTreePanelBasic {
    DESCRIBED(SkillTreeNodeObject, SKillTreePanelBasic);

public:
    void Init(int id, SkillTreeNodeType type) override;
    void Clear() override;
    virtual bool IsPlaying() const;

    void SetGrow(std::shared_ptr<const Sprite> sprite);
    bool Opend() const { return (Status & 1) != 0; }
    bool Lock() const { return (Status & 2) != 0; }
    bool Enable() const { return Status == 0; }

    void SetMountMaster(std::shared_ptr<const SkillTreeMountNodeMaster> row);
    const std::shared_ptr<const SkillTreeMountNodeMaster>& MountMaster() const { return _mountMaster; }

    void SetIdle();
    void Set(int status);
    void UpdateStatus(int status, float delay);

    /// Called by the events of the node's clips: the node settles in the look of its state.
    void OnAnimationEventEnable(const std::string&) { SetIdle(); }
    void OnAnimationEventUnlock(const std::string&) { SetIdle(); }

    int Status = 0;
    int EffectCount = 0;
    std::shared_ptr<const SkillTreeSetting> Setting;

private:
    Ref<Image> _grow;
    Ref<AnimatorCtrl> _animator;
    Ref<Node> _anchor;
    std::shared_ptr<const SkillTreeMountNodeMaster> _mountMaster;
};

} // namespace Tamsel::SkillTree
