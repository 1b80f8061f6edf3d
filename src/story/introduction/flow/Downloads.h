#pragma once

#include "app/loading/AssetDownloader.h"
#include "util/instances/SingltonSafe.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel {
class VoiceDLCheckToggleGroup;
}

namespace Tamsel::Introduct {

/// Fetches the game's content while the introduction plays on.
class AssetDownloader final : public SingltonSafe<AssetDownloader> {
    DESCRIBED(AssetDownloader, Component);

public:
    /// Measures what is pending, with and without the voices.
    Routine GetDownloadSize(Action<const AssetsSizeInfo&> onComplete);

    /// Starts the download here and returns; it runs on after the command that started it.
    void StartDownload(bool needsDownloadVoices, Util::AssetDownloader::Progress onProgress, Action<> onComplete);
    Routine Download(bool needsDownloadVoices, Util::AssetDownloader::Progress onProgress, Action<> onComplete);

    int64_t DownloadSize() const { return _downloadSize; }

private:
    int64_t _downloadSize = 0;
};

/// Says how much is to be downloaded and lets the player choose whether the voices come along.
class DownloadConfirmUI final : public Component {
    DESCRIBED(DownloadConfirmUI, Component);

public:
    void Init();
    void Show(double allSize, double otherThanVoicesSize);
    Routine Talk(std::string text);
    void SetOkButton(Action<> onClick);
    bool NeedsVoiceDownload();
    void Hide();
    void Dispose();

private:
    /// The text that the content gave a label: a format for the size.
    std::string FormatOf(const Ref<Text>& label);

    Ref<Text> _messgeText;
    Ref<VoiceDLCheckToggleGroup> CheckToggleGroup;
    Ref<Text> AllSizeText;
    Ref<Text> OtherThanVoicesSizeText;
    Ref<Button> OkButton;
    std::string _allSizeFormat;
    std::string _otherThanVoicesFormat;
    Subscription _ok;
};

} // namespace Tamsel::Introduct
