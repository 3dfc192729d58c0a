# barnvent_find_package(NAME DEBIAN PACKAGE [find_package arguments...])
#
# find_package(NAME ...) for a dependency that comes from the Debian package
# PACKAGE. PACKAGE must stand in tools/debian-packages.txt, the one list of
# what the project needs (a dependency that is not listed there fails the
# configuration, so the list cannot fall behind the build), and a dependency
# that is not found fails with a message that names the package to install.
file(STRINGS ${PROJECT_SOURCE_DIR}/tools/debian-packages.txt barnvent_package_lines
     REGEX "^[^# \t]")
set(BARNVENT_LISTED_PACKAGES)
foreach(line IN LISTS barnvent_package_lines)
  string(REGEX MATCH "^[^ \t]+" package "${line}")
  list(APPEND BARNVENT_LISTED_PACKAGES ${package})
endforeach()

# barnvent_find_optional_package(NAME DEBIAN PACKAGE [arguments...]) is the
# same for a dependency that only some tests need: a missing one leaves
# NAME_FOUND false instead of failing.
macro(barnvent_find_optional_package name debian_keyword package)
  if(NOT "${debian_keyword}" STREQUAL "DEBIAN")
    message(FATAL_ERROR "barnvent_find_package(${name}): DEBIAN <package> must follow the name")
  endif()
  if(NOT "${package}" IN_LIST BARNVENT_LISTED_PACKAGES)
    message(FATAL_ERROR "${name} comes from the Debian package ${package}, which "
                        "tools/debian-packages.txt does not list: add it there")
  endif()
  find_package(${name} ${ARGN})
endmacro()

macro(barnvent_find_package name debian_keyword package)
  barnvent_find_optional_package(${name} ${debian_keyword} ${package} ${ARGN})
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "${name} not found: install the Debian package ${package} "
                        "(make deps installs what is missing)")
  endif()
endmacro()
