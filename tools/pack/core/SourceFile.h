#pragma once

#include <cstdint>
#include <string>

namespace Pack {

/// How an asset reaches the player.
enum class Delivery : uint8_t {
    Shipped,     ///< content/KIND/...
    Bundle,      ///< content/bundles/KIND/...
    Development, ///< content/dev/KIND/...
};

/// One file under content/, such as "bundles/art/Items/Gem/Gem1002.svg".
struct SourceFile {
    /// All of that.
    std::string file;
    Delivery delivery = Delivery::Shipped;

    /// "art". Empty for a file that lies directly in content/.
    std::string kind;

    /// "Items/Gem/Gem1002": the path of the asset that it becomes.
    std::string path;

    /// ".svg": from the first dot of the name, so also ".figure.yaml".
    std::string extension;

    /// Its name, or a folder's, begins with "_": other files draw on it, but it is not packed itself.
    bool isPartial = false;

    /// "Gem1002".
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    /// "Items/Gem/", or empty.
    std::string Folder() const { return path.substr(0, path.rfind('/') + 1); }
};

} // namespace Pack
