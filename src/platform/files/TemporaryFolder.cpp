/*
 * Has mkdtemp fill in the six X's in place and create the folder for its owner alone; the
 * destructor removes the tree and ignores errors, since it must not throw.
 */
#include "platform/files/TemporaryFolder.h"

#include <cstdlib>

namespace Platform {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tamsel-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Platform
