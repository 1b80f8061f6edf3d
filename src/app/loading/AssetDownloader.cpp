/*
 * Adds up what is still to be fetched and then fetches it, one step after another.
 * GetAssetDownlodSize asks the three media downloaders and the bundle facade for their pending
 * bytes. Download counts the steps that have work, so that progress can be told as "step n of m",
 * and awaits each in turn. A StepReport carries the text and the step number into the callbacks of
 * the running step.
 */
#include "app/loading/AssetDownloader.h"

#include "app/main/MainServices.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "sound/SoundManager.h"
#include "sound/download/MediaDownloader.h"
#include "sound/media/MovieManager.h"
#include "sound/voices/VoiceManager.h"

namespace Tamsel {

// 300,000 bytes are about 0.29 megabytes and round to 0, which is raised to 1 so that a pending
// download is not shown as nothing.
int DataSizeCalcurator::ToMegabytes(int64_t byteSize) {
    const int megabytes = Math::RoundToInt(static_cast<float>(byteSize) * 0x1p-20f);
    return megabytes == 0 && byteSize > 0 ? 1 : megabytes;
}

// Members are initialised in the order of their declaration, so AllSize and OtherThanVoicesSize
// must stay declared ahead of the megabyte values computed from them. Each megabyte value is
// rounded from its own byte sum, so their difference need not equal the rounded size of the
// voices.
AssetsSizeInfo::AssetsSizeInfo(int64_t sounds, int64_t voices, int64_t movies, int64_t assetBundles)
    : SoundsSize(sounds), VoicesSize(voices), MoviesSize(movies), AssetBundlesSize(assetBundles),
      AllSize(sounds + voices + movies + assetBundles), AllMBSize(DataSizeCalcurator::ToMegabytes(AllSize)),
      OtherThanVoicesSize(AllSize - voices),
      OtherThanVoicesMBSize(DataSizeCalcurator::ToMegabytes(OtherThanVoicesSize)) {}

namespace Util::AssetDownloader {
namespace {

constexpr double PreloadTimeoutSeconds = 10;

/// How one step tells of itself.
struct StepReport {
    void Begin() const {
        setText(text);
        Advance(0);
    }

    void Advance(double ratio) const { progress(ratio, step, steps); }

    Action<const std::string&> setText;
    Progress progress;
    std::string text;
    int step = 1;
    int steps = 0;
};

struct MediaStep {
    std::shared_ptr<MediaDownloader> downloader;
    const char* text;
};

// With the simulator, bundles are neither measured nor fetched, and they do not count as a step.
bool UsesBundles() {
    return !MainServices::ApplicationSettingManager()->IsUseAssetBundleSimulator();
}

// A null downloader has nothing pending; Download uses this to leave out the voices.
int64_t PendingSize(const std::shared_ptr<MediaDownloader>& downloader) {
    return downloader ? downloader->DownloadSize() : 0;
}

// The report is taken by value: the callbacks keep their own copies, while Download changes its
// report between steps.
Routine DownloadBundles(StepReport report) {
    const auto facade = MainServices::AssetBundleFacade();
    co_await Until([&] { return facade->IsAssetBundleListReady(); });
    Log::Info("<color=#00ff80>list ready.</color>");

    const Flag finished;
    facade->AssetBundle_defaultPreload([report](int64_t) { report.Begin(); },
                                       [report](double ratio) { report.Advance(ratio); }, finished.Setter(),
                                       PreloadTimeoutSeconds);
    co_await Until(finished);
}

Routine DownloadMedia(std::shared_ptr<MediaDownloader> downloader, StepReport report) {
    // The number of files becomes known only when the downloader calls `before`; the cell hands it
    // on to the progress callback, where 3 of 12 files make 0.25.
    const Cell<int> files;
    const auto before = [report, files](int count) {
        files.Set(count);
        report.Begin();
    };
    co_await downloader->DownloadResources(before, [report, files](int finished) {
        report.Advance(static_cast<float>(finished) / static_cast<float>(*files));
    });
}

} // namespace

Routine GetAssetDownlodSize(Action<const AssetsSizeInfo&> onResult) {
    const int64_t sounds = PendingSize(SoundManager::Instance()->Downloader());
    const int64_t voices = PendingSize(VoiceManager::Instance()->Downloader());
    const int64_t movies = PendingSize(MovieManager::Instance()->Downloader());
    int64_t bundles = 0;
    if (UsesBundles()) {
        const auto facade = MainServices::AssetBundleFacade();
        // The size of the bundles is valid only after the facade's measurement, which runs on its
        // own.
        co_await Until([&] { return facade->IsCheckedDownloadSize(); });
        bundles = facade->AssetDownloadSize();
    }
    onResult({sounds, voices, movies, bundles});
}

Routine Download(bool needsDownloadVoices, Action<const std::string&> setText, Progress progress, Action<> done) {
    const std::array<MediaStep, 3> media = {{
        {SoundManager::Instance()->Downloader(), "Sound DOWNLOADING..."},
        {needsDownloadVoices ? VoiceManager::Instance()->Downloader() : nullptr, "Voice DOWNLOADING..."},
        {MovieManager::Instance()->Downloader(), "Movie DOWNLOADING..."},
    }};
    const auto isDue = [](const MediaStep& step) { return PendingSize(step.downloader) > 0; };

    StepReport report{setText, progress, "Asset DOWNLOADING..."};
    // With bundles in use and only sounds and movies pending, this is 2 + 1 = 3. Media with
    // nothing pending are left out here as in the loop below, so the step number does not skip.
    report.steps = static_cast<int>(std::ranges::count_if(media, isDue)) + (UsesBundles() ? 1 : 0);
    if (UsesBundles()) {
        co_await DownloadBundles(report);
        ++report.step;
    }
    for (const MediaStep& step : media) {
        if (isDue(step)) {
            report.text = step.text;
            co_await DownloadMedia(step.downloader, report);
            ++report.step;
        }
    }
    Log::Info("<color=#00ff80>downloaded.</color>");
    // Called even when no step was due, so the caller can always go on from here.
    done();
}

} // namespace Util::AssetDownloader
} // namespace Tamsel
