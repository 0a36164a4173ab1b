# `cmake --install` puts the game and the level tool in bin/ and what they read in share/hueslide/: the
# authored assets (less the drawings, which the build has rasterised) and the sprites and sounds made from them.
install(TARGETS hueslide hueslide-levels RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hueslide/assets
  PATTERN "*.svg" EXCLUDE)
install(DIRECTORY ${HUESLIDE_GENERATED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hueslide/generated
  PATTERN ".made" EXCLUDE)
