#pragma once

#include "Prelude.h"

namespace Tamsel {

/// The shipped files that have to lie in the data directory, by their path in both places.
struct StreamingAssetsInfo {
    std::vector<std::string> Paths;
    RECORD(StreamingAssetsInfo, Paths);
};

/// Copies shipped files into the data directory. It never replaces a file, and one that fails is logged and left for
/// the next run. Keep the object alive while its routines run.
class StreamingAssetsExtracter : public Trackable {
public:
    /// Extracts what the shipped text "StreamingAssetsInfo" lists, last first.
    Routine Run();
    Routine Extract(std::string streamingAssetPath);
};

} // namespace Tamsel
