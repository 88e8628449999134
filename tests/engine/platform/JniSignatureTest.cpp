/*
 * Checks the parser for JNI method signatures, which splits the text into argument types and a
 * result or gives nothing at all, and the check of actual values against a parsed signature.
 */
#include "engine/platform/JniSignature.h"

#include <gtest/gtest.h>

namespace {

using Types = std::vector<std::string>;

TEST(JniSignature, TakesApartWellFormedSignatures) {
    // An array or class type is one argument with its prefix and semicolon kept: the last row
    // yields "[I", "[[Ljava/lang/String;" and "Z", then "[B" as the result.
    struct Case {
        const char* text;
        Types arguments;
        const char* result;
    } cases[] = {
        {"()V", {}, "V"},
        {"(J)V", {"J"}, "V"},
        {"(Ljava/lang/String;IIIII)I", {"Ljava/lang/String;", "I", "I", "I", "I", "I"}, "I"},
        {"()Ljava/lang/Object;", {}, "Ljava/lang/Object;"},
        {"([I[[Ljava/lang/String;Z)[B", {"[I", "[[Ljava/lang/String;", "Z"}, "[B"},
    };
    for (const Case& c : cases) {
        std::optional<engine::JniSignature> parsed = engine::JniSignature::parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->arguments(), c.arguments) << c.text;
        EXPECT_EQ(parsed->result(), c.result) << c.text;
    }
}

TEST(JniSignature, RejectsMalformedSignatures) {
    // The texts break the grammar in different ways, among them a void argument, an empty class
    // name, a missing semicolon, an array without element type and text after the result.
    for (const char* text : {"", "V", "(", "()", "(I", "(V)V", "(L;)V", "(Ljava/lang/String)V",
                             "(I)VV", "(Q)V", "([)V", "()IV"})
        EXPECT_FALSE(engine::JniSignature::parse(text)) << text;
}

TEST(JniSignature, AcceptsOnlyValuesThatFitTheArguments) {
    auto signature = engine::JniSignature::parse("(Ljava/lang/String;IJZ)V");
    ASSERT_TRUE(signature);
    using engine::Value;
    EXPECT_TRUE(signature->accepts({Value("a"), Value(1), Value(2), Value(true)}));
    // Numbers are taken loosely, 1.5 for an int and 0 for a boolean, but text and numbers never
    // replace each other.
    EXPECT_TRUE(signature->accepts({Value(""), Value(1.5f), Value(2), Value(0)}));
    EXPECT_FALSE(signature->accepts({Value("a"), Value(1), Value(2)}));
    EXPECT_FALSE(signature->accepts({Value(1), Value(1), Value(2), Value(true)}));
    EXPECT_FALSE(signature->accepts({Value("a"), Value("1"), Value(2), Value(true)}));
    // An array argument parses, yet even an Array value does not fit it.
    EXPECT_FALSE(engine::JniSignature::parse("([I)V")->accepts({Value(engine::Array{})}));
}

}  // namespace
