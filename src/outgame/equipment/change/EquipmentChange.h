#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel {
class PossessionEquipment;
class UIItemIcon;
class UIStatusLimitBreak;
struct UserCharacter;
} // namespace Tamsel

namespace Tamsel::Equip {

class EquipmentItem;
class IEquipmentDetailModel;

/// What a character wears in its first slot, and what the player has picked to wear in its place.
class EquipmentChangeModel : public Trackable {
public:
    static constexpr char ConfirmDialogTitle[] = "確認";
    static constexpr char ConfirmDialogMessage[] = "{0}が\n装着している装備を外して\n装備しますか？";

    explicit EquipmentChangeModel(std::shared_ptr<UserCharacter> character);

    /// A panel for the piece, or the empty one for none.
    static std::shared_ptr<IEquipmentDetailModel> CreateDetailModel(const std::shared_ptr<PossessionEquipment>& item);

    const std::shared_ptr<UserCharacter>& Character() const { return _character; }
    const std::shared_ptr<IEquipmentDetailModel>& CurrentEquipment() const { return _currentEquipment; }
    const std::shared_ptr<IEquipmentDetailModel>& SelectedEquipment() const { return _selectedEquipment; }

    void SetSelectedEquipment(const std::shared_ptr<PossessionEquipment>& item);
    /// Both panels from the player's data, after something may have changed them.
    void RefreshData();
    /// Asks first when another character wears the pick. Afterwards the current panel shows what the player's data
    /// says is worn, so a refused change leaves it as it was.
    Routine ChangeEquipment();

private:
    void ReadCurrentEquipment();

    std::shared_ptr<UserCharacter> _character;
    std::shared_ptr<IEquipmentDetailModel> _currentEquipment;
    std::shared_ptr<IEquipmentDetailModel> _selectedEquipment;
};

/// One of the two panels: a piece's icon, name, limit break, stats and ability, or a note that there is none.
class EquipmentDetailUI : public Component {
    DESCRIBED(EquipmentDetailUI, Component);

public:
    void Dispose();

    Ref<Node> SetRoot;
    Ref<Node> UnsetRoot;
    Ref<Text> NameText;
    Ref<UIItemIcon> Icon;
    Ref<UIStatusLimitBreak> LimitBreakIcon;
    Ref<Text> LimitBreakCount;
    Ref<Text> MaxLimitBreakCount;
    Ref<Button> DetailButton;
    Ref<Text> HpValueText;
    Ref<Text> AtkValueText;
    Ref<Text> DefValueText;
    Ref<Text> HealValueText;
    Ref<Text> CriticalRatioValueText;
    Ref<Text> CriticalScaleValueText;
    Ref<Text> CombatPowerValueText;
    Ref<Node> _noAbility;
    Ref<Node> _tagAbility;
};

/// The upper half of the change screen.
class EquipmentChangeUI : public Component {
    DESCRIBED(EquipmentChangeUI, Component);

public:
    void Dispose();

    Ref<EquipmentDetailUI> CurrentEquipment;
    Ref<EquipmentDetailUI> SelectedEquipment;
    Ref<Button> DecideButton;
};

namespace EquipmentDetailUIREfrector {

/// An empty panel keeps the values that it showed last, hidden.
void Refrect(EquipmentDetailUI& ui, const IEquipmentDetailModel& model);

} // namespace EquipmentDetailUIREfrector

/// Wires the change model to its panels and the decide button.
class EquipmentChangeUIController : public Trackable {
public:
    EquipmentChangeUIController(std::shared_ptr<EquipmentChangeModel> model, Ref<EquipmentChangeUI> ui);

    void Init();
    void RefrectUI();
    /// From the list: the picked entry, or null when the pick was taken back.
    void SetSelectedEquipment(const std::shared_ptr<EquipmentItem>& item);
    void OpenEquipmentDetailWindow(const std::shared_ptr<IEquipmentDetailModel>& model);
    void ChangeEquipment();
    void Dispose();

    const std::shared_ptr<EquipmentChangeModel>& Model() const { return _model; }

    /// Whenever what is worn may have changed.
    Action<> OnUpdate;

private:
    Routine ChangeEquipmentRoutine();

    std::shared_ptr<EquipmentChangeModel> _model;
    Ref<EquipmentChangeUI> _ui;
    std::vector<Subscription> _clicks;
};

} // namespace Tamsel::Equip
