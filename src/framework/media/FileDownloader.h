#pragma once

#include "Prelude.h"
#include "framework/media/ExternalFileList.h"
#include "platform/net/HttpHeaders.h"

namespace Tamsel {

enum class UpdateResultCode { None, FileNotFound, HashCodeMismatch };

/// Whether a listed file has to be downloaded, and why.
struct UpdateResult {
    UpdateResultCode Code = UpdateResultCode::None;
    std::string Hash;
    std::string FileName;
};

/// One queued download.
struct DownloadFileInfo {
    std::string FileName;
    std::string Url;
    std::string FilePath;
    std::string Hash;
    int64_t Size = 0;
    std::string Revision;
};

/// Checks and downloads the files of one family. For each it records the hash under which it was downloaded; the
/// contents are never hashed.
class FileDownloader : public Trackable {
public:
    FileDownloader(std::string domain, std::string prefix) : _domain(std::move(domain)), _prefix(std::move(prefix)) {}

    /// What the content server wants with every request.
    static Platform::HttpHeaders RequestHeader();

    UpdateResult IsUpdate(const ExternalFileInfo& externalFileInfo, const std::string& filePath) const;

    /// Calls `done` last, whatever happens.
    Routine Downloading(DownloadFileInfo fileInfo, Action<const DownloadFileInfo&> succeeded, Action<> failed,
                        Action<> done);

    // A record that cannot be written or read counts as missing, so its file is downloaded again.
    void Update_HashFile(const std::string& fileName, const std::string& hash) const;
    std::optional<std::string> Load_HashFile(const std::string& fileName) const;
    void Delete_HashFile(const std::string& fileName) const;

private:
    void StartTransfer(const DownloadFileInfo& fileInfo, Action<const DownloadFileInfo&> succeeded, Action<> failed,
                       Flag finished);
    std::string HashFileName(const std::string& fileName) const;

    std::string _domain;
    std::string _prefix;
};

} // namespace Tamsel
