list(APPEND engine_sources
  ${CMAKE_CURRENT_LIST_DIR}/Action.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ActionManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CallFunc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FadeTo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveBy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveTo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaleTo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sequence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Spawn.cpp)
