#pragma once

#include "masterdata/enums/SystemEnums.h"

#include <optional>
#include <string>

namespace Tamsel {

/// Describes one family of external files: where they are listed, fetched from and kept.
class IMediaDownloaderSetting {
public:
    virtual ~IMediaDownloaderSetting() = default;

    virtual MediaFileCategory Category() const = 0;

    /// The file store's domain for the hash records.
    virtual std::string Domain() const = 0;
    virtual std::string HashFilePrefix() const = 0;

    /// The name of the list's copy among the local files.
    virtual std::string ListName() const = 0;
    virtual std::string LocalFolderName() const = 0;
    virtual std::string LocalFolderPath() const = 0;

    /// Nothing for a name that no file of the family can have.
    virtual std::optional<std::string> GetLocalFilePath(const std::string& fileName) const = 0;

    /// What a file's name is appended to.
    virtual std::string GetDownloadURL() const = 0;
};

/// What all families share: a download folder and a shipped one in the data directory, which no name leads out of.
class BaseMediaDownloaderSetting : public IMediaDownloaderSetting {
public:
    std::string Domain() const override { return "ExternalResourcesList"; }
    std::string LocalFolderPath() const override;
    std::string IncludesFolderPath() const;
    std::optional<std::string> GetLocalFilePath(const std::string& fileName) const override;
    std::optional<std::string> GetIncludesFilePath(const std::string& fileName) const;

protected:
    virtual bool Accepts(const std::string& fileName) const;
};

} // namespace Tamsel
