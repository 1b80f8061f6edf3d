/*
 * Checks the two mappings between the game's login kinds and the library's, which are not inverses
 * of each other: Unknown goes out as Guest, but Guest comes back as Guest, while Default and
 * NotLogined come back as Unknown.
 */
#include "api/quill/QuillAccount.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

using VHA::VHLoginType;

TEST(LoginTypesTest, OnlyTheThreeKindsOfLoginAreKnown) {
    EXPECT_EQ(LoginTypeEx::ToVHLoginType(LoginType::Google), VHLoginType::GooglePlus);
    EXPECT_EQ(LoginTypeEx::ToVHLoginType(LoginType::Twitter), VHLoginType::Twitter);
    EXPECT_EQ(LoginTypeEx::ToVHLoginType(LoginType::Unknown), VHLoginType::Guest);

    EXPECT_EQ(VHLoginTypeEx::ToLoginType(VHLoginType::GooglePlus), LoginType::Google);
    EXPECT_EQ(VHLoginTypeEx::ToLoginType(VHLoginType::Guest), LoginType::Guest);
    EXPECT_EQ(VHLoginTypeEx::ToLoginType(VHLoginType::Default), LoginType::Unknown);
    EXPECT_EQ(VHLoginTypeEx::ToLoginType(VHLoginType::NotLogined), LoginType::Unknown);
}

} // namespace
} // namespace Tamsel
