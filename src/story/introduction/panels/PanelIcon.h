#pragma once

#include "story/introduction/script/CommandData.h"
#include "story/introduction/stage/TapEvent.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel::Introduct {

class CommandProcess;

ENUM(PanelIconType, int32_t, Scenario, Archive);

/// One sign to place on the stage.
struct PanelIconSetting {
    Vec2 Position{0};
    std::shared_ptr<const Sprite> IconSprite;
    /// Between the popup's sound and the icon's appearance.
    float PopupDelay = 0;
    PanelIconType IconType = PanelIconType::Scenario;
    /// The script that a scenario icon plays.
    CommandCsvAsset CsvAsset;
    /// Free for the icon's kind.
    std::string Value;

    RECORD(PanelIconSetting, Position, IconSprite, PopupDelay, IconType, CsvAsset, Value);
    static void Refine(Describer<PanelIconSetting>& type);
};

class PanelIcon;

/// The stage's signs and the templates that build them.
struct PanelAllSetting {
    std::vector<Ref<PanelIcon>> IconPrefabs;
    std::vector<PanelIconSetting> IconSettings;

    RECORD(PanelAllSetting, IconPrefabs, IconSettings);
};

/// A tappable sign that pops up on the stage. A tap plays its sound and then its own routine.
class PanelIcon : public TouchableObject {
    DESCRIBED(PanelIcon, TouchableObject);

public:
    virtual PanelIconType GetPanelIconType() const = 0;
    virtual void Init(const PanelIconSetting& setting);

    void Show();
    Routine ShowCoroutine();
    void StartRun(Action<> onComplete);
    Routine RunCoroutine();
    void PlaySe(const std::string& cueName) const;

    const PanelIconSetting& Setting() const { return _setting; }
    bool IsShown() const;
    void SetOnComplete(Action<> onComplete) { _onComplete = std::move(onComplete); }

protected:
    virtual Routine Run() = 0;

    Ref<Animator> _animator;
    Ref<Image> _iconImage;
    std::string _popupSeCueName;
    std::string _tapSeCueName;
    PanelIconSetting _setting;
    Action<> _onComplete;
};

/// A sign whose tap plays a further script: an explanation scene.
class ScenarioPanelIcon final : public PanelIcon {
    DESCRIBED(ScenarioPanelIcon, PanelIcon);

public:
    PanelIconType GetPanelIconType() const override { return PanelIconType::Scenario; }
    const std::shared_ptr<CommandProcess>& Process() const { return _process; }

protected:
    Routine Run() override;

private:
    void EachFrame() override;

    std::shared_ptr<CommandProcess> _process;
};

/// Builds the stage's signs and makes them pop up.
class PanelStorage final : public Component {
    DESCRIBED(PanelStorage, Component);

public:
    void Init(const PanelAllSetting& setting) { _allSetting = setting; }
    void ShowAll();
    Routine ShowCoroutine();
    /// Leaves the signs as they are.
    void HideAll() {}
    const std::vector<Ref<PanelIcon>>& PanelIcons() const { return _panelIcons; }

private:
    std::vector<Ref<PanelIcon>> _panelIcons;
    PanelAllSetting _allSetting;
};

} // namespace Tamsel::Introduct
