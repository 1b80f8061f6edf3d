#pragma once

#include "Prelude.h"

#include <optional>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class UIButtonObj;

/// A small yes/no panel inside another window.
class UISimpleConfirm : public Component {
    DESCRIBED(UISimpleConfirm, Component);

public:
    /// Runs when there is an answer, just before the panel hides.
    Action<> OnResult;

    void Open(const std::string& caption);
    /// Hides it without an answer.
    void Close() { Owner().SetActive(false); }
    bool Result() const { return _result.value_or(false); }
    /// There is no answer yet.
    bool IsPlaying() const { return !_result; }

private:
    void WhenCreated() override;
    void Answer(bool yes);

    Ref<Text> _caption;
    Ref<UIButtonObj> _yes;
    Ref<UIButtonObj> _no;
    std::optional<bool> _result;
};

} // namespace Tamsel
