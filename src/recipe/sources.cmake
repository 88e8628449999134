list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/RecipeBackdrop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecipeCreationAnimView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecipeHintDetailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecipeHintTableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecipeHintTableViewCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecipeMaterialImageView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecipeMatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecipeMaterialListView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecipeScene.cpp)
