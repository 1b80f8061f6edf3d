#pragma once

#include "Prelude.h"

namespace Tamsel {

namespace DataSizeCalcurator {

/// The nearest whole number, but never 0 for a size above 0.
int ToMegabytes(int64_t byteSize);

} // namespace DataSizeCalcurator

/// What is still to download, in bytes and megabytes.
struct AssetsSizeInfo {
    AssetsSizeInfo() = default;
    AssetsSizeInfo(int64_t sounds, int64_t voices, int64_t movies, int64_t assetBundles);

    int64_t SoundsSize = 0;
    int64_t VoicesSize = 0;
    int64_t MoviesSize = 0;
    int64_t AssetBundlesSize = 0;
    int64_t AllSize = 0;
    int AllMBSize = 0;
    int64_t OtherThanVoicesSize = 0;
    int OtherThanVoicesMBSize = 0;
};

/// Measures and fetches everything that the content server has and the device lacks.
namespace Util::AssetDownloader {

/// (ratio within the step, step from 1, number of steps)
using Progress = Action<double, int, int>;

/// The caller has started the facade's measurement.
Routine GetAssetDownlodSize(Action<const AssetsSizeInfo&> onResult);

/// Bundles, sounds, voices and movies, in that order. What fails is left for the next start.
Routine Download(bool needsDownloadVoices, Action<const std::string&> setText, Progress progress, Action<> done);

} // namespace Util::AssetDownloader
} // namespace Tamsel
