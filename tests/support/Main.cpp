// Runs the tests; arguments that are not GoogleTest's name the folders under tests/ to keep.

#include "engine/core/LogListener.h"
#include "engine/core/PerRun.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

/// Fails every test that logs an error which it did not expect, and gives the next one fresh static state.
class Housekeeper : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        Engine::PerRunBase::ResetAll();
        for (const std::string& complaint : Testing::SettleLoggedErrors()) {
            ADD_FAILURE() << complaint;
        }
    }
};

/// A filter for the suites that lie under a folder of that name; empty when there are none.
std::string FilterFor(const std::string& folder) {
    std::string filter;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int index = 0; index < tests.total_test_suite_count(); ++index) {
        const testing::TestSuite& suite = *tests.GetTestSuite(index);
        const std::string file = suite.GetTestInfo(0)->file();
        if (file.find("/" + folder + "/", file.rfind("tests/")) != file.npos) {
            filter += std::string(suite.name()) + ".*:";
        }
    }
    return filter;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string filter;
    for (int index = 1; index < argc; ++index) {
        const std::string suites = FilterFor(argv[index]);
        if (suites.empty()) {
            std::fprintf(stderr, "There are no tests under a folder named %s.\n", argv[index]);
            return 1;
        }
        filter += suites;
    }
    if (!filter.empty()) {
        GTEST_FLAG_SET(filter, filter);
    }

    Engine::Log::SetPrintLevel(Engine::Log::Level::Warning);
    const Engine::Log::Listener listener(&Testing::NoteLogEntry);
    testing::UnitTest::GetInstance()->listeners().Append(new Housekeeper);
    return RUN_ALL_TESTS();
}
