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
    _thread = std::make_unique<Worker>([readings = _readings](std::stop_token stop) {
        Json::Parser parser;
        for (const auto& [type, reading] : readings) {
            if (stop.stop_requested()) {
                return;
            }
            reading->group = MasterItemEx::ReadGroup(*type, parser);
            reading->isDone.store(true, std::memory_order_release);
        }
    });
}

MasterReader::~MasterReader() {
    Abort();
}

std::shared_ptr<const MasterReader::Reading> MasterReader::Of(const MasterGroupType& type) const {
    const auto found = std::ranges::find(_readings, &type, [](const auto& reading) { return reading.first; });
    return found == _readings.end() ? nullptr : found->second;
}

void MasterReader::Abort() {
    _thread->Abort();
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
