/*
 * Checks the name table that ENGINE_ENUM builds beside an enum, and the look-ups in both
 * directions. Some checks run at compile time, where a failure stops the build; the rest compare
 * the table with hand-written values. Turning a value into a name accepts any number, while
 * turning a name into a value accepts declared names alone, so the two are not full inverses.
 */
#include "platform/core/enum_names.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace enum_names_test {

// Values as the SDK writes them (gaps, implicit follow-ons, a negative member, two names for one
// value, a trailing comma), declared in a namespace of their own to show the look-up crosses it.
ENGINE_ENUM(Format, std::int32_t, Interstitial = 0, Rewarded, Banner = 7, AppOpen, Legacy = 7, Broken = -2, );
ENGINE_ENUM(Wide, std::uint32_t, None = 0, FreezeAll = 126);

}  // namespace enum_names_test

namespace {

using engine::EnumFromName;
using engine::EnumName;
using enum_names_test::Format;

static_assert(engine::NamedEnum<Format>);
static_assert(!engine::NamedEnum<std::byte>, "a plain enum has no member table");
static_assert(EnumFromName<Format>("AppOpen") == Format::AppOpen, "the table is constant data");

TEST(EnumNames, MembersAreTheDeclarationInOrderWithTheValuesCppGivesThem) {
    const auto members = engine::EnumMembers<Format>();
    ASSERT_EQ(members.size(), 6u);
    // A member without a value is one more than the member before it: Rewarded is 0 + 1 = 1 and
    // AppOpen is 7 + 1 = 8.
    const std::pair<std::string_view, std::int32_t> expected[] = {
        {"Interstitial", 0}, {"Rewarded", 1}, {"Banner", 7}, {"AppOpen", 8}, {"Legacy", 7}, {"Broken", -2}};
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].name, expected[i].first);
        EXPECT_EQ(static_cast<std::int32_t>(members[i].value), expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(static_cast<std::int32_t>(Format::AppOpen), 8);
    EXPECT_EQ(engine::EnumTypeName<Format>(), "Format");
}

TEST(EnumNames, NameIsTheFirstMemberOfTheValueOrTheDecimalNumber) {
    EXPECT_EQ(EnumName(Format::Rewarded), "Rewarded");
    // Banner and Legacy are both 7, and the one declared first gives the name.
    EXPECT_EQ(EnumName(Format::Legacy), "Banner");
    EXPECT_EQ(EnumName(Format::Broken), "Broken");
    EXPECT_EQ(EnumName(static_cast<Format>(9)), "9");
    EXPECT_EQ(EnumName(static_cast<Format>(-3)), "-3");
    EXPECT_EQ(EnumName(enum_names_test::Wide::FreezeAll), "FreezeAll");
    // Too large for a signed 32-bit integer, so it prints correctly only if the number is
    // formatted in the enum's own unsigned type.
    EXPECT_EQ(EnumName(static_cast<enum_names_test::Wide>(4000000000u)), "4000000000");
}

TEST(EnumNames, FromNameTakesExactlyAMemberName) {
    EXPECT_EQ(EnumFromName<Format>("Legacy"), Format::Legacy);
    EXPECT_EQ(EnumFromName<Format>("Interstitial"), Format::Interstitial);
    EXPECT_EQ(EnumFromName<Format>("banner"), std::nullopt);
    EXPECT_EQ(EnumFromName<Format>(" Banner"), std::nullopt);
    // Numbers are refused, even though EnumName writes them for values without a name.
    EXPECT_EQ(EnumFromName<Format>("7"), std::nullopt);
    EXPECT_EQ(EnumFromName<Format>(""), std::nullopt);
}

}  // namespace
