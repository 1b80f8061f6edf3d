#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace KestroFW {

/// Small text files in `<base path>/<domain>/<file>`. The two that hold credentials are sealed with the keyring's key.
/// A file-system failure throws std::system_error, and so does a name that is not one plain path component.
class FilePersistence {
public:
    explicit FilePersistence(std::filesystem::path basePath) : _basePath(std::move(basePath)) {}

    /// A file that holds the text already is left as it is. False when the domain's folder is still missing after an
    /// attempt to make it.
    bool Update(std::string_view domain, std::string_view fileName, std::string_view text) const;
    bool Append(std::string_view domain, std::string_view fileName, std::string_view text) const;

    /// Empty for a file that is missing or cannot be unsealed, and for one larger than any of its domain, which is
    /// deleted unread.
    std::string Load(std::string_view domain, std::string_view fileName) const;

    // False when there was nothing to delete.
    bool Delete(std::string_view domain, std::string_view fileName) const;
    bool DeleteByDomain(std::string_view domain) const;

    /// Full paths, sorted, without hidden files.
    std::vector<std::string> FileNamesInDomain(std::string_view domain) const;

private:
    std::filesystem::path _basePath;
};

} // namespace KestroFW
