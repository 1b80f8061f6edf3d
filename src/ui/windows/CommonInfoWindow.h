#pragma once

#include "ui/buttons/UIButtonCtrl.h"
#include "ui/windows/ICmnWndSetter.h"
#include "util/arguments/UIParamArgument.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class QuestListContent;

/// The shared framed window in which screens show a panel of their own. It holds one content at a time, and is as
/// high as that content.
class CommonInfoWindow : public AnimatorCtrl {
    DESCRIBED(CommonInfoWindow, AnimatorCtrl);

public:
    /// A content that keeps the window open for as long as it likes.
    class IStandaloneContents {
    public:
        virtual ~IStandaloneContents() = default;
        virtual bool Active() const = 0;

        /// Once, after it has been placed and initialised.
        virtual void Ready() = 0;
    };

    void SetTitle(std::string_view title);

    /// Whether the close button unlocks when the opening ends.
    bool EnableCloseBtn() const { return _enableCloseBtn; }
    void SetEnableCloseBtn(bool enable) { _enableCloseBtn = enable; }

    /// Shows a copy of the template, for the caller to drive. Null for a null template.
    template <class T>
    Ref<T> OpenCloneContents(const std::string& title, const Ref<T>& prefab, bool closeEnable = true) {
        if (!prefab) {
            return nullptr;
        }
        const Ref<T> copy = Instantiate(prefab, _anchor);
        OpenCopy(title, copy->Owner(), closeEnable);
        return copy;
    }

    /// Takes the node over, and destroys it on closing.
    void OpenContents(const std::string& title, const Ref<Node>& content);

    template <std::derived_from<IStandaloneContents> T>
    void OpenStandaloneWindow(const std::string& title, const Ref<T>& prefab,
                              const std::type_identity_t<Action<Ref<T>>>& initFunc = {}, bool closable = true) {
        if (const Ref<T> copy = OpenCloneContents(title, prefab, closable)) {
            initFunc(copy);
            _current = StartRoutine(RunStandalone(copy));
        }
    }

    /// Ends once the window has closed.
    Routine OpenCmnWindow(Ref<ICmnWndSetter> setter);
    void OpenStandaloneCmnWindow(const Ref<ICmnWndSetter>& setter);

    /// Lists the quests of a stage, and moves to the one that is chosen. `param` is the character that a story is
    /// given.
    Routine OpenQuests(std::string title, int groupId, int stageId, UIParamArgument param = {});
    Routine OpenCharaStorys(std::string title, int charaId, UIParamArgument param = {});

    /// Only a forced close overrides a setter that is not closable.
    void Close(bool force = false);
    bool OnBackButton();

    /// Called once, when the current content is disposed. Set it after opening.
    Action<> OnClose;

private:
    void WhenCreated() override;

    void OpenCopy(const std::string& title, const Ref<Node>& copy, bool closeEnable);
    bool OpenCmnContents(const Ref<ICmnWndSetter>& setter);
    void Open(const std::string& title);
    void DisposeWindow();
    void ReleaseContent();
    Routine RunStandalone(Ref<IStandaloneContents> contents);
    Wait WhileShown() const;

    Ref<Text> _title;
    Ref<Node> _anchor;
    Ref<Node> _bottomFrame;
    UIButtonCtrl _close;
    Ref<QuestListContent> _questsContent;
    Ref<Node> _titleObj;

    Ref<Node> _content;
    RoutineHandle _current;
    Ref<ICmnWndSetter> _setter;
    bool _display = false;
    bool _enableCloseBtn = false;
};

} // namespace Tamsel
