#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/TenkoroProcess.h"

namespace {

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
