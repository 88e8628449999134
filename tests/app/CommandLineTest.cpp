#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

// The program's command line as a user meets it: --version, --help, a bad flag, and a headless
// run that names no save.
namespace {

namespace fs = std::filesystem;

struct Finished {
    int code = -1;
    std::string out;
    std::string err;
};

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tenkoro_command_line_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
        fs::create_directories(folder_ / "tmp");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The program with these arguments and this script on stdin, its save folder and its
    // temporary folder both in the test's own folder.
    Finished run(const std::string& args, const std::string& script = "") {
        std::ofstream(folder_ / "script.txt") << script;
        std::string f = folder_.string();
        std::string command = "XDG_DATA_HOME=" + f + "/data TMPDIR=" + f + "/tmp " + TENKORO_BIN +
                              " " + args + " <" + f + "/script.txt >" + f + "/out.txt 2>" + f +
                              "/err.txt";
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read("out.txt"), read("err.txt")};
    }
    std::string read(const std::string& name) const {
        std::ifstream in(folder_ / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool empty(const std::string& name) const { return fs::is_empty(folder_ / name); }

    fs::path folder_;
};

TEST_F(CommandLineTest, VersionAndHelpGoToStdoutAndBadFlagsToStderrWithCodeTwo) {
    Finished version = run("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(std::regex_match(version.out, std::regex("tenkoro [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;

    Finished help = run("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: tenkoro", 0), 0u) << help.out;
    for (const char* flag : {"--size", "--save", "--log", "--assets", "--config", "--stand-ins",
                             "--seed", "--headless", "--script", "--time", "--version", "--help"})
        EXPECT_NE(help.out.find(std::string(" ") + flag + " "), std::string::npos) << flag;
    EXPECT_NE(help.out.find("temporary save that is removed at exit"), std::string::npos);

    for (const char* bad : {"--bogus", "--size", "--size 12", "--seed x", "extra"}) {
        Finished wrong = run(bad);
        EXPECT_EQ(wrong.code, 2) << bad;
        EXPECT_EQ(wrong.out, "") << bad;
        EXPECT_EQ(wrong.err.rfind("tenkoro: ", 0), 0u) << bad << ": " << wrong.err;
        EXPECT_NE(wrong.err.find("\nusage: tenkoro"), std::string::npos) << bad;
    }
}

// A headless run without --save never touches the player's save: it plays on one of its own,
// kept across a restart of the game and gone when the program ends.
TEST_F(CommandLineTest, HeadlessWithoutSavePlaysOnATemporarySaveRemovedAtExit) {
    Finished first = run("--headless", "store set MINE int 7\nrestart\nstore get MINE\nquit\n");
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, "MINE=7\nMINE=7\n");
    EXPECT_TRUE(empty("data")) << "the player's save folder was written";
    EXPECT_TRUE(empty("tmp")) << "the temporary save was left behind";

    Finished second = run("--headless", "store get MINE\n");
    EXPECT_EQ(second.out, "MINE=absent\n");
    EXPECT_TRUE(empty("tmp"));
}

}  // namespace
