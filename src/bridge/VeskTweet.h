#pragma once

#include <string>

// Hands a share of the game (a message, a picture and a link) to the Java host.
class VeskTweet {
public:
    static void execSpecialTweet(const std::string& message, const std::string& picturePath,
                                 const std::string& link, int charaId);
};
