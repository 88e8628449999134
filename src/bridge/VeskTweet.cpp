/*
 * Forwards the share to the host activity; the arguments must keep the signature's order, three
 * strings and then the int.
 */
#include "src/bridge/VeskTweet.h"

#include "src/bridge/HostActivity.h"

void VeskTweet::execSpecialTweet(const std::string& message, const std::string& picturePath,
                                 const std::string& link, int charaId) {
    callHostActivity(true, "execOpenSpecialTweet",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                     {message, picturePath, link, charaId}, "execOpenSpecialTweet_fail");
}
