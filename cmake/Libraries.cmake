# hueslide_sources(<variable> <folder>...): every .cpp below the folders; new files are picked up by a build.
function(hueslide_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# hueslide_library(<name> [EXCLUDING <folder>...]): a static library of the current folder, less its main.cpp
# and the folders that are libraries of their own.
function(hueslide_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDING")
  hueslide_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(folder IN LISTS arg_EXCLUDING)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  hueslide_precompile(${name})
endfunction()

# Nearly every file includes these, and parsing them is most of its compile time.
function(hueslide_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <chrono> <filesystem> <functional> <map> <memory> <optional> <sstream> <string> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
