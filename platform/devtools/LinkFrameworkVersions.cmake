# Gives the umbrella frameworks of a macOS stand-in SDK (those that hold frameworks of their own, such as Carbon's
# HIToolbox) the versioned layout of the real SDK's: Versions/Current links to Versions/A, whose Headers and Frameworks
# link to the framework's own folders. Projects name the inner frameworks' folder by its versioned path in their
# framework search paths ("$(SDKROOT)/System/Library/Frameworks/Carbon.framework/Versions/A/Frameworks").
#
#   cmake -DSDK=<sdk folder> -P LinkFrameworkVersions.cmake

file(GLOB umbrellas LIST_DIRECTORIES true "${SDK}/System/Library/Frameworks/*.framework")
foreach(framework ${umbrellas})
  if(NOT IS_DIRECTORY "${framework}/Frameworks")
    continue()
  endif()
  file(MAKE_DIRECTORY "${framework}/Versions/A")
  file(CREATE_LINK "A" "${framework}/Versions/Current" SYMBOLIC)
  foreach(folder Headers Frameworks)
    if(IS_DIRECTORY "${framework}/${folder}")
      file(CREATE_LINK "../../${folder}" "${framework}/Versions/A/${folder}" SYMBOLIC)
    endif()
  endforeach()
endforeach()
