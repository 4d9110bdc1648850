# SPDX-License-Identifier: MIT
# Read by cpack for each generator. The Debian package installs below /usr and
# takes its library dependencies from dpkg-shlibdeps, which needs file(1):
# without either, CPack would build a package that names no library.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      message(FATAL_ERROR "Building the Debian package needs ${tool}: install dpkg-dev and file")
    endif()
  endforeach()
endif()
