# `cpack -G DEB` in a build tree makes the Debian package of what `cmake --install` puts in
# place. The libraries it links are found by dpkg-shlibdeps; the fonts it draws with are named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "quadcalc developers")
set(CPACK_PACKAGE_CONTACT "quadcalc developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quadratic equation calculator with a Persian interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Type the coefficients A, B and C of (A)x^2+(B)x+(C) = 0 and solve: the window shows the
discriminant, its square root and the two real roots, or says that there is no real root.
The interface is Persian and reads from right to left. quadcalc also solves and runs scripts
headless. vemo-render and vemo-gallery draw the calculator's button control in any look.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Tahoma with its Persian letters comes from fonts-wine; DejaVu Sans stands in for Verdana.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-dejavu-core")
include(CPack)
