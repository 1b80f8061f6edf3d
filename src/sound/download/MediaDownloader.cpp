/*
 * Compares the server's list of files with what lies on the device and fetches what differs. The
 * list check waits for the resource lists, fetches and parses the list, drops unusable entries,
 * and builds the queue and its flags. DownloadResources then works through a copy of the queue
 * while finished files are struck from the real one. A download run therefore finds nothing to do
 * until the list check has ended.
 */
#include "sound/download/MediaDownloader.h"

#include "engine/audio/Audio.h"
#include "framework/FrameworkServices.h"
#include "framework/http/HTTPConnection.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "framework/storage/LocalFileManager.h"
#include "platform/files/Files.h"
#include "sound/media/MediaManager.h"

namespace Tamsel {
namespace {

using KestroFW::HttpHeaders;

constexpr double ListTimeLimitSeconds = 10;

// Malformed text gives nullopt in place of a CodecError, so FetchList can fall back with one test.
std::optional<ExternalFileList> ParseList(std::string_view text) {
    try {
        return Json::Read<std::optional<ExternalFileList>>(text);
    } catch (const CodecError&) {
        return std::nullopt;
    }
}

// The name becomes part of a local path and must stay inside the folder. The sizes are summed in
// DownloadSize, where entries of 100 and -100 bytes would make 0, and the queue would seem to need
// no download.
bool IsUnsafe(const ExternalFileInfo& file) {
    if (Platform::Files::IsSafeRelativePath(file.FileName) && file.Size >= 0) {
        return false;
    }
    Log::Warning("The listed file {} is skipped: its name leaves the folder, or its size is negative.", file.FileName);
    return true;
}

} // namespace

// _setting is declared before _fileDownloader and so is initialised first. The downloader's
// arguments must read the member, because the parameter has been moved from by then.
MediaDownloader::MediaDownloader(std::shared_ptr<const IMediaDownloaderSetting> setting)
    : _setting(std::move(setting)), _fileDownloader(_setting->Domain(), _setting->HashFilePrefix()) {}

bool MediaDownloader::UsesLocalAssets() {
    return FrameworkServices::ApplicationSettingManager()->IsUseLocalSoundAssets();
}

void MediaDownloader::DownloadList() {
    StartDetached(DownloadListAndWait());
}

Routine MediaDownloader::DownloadListAndWait() {
    // The list's address comes from the MediaManager, so it is asked for after the resource lists
    // have arrived.
    co_await Until([] { return MediaManager::Instance()->IsGottenResourcesLists(); });
    if (const auto url = MediaManager::Instance()->GetResourcesListURL(_setting->Category())) {
        co_await FetchList(*url);
    } else {
        Log::Warning("The server names no {}.", _setting->ListName());
    }
    // This comes before the queue is built, so that a dropped entry reaches neither the queue nor
    // GetFileNameList.
    std::erase_if(_externalFileList.ExternalFiles, IsUnsafe);
    _downloadAssetsList = CreateDownloadList();
    _isCheckedDownloadList = true;
    // An empty queue sums to 0 bytes, so the resources count as downloaded without a run of
    // DownloadResources.
    _needsDownloadResources = DownloadSize() > 0;
    _isDownloadedResources = !_needsDownloadResources;
}

Routine MediaDownloader::FetchList(std::string url) {
    // The handler's copy of the cell shares its value with this one, which is how the text gets
    // out of the callback. The failure handler leaves it untouched.
    const Cell<std::string> body;
    KestroFW::TransferOptions options = KestroFW::TransferOptions::Pinned(ListTimeLimitSeconds);
    options.spool = true;
    co_await KestroFW::HTTPConnection::Get(
        _setting->ListName(), FileDownloader::RequestHeader(), std::move(url),
        [body](const std::string&, int, const HttpHeaders&, const std::string& text) { body.Set(text); },
        [](const std::string&, int code, const std::string& reason, const HttpHeaders&) {
            Log::Warning("GET/POST OnFailed / ErrorCode:{}, Message:{}", code, reason);
        },
        std::move(options));

    std::optional<ExternalFileList> list = ParseList(*body);
    if (list) {
        // The text is stored after it has parsed, so an unreadable answer does not overwrite the
        // last good list.
        LocalFileManager::Save(_setting->ListName(), *body);
    } else {
        list = ParseList(LocalFileManager::Load(_setting->ListName(), std::string()));
        Log::Warning("No readable {} came from the server; {}.", _setting->ListName(),
                     list ? "the stored one is used" : "none is stored either");
    }
    _externalFileList = std::move(list).value_or(ExternalFileList());
}

Routine MediaDownloader::DownloadResources(Action<int> before, Action<int> progress, Action<> after) {
    // On this path neither `before` nor `progress` is called, and the flags stay as they are.
    if (UsesLocalAssets()) {
        after();
        co_return;
    }
    const Cell<int> inFlight(0);
    const Cell<int> finished(0);
    // Each transfer has to end in this call, failed ones too. If one did not, its place would stay
    // taken and the last wait below would not end.
    const auto done = [inFlight, finished, progress] {
        --*inFlight;
        progress(++*finished);
    };
    // A copy is needed because RemoveFromQueue erases from _downloadAssetsList while the loop is
    // still running.
    const std::vector<DownloadFileInfo> queue = _downloadAssetsList;
    before(static_cast<int>(queue.size()));
    for (const DownloadFileInfo& file : queue) {
        // With 11 transfers under way, the twelfth file waits here until one of them calls `done`.
        co_await While([inFlight] { return *inFlight >= MostTransfersAtOnce; });
        // Counted before the transfer starts, so that one that ends at once cannot take the count
        // below zero.
        ++*inFlight;
        StartDetached(_fileDownloader.Downloading(file, Bind(this, &MediaDownloader::RemoveFromQueue), {}, done));
    }
    co_await While([inFlight] { return *inFlight > 0; });
    // Failed files are still queued, so after such a run both flags are true: the run has ended,
    // but files are still needed.
    _needsDownloadResources = !_downloadAssetsList.empty();
    _isDownloadedResources = true;
    after();
}

void MediaDownloader::ForgetDamagedFile(const std::string& fileName) const {
    _fileDownloader.Delete_HashFile(fileName);
    if (const std::optional<std::string> path = _setting->GetLocalFilePath(fileName)) {
        // With an error code the removal reports failure there instead of throwing, so a file that
        // is already gone does no harm.
        std::error_code ignored;
        std::filesystem::remove(*path, ignored);
    }
}

void MediaDownloader::RemoveFromQueue(const DownloadFileInfo& file) {
    std::erase_if(_downloadAssetsList,
                  [&](const DownloadFileInfo& queued) { return queued.FileName == file.FileName; });
}

int64_t MediaDownloader::DownloadSize() const {
    int64_t size = 0;
    for (const DownloadFileInfo& file : _downloadAssetsList) {
        size += file.Size;
    }
    return size;
}

std::vector<std::string> MediaDownloader::GetFileNameList() const {
    std::vector<std::string> names;
    std::ranges::transform(_externalFileList.ExternalFiles, std::back_inserter(names), &ExternalFileInfo::FileName);
    return names;
}

std::vector<DownloadFileInfo> MediaDownloader::CreateDownloadList(const Names& names) const {
    std::vector<DownloadFileInfo> downloads;
    for (const ExternalFileInfo& file : _externalFileList.ExternalFiles) {
        std::string localPath;
        // The test also fills localPath, which the queue entry takes over.
        if (UpdateResult result; IsUpdateFiles(names, file, localPath, result)) {
            downloads.push_back({.FileName = file.FileName,
                                 .Url = _setting->GetDownloadURL() + file.FileName,
                                 .FilePath = localPath,
                                 .Hash = file.Hash,
                                 .Size = file.Size,
                                 .Revision = _externalFileList.Revision});
        }
    }
    return downloads;
}

bool MediaDownloader::IsUpdateFiles(const Names& names, const ExternalFileInfo& file, std::string& localPath,
                                    UpdateResult& result) const {
    localPath = _setting->GetLocalFilePath(file.FileName).value_or("");
    result = _fileDownloader.IsUpdate(file, localPath);
    // The folder and the last extension are dropped: a/x.acb and a/x.awb both give x, so one sheet
    // name selects both files.
    const std::string name = std::filesystem::path(file.FileName).stem();

    // A sheet that is loaded is never replaced underneath its players.
    if (result.Code == UpdateResultCode::None || Audio::FindCueSheet(name)) {
        return false;
    }
    // Without `names` every remaining file passes, whereas an empty vector lets none through.
    return !names || std::ranges::count(*names, name) > 0;
}

} // namespace Tamsel
