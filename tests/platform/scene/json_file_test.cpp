// The checked JSON parse every reader of outside data goes through: any text gives a value or a
// fault with its line and column, never a library exception, and nesting is limited before
// anything is built.
#include "platform/scene/json_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/scene_error.h"
#include "tests/support/nested_json.h"

namespace scene_test {
namespace {

using testing_support::NestedArrays;

TEST(JsonFile, EveryFaultHasItsPlaceAndReason) {
    struct Case {
        std::string text;
        std::size_t line;
        std::size_t column;
        const char* reason;
    };
    const Case cases[] = {
        {"{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", 3, 18, "malformed JSON: syntax error"},
        {"{\"a\": [1,\n  1e309, 2]}", 2, 3, "a number past the range of a double"},
        {"[-1e400]", 1, 2, "a number past the range of a double"},
        {"{\"deep\":\n " + NestedArrays(100'000, "0") + "}", 2, 1 + engine::kMaxJsonDepth,
         "nested deeper than 128 levels"},
        {NestedArrays(engine::kMaxJsonDepth + 1, "0"), 1, 1 + engine::kMaxJsonDepth,
         "nested deeper than 128 levels"},
        {"", 1, 1, "malformed JSON"},
    };
    for (const Case& c : cases) {
        engine::JsonFault fault;
        EXPECT_FALSE(engine::TryParseJson(c.text, fault)) << c.text.substr(0, 40);
        EXPECT_EQ(fault.line, c.line) << c.text.substr(0, 40);
        EXPECT_EQ(fault.column, c.column) << c.text.substr(0, 40);
        // rfind from position 0 is a prefix test, so a reason may carry further detail after the
        // expected words.
        EXPECT_EQ(fault.reason.rfind(c.reason, 0), 0u) << fault.reason;
    }
}

// Nesting of exactly kMaxJsonDepth must pass, and brackets inside a string must not count as
// nesting. The string holds 500 brackets, an escaped quote and one more bracket, 502 characters
// once unescaped.
TEST(JsonFile, BracketsInStringsAndTheDeepestAllowedNestingParse) {
    engine::JsonFault fault;
    const auto deepest = engine::TryParseJson(NestedArrays(engine::kMaxJsonDepth, "0"), fault);
    ASSERT_TRUE(deepest) << fault.reason;
    const auto text = engine::TryParseJson("{\"a\": \"" + std::string(500, '[') + "\\\"[\"}", fault);
    ASSERT_TRUE(text) << fault.reason;
    EXPECT_EQ(text->at("a").get<std::string>().size(), 502u);
}

TEST(JsonFile, ParseJsonNamesTheOriginWithThePlace) {
    try {
        engine::ParseJson("{\"length\": 1e309}", "Sounds/Horn.json");
        ADD_FAILURE() << "parsed";
    } catch (const engine::SceneError& error) {
        EXPECT_STREQ(error.what(), "Sounds/Horn.json:1:12: a number past the range of a double");
    }
}

}  // namespace
}  // namespace scene_test
