#pragma once

#include "engine/assets/Archive.h"
#include "engine/assets/ContentReader.h"

namespace Engine {

/// The assets of one archive. Each is made when it is first asked for, and then kept.
class AssetStore {
public:
    /// `findElsewhere` gives the assets that these refer to and that the archive does not hold.
    AssetStore(std::shared_ptr<const Archive> archive, ContentReader::Resolver findElsewhere);

    /// Null when the archive holds none; also, with a logged error, when it cannot be read.
    std::shared_ptr<Asset> Load(std::string_view path, const TypeInfo& type);

private:
    using Templates = std::vector<std::shared_ptr<const Asset>>;

    void Decode(const Archive::Entry& entry, std::shared_ptr<Asset>& slot);
    ContentReader ReaderFor(const Archive::Entry& entry, Templates& referred);

    std::shared_ptr<const Archive> _archive;
    ContentReader::Resolver _findElsewhere;
    std::vector<std::shared_ptr<Asset>> _assets;
};

} // namespace Engine
