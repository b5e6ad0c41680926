// The host's command line and script reader: every command and option as a
// checker writes them, and the errors a person gets for a mistake.

#include <gtest/gtest.h>

#include "HostOptions.h"
#include "Script.h"

namespace velmorin {
namespace {

using Op = ScriptCommand::Op;

// A failed parse is reported with the reader's own message, but the function still returns
// whatever it has: EXPECT_TRUE does not stop the test, and the fatal ASSERT_ forms cannot be used
// in a function that returns a value.
std::vector<ScriptCommand> parseOk(const std::string& text) {
    std::vector<ScriptCommand> out;
    std::string error;
    EXPECT_TRUE(Script::parse(text, "s.txt", out, error)) << error;
    return out;
}

TEST(ScriptTest, EveryCommandParsesWithItsArguments) {
    auto cmds = parseOk(
        "# a whole session\n"
        "wait 4.6\n"
        "tap 512 384   # the play button\n"
        "down 1 2\nmove 3.5 -4\nup 5 6\ncancel\n"
        "down2 7 8\nup2 9 10\n"
        "drag 100 200 300 400 1.5\n"
        "\n"
        "back\nkey 6\naccel 0.1 -0.2 0.98\n"
        "shot main_screen\ndump after-tap\n"
        "host ScaleMyView 90\nhost ScaleMyView \" 12abc\"\nhost saveShareCallback\n"
        "store set IsLocalAppLanguage bool true\n"
        "store set Share_Image_Name string My_Album_3_7.png\n"
        "store set Greeting string hello big world  # comment\n"
        "store set \"odd key\" float 0.91\n"
        "store remove Scale_Ratio\n"
        "background\nforeground\nlanguage fr\nquit\n");
    // The order of operations is compared first, as a list, since the checks below pick commands
    // by position.
    std::vector<Op> ops;
    for (const auto& c : cmds) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<Op>{Op::WAIT, Op::TAP, Op::DOWN, Op::MOVE, Op::UP, Op::CANCEL, Op::DOWN2,
                                    Op::UP2, Op::DRAG, Op::BACK, Op::KEY, Op::ACCEL, Op::SHOT, Op::DUMP,
                                    Op::HOST, Op::HOST, Op::HOST, Op::STORE_SET, Op::STORE_SET, Op::STORE_SET,
                                    Op::STORE_SET, Op::STORE_REMOVE, Op::BACKGROUND, Op::FOREGROUND,
                                    Op::LANGUAGE, Op::QUIT}));
    EXPECT_EQ(cmds[0].line, 2);
    EXPECT_DOUBLE_EQ(cmds[0].numbers[0], 4.6);
    // Exactly two numbers: the remark after the tap on the same line is dropped and does not count
    // as words.
    EXPECT_EQ(cmds[1].numbers, (std::vector<double>{512, 384}));
    EXPECT_EQ(cmds[3].numbers, (std::vector<double>{3.5, -4}));
    EXPECT_EQ(cmds[8].numbers, (std::vector<double>{100, 200, 300, 400, 1.5}));
    EXPECT_EQ(cmds[8].line, 10);
    EXPECT_EQ(cmds[11].numbers, (std::vector<double>{0.1, -0.2, 0.98}));
    EXPECT_EQ(cmds[12].name, "main_screen");
    EXPECT_EQ(cmds[13].name, "after-tap");
    EXPECT_EQ(cmds[14].name, "ScaleMyView");
    EXPECT_EQ(cmds[14].text, "90");
    EXPECT_TRUE(cmds[14].hasText);
    // Quotes keep the leading space, which an unquoted word would lose.
    EXPECT_EQ(cmds[15].text, " 12abc");
    // hasText tells a host call without an argument from one that was given text, as in cmds[14].
    EXPECT_FALSE(cmds[16].hasText);
    EXPECT_EQ(cmds[17].name, "IsLocalAppLanguage");
    EXPECT_EQ(cmds[17].value, plat::Value(true));
    EXPECT_EQ(cmds[18].value, plat::Value("My_Album_3_7.png"));
    // A string value may run over several unquoted words. They come back joined by single spaces,
    // and the trailing remark is gone along with the blanks before it.
    EXPECT_EQ(cmds[19].value, plat::Value("hello big world"));
    EXPECT_EQ(cmds[20].name, "odd key");
    // The f suffix matters: 0.91 has no exact binary form, so the double 0.91 would not equal the
    // float read back.
    EXPECT_EQ(cmds[20].value.asFloat(), 0.91f);
    EXPECT_EQ(cmds[21].name, "Scale_Ratio");
    EXPECT_EQ(cmds[24].name, "fr");
}

