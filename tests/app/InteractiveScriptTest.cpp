/*
 * Starts the game as a child process and talks to it over two pipes, one for commands and one for
 * answers. The test sends a line and reads the answer before sending more, so output held back in
 * the child would show up as a timeout. finish() closes the command pipe and collects the exit
 * code; the destructor cleans up a child that was never finished.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace {

// The real executable reading its script from a pipe, the way another program drives it.
class TenkoroProcess {
public:
    explicit TenkoroProcess(const std::string& save) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            // Left open here, the child's own copy of the write end would keep its input from ever
            // reaching end of file.
            close(toChild[1]);
            close(fromChild[0]);
            execl(TENKORO_BIN, TENKORO_BIN, "--headless", "--size", "320x568", "--time",
                  "1700000000", "--save", save.c_str(), "--script", "-", nullptr);
            // Reached only when execl fails. _exit skips the exit handlers and buffered output
            // copied from the test process.
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    ~TenkoroProcess() {
        if (in_ >= 0)
            close(in_);
        if (out_ >= 0)
            close(out_);
        // A child not yet waited for may still be running, so it is killed first; otherwise
        // waitpid could block forever.
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0 && in_ >= 0; }
    void send(const std::string& line) {
        std::string text = line + "\n";
        ASSERT_EQ(write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // The next line printed, or "(nothing)" when none comes within the time allowed.
    std::string readLine(int timeoutMs = 30000) {
        std::string line;
        while (true) {
            pollfd p{out_, POLLIN, 0};
            // The limit applies to each byte, not to the line, so a slow line may take longer in
            // total. Reading single bytes leaves later lines in the pipe for the next call.
            if (poll(&p, 1, timeoutMs) <= 0)
                return "(nothing)";
            char c = 0;
            if (read(out_, &c, 1) != 1)
                return "(closed)";
            if (c == '\n')
                return line;
            line += c;
        }
    }
    int finish() {
        close(in_);
        // Keeps the destructor from closing the same descriptor number twice.
        in_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool waited_ = false;
};

// Each command runs as soon as its line arrives: the answer comes back while the pipe stays open.
TEST(InteractiveScript, EachLineIsAnsweredBeforeTheNextIsSent) {
    auto dir = std::filesystem::temp_directory_path() /
               ("tenkoro_interactive_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    TenkoroProcess game((dir / "save.sqlite").string());
    ASSERT_TRUE(game.started());
    game.send("store set TURN int 1");
    EXPECT_EQ(game.readLine(), "TURN=1");
    game.send("frames 2");
    game.send("store get TURN");
    // The frames command prints nothing, so the next line is already the answer to store get.
    EXPECT_EQ(game.readLine(), "TURN=1");
    game.send("dump");
    std::string tree = game.readLine();
    EXPECT_EQ(tree.rfind("{\"type\":", 0), 0u) << tree.substr(0, 80);
    game.send("quit");
    EXPECT_EQ(game.finish(), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
