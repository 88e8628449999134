target_sources(tenkoro_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TouchDispatcher.cpp)
