/*
 * Schedules and cancels the device's own notifications, and registers the game for the
 * publisher's. Local ones are known by the caller's id, which Cancel needs again.
 */
#include "api/quill/QuillPush.h"

#include "platform/publisher/VHAccount.h"

namespace Tamsel {

using VHA::VHAccount;

namespace {

/// The device shows a pushed notification; the game has nothing to add.
class QuillNotificationReceiver final : public VHA::IVHRecvNotificationListener {
    void OnRecvNotification(const Engine::JsonValue&) override {}
};

} // namespace

// The parts add up to a delay, not a time of day: 0 days, 1 hour, 30 minutes and 0 seconds means
// 90 minutes after the call.
void QuillLocalPush::Set(int id, const std::string& message, int days, int hours, int minutes, int seconds) {
    VHAccount::Instance()->dispatchLocalPush({.notificationId = id,
                                              .message = message,
                                              .time = {.day = days, .hour = hours, .minute = minutes, .sec = seconds},
                                              .pushType = VHA::VHPushType::LOCAL_PUSH_TYPE_AFTER});
}

void QuillLocalPush::Cancel(int id) {
    VHAccount::Instance()->cancelLocalPush(id);
}

void QuillLocalPush::CancelAll() {
    VHAccount::Instance()->cancelAllLocalPush();
}

// Makes a new receiver at each call; both QuillEnter and QuillGetUserInfo call it.
void QuillRemotePush::Init() {
    VHAccount::Instance()->pushInit(std::make_shared<QuillNotificationReceiver>(), {});
}

} // namespace Tamsel
