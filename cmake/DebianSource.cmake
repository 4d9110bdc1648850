# SPDX-License-Identifier: MIT
# The Debian source package is where the release is written down once: its
# changelog gives the version and the release date, and its control file the
# game's description. Everything else that states them is made from these.

# HEXLACE_VERSION and HEXLACE_RELEASE_DATE (YYYY-MM-DD), from the
# changelog's latest entry.
function(hexlace_read_changelog changelog)
  file(STRINGS ${changelog} lines)
  list(GET lines 0 head)
  # A native package: the version is the game's own, with no Debian revision.
  if(NOT head MATCHES "^hexlace \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
    message(FATAL_ERROR "${changelog}: the latest entry does not start with \"hexlace (X.Y.Z) \": ${head}")
  endif()
  set(HEXLACE_VERSION ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  foreach(line IN LISTS lines)
    if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
      set(day ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_3})
      list(FIND months ${CMAKE_MATCH_2} month)
      if(month LESS 0)
        message(FATAL_ERROR "${changelog}: no month is called ${CMAKE_MATCH_2}")
      endif()
      math(EXPR month "${month} + 1")
      foreach(part month day)
        if(${part} LESS 10)
          string(PREPEND ${part} 0)
        endif()
      endforeach()
      set(HEXLACE_RELEASE_DATE ${year}-${month}-${day} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${changelog}: the latest entry has no trailer line with its date")
endfunction()

# HEXLACE_DESCRIPTION: the binary package's long description, as a list of
# paragraphs, each joined into one line.
function(hexlace_read_description control)
  file(READ ${control} content)
  if(NOT content MATCHES "\nDescription: [^\n]*\n(( [^\n]*\n)+)")
    message(FATAL_ERROR "${control}: no long description")
  endif()
  set(text "${CMAKE_MATCH_1}")
  # Each paragraph goes into XML, HTML and roff as it stands, and into a
  # CMake list.
  if(text MATCHES "[<>&;\\]")
    message(FATAL_ERROR "${control}: the description may not hold < > & ; or \\")
  endif()
  string(REGEX REPLACE "\n \\.\n" ";" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n " " " text "${text}")
  string(REPLACE "; " ";" text "${text}")
  string(REGEX REPLACE "^ " "" text "${text}")
  set(HEXLACE_DESCRIPTION "${text}" PARENT_SCOPE)
endfunction()

# The description, each paragraph on a line of its own between BEFORE and
# AFTER.
function(hexlace_description_as output before after)
  set(text "")
  foreach(paragraph IN LISTS HEXLACE_DESCRIPTION)
    string(APPEND text "${before}${paragraph}${after}\n")
  endforeach()
  set(${output} "${text}" PARENT_SCOPE)
endfunction()
