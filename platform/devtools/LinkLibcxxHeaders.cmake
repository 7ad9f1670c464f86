# Lays out the C++ standard library of a stand-in SDK: a folder of links to each entry of the system's libc++ headers,
# all but its module map.
#
#   cmake -DSOURCE=<libc++ headers> -DDESTINATION=<sdk>/usr/include/c++/v1 -P LinkLibcxxHeaders.cmake
#
# The module map would make every standard header one of several hundred small modules. The checker parses with a
# detailed preprocessing record, which each module then serialises with the records of the modules it imports: they
# grow to gigabytes, and a single Objective-C++ file takes many minutes and gigabytes of memory to parse. Without the
# map the headers are included textually, as in SDKs whose libc++ had no modules, and such a file parses in seconds.

file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(entry ${entries})
  if(NOT entry STREQUAL "module.modulemap")
    file(CREATE_LINK "${SOURCE}/${entry}" "${DESTINATION}/${entry}" SYMBOLIC)
  endif()
endforeach()
