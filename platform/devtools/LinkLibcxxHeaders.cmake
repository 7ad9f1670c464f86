# Lays out the C++ standard library of a stand-in SDK: a folder of links to each entry of the system's libc++ headers,
# all but its module map, with our own replacements for a few of its headers.
#
#   cmake -DSOURCE=<libc++ headers> -DDESTINATION=<sdk>/usr/include/c++/v1 [-DREPLACEMENTS=<folder>]
#         -P LinkLibcxxHeaders.cmake
#
# The module map would make every standard header one of several hundred small modules. The checker parses with a
# detailed preprocessing record, which each module then serialises with the records of the modules it imports: they
# grow to gigabytes, and a single Objective-C++ file takes many minutes and gigabytes of memory to parse. Without the
# map the headers are included textually, as in SDKs whose libc++ had no modules, and such a file parses in seconds.
#
# A header of REPLACEMENTS (at the same path below it as in libc++) is copied in place of the system's: the folders
# on its path become real folders whose other entries are links.

# Links each entry of the folder SOURCE/relative into DESTINATION/relative, but the module map and the entries that
# lie on the path of a replacement, which it lays out the same way one level down or copies.
function(link_folder relative)
  file(MAKE_DIRECTORY "${DESTINATION}/${relative}")
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE}/${relative}" "${SOURCE}/${relative}/*")
  foreach(entry ${entries})
    if(relative)
      set(path "${relative}/${entry}")
    else()
      set(path "${entry}")
    endif()
    if(path STREQUAL "module.modulemap")
      continue()
    endif()
    if(REPLACEMENTS AND IS_DIRECTORY "${REPLACEMENTS}/${path}")
      link_folder("${path}")
    elseif(REPLACEMENTS AND EXISTS "${REPLACEMENTS}/${path}")
      file(COPY_FILE "${REPLACEMENTS}/${path}" "${DESTINATION}/${path}")
    else()
      file(CREATE_LINK "${SOURCE}/${path}" "${DESTINATION}/${path}" SYMBOLIC)
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE "${DESTINATION}")
link_folder("")
