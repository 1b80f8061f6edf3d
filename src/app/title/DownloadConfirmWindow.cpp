/*
 * Writes the size into one of two layouts, shows the window and binds OK, which reports the choice
 * and plays "Out"; when that ends, Init hides the window. The layout with voices has a toggle
 * group, whose value becomes the answer.
 */
#include "app/title/DownloadConfirmWindow.h"

#include "app/title/VoiceDLCheckToggle.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

DESCRIBE(DownloadConfirmWindow) {
    FIELDS(_allDLContentsRoot, _allSizeText, _voicesCheckContentsRoot, _checkToggleGroup, _allSizeToggleText,
           _otherThanVoicesSizeToggleText, _okButton, _animator);
    type.States("_animator", {"In", "Out"});
}

void DownloadConfirmWindow::OpenNotIncludesVoices(int64_t size, Action<bool> onClose) {
    _allSizeText->SetText(Format(FormatOf(_allSizeText), size));
    Open(false, std::move(onClose));
}

void DownloadConfirmWindow::OpenIncludesVoices(double allSize, double otherThanVoicesSize, Action<bool> onClose) {
    _allSizeToggleText->SetText(Format(FormatOf(_allSizeToggleText), allSize));
    _otherThanVoicesSizeToggleText->SetText(Format(FormatOf(_otherThanVoicesSizeToggleText), otherThanVoicesSize));
    Open(true, std::move(onClose));
}

const std::string& DownloadConfirmWindow::FormatOf(const Ref<Text>& label) {
    // Keeps the label's text from the first call, as try_emplace leaves an existing entry alone.
    // Once SetText has run, the label holds a finished text: a format "{0} MB" would have become
    // "12 MB", with no place for the next size.
    return _formats.try_emplace(label, label->GetText()).first->second;
}

void DownloadConfirmWindow::Open(bool offersVoices, Action<bool> onClose) {
    Owner().SetActive(true);
    _allDLContentsRoot->SetActive(!offersVoices);
    _voicesCheckContentsRoot->SetActive(offersVoices);
    _animator->Play("In");

    // Drops the handler of an earlier opening, so that OK answers only the present caller.
    _confirmation.Dispose();
    _confirmation = ButtonEx::SetOnClick(_okButton, Bind(this, [this, offersVoices, onClose] {
                                             // Where no voices were offered the answer is false,
                                             // whatever the hidden toggles say.
                                             onClose(offersVoices && _checkToggleGroup->Value());
                                             Close();
                                         }));
}

void DownloadConfirmWindow::Close() {
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, &Self::Init);
}

void DownloadConfirmWindow::Dispose() {
    _checkToggleGroup->Dispose();
    ButtonEx::RemoveAllListeners(_okButton);
    _animator->Dispose();
}

} // namespace Tamsel
