#pragma once

// The values and listeners of the publisher's platform SDK.

#include "engine/codec/JsonValue.h"

#include <map>

namespace VHA {

/// Which request a result answers.
enum class VHRequestTypeTag : int32_t {
    VHRequestTypeLoginWithQZ = 0,
    VHRequestTypeGetUserInfo = 5,
    VHRequestTypeEnterQuill = 38,
    VHRequestTypeGetPolicy = 41,
    VHRequestTypeGetPolicyList = 62,
    VHRequestTypeLoginWithGCID = 5003,
    VHRequestTypeLogin = 9000,
    VHRequestTypeLoginWithGameCenter = 9985,
    VHRequestTypeLoginWithTwitter = 9992,
    VHRequestTypeLoginWithGPlus = 9997,
    VHRequestTypeLoginWithFB = 9998,
    VHRequestTypeLoginWithGuest = 9999,
};

/// With Default the SDK lets the player choose.
enum class VHLoginType : int32_t { NotLogined = -1, Default = 0, Twitter = 102, GooglePlus = 103, Guest = 9999 };

enum class VHLocale : int32_t { Device = 0, JA_JP = 8 };

inline constexpr int CODE_SUCCESS = 0;
inline constexpr int CODE_NOT_LOGGED_IN = 5001;
inline constexpr int CODE_USER_CANCELED = 10006;
inline constexpr int CODE_SETTLEMENT_FUND_USER_CANCELED = 10102;
inline constexpr int CODE_SETTLEMENT_FUND_DISAGREE = 10103;

struct VHResult {
    VHRequestTypeTag requestTag{};
    int errorCode = CODE_SUCCESS;

    /// "errorCode", "errorText" and, for a login, "result" with "vhsn", "vhToken" and "vhaCode".
    Engine::JsonValue resultJson;
};

struct VHCloseResult {
    std::string screenName;
};

/// What the help centre is told about the game.
using VHCSInfo = std::map<std::string, std::string>;

struct VHNotificationTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int sec = 0;
};

enum class VHPushType : int32_t { LOCAL_PUSH_TYPE_ON, LOCAL_PUSH_TYPE_AFTER, LOCAL_PUSH_TYPE_NOW };

struct VHNotificationData {
    int notificationId = 0;
    std::string message;
    std::string meta;
    VHNotificationTime time;
    VHPushType pushType{};
    int badgeNumber = 0;
    std::string groupId;
};

class IVHListener {
public:
    virtual ~IVHListener() = default;
    virtual void OnResult(const VHResult& result) = 0;
};

class IVHPlateListener {
public:
    virtual ~IVHPlateListener() = default;
    virtual void OnActionPerformedResult(const VHResult& result) = 0;
};

class IVHOnCloseListener {
public:
    virtual ~IVHOnCloseListener() = default;
    virtual void OnClose(const VHCloseResult& result) = 0;
};

class IVHRecvNotificationListener {
public:
    virtual ~IVHRecvNotificationListener() = default;
    virtual void OnRecvNotification(const Engine::JsonValue& recvNotification) = 0;
};

} // namespace VHA
