list(APPEND engine_sources
  ${CMAKE_CURRENT_LIST_DIR}/Director.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PicturePrefetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Runtime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Scheduler.cpp)