TEST(ScriptTest, ABadLineNamesItsLineAndWhatIsWrong) {
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"wait 1\ntapp 1 2\n", "s.txt:2: unknown command \"tapp\""},
        {"wait\n", "s.txt:1: wait takes 1 number, got 0 words"},
        {"wait -1\n", "s.txt:1: wait: seconds must be 0 or more"},
        {"# x\n\ntap 1\n", "s.txt:3: tap takes 2 numbers, got 1 word"},
        {"tap 1 two\n", "s.txt:1: tap: \"two\" is not a number"},
        {"wait nan\n", "s.txt:1: wait: \"nan\" is not a number"},
        {"back now\n", "s.txt:1: back takes nothing, got 1 word"},
        {"drag 1 2 3 4 -1\n", "s.txt:1: drag: seconds must be 0 or more"},
        {"key 6.5\n", "s.txt:1: key: the key code must be a whole number"},
        {"shot\n", "s.txt:1: shot takes one NAME"},
        {"shot a/b\n", "s.txt:1: shot: \"a/b\" is not a file name (no '/', not empty)"},
        {"dump ..\n", "s.txt:1: dump: \"..\" is not a file name (no '/', not empty)"},
        {"host showMore\n", "s.txt:1: host: \"showMore\" is not a native of AndroidJNI"},
        {"host saveShareCallback x\n", "s.txt:1: host: saveShareCallback takes no argument"},
        {"store set K int twelve\n", "s.txt:1: store set: \"twelve\" is not a value of type int"},
        {"store set K color red\n", "s.txt:1: store set: TYPE \"color\" is not bool"},
        {"store set K\n", "s.txt:1: store set takes KEY TYPE VALUE"},
        {"store put K\n", "s.txt:1: store: \"put\" is neither set nor remove"},
        {"store remove\n", "s.txt:1: store remove takes one KEY"},
        {"language\n", "s.txt:1: language takes one CODE"},
        {"wait 1\nwait 2\nshot \"open\n", "s.txt:3: a quoted word is not closed"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> out;
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, "s.txt", out, error)) << c.text;
        // Only the first c.error.size() characters are compared, so a row may leave off the tail
        // of a longer message. If the real message is shorter, substr returns all of it and the
        // comparison fails normally.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
        // One bad line rejects the whole script: in the first and last rows the valid waits before
        // the mistake are not handed out either.
        EXPECT_TRUE(out.empty());
    }
}

TEST(ScriptTest, AnUnreadableFileIsAnError) {
    std::vector<ScriptCommand> out;
    std::string error;
    EXPECT_FALSE(Script::load("/nonexistent/velmorin/script.txt", out, error));
    EXPECT_EQ(error, "cannot read script /nonexistent/velmorin/script.txt: No such file or directory");
    // A directory stands for a path that exists but cannot be read as a script. Only the start of
    // the message is checked, not the system's reason.
    EXPECT_FALSE(Script::load("/", out, error));
    EXPECT_NE(error.find("cannot read script /"), std::string::npos) << error;
}

TEST(HostOptionsTest, EveryOptionIsTaken) {
    // The list holds no program name. A value may follow its option as the next word or after '=',
    // as --data shows, and the lone "-" after --trace is taken as a value, not as an option.
    OptionsResult r = HostOptionsParser::parse(std::vector<std::string>{
        "--assets", "/a", "--data=/d", "--frame", "800x600", "--language", "fr", "--seed", "4294967295",
        "--script", "s.txt", "--trace", "-", "--shots", "out", "--seconds", "2.5", "--headless", "--realtime",
        "--host-missing", "sendScreen,Analytics", "--no-jvm", "--check-jni", "--host-jar", "h.jar", "--quiet",
        "--verbose"});
    ASSERT_TRUE(r.ok) << r.error;
    const HostOptions& o = r.options;
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.frameWidth, 800);
    EXPECT_EQ(o.frameHeight, 600);
    EXPECT_TRUE(o.languageGiven);
    EXPECT_EQ(o.language, "fr");
    EXPECT_TRUE(o.seedGiven);
    // 4294967295 is 2^32 - 1, the largest seed accepted; the next number up is refused in the test
    // below.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.traceFile, "-");
    EXPECT_EQ(o.shotsDir, "out");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_TRUE(o.headless && o.realtime && o.noJvm && o.checkJni && o.quiet && o.verbose);
    // The comma-separated names stay one string here; the parser does not split them.
    EXPECT_EQ(o.hostMissing, "sendScreen,Analytics");
    EXPECT_EQ(o.hostJar, "h.jar");

    OptionsResult d = HostOptionsParser::parse(std::vector<std::string>{});
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.options.frameWidth, 1024);
    EXPECT_EQ(d.options.frameHeight, 768);
    EXPECT_FALSE(d.options.languageGiven || d.options.seedGiven || d.options.headless);
    // Without --seconds the field is negative. No given value can look like that, because the
    // parser refuses anything below 0, so 0 remains a usable length.
    EXPECT_LT(d.options.seconds, 0);
}

