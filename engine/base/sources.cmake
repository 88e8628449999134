list(APPEND engine_sources
  ${CMAKE_CURRENT_LIST_DIR}/AffineTransform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dict.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkScheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SideBySide.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Value.cpp)
