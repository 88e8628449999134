target_sources(tenkoro_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AffineTransform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dict.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Value.cpp)
