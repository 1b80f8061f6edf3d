#pragma once

#include "Prelude.h"
#include "battle/puzzle/addition/IPanelAddition.h"
#include "battle/puzzle/panel/PanelStatus.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnums.h"

#include <map>

namespace Tamsel::Battle::Puzzle {

class PanelStatusCtrl;
class PanelAdditionBase;

/// The base of every panel on the board. The board sees panels only through it: element and type, what the panel
/// may do now, how it moves through its statuses, where it lies, and the cover over it.
class PanelBase : public Component {
    DESCRIBED(PanelBase, Component);

public:
    PanelBase();
    ~PanelBase() override;

    // What the panel is and may do.

    virtual PanelStatus Status() const;
    virtual bool Idle() const { return Status() == PanelStatus::Idle; }
    virtual bool Awaking() const;
    virtual bool Falling() const { return Status() == PanelStatus::Falling; }
    virtual bool DropOut() const { return Status() == PanelStatus::DropOut; }
    virtual bool Caughting() const { return Status() == PanelStatus::Caughting; }
    virtual bool Caining() const;
    virtual bool Chainable() const;
    virtual bool Tappable() const { return Addition().Tappable(); }
    virtual bool Ornament() const { return false; }
    virtual bool CaughtDisastor() const;
    virtual bool IsIncludedLinkCount() const { return Chainable() && Addition().IsIncludedLinkCount(); }
    virtual Tamsel::Element Element() const { return _element; }
    virtual void SetElement(Tamsel::Element element);

    // Turns and transitions.

    virtual void StartTurn() {}
    virtual void EndTurn() {}
    virtual void Init(PanelType panelType, Tamsel::Element element);
    virtual bool TapEffect() { return false; }
    virtual void TransGenerate(PanelGenerateType type, float seconds, float delay);
    virtual bool TransCaughtDisaster(float seconds, float delay, const Ref<Node>& disappearEffect,
                                     PanelAdditionalKind ignored);
    virtual bool EmulateChain(PanelAdditionalKind ignored);

    /// 0: the panel chains; 1: nothing happened; 2: its cover took the link.
    virtual int TransChain(float seconds, float delay, PanelAdditionalKind ignored);
    virtual bool TransErasing(float seconds, float delay, const Ref<Node>& eraseEffect);
    virtual void TransExploding(float) { TransDisable(); }
    virtual void TransDisable();
    virtual void Delete();
    virtual bool ChangeChainState(float seconds, float delay);
    virtual bool IsChainableElement(Tamsel::Element element) const { return element == Element(); }

    PanelStatusCtrl& StatusCtrl();
    bool Movable();
    IPanelAddition& Addition() const;

    /// Removes the held cover first; null leaves the panel bare.
    void SetAddition(const Ref<PanelAdditionBase>& addition);
    bool ExistAddition() const { return Addition().Valid(); }
    Ref<PanelAdditionBase> AttachAddition(const Ref<PanelAdditionBase>& addition);
    void DetachAddition(const Ref<PanelAdditionBase>& addition);

    /// The owner id of buffs that this panel gives, drawn on first read.
    int UnitId();
    const Ref<Node>& BuilbordAnchor() const { return _builbordAnchor; }
    PanelType GetPanelType() const { return _panelType; }
    void SetPanelType(PanelType type) { _panelType = type; }
    bool Moved() const { return _moved; }
    void SetMoved(bool moved) { _moved = moved; }
    bool Destroyed() const { return _destroyed; }
    void SetDestroyed(bool destroyed) { _destroyed = destroyed; }
    int UniquePanelID() const { return _uniquePanelID; }
    void SetUniquePanelID(int id) { _uniquePanelID = id; }

    Vec2 Location() const { return _localLocation; }
    void SetLocation(Vec2 location);
    void SetDispPosition(Vec3 position);
    void SetFrame(Color color);
    bool Focus() const { return _focused; }
    void SetFocus(bool focus);
    void SetPuni(bool value);
    void SetStatusEffect(PanelStatus status, const Ref<Node>& effect);

    void TransIdle(bool force);
    void TransFalling();
    void TransDropOut();

    /// Once, on reaching Dissable.
    Event<Ref<PanelBase>> OnDisableCallback;
    Event<Ref<PanelBase>, PanelStatus> OnChangeStateCallback;

    /// For one-shot listeners; dropped on reaching Dissable.
    Event<Ref<PanelBase>, PanelStatus> OnTmpChangeStateCallback;
    Event<Ref<PanelBase>, bool> OnChangeSelectCallback;

    /// Counts every panel object made since the start; a pooled panel keeps its number.
    static int UniquePanelIDCounter();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

    virtual void InitProc() {}
    virtual void OnChangeStatus(PanelStatus status);

    void DropCallbacks();

    Ref<PanelStatusCtrl> _statusCtrl;
    Ref<Node> _builbordAnchor;
    Ref<Node> _baseAnchor;
    std::vector<Ref<Node>> _elements;
    std::map<PanelStatus, Ref<Node>> _statusEffects;
    Tamsel::Element _element;
    PanelType _panelType = PanelType::Panel;

private:
    Ref<PanelAdditionBase> _addition;
    int _unitId = 0;
    Vec2 _localLocation{0};
    bool _focused = false;
    bool _moved = false;
    bool _destroyed = false;
    int _uniquePanelID = 0;
};

} // namespace Tamsel::Battle::Puzzle
