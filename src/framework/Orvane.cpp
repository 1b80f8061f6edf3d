/*
 * Creates and replaces the framework's single instance, starts its boot, and forwards the static
 * facade calls for routines, the application and stored files to it. The entry point builds the
 * instance, whose constructor queues the first boot on a dispatcher; later calls find it through
 * Instance(), which throws until then. The time stamp and the test switches need no instance.
 */
#include "framework/Orvane.h"

#include "framework/DateTimeUtil.h"
#include "framework/auth/AuthRouter.h"
#include "framework/bundles/OrvaneContent.h"
#include "framework/dispatch/OrvaneMainThreadDispatcher.h"
#include "platform/files/Directories.h"

namespace KestroFW {
namespace {

PerRun<std::unique_ptr<Orvane>> orvane;
// Kept outside the instance, so they can be set before the entry point runs, and replacing the
// instance does not reset them.
PerRun<Orvane::TestSwitches> switches;

} // namespace

Orvane::Orvane(const std::filesystem::path& basePath, std::shared_ptr<IApplication> application,
               Ref<ICoroutineUpdater> updater)
    : _application(std::move(application)), _mainthreadDispatcher(std::move(updater)), _orvaneFilePersistence(basePath),
      _content(std::make_unique<Content>()) {
    if (!_mainthreadDispatcher) {
        _mainthreadDispatcher = OrvaneMainThreadDispatcher::FindOrCreate();
    }
    // Uses the member Commit, because the new object is not yet stored in `orvane`:
    // Mainthread_Commit would throw here, or reach the instance about to be replaced.
    Commit(OnFirstBoot(&Authenticate));
}

Orvane::~Orvane() = default;

void Orvane::EntryPoint(std::shared_ptr<IApplication> application) {
    TestEntryPoint(Platform::Directories::Data(), std::move(application));
}

void Orvane::TestEntryPoint(const std::filesystem::path& basePath, std::shared_ptr<IApplication> application,
                            Ref<ICoroutineUpdater> updater) {
    // The new instance is fully built before reset destroys the old one.
    orvane->reset(new Orvane(basePath, std::move(application), std::move(updater)));
}

bool Orvane::Exists() {
    return *orvane != nullptr;
}

Orvane& Orvane::Instance() {
    if (!Exists()) {
        throw NullReference("the framework's entry point has not been called");
    }
    return **orvane;
}

// Ends the dispatcher but does not itself reset `orvane`.
void Orvane::Shutdown() {
    if (const Ref<ICoroutineUpdater> dispatcher = Instance()._mainthreadDispatcher) {
        dispatcher->Destroy();
    }
}

void Orvane::Commit(Routine routine) const {
    // Without a dispatcher the routine is dropped and never runs.
    if (_mainthreadDispatcher) {
        _mainthreadDispatcher->Commit(std::move(routine));
    }
}

void Orvane::Mainthread_Commit(Routine routine) {
    Instance().Commit(std::move(routine));
}

// The action is taken by value so that the suspended coroutine owns it; a reference could dangle
// by the next frame.
Routine Orvane::AsCoroutine(Action<> action) {
    co_await NextFrame();
    action();
}

IApplication& Orvane::Application() {
    return *Instance()._application;
}

int64_t Orvane::GetTimeStamp() {
    return DateTimeUtil::GetTimeStamp();
}

Orvane::TestSwitches& Orvane::Switches() {
    return *switches;
}

// The Persist functions work in the folder given to the current instance, so a further
// TestEntryPoint call also redirects them.
bool Orvane::Persist_Update(std::string_view domain, std::string_view fileName, std::string_view text) {
    return Instance()._orvaneFilePersistence.Update(domain, fileName, text);
}

bool Orvane::Persist_Append(std::string_view domain, std::string_view fileName, std::string_view text) {
    return Instance()._orvaneFilePersistence.Append(domain, fileName, text);
}

std::string Orvane::Persist_Load(std::string_view domain, std::string_view fileName) {
    return Instance()._orvaneFilePersistence.Load(domain, fileName);
}

bool Orvane::Persist_Delete(std::string_view domain, std::string_view fileName) {
    return Instance()._orvaneFilePersistence.Delete(domain, fileName);
}

bool Orvane::Persist_DeleteByDomain(std::string_view domain) {
    return Instance()._orvaneFilePersistence.DeleteByDomain(domain);
}

std::vector<std::string> Orvane::Persist_FileNamesInDomain(std::string_view domain) {
    return Instance()._orvaneFilePersistence.FileNamesInDomain(domain);
}

} // namespace KestroFW
