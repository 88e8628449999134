/*
 * Works out where a screenshot goes. askXdg() runs xdg-user-dir to learn the pictures folder,
 * choose() falls back from such an answer to the home folder and then the current one, and
 * pathFor() adds a file name made from the local time. The steps share no state, so the caller
 * passes each result on.
 */
#include "app/ScreenshotFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

extern char** environ;

namespace {
bool isFolder(const std::string& path) {
    // The overload with an error code returns false on failure where the other would throw.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// Everything the child writes until it closes its end.
std::string readAll(int fd) {
    std::string text;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}
}  // namespace

std::optional<std::string> ScreenshotFolder::askXdg() {
#ifdef __EMSCRIPTEN__
    // The page has no programs to ask.
    return std::nullopt;
#else
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output goes into the pipe, and its error messages are dropped below.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "xdg-user-dir";
    char which[] = "PICTURES";
    char* argv[] = {program, which, nullptr};
    pid_t child = 0;
    int spawned = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed before reading, or readAll() would never
    // see the end of the output.
    close(pipeFds[1]);
    std::string answer = spawned == 0 ? readAll(pipeFds[0]) : "";
    close(pipeFds[0]);
    int status = 0;
    // The spawn result is tested first so that waitpid() is not called without a child of ours to
    // wait for.
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r'))
        answer.pop_back();
    // Only a single absolute path counts as an answer; an empty, relative or many-line one gives
    // nothing.
    if (answer.empty() || answer[0] != '/' || answer.find('\n') != std::string::npos)
        return std::nullopt;
    return answer;
#endif
}

std::string ScreenshotFolder::choose(const std::optional<std::string>& pictures, const char* home) {
    if (pictures && isFolder(*pictures))
        return *pictures;
    if (home && isFolder(home))
        return home;
    return ".";
}

std::string ScreenshotFolder::pathFor(const std::string& folder, uint32_t now) {
    std::time_t t = now;
    std::tm local{};
    localtime_r(&t, &local);
    // The pattern expands to 29 characters with a four-digit year, which fits with its closing
    // zero.
    char name[64];
    std::strftime(name, sizeof name, "tenkoro-%Y-%m-%d-%H%M%S.png", &local);
    return (std::filesystem::path(folder) / name).string();
}
