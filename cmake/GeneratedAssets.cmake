# The assets that are made from sources at build time: sprites from SVG, sounds by the synthesiser.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(MAKE_DIRECTORY ${HUESLIDE_GENERATED_ASSETS}/Sprites/Flags ${HUESLIDE_GENERATED_ASSETS}/Audio)

# With the folders under Sprites/ (the leaderboard's Flags/, made by tools/leaderboard).
file(GLOB_RECURSE drawings RELATIVE ${PROJECT_SOURCE_DIR}/assets/Sprites CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/Sprites/*.svg)
foreach(relative IN LISTS drawings)
  set(drawing ${PROJECT_SOURCE_DIR}/assets/Sprites/${relative})
  cmake_path(REPLACE_EXTENSION relative .png OUTPUT_VARIABLE name)
  set(sprite ${HUESLIDE_GENERATED_ASSETS}/Sprites/${name})
  add_custom_command(OUTPUT ${sprite} DEPENDS ${drawing} COMMAND ${RSVG_CONVERT} ${drawing} -o ${sprite} VERBATIM)
  list(APPEND generated ${sprite})
endforeach()

set(sounds_made ${HUESLIDE_GENERATED_ASSETS}/Audio/.made)
add_custom_command(OUTPUT ${sounds_made} DEPENDS hueslide-sounds
  COMMAND hueslide-sounds ${HUESLIDE_GENERATED_ASSETS}/Audio
  COMMAND ${CMAKE_COMMAND} -E touch ${sounds_made}
  VERBATIM)

add_custom_target(generated-assets ALL DEPENDS ${generated} ${sounds_made})
