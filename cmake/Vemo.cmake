# vemo_include_root(TARGET SCOPE DIR...): gives TARGET an include root of its own that holds the
# headers under each DIR at the paths they have in the source tree (as links into it). A header is
# then spelt the same in the tree and in the installed kit ("platform/forms/form.h"), and a target
# reaches only the headers of itself and of what it links.
function(vemo_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Made anew on each configure, so a header that moved or went leaves no stale link behind.
  file(REMOVE_RECURSE ${root})
  foreach(dir ${ARGN})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
    foreach(header ${headers})
      file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${header})
      get_filename_component(parent ${root}/${path} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${header} ${root}/${path} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()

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
    vemo_include_root(${name} PUBLIC ${dir})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    vemo_include_root(${name} INTERFACE ${dir})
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
  target_link_libraries(${name} PRIVATE ${ARG_LINK} vemo_test_support GTest::gtest GTest::gmock GTest::gtest_main)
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
