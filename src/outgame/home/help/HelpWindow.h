#pragma once

#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Home::Help {

/// One paragraph of a topic.
struct MessageDetail {
    std::string _subTitle;
    std::string _message;
};

/// One topic and its paragraphs.
struct HelpBox {
    std::string _title;
    std::vector<MessageDetail> _messageDetail;
};

/// A paragraph: its sub-title and its text.
class HelpTextDetail : public Component {
    DESCRIBED(HelpTextDetail, Component);

public:
    void Init(const MessageDetail& detail);

private:
    Ref<Text> _subTitleText;
    Ref<Text> _messageText;
};

/// A topic, which a tap folds open and shut.
class HelpTextBox : public Component {
    DESCRIBED(HelpTextBox, Component);

public:
    void Init(const HelpBox* box);
    void DetailActiveChange();
    void Dispose();
    bool Open() const { return _viewableTextMessage; }

private:
    Ref<Text> _helpTextTitle;
    Ref<HelpTextDetail> _helpTextMessage;
    Ref<Node> _helpTextAnchor;
    UIButtonCtrl button;
    bool _viewableTextMessage = false;
};

/// The topics of the master data, in their order, made each time the window is switched on.
class HelpWindow : public AnimatorCtrl {
    DESCRIBED(HelpWindow, AnimatorCtrl);

public:
    /// Destroys the entries. (Dispose, of the animator control, runs at the end of each play.)
    void DisposeEntries();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<HelpTextBox> _helpPrefab;
    Ref<Node> _helpAnchor;
    Event<> OnDispose;
};

} // namespace Tamsel::Home::Help
