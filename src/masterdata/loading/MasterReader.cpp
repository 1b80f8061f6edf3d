#include "masterdata/loading/MasterReader.h"

#include "engine/codec/Json.h"
#include "engine/core/Time.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/Worker.h"

namespace Tamsel {
MasterReader::MasterReader(std::vector<const MasterGroupType*> types) {
    for (const MasterGroupType* type : types) {
        _readings.emplace_back(type, std::make_shared<Reading>());
    }
    // Each thread takes the next group that nobody has taken, so the groups are ready about in their order, and the
    // loaders, which index them in that order, seldom wait for a large group behind a small one.
    const auto next = std::make_shared<std::atomic<size_t>>(0);
    const size_t threads = std::min(ThreadCount(), std::max<size_t>(1, _readings.size()));
    for (size_t thread = 0; thread < threads; ++thread) {
        _threads.push_back(std::make_unique<Worker>([readings = _readings, next](std::stop_token stop) {
            Json::Parser parser;
            for (size_t index = next->fetch_add(1); index < readings.size(); index = next->fetch_add(1)) {
                if (stop.stop_requested()) {
                    return;
                }
                const auto& [type, reading] = readings[index];
                reading->group = MasterItemEx::ReadGroup(*type, parser);
                reading->isDone.store(true, std::memory_order_release);
            }
        }));
    }
}

size_t MasterReader::ThreadCount() {
    // Leaves the main thread a core of its own, and the machine's other work the rest.
    const size_t cores = std::thread::hardware_concurrency();
    return std::clamp<size_t>(cores / 2, 1, MostThreads);
}

MasterReader::~MasterReader() {
    Abort();
}

std::shared_ptr<const MasterReader::Reading> MasterReader::Of(const MasterGroupType& type) const {
    const auto found = std::ranges::find(_readings, &type, [](const auto& reading) { return reading.first; });
    return found == _readings.end() ? nullptr : found->second;
}

void MasterReader::Abort() {
    _isAborted = true;
    // All are asked first, so that they stop together rather than one after another.
    for (const auto& thread : _threads) {
        thread->RequestStop();
    }
    for (const auto& thread : _threads) {
        thread->Abort();
    }
}

bool MasterReader::HasTimeThisFrame() {
    if (_frame != Time::FrameCount()) {
        _frame = Time::FrameCount();
        _spent = {};
        return true;
    }
    return _spent < FrameBudget;
}

} // namespace Tamsel
