#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

// The real executable reading its script from a pipe, the way another program drives it. With
// withErrors its stderr comes through the same pipe as its answers; inChild runs in the new
// process just before the program starts (to set a limit of the machine).
class TenkoroProcess {
public:
    explicit TenkoroProcess(const std::string& save, std::vector<std::string> extra = {},
                            bool withErrors = false, const std::function<void()>& inChild = {}) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        std::vector<std::string> args = {TENKORO_BIN,  "--headless", "--size", "320x568",  "--time",
                                         "1700000000", "--save",     save,     "--script", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            int errors = withErrors ? fromChild[1] : open("/dev/null", O_WRONLY);
            dup2(errors, STDERR_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            if (inChild)
                inChild();
            execv(TENKORO_BIN, argv.data());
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
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0 && in_ >= 0; }
    void send(const std::string& line) {
        std::string text = line + "\n";
        // A program that has already stopped reads nothing more; that is for finish() to say.
        signal(SIGPIPE, SIG_IGN);
        ASSERT_GE(write(in_, text.data(), text.size()), 0);
    }
    // The next line printed, or "(nothing)" when none comes within the time allowed.
    std::string readLine(int timeoutMs = 30000) {
        std::string line;
        while (true) {
            pollfd p{out_, POLLIN, 0};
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
    // Everything printed until the program closes its output (it has stopped, or been told to).
    std::string readAll() {
        std::string text;
        char chunk[4096];
        for (ssize_t got; (got = read(out_, chunk, sizeof chunk)) > 0;)
            text.append(chunk, static_cast<std::size_t>(got));
        return text;
    }
    // The exit code, or -signal when a signal ended the program.
    int finish() {
        close(in_);
        in_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool waited_ = false;
};
