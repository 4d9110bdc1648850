# SPDX-License-Identifier: MIT
# Read by cpack for each generator. The Debian package installs below /usr and
# takes its library dependencies from dpkg-shlibdeps, which needs file(1):
# without either, CPack would build a package that names no library. Its
# program is built with Debian's hardening flags, which the build takes from
# dpkg-buildflags when it is configured.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  if(NOT CPACK_HEXLACE_HARDENED)
    message(FATAL_ERROR "The Debian package wants Debian's hardening flags: install dpkg-dev and configure the build again")
  endif()
  foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      message(FATAL_ERROR "Building the Debian package needs ${tool}: install dpkg-dev and file")
    endif()
  endforeach()
endif()
