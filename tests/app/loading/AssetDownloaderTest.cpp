/*
 * Checks that megabytes round halves to even, so 2.5 gives 2, while a single byte still counts as
 * 1.
 */
#include "app/loading/AssetDownloader.h"

namespace Tamsel {
namespace {

TEST(DataSizeTest, MegabytesRoundToEvenButNeverDownToNothing) {
    for (const auto& [bytes, megabytes] :
         {std::pair(0, 0), {1, 1}, {524'288, 1}, {1'572'864, 2}, {2'621'440, 2}, {3'670'016, 4}}) {
        EXPECT_EQ(DataSizeCalcurator::ToMegabytes(bytes), megabytes) << bytes;
    }
}

} // namespace
} // namespace Tamsel
