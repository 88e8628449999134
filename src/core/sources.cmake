list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/DesignSpace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SkippedEntryLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeskGlobalData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeskSoundManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeskUtil.cpp)
