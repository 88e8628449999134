list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/HuntScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialDetailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialListTableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialListTableViewCell.cpp)
