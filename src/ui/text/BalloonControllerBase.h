#pragma once

#include "Prelude.h"
#include "masterdata/enums/StoryEnums.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// A balloon that types its line out character by character. Its owner decides when the line ends:
///     balloon->Clear(); balloon->SetBalloon(name, position, line); balloon->Init();
class BalloonControllerBase : public Component {
    DESCRIBED(BalloonControllerBase, Component);

public:
    std::string Scenario;
    /// Set it to have the rest of the line shown in the next frame.
    bool IsUserEnd = false;
    /// More of the line shows; at most once a frame.
    Action<> OnUpdateText;

    virtual void SetBalloon(const std::string& characterName, CharacterPosition characterPosition,
                            const std::string& scenario);
    virtual void Clear();
    /// Begins to type. It does not end an earlier typing; Clear does.
    void Init();
    void SetNextLine();
    bool IsCompleteDisplayText() const;

    float FontSize() const;
    void SetFontSize(float size);
    /// Dims the balloon, and brightens it again.
    void GlayOn();
    void GlayOff();

private:
    enum class BalloonState { None, Glay };

    static constexpr double ClearedStartTime = 1;

    void Reveal();
    void Brighten(float amount) const;

    Ref<Text> _line;
    float intervalForCharacterDisplay = 0.05f;
    /// Invites the next tap. Only the first balloon among its siblings shows it.
    Ref<Node> _nextAnchor;

    BalloonState _state = BalloonState::None;
    /// The line, with its breaks hidden in tags.
    std::string currentText;
    /// What shows of the line, and its mark-up alone; empty when it has neither tags nor breaks.
    std::string _removeTagStr;
    std::string _onlyTagStr;
    int _visibleLength = 0;
    float timeUntilDisplay = 0;
    /// When the typing began.
    double timeElapsed = ClearedStartTime;
    int lastUpdateCharacter = -1;
    Subscription Thread;
};

} // namespace Tamsel
