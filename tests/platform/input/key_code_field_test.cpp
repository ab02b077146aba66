/*
 * Checks that a data field becomes a key code from a member name or a whole number, and that an
 * unknown name or a fraction throws SceneError.
 */
#include "platform/input/key_code_field.h"

#include <gtest/gtest.h>

#include "platform/scene/bind_context.h"

namespace {

using engine::KeyCode;

TEST(KeyCodeField, DataNamesAKeyByMemberNameOrNumber) {
    const engine::DirectBindContext context(nullptr, "keys.json");
    KeyCode key = KeyCode::None;
    engine::ReadField(engine::FieldValue("RightArrow"), key, context);
    EXPECT_EQ(key, KeyCode::RightArrow);
    engine::ReadField(engine::FieldValue(99), key, context);
    EXPECT_EQ(key, KeyCode::C);
    EXPECT_THROW(engine::ReadField(engine::FieldValue("Banana"), key, context), engine::SceneError);
    EXPECT_THROW(engine::ReadField(engine::FieldValue(1.5), key, context), engine::SceneError);
    // Neither failed read touched the key: it keeps the value of the last good one.
    EXPECT_EQ(key, KeyCode::C);
}

}  // namespace
