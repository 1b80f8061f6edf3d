#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/text/UITextCtrl.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Slider;
class Sprite;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class UICharaIcon;
class UICharaImage;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

/// A proficiency rise of one character.
struct ReleaseScenarioParam {
    int charaId = 0;
    int dressId = 0;
    int beforeLevel = 0;
    int afterLevel = 0;
};

/// The lines of what a proficiency rise unlocked, the newest level first.
class ProficiencyRewords {
public:
    void Ready(const ReleaseScenarioParam& param);
    /// Shows one page of lines on the texts; a page past the end shows page 0. Returns the page shown.
    int Apply(int page, std::vector<UITextCtrl>& texts) const;

    /// What one level unlocked: its effects, its rewards and the voice line. Nothing for a level without a row.
    static std::vector<std::string> GetRewors(int charaId, int proficiencyId, int level);

    std::vector<std::string> stack;
};

/// A party member's proficiency rose: the character's picture and, a page at a time, what each new level unlocked.
class ProficiencyRankUpWindow final : public Component {
    DESCRIBED(ProficiencyRankUpWindow, Component);

public:
    void Ready(const ReleaseScenarioParam& param);
    void Open();
    bool IsPlaying() const;
    void Out();

    const ProficiencyRewords& Rewords() const { return rewords; }
    int Page() const { return page; }

private:
    void EachFrame() override;

    Ref<UICharaImage> _icon;
    std::vector<UITextCtrl> _contens;
    Ref<AnimatorCtrl> _animator;
    float _switchSpan = 3;
    ProficiencyRewords rewords;
    float delay = 0;
    int page = 0;
};

/// The proficiency line of a character's status: the value, the next level's value, the share reached and the
/// level's icons.
class ProficiencyDescriptor final : public Component {
    DESCRIBED(ProficiencyDescriptor, Component);

public:
    /// The second level is not used.
    void SetProficiencyUI(float src, float unused, int add);
    void SetProficiencyText(int now, int next);
    void SetProficiencyText(int value);
    void SetAddProficiencyText(int value);
    void SetNextProficiencyText(int value);
    void SetProficiencySlider(float value);
    void SetProficiencyIcons(int count);

private:
    void ShowMax(bool max);

    Ref<Text> _proficiency;
    Ref<Node> _proficiencySlashObject;
    Ref<Text> _nextProficiency;
    Ref<Node> _maxObject;
    Ref<Text> _addProficiency;
    Ref<Slider> _proficiencySlider;
    std::vector<Ref<Image>> _proficiencyIcons;
    std::shared_ptr<const Sprite> _lightingSprite;
    std::shared_ptr<const Sprite> _extinctionSprite;
};

/// One released character story.
class ReleaseCharaScenarioNode final : public Component {
    DESCRIBED(ReleaseCharaScenarioNode, Component);

public:
    void SetIcon(int charaId, int dressId);
    void SetScenarioName(const std::string& name);

private:
    Ref<UICharaIcon> _charaIconPrefab;
    Ref<Node> _characterAnchor;
    Ref<Text> _scenarioName;
};

/// Lists released character stories.
class ReleaseCharaScenarioWindow final : public Component {
    DESCRIBED(ReleaseCharaScenarioWindow, Component);

public:
    void Init(Action<> onClose) { _closeButton.SetListener(std::move(onClose)); }
    Ref<ReleaseCharaScenarioNode> CreateNode(int charaId, int dressId, const std::string& name);

private:
    Ref<ReleaseCharaScenarioNode> _scenarioNode;
    Ref<Node> _scenarioAnchor;
    UIButtonCtrl _closeButton;
};

} // namespace Tamsel::Battle::Presentation
