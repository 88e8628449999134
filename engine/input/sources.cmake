list(APPEND engine_sources
  ${CMAKE_CURRENT_LIST_DIR}/TouchDispatcher.cpp)