TEST(HostOptionsTest, BadOptionsSayWhatIsWrong) {
    // As with the scripts, error is the start of the message. The rows keep near cases apart:
    // "--frame" with nothing after it lacks a value, "--script=" has an empty one, and
    // "--headless=yes" gives one to a switch that takes none.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus (see --help)"},
        {{"script.txt"}, "unexpected argument script.txt (see --help)"},
        {{"--frame"}, "option --frame needs a value"},
        {{"--frame", "1024"}, "option --frame \"1024\": needs WIDTHxHEIGHT"},
        {{"--frame", "0x768"}, "option --frame \"0x768\": needs WIDTHxHEIGHT"},
        {{"--frame=99999x10"}, "option --frame \"99999x10\": needs WIDTHxHEIGHT"},
        {{"--seed", "-1"}, "option --seed \"-1\": needs a whole number from 0 to 4294967295"},
        {{"--seed", "4294967296"}, "option --seed \"4294967296\": needs a whole number"},
        {{"--seconds", "soon"}, "option --seconds \"soon\": needs a number of seconds, 0 or more"},
        {{"--seconds", "-2"}, "option --seconds \"-2\": needs a number of seconds"},
        {{"--script="}, "option --script \"\": needs a file"},
        {{"--headless=yes"}, "option --headless takes no value"},
    };
    for (const auto& c : cases) {
        OptionsResult r = HostOptionsParser::parse(c.args);
        EXPECT_FALSE(r.ok) << c.args[0];
        EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << c.args[0];
    }
}

TEST(HostOptionsTest, TheLanguageComesFromTheLocaleWhenNotGiven) {
    // A null pointer means the variable is unset. The code is the part before '_' or '.', so
    // fr_FR.UTF-8 gives fr and th.UTF-8 gives th. LC_ALL wins over LANG unless it is empty, as in
    // the hr row, and C and POSIX name no language.
    struct Case {
        const char* lcAll;
        const char* lang;
        std::string code;
    } cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "fr"}, {"", "hr_HR", "hr"}, {nullptr, "C", ""},
        {nullptr, "POSIX", ""},               {nullptr, nullptr, ""}, {nullptr, "th.UTF-8", "th"},
    };
    // These tests change the environment of the whole process, so the old values are kept. The
    // text is copied because setenv and unsetenv may invalidate what getenv returned; afterwards
    // the pointers serve only to tell set from unset.
    const char* savedAll = std::getenv("LC_ALL");
    const char* savedMsg = std::getenv("LC_MESSAGES");
    const char* savedLang = std::getenv("LANG");
    std::string keepAll = savedAll ? savedAll : "", keepMsg = savedMsg ? savedMsg : "",
                keepLang = savedLang ? savedLang : "";
    ::unsetenv("LC_MESSAGES");
    // LC_MESSAGES stays unset throughout, so a setting on the machine running the test cannot
    // change a result.
    for (const auto& c : cases) {
        c.lcAll ? ::setenv("LC_ALL", c.lcAll, 1) : ::unsetenv("LC_ALL");
        c.lang ? ::setenv("LANG", c.lang, 1) : ::unsetenv("LANG");
        EXPECT_EQ(HostOptionsParser::languageFromEnvironment(), c.code) << (c.lang ? c.lang : "(none)");
    }
    // This is reached even after a mismatch, since EXPECT_EQ does not leave the test. A variable
    // that was set but empty is put back as empty, not removed.
    savedAll ? ::setenv("LC_ALL", keepAll.c_str(), 1) : ::unsetenv("LC_ALL");
    // No unset branch is needed, as LC_MESSAGES was already removed before the loop.
    if (savedMsg) ::setenv("LC_MESSAGES", keepMsg.c_str(), 1);
    savedLang ? ::setenv("LANG", keepLang.c_str(), 1) : ::unsetenv("LANG");
}

}  // namespace
}  // namespace velmorin
