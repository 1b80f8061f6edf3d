/*
 * Runs the options window from creation to hiding. On creation the close button is wired, the
 * volume panel is instantiated under its anchor, and the voice download is offered with its size.
 * Opening and closing are played as animations on a node that is active only while the window
 * shows, and the back button takes the same path as the close button.
 */
#include "app/options/OptionWindow.h"

#include "app/loading/AssetDownloader.h"
#include "app/options/SoundConfig.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "sound/download/MediaDownloader.h"
#include "sound/voices/VoiceManager.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/arguments/TamselDefine.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

DESCRIBE(OptionWindow) {
    FIELDS(_soundConfgTemplate, _soundConfigAnchor, VoicesDownloadButton, _closeButton, Animtor);
    OPTIONAL_FIELDS(VoicesDownloadText);
    METHODS(Open, Close);
    type.States("Animtor", {"Open", "Close"});
}

void OptionWindow::WhenCreated() {
    ButtonEx::SetOnClick(_closeButton, Bind(this, &Self::Close));
    _soundConfg = Instantiate(_soundConfgTemplate, _soundConfigAnchor);
    OfferVoices();
}

void OptionWindow::WhenDestroyed() {
    ButtonEx::RemoveAllListeners(_closeButton);
}

void OptionWindow::OfferVoices() {
    const auto& downloader = VoiceManager::Instance()->Downloader();
    const int64_t size = downloader ? downloader->DownloadSize() : 0;
    if (VoicesDownloadText) {
        // The label's own text is the format and is overwritten by the result, so the placeholder
        // is there for the first call only; WhenCreated makes just one.
        VoicesDownloadText->SetText(Format(VoicesDownloadText->GetText(), DataSizeCalcurator::ToMegabytes(size)));
    }
    // Nothing is downloaded here: the click leaves for the PreTitle scene with a flag that asks
    // for the voices.
    ButtonEx::SetOnClick(VoicesDownloadButton, [] {
        GameSceneManager::Instance()->MoveNextScene(
            SceneID::PreTitle, ParamArguments::Of({{TamselDefine::TitleSceneArgVoicesForceDownload, true}}));
    });
    // A missing downloader counts as size 0, which greys the button out just as an empty download
    // does.
    VoicesDownloadButton->SetInteractable(size > 0);
}

void OptionWindow::Open() {
    // The node has to be active before its animator can play.
    Owner().SetActive(true);
    Animtor->Play("Open");
    OverlapWindowCtrl::AddOverlapWindow(this, &Self::OnBackButton);
}

void OptionWindow::Close() {
    Animtor->Play("Close");
    // The node stays active until the animation has ended, or the closing would not be seen.
    Animtor->OnAnimationEnd().Add(this, [this] { Owner().SetActive(false); });
}

bool OptionWindow::OnBackButton() {
    Close();
    return true;
}

} // namespace Tamsel
