/*
 * Decides whether a file is current and fetches it if asked. IsUpdate compares the size on disk
 * and the recorded hash with the list; Downloading checks the target, starts the transfer and
 * waits for its end. The arrival callback writes the record that the next IsUpdate reads, so a
 * broken transfer leaves the earlier record as it was.
 */
#include "framework/media/FileDownloader.h"

#include "framework/Orvane.h"
#include "framework/manifest/StoredRecords.h"
#include "framework/settings/Deployment.h"
#include "platform/files/Files.h"

namespace Tamsel {
namespace {

using KestroFW::HttpHeaders;
using KestroFW::Orvane;

constexpr double TimeLimitSeconds = 120;

} // namespace

UpdateResult FileDownloader::IsUpdate(const ExternalFileInfo& externalFileInfo, const std::string& filePath) const {
    UpdateResult result{UpdateResultCode::FileNotFound, externalFileInfo.Hash, externalFileInfo.FileName};
    std::error_code missing;
    const auto size = static_cast<int64_t>(std::filesystem::file_size(filePath, missing));
    if (!missing) {
        // Both must agree. Listed size 100 and hash "b" against 100 bytes recorded as "a" gives
        // HashCodeMismatch, and so does a differing size or an absent record.
        const bool isCurrent =
            size == externalFileInfo.Size && Load_HashFile(externalFileInfo.FileName) == externalFileInfo.Hash;
        result.Code = isCurrent ? UpdateResultCode::None : UpdateResultCode::HashCodeMismatch;
    }
    return result;
}

// The parameters are taken by value because the coroutine still needs them after it suspends, when
// the caller's arguments may be gone.
Routine FileDownloader::Downloading(DownloadFileInfo fileInfo, Action<const DownloadFileInfo&> succeeded,
                                    Action<> failed, Action<> done) {
    if (!Platform::Files::IsSafeRelativePath(fileInfo.FileName) || fileInfo.FilePath.empty()) {
        Log::Warning("The file {} has no place in its folder and is not downloaded.", fileInfo.FileName);
        failed();
        done();
        co_return;
    }
    const Flag finished;
    try {
        StartTransfer(fileInfo, succeeded, failed, finished);
    } catch (const std::exception& error) {
        Log::Error("File Download Exception : {}", error.what());
        // If starting throws, no callback may ever come, so the flag is set here or the wait below
        // might not end.
        finished.Set();
        std::error_code ignored;
        std::filesystem::remove(fileInfo.FilePath, ignored);
    }
    co_await Until(finished);
    done();
}

void FileDownloader::StartTransfer(const DownloadFileInfo& fileInfo, Action<const DownloadFileInfo&> succeeded,
                                   Action<> failed, Flag finished) {
    // The transfer outlasts a return to the title, and the file that it brings must still get its record.
    const auto arrived = [records = *this, fileInfo, succeeded, finished](const std::string&, int, const HttpHeaders&) {
        finished.Set();
        records.Update_HashFile(fileInfo.FileName, fileInfo.Hash);
        succeeded(fileInfo);
    };
    const auto broke = [failed, finished](const std::string&, int code, const std::string& message,
                                          const HttpHeaders&) {
        Log::Error("File Download Error : Code={}, Message={}", code, message);
        finished.Set();
        failed();
    };
    // The revision in the query gives each revision its own address. A negative listed size is
    // raised to 0, since the cast to unsigned would turn -1 into an enormous number.
    Orvane::Http_GetReturnFile(fmt::format("{}?v={}", fileInfo.Url, fileInfo.Revision), fileInfo.FilePath, arrived,
                               broke, RequestHeader(), TimeLimitSeconds,
                               static_cast<uint64_t>(std::max<int64_t>(0, fileInfo.Size)));
}

HttpHeaders FileDownloader::RequestHeader() {
    return {{KestroFW::ContentAccessHeader, KestroFW::Deployment::Current().contentAccess}};
}

void FileDownloader::Update_HashFile(const std::string& fileName, const std::string& hash) const {
    // Without its record the file is fetched again at the next start; the disk that refused it is told all the same.
    if (!KestroFW::StoredRecords::Store(_domain, HashFileName(fileName), hash)) {
        Orvane::ReportStoreFailed("the record of " + fileName);
    }
}

std::optional<std::string> FileDownloader::Load_HashFile(const std::string& fileName) const {
    std::string hash = KestroFW::StoredRecords::Load(_domain, HashFileName(fileName));
    return hash.empty() ? std::nullopt : std::optional(std::move(hash));
}

void FileDownloader::Delete_HashFile(const std::string& fileName) const {
    if (!Orvane::Exists()) {
        return;
    }
    try {
        Orvane::Persist_Delete(_domain, HashFileName(fileName));
    } catch (const std::system_error& error) {
        Log::Warning("The record of {} cannot be deleted: {}", fileName, error.what());
    }
}

std::string FileDownloader::HashFileName(const std::string& fileName) const {
    // Keeps the part after the last slash, as a stored name must be a single path component:
    // prefix "m_" and "a/clip.mp4" give "m_clip.mp4.txt". Without a slash rfind returns npos,
    // which plus 1 wraps to 0 and keeps the whole name.
    return fmt::format("{}{}.txt", _prefix, fileName.substr(fileName.rfind('/') + 1));
}

} // namespace Tamsel
