# `cpack -G DEB` in a build tree makes the Debian package of what `cmake --install` puts in
# place. The libraries it links are found by dpkg-shlibdeps; the fonts it draws with are named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "quadcalc developers")
# Who maintains both packages, the one place that says it: their Maintainer field, the contact in
# their copyright file and the signature in their changelog. A name with an address, as Debian
# wants it.
set(VEMO_MAINTAINER "quadcalc developers <maintainers@quadcalc.example.org>" CACHE STRING
    "Who maintains the packages: a name and an address")
set(CPACK_PACKAGE_CONTACT "${VEMO_MAINTAINER}")
# Each package's description starts with its own summary line (so no CPACK_PACKAGE_DESCRIPTION_SUMMARY,
# which CPack would put before both); Debian wants its lines within 80 columns.
set(CPACK_DEBIAN_QUADCALC_DESCRIPTION
    "quadratic equation calculator with a Persian interface
Type the coefficients A, B and C of (A)x^2+(B)x+(C) = 0 and solve: the window
shows the discriminant, its square root and the two real roots, or says that
there is no real root. The interface is Persian and reads from right to left.
quadcalc also solves and runs scripts headless. vemo-render and vemo-gallery
draw the calculator's button control in any look.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Tahoma with its Persian letters comes from fonts-wine; DejaVu Sans stands in for Verdana, its
# oblique faces (fonts-dejavu-extra) for Verdana's italics.
# The icons go into the hicolor theme, which that package provides.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wine, fonts-dejavu-core, fonts-dejavu-extra, hicolor-icon-theme")
# cpack refuses to pack where dpkg-shlibdeps cannot complete Depends.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)

# Two packages from one build: quadcalc (the programs) and libvemo-dev (the kit, cmake/Kit.cmake).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL quadcalc dev)
set(CPACK_DEBIAN_QUADCALC_PACKAGE_NAME quadcalc)
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvemo-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_DESCRIPTION
    "VemoXPButton control and its form runtime for C++ programs
The owner-drawn push button of quadcalc, with its form runtime, raster
layer and displays (a window through SDL2, or headless), as static C++20
libraries with their headers, a CMake package (find_package(vemo CONFIG),
target vemo::vemo) and a pkg-config file (vemo). The guide and two
examples are in /usr/share/doc/libvemo-dev.")
# The libraries are static: a host links what they link, and draws with the same fonts.
set(CPACK_DEBIAN_DEV_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "libsdl2-dev, libx11-dev, libwayland-dev, libfreetype-dev, libharfbuzz-dev, \
libfribidi-dev, libfontconfig-dev, libfmt-dev, nlohmann-json3-dev, pkg-config, fonts-wine, \
fonts-dejavu-core, fonts-dejavu-extra")

# What each package carries in its documentation folder: the copyright in the machine-readable
# format and the changelog, compressed. Both packages come from this one source tree, so they
# carry the same two files.
execute_process(COMMAND date -u -R -d ${VEMO_RELEASE_DATE} OUTPUT_VARIABLE VEMO_CHANGELOG_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(package_docs ${PROJECT_BINARY_DIR}/package)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/copyright.in ${package_docs}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/changelog.in ${package_docs}/changelog @ONLY)
add_custom_command(
  OUTPUT ${package_docs}/changelog.gz
  COMMAND sh -c "gzip -9n < changelog > changelog.gz"
  DEPENDS ${package_docs}/changelog
  WORKING_DIRECTORY ${package_docs}
  VERBATIM)
add_custom_target(package-docs ALL DEPENDS ${package_docs}/changelog.gz)
set(package_doc_files ${package_docs}/copyright ${package_docs}/changelog.gz)
install(FILES ${package_doc_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quadcalc COMPONENT quadcalc)
install(FILES ${package_doc_files} DESTINATION ${vemo_kit_doc} COMPONENT dev)

include(CPack)
