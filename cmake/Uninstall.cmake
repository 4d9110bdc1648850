# SPDX-License-Identifier: MIT
# cmake -DMANIFEST=... -DPREFIX=... -P Uninstall.cmake: removes what
# `cmake --install` put below the prefix (and below DESTDIR, as the install
# does), by its manifest, and then every folder that this leaves empty, up to
# the prefix's own folders that every Debian system has.
cmake_minimum_required(VERSION 3.25)
set(root "$ENV{DESTDIR}${PREFIX}")
set(kept "${root}" "${root}/games" "${root}/share" "${root}/share/man")
file(STRINGS "${MANIFEST}" installed)
foreach(file IN LISTS installed)
  # The manifest names each file as below the prefix, without DESTDIR.
  set(file "$ENV{DESTDIR}${file}")
  file(REMOVE "${file}")
  get_filename_component(folder "${file}" DIRECTORY)
  # rmdir removes a folder only when it is empty: one left to others stays.
  while(folder MATCHES "^${root}/" AND NOT folder IN_LIST kept)
    execute_process(COMMAND rmdir "${folder}" RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
      break()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
