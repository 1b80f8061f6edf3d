/*
 * Measures and fetches the pending content, and runs the window that tells the player its size.
 * GetDownloadSize stores the total that Download later tests, so it has to finish before a
 * download starts. The window goes through Init, then Show for the sizes and SetOkButton for the
 * action.
 */
#include "story/introduction/flow/Downloads.h"

#include "app/title/VoiceDLCheckToggle.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Introduct {

DESCRIBE(AssetDownloader) {
    // Made on first use.
    type.AddedByCode();
}

DESCRIBE(DownloadConfirmUI) {
    FIELDS(_messgeText, CheckToggleGroup, AllSizeText, OtherThanVoicesSizeText, OkButton);
}

Routine AssetDownloader::GetDownloadSize(Action<const AssetsSizeInfo&> onComplete) {
    _downloadSize = 0;
    // Shared with the callback, which fills it in, so the record outlives whichever of the two
    // finishes first.
    auto measured = std::make_shared<AssetsSizeInfo>();
    co_await Util::AssetDownloader::GetAssetDownlodSize([measured](const AssetsSizeInfo& size) { *measured = size; });
    _downloadSize = measured->AllSize;
    if (onComplete) {
        onComplete(*measured);
    }
}

void AssetDownloader::StartDownload(bool needsDownloadVoices, Util::AssetDownloader::Progress onProgress,
                                    Action<> onComplete) {
    StartRoutine(Download(needsDownloadVoices, std::move(onProgress), std::move(onComplete)));
}

Routine AssetDownloader::Download(bool needsDownloadVoices, Util::AssetDownloader::Progress onProgress,
                                  Action<> onComplete) {
    // With a size of 0 the fetch is left out, but onComplete still runs, so a caller waiting for
    // it is released either way.
    if (_downloadSize > 0) {
        co_await Util::AssetDownloader::Download(needsDownloadVoices, {}, onProgress, {});
    }
    if (onComplete) {
        onComplete();
    }
}

void DownloadConfirmUI::Init() {
    Hide();
    // Stays off until SetOkButton supplies an action.
    OkButton->SetInteractable(false);
}

std::string DownloadConfirmUI::FormatOf(const Ref<Text>& label) {
    return label->GetText();
}

void DownloadConfirmUI::Show(double allSize, double otherThanVoicesSize) {
    Owner().SetActive(true);
    // SetText below overwrites the labels, so their formats are saved on the first Show. Reading
    // them again later would give the last size shown instead of the format.
    if (_allSizeFormat.empty()) {
        _allSizeFormat = FormatOf(AllSizeText);
        _otherThanVoicesFormat = FormatOf(OtherThanVoicesSizeText);
    }
    AllSizeText->SetText(Format(_allSizeFormat, allSize));
    OtherThanVoicesSizeText->SetText(Format(_otherThanVoicesFormat, otherThanVoicesSize));
}

Routine DownloadConfirmUI::Talk(std::string text) {
    _messgeText->SetText(text);
    co_return;
}

void DownloadConfirmUI::SetOkButton(Action<> onClick) {
    OkButton->SetInteractable(true);
    // Ends the former subscription before the new one is made, so a repeated call replaces the
    // action.
    _ok.Dispose();
    _ok = ButtonEx::SetOnClick(OkButton, std::move(onClick));
}

bool DownloadConfirmUI::NeedsVoiceDownload() {
    return CheckToggleGroup->Value();
}

void DownloadConfirmUI::Hide() {
    Owner().SetActive(false);
}

void DownloadConfirmUI::Dispose() {
    CheckToggleGroup->Dispose();
    ButtonEx::RemoveAllListeners(OkButton);
    _ok = {};
}

} // namespace Tamsel::Introduct
