/*
 * Exercises the C++ wrappers for Java classes and objects against a Java fixture class in a
 * running JVM. A call names the Java method, its C++ argument types take part in choosing the
 * overload, and the template argument states the result type wanted. The tests follow values in
 * both directions, then overload choice, Java errors arriving as C++ exceptions, and last how long
 * references live and how they behave on other threads.
 */
#include "platform/java/android_java_object.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <thread>

#include "platform/java/android_java_class.h"
#include "platform/java/java_exception.h"
#include "platform/java/java_runtime.h"
#include "tests/platform/java/jvm_environment.h"

namespace bridge_test {
namespace {

using engine::AndroidJavaClass;
using engine::AndroidJavaException;
using engine::AndroidJavaObject;
using engine::JavaValue;

class AndroidJavaObjectTest : public JvmTest {
  protected:
    // Calls a static method of the fixture with one argument taken from a JavaValue.
    JavaValue Echo(std::string_view method, const JavaValue& value) const {
        // Visiting hands the value over as its own C++ type, so the conversion for bool, int,
        // string and so on is what gets tested, with one Echo call serving a table of mixed kinds.
        return std::visit(
            [&](const auto& v) -> JavaValue {
                // The empty alternative stands for Java null, which is passed as nullptr; a null
                // result comes back as the same empty alternative.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                    return fixture.CallStatic<JavaValue>(method, nullptr);
                } else {
                    return fixture.CallStatic<JavaValue>(method, v);
                }
            },
            value);
    }
    AndroidJavaClass fixture{kFixture};
};

TEST_F(AndroidJavaObjectTest, EveryArgumentKindComesBackAsItWent) {
    // StringBuilder keeps Object's identity equality, so a match in the last case means that the
    // same Java object came back, not one with equal text.
    const AndroidJavaObject builder("java.lang.StringBuilder", "sb");
    // The limits of each width show up lost bits or a wrong sign. The long string mixes UTF-8
    // characters of one, two and four bytes, and the empty string and null are separate cases
    // because they must not turn into each other.
    const struct {
        const char* method;
        JavaValue value;
    } cases[] = {
        {"echoBool", true},
        {"echoBool", false},
        {"echoInt", std::int32_t{INT32_MIN}},
        {"echoInt", std::int32_t{-1}},
        {"echoLong", std::int64_t{INT64_MAX}},
        {"echoFloat", 1.25f},
        {"echoFloat", -std::numeric_limits<float>::infinity()},
        {"echoDouble", -1e300},
        {"echoString", std::string("h\xC3\xA9llo \xF0\x9F\x9A\x8C")},
        {"echoString", std::string()},
        {"echoString", std::monostate{}},
        {"echoObject", std::monostate{}},
        {"echoObject", builder},
    };
    for (const auto& c : cases) EXPECT_EQ(Echo(c.method, c.value), c.value) << c.method;
}

TEST_F(AndroidJavaObjectTest, TypedResultsOfEveryKind) {
    EXPECT_TRUE(fixture.CallStatic<bool>("echoBool", true));
    EXPECT_EQ(fixture.CallStatic<std::int32_t>("echoInt", 7), 7);
    // 1 << 40 does not fit in 32 bits: cut to an int it would come back as 0.
    EXPECT_EQ(fixture.CallStatic<std::int64_t>("echoLong", std::int64_t{1} << 40), std::int64_t{1} << 40);
    EXPECT_EQ(fixture.CallStatic<float>("echoFloat", 0.5f), 0.5f);
    EXPECT_EQ(fixture.CallStatic<double>("echoDouble", 0.25), 0.25);
    EXPECT_EQ(fixture.CallStatic<std::string>("echoString", "s"), "s");
    // Seven arguments of different kinds in one call show that each lands in its own position;
    // Java prints the null as a word.
    EXPECT_EQ(fixture.CallStatic<std::string>("mixed", false, 1, std::int64_t{2}, 3.5f, 4.5, "five", nullptr),
              "false 1 2 3.5 4.5 five null");
    fixture.CallStatic("nothing");
    // Widening and unboxing on the way back, as Java would assign them.
    EXPECT_EQ(fixture.CallStatic<std::int64_t>("echoInt", 9), 9);
    // 0.5 is exact as a float and as a double, so the widened result can be compared without a
    // tolerance.
    EXPECT_EQ(fixture.CallStatic<double>("echoFloat", 0.5f), 0.5);
    EXPECT_EQ(fixture.CallStatic<std::int32_t>("boxedInt"), 17);
    EXPECT_EQ(fixture.CallStatic<std::string>("text"), "as object");
}

TEST_F(AndroidJavaObjectTest, JavaNullAndEmptyStringStayApart) {
    const std::optional<std::string> none;
    EXPECT_EQ(fixture.CallStatic<std::string>("describe", nullptr), "null");
    EXPECT_EQ(fixture.CallStatic<std::string>("describe", none), "null");
    EXPECT_EQ(fixture.CallStatic<std::string>("describe", ""), "[]:0");
    // The length of 3 is given because a plain literal would stop at the zero byte. The expected
    // text has 7 characters: two brackets, the three of the string, a colon and a digit.
    EXPECT_EQ(fixture.CallStatic<std::string>("describe", std::string("a\0b", 3)),
              std::string("[a\0b]:3", 7));
    // Java counts UTF-16 units, so this single character of four UTF-8 bytes has length 2.
    EXPECT_EQ(fixture.CallStatic<std::string>("describe", "\xF0\x9F\x9A\x8C"), "[\xF0\x9F\x9A\x8C]:2");

    // An optional result tells null from empty text, while a plain std::string result, as in the
    // echoString call further down, turns null into an empty string.
    EXPECT_EQ(fixture.CallStatic<std::optional<std::string>>("echoString", nullptr), std::nullopt);
    EXPECT_EQ(fixture.CallStatic<std::optional<std::string>>("echoString", ""),
              std::optional<std::string>(""));
    EXPECT_EQ(fixture.CallStatic<std::string>("echoString", nullptr), "");
    EXPECT_EQ(fixture.GetStatic<std::optional<std::string>>("NULL_TEXT"), std::nullopt);
    EXPECT_EQ(fixture.GetStatic<std::optional<std::string>>("EMPTY_TEXT"), std::optional<std::string>(""));
    // A null reference comes back as an empty wrapper, which tests false.
    EXPECT_FALSE(fixture.CallStatic<AndroidJavaObject>("echoObject", nullptr));
}

TEST_F(AndroidJavaObjectTest, StaticFieldsOfEveryKind) {
    // The narrow kinds have no alternative of their own here: byte, char, short and the boxed
    // integer are all expected as a 32-bit int.
    const struct {
        const char* field;
        JavaValue value;
    } cases[] = {
        {"BOOL", true},
        {"BYTE", std::int32_t{-7}},
        {"CHAR", std::int32_t{'x'}},
        {"SHORT", std::int32_t{-300}},
        {"INT", std::int32_t{123456}},
        {"LONG", std::int64_t{1} << 40},
        {"FLOAT", 1.5f},
        {"DOUBLE", 2.25},
        {"TEXT", std::string("static text")},
        {"EMPTY_TEXT", std::string()},
        {"NULL_TEXT", std::monostate{}},
        {"BOXED", std::int32_t{42}},
    };
    for (const auto& c : cases) EXPECT_EQ(fixture.GetStatic<JavaValue>(c.field), c.value) << c.field;
    EXPECT_EQ(fixture.GetStatic<std::int32_t>("CHAR"), 'x');
    EXPECT_EQ(fixture.GetStatic<std::int64_t>("INT"), 123456);
    EXPECT_EQ(fixture.GetStatic<AndroidJavaObject>("OBJECT").Call<std::string>("toString"), "builder");
}

TEST_F(AndroidJavaObjectTest, NestedClassesByDollarName) {
    // Java's binary names put a dollar sign between a class and one nested in it; a dot would be
    // read as part of the package path.
    EXPECT_EQ(AndroidJavaClass("com.busgame.bridgetest.Fixture$Inner").GetStatic<std::string>("NAME"),
              "inner");
    EXPECT_EQ(AndroidJavaClass("com.busgame.bridgetest.Fixture$Inner").CallStatic<std::int32_t>("twice", 21),
              42);
    EXPECT_EQ(
        AndroidJavaClass("com.busgame.bridgetest.Fixture$Inner$Deeper").CallStatic<std::string>("where"),
        "deeper");
    try {
        // The class is looked up in the constructor, so a wrong name fails here and not at the
        // first call.
        AndroidJavaClass missing("com.busgame.bridgetest.Fixture$Missing");
        FAIL() << "an unknown class was found";
    } catch (const AndroidJavaException& error) {
        EXPECT_EQ(error.JavaClassName(), "java.lang.ClassNotFoundException");
        EXPECT_EQ(error.JavaMessage(), "com.busgame.bridgetest.Fixture$Missing");
    }
}

TEST_F(AndroidJavaObjectTest, OverloadsResolveByAssignability) {
    const AndroidJavaObject builder("java.lang.StringBuilder");
    // Asking for a wrapper instead of a C++ string or int keeps these as Java objects, so they can
    // be passed on as arguments with their Java class intact.
    const AndroidJavaObject string = fixture.CallStatic<AndroidJavaObject>("echoObject", "a string");
    const AndroidJavaObject integer = fixture.GetStatic<AndroidJavaObject>("BOXED");
    // The results show two sets of overloads: pick has primitive parameters to choose from, while
    // pickRef takes references, so a primitive has to be boxed first.
    auto pick = [&](const auto& arg) { return fixture.CallStatic<std::string>("pick", arg); };
    auto pickRef = [&](const auto& arg) { return fixture.CallStatic<std::string>("pickRef", arg); };
    EXPECT_EQ(pick(1), "int");
    EXPECT_EQ(pick(std::int64_t{1}), "long");
    EXPECT_EQ(pick(1.5f), "double");  // widening beats boxing
    EXPECT_EQ(pick(1.5), "double");
    EXPECT_EQ(pick(true), "boolean");
    EXPECT_EQ(pick("s"), "String");
    EXPECT_EQ(pick(nullptr), "String");  // the most specific reference overload, as in Java
    EXPECT_EQ(pick(builder), "Object");
    // builder, string and integer have the same C++ type, so the choice among the overloads goes
    // by the Java class of the object each one holds.
    EXPECT_EQ(pickRef(builder), "StringBuilder");
    EXPECT_EQ(pickRef(string), "CharSequence");
    EXPECT_EQ(pickRef("text"), "CharSequence");
    EXPECT_EQ(pickRef(integer), "Number");
    EXPECT_EQ(pickRef(5), "Number");  // boxed to Integer
    // Boxed to Boolean, which is neither a CharSequence nor a Number, so only the Object overload
    // fits.
    EXPECT_EQ(pickRef(true), "Object");
    EXPECT_EQ(fixture.CallStatic<double>("widened", 3), 3.0);
    EXPECT_EQ(fixture.CallStatic<std::string>("boxed", 7), "Integer 7");
    EXPECT_EQ(fixture.CallStatic<std::string>("number", std::int64_t{7}), "Long");
    EXPECT_THROW(fixture.CallStatic<std::string>("number", string),
                 AndroidJavaException);  // a String is no Number
}

TEST_F(AndroidJavaObjectTest, WrongCallsAreJavaErrors) {
    // The calls are wrapped in functions so that each runs inside its own try block. Arguments
    // that fit no overload give NoSuchMethodError, and a long is not narrowed to an int. A result
    // of the wrong kind gives ClassCastException, and null where an int is wanted gives
    // NullPointerException. The counter field exists, but on instances, so its static read gives
    // NoSuchFieldError where an unknown name gives NoSuchFieldException.
    const struct {
        std::function<void()> call;
        const char* javaClass;
    } cases[] = {
        {[&] { fixture.CallStatic<std::int32_t>("echoInt", "x"); }, "java.lang.NoSuchMethodError"},
        {[&] { fixture.CallStatic<std::int32_t>("echoInt", std::int64_t{1}); },
         "java.lang.NoSuchMethodError"},
        {[&] { fixture.CallStatic("noSuchMethod"); }, "java.lang.NoSuchMethodError"},
        {[&] { fixture.CallStatic<std::int32_t>("echoString", "x"); }, "java.lang.ClassCastException"},
        {[&] { fixture.CallStatic<std::string>("echoInt", 1); }, "java.lang.ClassCastException"},
        {[&] { fixture.CallStatic<bool>("nothing"); }, "java.lang.ClassCastException"},
        {[&] { fixture.CallStatic<std::int32_t>("echoObject", nullptr); }, "java.lang.NullPointerException"},
        {[&] { fixture.GetStatic<std::int32_t>("NO_FIELD"); }, "java.lang.NoSuchFieldException"},
        {[&] { fixture.GetStatic<std::int32_t>("counter"); }, "java.lang.NoSuchFieldError"},
        {[&] { AndroidJavaObject().Call("toString"); }, "java.lang.NullPointerException"},
        {[&] { fixture.CallStatic("fail", "boom"); }, "java.lang.IllegalStateException"},
        {[&] { AndroidJavaObject thrower("com.busgame.bridgetest.Fixture$Thrower"); },
         "java.lang.UnsupportedOperationException"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL
            // would return from the test.
            ADD_FAILURE() << "no exception, expected " << c.javaClass;
        } catch (const AndroidJavaException& error) {
            EXPECT_EQ(error.JavaClassName(), c.javaClass) << error.what();
        }
    }
}

TEST_F(AndroidJavaObjectTest, JavaExceptionCarriesClassAndMessageAndIsCleared) {
    try {
        fixture.CallStatic("fail", "boom");
        FAIL() << "no exception";
    } catch (const AndroidJavaException& error) {
        EXPECT_EQ(error.JavaClassName(), "java.lang.IllegalStateException");
        EXPECT_EQ(error.JavaMessage(), "boom");
        EXPECT_STREQ(error.what(), "java.lang.IllegalStateException: boom");
    }
    // Few JNI calls are allowed while a Java exception is pending, so it has to be cleared by the
    // time the C++ one is caught. The ordinary call that follows shows the bridge still works.
    EXPECT_FALSE(engine::JavaRuntime::Env()->ExceptionCheck());
    EXPECT_EQ(fixture.CallStatic<std::int32_t>("echoInt", 1), 1);
}

TEST_F(AndroidJavaObjectTest, ObjectsByConstructorAndInstanceCalls) {
    const AndroidJavaObject counted(kFixture, 5);
    // The counter starts at the constructor's 5, so the calls give 5 + 3 = 8 and then 10: both
    // reach the same Java object.
    EXPECT_EQ(counted.Call<std::int32_t>("add", 3), 8);
    EXPECT_EQ(counted.Call<std::int32_t>("add", 2), 10);
    EXPECT_EQ(counted.Get<std::int32_t>("counter"), 10);
    EXPECT_EQ(counted.Get<std::string>("name"), "unnamed");
    // The constructor is picked by its arguments like any method: an int above, a string here,
    // none in the next line.
    EXPECT_EQ(AndroidJavaObject(kFixture, "named").Call<std::string>("getName"), "named");
    EXPECT_EQ(AndroidJavaObject(kFixture).Get<std::int32_t>("counter"), 0);
    EXPECT_EQ(counted.CallStatic<std::int32_t>("echoInt", 4), 4);

    const AndroidJavaObject builder("java.lang.StringBuilder", "a");
    // append returns the builder it was called on, so the chain ends in a second wrapper for the
    // same Java object.
    const AndroidJavaObject same =
        builder.Call<AndroidJavaObject>("append", "b").Call<AndroidJavaObject>("append", 1);
    EXPECT_EQ(same, builder);
    EXPECT_NE(same, AndroidJavaObject("java.lang.StringBuilder", "a"));
    EXPECT_EQ(builder.Call<std::string>("toString"), "ab1");
    EXPECT_FALSE(AndroidJavaObject());
}

TEST_F(AndroidJavaObjectTest, CopiesShareOneReferenceThatOutlivesDispose) {
    AndroidJavaObject original(kFixture, 1);
    original.Call<std::int32_t>("add", 1);  // resolve before counting: caches hold references for good
    const std::size_t before = engine::JavaRuntime::LiveGlobalRefs();
    // The copy shares the original's global reference, so the count stays the same, and Dispose on
    // the original gives up only its own share.
    AndroidJavaObject copy = original;
    EXPECT_EQ(engine::JavaRuntime::LiveGlobalRefs(), before);
    original.Dispose();
    EXPECT_FALSE(original);
    EXPECT_EQ(engine::JavaRuntime::LiveGlobalRefs(), before);

    std::int32_t fromThread = 0;
    // A JNI environment belongs to one thread, but a global reference is valid on all of them, so
    // the copy can be used here. The result is 1 + 1 + 10 = 12, and join makes it ready to read on
    // the next line.
    std::thread([copy, &fromThread] { fromThread = copy.Call<std::int32_t>("add", 10); }).join();
    EXPECT_EQ(fromThread, 12);
    // This is the last holder, so exactly one global reference goes away.
    copy.Dispose();
    EXPECT_EQ(engine::JavaRuntime::LiveGlobalRefs(), before - 1);
}

TEST_F(AndroidJavaObjectTest, NativeThreadsFindApplicationClasses) {
    std::string inner;
    // On a thread started from C++, plain JNI FindClass searches the system class loader, which
    // may not know the application's classes, so the wrapper has to find them there as well.
    std::thread([&] {
        inner = AndroidJavaClass("com.busgame.bridgetest.Fixture$Inner").GetStatic<std::string>("NAME");
    }).join();
    EXPECT_EQ(inner, "inner");
}

}  // namespace
}  // namespace bridge_test
