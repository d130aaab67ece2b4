# vemo_library(NAME DIR [EXCLUDE regex] [PUBLIC libs...] [PRIVATE libs...]): a static library of
# every .cpp under DIR (recursively). A dependency is PUBLIC only when a public header of the
# library needs it; everything else the library's sources use is PRIVATE, so that no include
# path reaches further than it must. Until a room has sources it is an interface library, so the
# tree always builds.
function(vemo_library name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()

# vemo_test(NAME DIR LINK libs...): one GoogleTest binary of every .cpp under DIR.
function(vemo_test name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests that read committed files find them wherever the binary is run from.
  target_compile_definitions(${name} PRIVATE VEMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# vemo_optional_part(SWITCH RESULT PACKAGE): RESULT is ON when the part named by SWITCH is to be
# built. AUTO builds it when PACKAGE is found; a true value (ON) fails without it; false leaves it out.
macro(vemo_optional_part switch result package)
  set(${result} OFF)
  if("${${switch}}" STREQUAL "AUTO")
    find_package(${package} QUIET)
    set(${result} ${${package}_FOUND})
  elseif(${switch})
    find_package(${package} REQUIRED)
    set(${result} ON)
  endif()
endmacro()
