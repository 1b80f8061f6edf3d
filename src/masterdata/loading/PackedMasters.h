#pragma once

namespace Tamsel::PackedMasters {

// Where master records lie in the packed content.

/// Shipped: every table, for development mode.
inline constexpr const char* DevelopmentAsset = "MpMasterItem";

/// Shipped: the few groups of the introduction's battle.
inline constexpr const char* IntroductionAsset = "IntroductionBattle/MpMasterItem";

/// For a server: the record that it sends to clients, and the tables of ServerMasterItem that it keeps to itself.
inline constexpr const char* ClientRecordFile = "server/master/client.record";
inline constexpr const char* ServerRecordFile = "server/master/server.record";

} // namespace Tamsel::PackedMasters
