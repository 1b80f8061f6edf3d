#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Server {

class DevServer;

struct LoadOptions {
    int rooms = 50;
    int clientsPerRoom = 4;

    /// How long the rooms fight; each boss is set to fall near the end.
    double seconds = 300;

    /// Between two attacks of one client.
    double attackInterval = 0.5;

    /// Clients that only stay connected and ping, besides the rooms' own.
    int idleClients = 0;

    /// Members of each room, never its host, who vanish halfway through the fight, without a word to the room, and
    /// come back on a new connection as the same players.
    int vanishing = 0;
};

struct LoadReport {
    int clients = 0;

    /// The rooms that were to be played: every one of them must be opened and won.
    int rooms = 0;
    int roomsOpened = 0;
    int roomsWon = 0;
    int64_t attacksSent = 0;
    int64_t attacksAcknowledged = 0;

    /// Acknowledgements of a request id that had been acknowledged already, or that was never sent.
    int64_t strayAcknowledgements = 0;

    /// Sent after the battle had ended, and refused by the server.
    int64_t attacksRefused = 0;

    /// On their way when the battle ended: acknowledged after the result, and counted for nothing.
    int64_t attacksLate = 0;

    /// What the server counted over the run.
    int64_t attacksCounted = 0;

    /// Members who vanished, and those of them whom their room took back as they had left.
    int vanished = 0;
    int cameBack = 0;
    double seconds = 0;

    /// The most bytes that waited at once to be sent to one connection, over the server's run.
    size_t largestQueue = 0;

    /// From the send of an attack to its acknowledgement, in milliseconds, sorted.
    std::vector<double> roundTrips;

    double Percentile(double share) const;
    bool IsSound() const;
    std::string Describe() const;
};

/// Scripted clients of the realtime channel, each a player of its own that logged on: every room's host opens it, the
/// others join, and all attack until the boss falls. Every attack must be acknowledged once and counted once, and every
/// member who vanished must be taken back.
LoadReport RunLoad(DevServer& server, const LoadOptions& options);

} // namespace Tamsel::Server
