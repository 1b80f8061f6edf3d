#pragma once

#include "framework/media/FileDownloader.h"
#include "sound/media/IMediaDownloaderSetting.h"

namespace Tamsel {

/// Keeps one family of external files up to date: reads the server's list, queues what is missing or has changed,
/// and fetches the queue when asked.
class MediaDownloader : public Trackable {
public:
    static constexpr int MostTransfersAtOnce = 11;

    using Names = std::optional<std::vector<std::string>>;

    explicit MediaDownloader(std::shared_ptr<const IMediaDownloaderSetting> setting);

    /// The development switch under which nothing is downloaded.
    static bool UsesLocalAssets();

    /// Starts the list check in the background.
    void DownloadList();

    /// The list check. Without the server's list it goes by the stored one, and without that by an empty one.
    Routine DownloadListAndWait();

    /// `before` hears how many files are queued and `progress` how many have finished. Those that fail stay queued.
    Routine DownloadResources(Action<int> before = {}, Action<int> progress = {}, Action<> after = {});

    bool IsCheckedDownloadList() const { return _isCheckedDownloadList; }

    /// Nothing had to be fetched, or a run of downloads has ended, however well.
    bool IsDownloadedResources() const { return _isDownloadedResources; }
    bool NeedsDownloadResources() const { return _needsDownloadResources; }

    /// Bytes in the queue.
    int64_t DownloadSize() const;
    std::vector<std::string> GetFileNameList() const;

    /// The entries that need a download; with `names`, only those whose name without extension is among them.
    std::vector<DownloadFileInfo> CreateDownloadList(const Names& names = {}) const;
    /// Deletes a file of the family that was found damaged, and its record, so that the next list check queues it.
    void ForgetDamagedFile(const std::string& fileName) const;

    bool IsUpdateFiles(const Names& names, const ExternalFileInfo& file, std::string& localPath,
                       UpdateResult& result) const;

private:
    Routine FetchList(std::string url);
    void RemoveFromQueue(const DownloadFileInfo& file);

    std::shared_ptr<const IMediaDownloaderSetting> _setting;
    ExternalFileList _externalFileList;
    FileDownloader _fileDownloader;
    std::vector<DownloadFileInfo> _downloadAssetsList;
    bool _isCheckedDownloadList = false;
    bool _isDownloadedResources = false;
    bool _needsDownloadResources = false;
};

} // namespace Tamsel
