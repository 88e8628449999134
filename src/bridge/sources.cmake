list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/InAppPurchase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NativeCallBacker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewAppAlertText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeskAppLinkAlet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeskTweet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeskWebView.cpp)
