# Read by cpack before it packs: a package is made only where its Depends can be complete.
# Without dpkg-shlibdeps the libraries the programs link would be missing from Depends, and the
# package would install and then fail to start.
find_program(VEMO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT VEMO_DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing, so the package's Depends would lack the "
                      "libraries it links: scripts/deps.sh package installs it (dpkg-dev)")
endif()
