#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel {

class AnimatorCtrl;
class VoiceDLCheckToggleGroup;

/// Says how many megabytes are about to be downloaded, and lets the player leave the voices out. It closes only
/// through OK; `onClose` hears whether the voices were chosen.
class DownloadConfirmWindow final : public Component {
    DESCRIBED(DownloadConfirmWindow, Component);

public:
    void Init() { Owner().SetActive(false); }
    void OpenNotIncludesVoices(int64_t size, Action<bool> onClose);
    void OpenIncludesVoices(double allSize, double otherThanVoicesSize, Action<bool> onClose);
    void OpenAllResources(int64_t size, Action<bool> onClose) { OpenNotIncludesVoices(size, std::move(onClose)); }
    void Dispose();

private:
    void Open(bool offersVoices, Action<bool> onClose);
    void Close();

    /// The text that the content gave the label, which is a format for the size.
    const std::string& FormatOf(const Ref<Text>& label);

    Ref<Node> _allDLContentsRoot;
    Ref<Text> _allSizeText;
    Ref<Node> _voicesCheckContentsRoot;
    Ref<VoiceDLCheckToggleGroup> _checkToggleGroup;
    Ref<Text> _allSizeToggleText;
    Ref<Text> _otherThanVoicesSizeToggleText;
    Ref<Button> _okButton;
    Ref<AnimatorCtrl> _animator;

    std::unordered_map<Ref<Text>, std::string> _formats;
    Subscription _confirmation;
};

} // namespace Tamsel
