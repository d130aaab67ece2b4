# The development kit: what `cmake --install` puts in place for programs that host the control
# (the "dev" component, packed as libvemo-dev). Static libraries: the interface is C++ with
# inline members, std types and no ABI promise, so a host links the version it was built against,
# the linker keeps only what the host uses, and no shared library's version has to follow every
# change of a header.
include(CMakePackageConfigHelpers)

# What a host includes, spelt as in the tree, and the headers those include.
set(vemo_public_headers
  button/button_state.h
  button/button_type.h
  button/codes.h
  button/paint/palette.h
  button/props/property_table.h
  button/vemo_xp_button.h
  platform/display/headless/headless_display.h
  platform/display/sdl/sdl_display.h
  platform/forms/accessibility/accessible.h
  platform/forms/application/application.h
  platform/forms/application/display.h
  platform/forms/application/timer.h
  platform/forms/compose/frame_store.h
  platform/forms/controls/control.h
  platform/forms/controls/control_host.h
  platform/forms/controls/font.h
  platform/forms/controls/image_list.h
  platform/forms/controls/label.h
  platform/forms/controls/popup_menu.h
  platform/forms/controls/window.h
  platform/forms/error.h
  platform/forms/event.h
  platform/forms/files/form_file.h
  platform/forms/files/property_bag.h
  platform/forms/form.h
  platform/forms/hosting/control_registry.h
  platform/forms/hosting/user_control.h
  platform/forms/hosting/user_control_site.h
  platform/forms/input/mouse_router.h
  platform/forms/pictures/picture.h
  platform/forms/text_box/text_box.h
  platform/forms/text_box/text_edit_history.h
  platform/forms/units/units.h
  platform/gdi/gdi.h
  platform/gdi/pixel_budget.h)
set(vemo_kit_libraries vemo_gdi vemo_forms vemo_button vemo_display_headless vemo_display_sdl)
# The pkg-config modules the libraries link (PREFIX=module, as the top CMakeLists finds them).
set(vemo_kit_pkg_modules SDL2=sdl2 LIBPNG=libpng LIBJPEG=libjpeg FREETYPE=freetype2
    HARFBUZZ=harfbuzz FRIBIDI=fribidi FONTCONFIG=fontconfig X11=x11 WAYLAND_CLIENT=wayland-client)

set(vemo_kit_include ${CMAKE_INSTALL_INCLUDEDIR}/vemo)
# The libraries, the CMake package and vemo.pc go into the system's multiarch folder
# (lib/x86_64-linux-gnu) where it has one, under any prefix: there pkg-config and CMake look for
# this machine's libraries, and a cross build does not take them for its own. GNUInstallDirs says
# so only for the prefix /usr, and a package is made from a tree configured for /usr/local.
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(vemo_kit_libdir lib/${CMAKE_LIBRARY_ARCHITECTURE})
else()
  set(vemo_kit_libdir ${CMAKE_INSTALL_LIBDIR})
endif()
set(vemo_kit_cmake ${vemo_kit_libdir}/cmake/vemo)
foreach(header ${vemo_public_headers})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${header} DESTINATION ${vemo_kit_include}/${folder} COMPONENT dev)
endforeach()

# vemo::vemo is the whole kit: the control, the form runtime and both displays.
add_library(vemo INTERFACE)
target_link_libraries(vemo INTERFACE vemo_button vemo_display_headless vemo_display_sdl)
foreach(library ${vemo_kit_libraries})
  string(REPLACE "vemo_" "" short ${library})
  set_target_properties(${library} PROPERTIES EXPORT_NAME ${short})
  target_include_directories(${library} INTERFACE $<INSTALL_INTERFACE:${vemo_kit_include}>)
  target_compile_features(${library} INTERFACE cxx_std_20)
endforeach()
install(TARGETS ${vemo_kit_libraries} vemo EXPORT vemoTargets
        ARCHIVE DESTINATION ${vemo_kit_libdir} COMPONENT dev)
install(EXPORT vemoTargets NAMESPACE vemo:: DESTINATION ${vemo_kit_cmake} COMPONENT dev)

set(VEMO_KIT_PKG_MODULES ${vemo_kit_pkg_modules})
configure_package_config_file(cmake/kit/vemoConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/kit/vemoConfig.cmake INSTALL_DESTINATION ${vemo_kit_cmake})
# No ABI promise before 1.0: a host asks for the minor version it was written against.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/kit/vemoConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kit/vemoConfig.cmake
        ${CMAKE_CURRENT_BINARY_DIR}/kit/vemoConfigVersion.cmake
        DESTINATION ${vemo_kit_cmake} COMPONENT dev)

# vemo.pc finds its prefix from where it lies, so the kit works in any prefix it is copied to.
set(pc_folder ${vemo_kit_libdir}/pkgconfig)
file(RELATIVE_PATH VEMO_PC_PREFIX /root/${pc_folder} /root)
string(REGEX REPLACE "/$" "" VEMO_PC_PREFIX ${VEMO_PC_PREFIX})
set(VEMO_PC_REQUIRES "")
foreach(pair ${vemo_kit_pkg_modules})
  string(REGEX REPLACE "^[^=]*=" "" module ${pair})
  string(APPEND VEMO_PC_REQUIRES " ${module}")
endforeach()
string(APPEND VEMO_PC_REQUIRES " fmt")
set(VEMO_PC_LIBS "")
foreach(library vemo_display_sdl vemo_display_headless vemo_button vemo_forms vemo_gdi)
  string(APPEND VEMO_PC_LIBS " -l${library}")
endforeach()
configure_file(cmake/kit/vemo.pc.in ${CMAKE_CURRENT_BINARY_DIR}/kit/vemo.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kit/vemo.pc DESTINATION ${pc_folder} COMPONENT dev)

# The guide and the examples come with the kit, so that a host can start from the package alone.
set(vemo_kit_doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/libvemo-dev)
install(FILES docs/hosting.md DESTINATION ${vemo_kit_doc} COMPONENT dev)
install(DIRECTORY examples/ DESTINATION ${vemo_kit_doc}/examples COMPONENT dev)

# The reference of the public headers, with hosting.md as its first page: a Doxygen warning
# fails it, and the tests build it.
find_package(Doxygen QUIET)
if(DOXYGEN_FOUND)
  set(VEMO_REFERENCE_DIR ${CMAKE_CURRENT_BINARY_DIR}/reference)
  list(TRANSFORM vemo_public_headers PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE inputs)
  list(JOIN inputs " " VEMO_REFERENCE_INPUT)
  configure_file(docs/Doxyfile.in ${VEMO_REFERENCE_DIR}/Doxyfile @ONLY)
  add_custom_target(reference
    COMMAND Doxygen::doxygen ${VEMO_REFERENCE_DIR}/Doxyfile
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Writing the kit's reference to ${VEMO_REFERENCE_DIR}/html")
  if(build_tests)
    add_test(NAME docs.reference COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target reference)
  endif()
elseif(VEMO_TESTS STREQUAL "ON")
  message(FATAL_ERROR "VEMO_TESTS=ON builds the reference and needs doxygen (scripts/deps.sh test)")
endif()
