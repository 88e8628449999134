# ui sources are listed here as they land.
target_sources(tenkoro_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ScrollView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableViewCell.cpp)
