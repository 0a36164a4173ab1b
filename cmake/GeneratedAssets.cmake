# The assets that are made from sources at build time: sprites from SVG, sounds by the synthesiser.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(MAKE_DIRECTORY ${HUESLIDE_GENERATED_ASSETS}/Sprites ${HUESLIDE_GENERATED_ASSETS}/Audio)

file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Sprites/*.svg)
foreach(drawing IN LISTS drawings)
  cmake_path(GET drawing STEM name)
  set(sprite ${HUESLIDE_GENERATED_ASSETS}/Sprites/${name}.png)
  add_custom_command(OUTPUT ${sprite} DEPENDS ${drawing} COMMAND ${RSVG_CONVERT} ${drawing} -o ${sprite} VERBATIM)
  list(APPEND generated ${sprite})
endforeach()

set(sounds_made ${HUESLIDE_GENERATED_ASSETS}/Audio/.made)
add_custom_command(OUTPUT ${sounds_made} DEPENDS hueslide-sounds
  COMMAND hueslide-sounds ${HUESLIDE_GENERATED_ASSETS}/Audio
  COMMAND ${CMAKE_COMMAND} -E touch ${sounds_made}
  VERBATIM)

add_custom_target(generated-assets ALL DEPENDS ${generated} ${sounds_made})
