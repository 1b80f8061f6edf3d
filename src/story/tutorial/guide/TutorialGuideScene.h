#pragma once

#include "story/tutorial/guide/GuideData.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Tamsel {

class ImageWindow;
class TalkUI;

/// The guide's balloon, frame, picture window and full-screen tap catcher.
class TutorialGuideUI : public Component {
    DESCRIBED(TutorialGuideUI, Component);

public:
    void Init();
    void SetScreen(const GuideScreenInfo& info);
    void SetTalkAnchor(int anchor);

    Ref<TalkUI> Talk;
    Ref<TapFrame> Frame;
    Ref<Node> Screen;
    Ref<Button> ScreenButton;
    Ref<ImageWindow> Images;

private:
    void WhenStarted() override;

    std::vector<Ref<Node>> _anchors;
    Ref<Image> _screenImage;
    Color _screenColor;
    int _currentAnchor = -1;
};

/// One step as it plays.
class GuideCommand : public Trackable {
public:
    virtual ~GuideCommand() = default;
    virtual Routine Run() = 0;

    GuideData Data;
    Ref<TutorialGuideUI> UI;
    /// Set by a step that could not play as written; the steps after it count on it, so the guide stops there.
    bool astray = false;

protected:
    Routine Talk();
    bool finished = false;
};

namespace GuideCommandFactory {

/// None for a step of no known kind.
std::shared_ptr<GuideCommand> Create(const GuideData& data, const Ref<TutorialGuideUI>& ui);

} // namespace GuideCommandFactory

/// The root of the guide scene: loads a guide's script and plays its steps.
class TutorialGuideScene : public Component {
    DESCRIBED(TutorialGuideScene, Component);

public:
    /// `onEnd` runs once, when the steps are over or the guide cannot be played.
    void Init(int guideId, Action<bool> onEnd);
    Routine RunScript(std::shared_ptr<const TutorialGuideScript> script);

    static std::string ScriptPath(int guideId);

private:
    void WhenDestroyed() override;
    void End(bool played);

    Ref<TutorialGuideUI> ui;
    std::string scriptPath;
    Action<bool> _onEnd;
};

} // namespace Tamsel
