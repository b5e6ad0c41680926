// Signatures derived from the arguments, and explicit ones checked against them.
#include <gtest/gtest.h>

#include "plat/jni/JniHelper.h"

namespace plat {
namespace {

TEST(JniSignature, DerivesFromArgumentsAndResult) {
    // Each row is used twice: the signature is derived from the arguments, then fed back as an
    // explicit one. In the long row the six arguments give String, I, Z, F, D and J in order,
    // followed by the result type.
    const struct {
        std::vector<JniArg> args;
        JniReturn ret;
        const char* sig;
    } cases[] = {
        {{}, JniReturn::VOID, "()V"},
        {{jniArg("13")}, JniReturn::VOID, "(Ljava/lang/String;)V"},
        {{jniArg(std::string("x")), jniArg(1), jniArg(true), jniArg(1.5f), jniArg(2.5),
          jniArg(7LL)},
         JniReturn::STRING,
         "(Ljava/lang/String;IZFDJ)Ljava/lang/String;"},
        {{jniArg(1)}, JniReturn::BOOLEAN, "(I)Z"},
        {{jniArg(1L)}, JniReturn::LONG, "(J)J"},
        {{jniArg(static_cast<jobject>(nullptr))}, JniReturn::OBJECT,
         "(Ljava/lang/Object;)Ljava/lang/Object;"},
    };
    for (const auto& c : cases) {
        // An object argument or result is derived as plain java/lang/Object. A method declared
        // with a class of its own therefore needs an explicit signature.
        EXPECT_EQ(JniHelper::deriveSignature(c.args, c.ret), c.sig);
        EXPECT_TRUE(JniHelper::signatureFits(c.sig, c.args, c.ret)) << c.sig;
    }
}

TEST(JniSignature, ExplicitSignatureMustFitTheCall) {
    const std::vector<JniArg> oneString = {jniArg("13")};
    // Fitting is looser than deriving: a string may go where Object is declared, and an object
    // where any class is. The result is stricter, as an Object may not be read as a string. No VM
    // is involved, so a fit does not say that the method exists.
    const struct {
        const char* sig;
        std::vector<JniArg> args;
        JniReturn ret;
        bool fits;
    } cases[] = {
        {"(Ljava/lang/String;)V", oneString, JniReturn::VOID, true},
        {"(Ljava/lang/Object;)V", oneString, JniReturn::VOID, true},
        {"()Lorg/velmorin/game/AppActivity;", {}, JniReturn::OBJECT, true},
        {"()[Ljava/lang/String;", {}, JniReturn::OBJECT, true},
        {"(Lorg/velmorin/game/AppActivity;)V", {jniArg(static_cast<jobject>(nullptr))},
         JniReturn::VOID, true},
        {"(I)V", oneString, JniReturn::VOID, false},          // wrong argument type
        {"()V", oneString, JniReturn::VOID, false},           // too few parameters
        {"(Ljava/lang/String;I)V", oneString, JniReturn::VOID, false},  // too many
        {"(Ljava/lang/String;)Z", oneString, JniReturn::VOID, false},   // wrong result
        {"()Ljava/lang/Object;", {}, JniReturn::STRING, false},  // may not be a string
        {"(Ljava/lang/String;)", oneString, JniReturn::VOID, false},    // no result
        {"Ljava/lang/String;)V", oneString, JniReturn::VOID, false},    // no '('
        {"(Ljava/lang/String)V", oneString, JniReturn::VOID, false},    // no ';'
        {"(Ljava/lang/String;)Vx", oneString, JniReturn::VOID, false},  // trailing text
        {"(V)V", {}, JniReturn::VOID, false},                           // void parameter
        {"", {}, JniReturn::VOID, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JniHelper::signatureFits(c.sig, c.args, c.ret), c.fits) << c.sig;
}

TEST(JniSignature, ArgumentTextsForTheTrace) {
    EXPECT_EQ(jniArg(13).text, "13");
    EXPECT_EQ(jniArg(-2).text, "-2");
    // A bool has to keep its own kind; treated as an int it would be traced as "1".
    EXPECT_EQ(jniArg(true).text, "true");
    EXPECT_EQ(jniArg(false).text, "false");
    // Widened to double, 0.91f is about 0.910000026, so the text has to be cut to what a float can
    // hold.
    EXPECT_EQ(jniArg(0.91f).text, "0.91");
    EXPECT_EQ(jniArg(0.1).text, "0.1");
    // Beyond the 32-bit range, whose top is 2147483647, so a detour through int would change the
    // number.
    EXPECT_EQ(jniArg(9000000000LL).text, "9000000000");
    EXPECT_EQ(jniArg("Velmorin : MainScreen").text, "Velmorin : MainScreen");
    EXPECT_EQ(jniArg(static_cast<const char*>(nullptr)).text, "null");
    // The flag tells a null pointer from a real string that happens to read "null".
    EXPECT_TRUE(jniArg(static_cast<const char*>(nullptr)).nullString);
    EXPECT_EQ(jniArg(static_cast<jobject>(nullptr)).text, "null");
}

}  // namespace
}  // namespace plat
