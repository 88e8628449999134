list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/DictionaryContentView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DictionaryListView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InfoScene.cpp)
