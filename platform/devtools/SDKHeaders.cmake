# The header trees of the stand-in SDKs: our own declarations of the C library, the Objective-C runtime and the
# frameworks, laid out into every SDK folder of <out>/Developer. SDKHeaders/Common holds what all SDKs share,
# SDKHeaders/iOS and SDKHeaders/macOS what one platform family adds (UIKit; AppKit and Cocoa), and a tree named after a
# framework (MapKit, WebKit, CoreMotion, HealthKit, ModelIO, PDFKit, QuickLookThumbnailing, WatchConnectivity,
# LinkPresentation, Accounts, Social, VideoToolbox, TVServices, AdSupport, IntentsUI, Twitter, and GLKit but for the
# views only iOS has; GameController with the Core Haptics its controllers' haptics stand on; SpriteKit) that framework,
# for the SDKs that carry it.
# Every file keeps its path relative to the SDK folder (usr/include/..., System/Library/Frameworks/X.framework/...).
#
# Each SDK's usr/include and System/Library/Frameworks belong to these trees alone: they are emptied and copied
# again whenever a header changes, so that a removed header does not linger in the SDK.

set(TESSARY_SDK_HEADER_TREES "${CMAKE_CURRENT_SOURCE_DIR}/SDKHeaders")

# The C++ standard library of Objective-C++ files is LLVM's libc++, as in Apple's SDKs, where its headers lie in
# usr/include/c++/v1. Ours are the system's libc++ headers (Debian's libc++-19-dev, of the LLVM whose libclang parses
# the files, with C++20's ranges and views), linked there one by one, not copied, and without their module map
# (LinkLibcxxHeaders.cmake says why); they stand on the C library of our trees (xlocale.h, wchar.h, ...). The few
# headers of LibcxxReplacements take the place of the system's (each says why). A path cached by an earlier
# configuration whose package has gone is looked up again.
set(TESSARY_LIBCXX_REPLACEMENTS "${CMAKE_CURRENT_SOURCE_DIR}/LibcxxReplacements")
if(TESSARY_LIBCXX_HEADERS AND NOT EXISTS "${TESSARY_LIBCXX_HEADERS}/__config")
  unset(TESSARY_LIBCXX_HEADERS CACHE)
endif()
find_path(TESSARY_LIBCXX_HEADERS NAMES __config PATHS /usr/lib/llvm-19/include/c++/v1 NO_DEFAULT_PATH)
if(NOT TESSARY_LIBCXX_HEADERS)
  message(WARNING "libc++ headers not found (libc++-19-dev): the SDKs have no C++ standard library")
endif()

# Headers of the SDKs whose whole content is the include of another header of the same framework or library (or, for
# XCUIAutomation, of XCTest, which held its headers before it), written into the SDKs as they are laid out, under the
# SDK's own names: "<part>|<path in the SDK>|<header it includes>".
set(TESSARY_SDK_FORWARDING_HEADERS
  "Common|usr/include/pthread/sched.h|sched.h"
  "Common|System/Library/Frameworks/AVFoundation.framework/Headers/AVCaptureDevice.h|AVFoundation/AVCapture.h"
  "Common|System/Library/Frameworks/AVFoundation.framework/Headers/AVCaptureInput.h|AVFoundation/AVCapture.h"
  "Common|System/Library/Frameworks/AVFoundation.framework/Headers/AVCaptureOutput.h|AVFoundation/AVCapture.h"
  "Common|System/Library/Frameworks/AVFoundation.framework/Headers/AVCaptureSession.h|AVFoundation/AVCapture.h"
  "Common|System/Library/Frameworks/AVFoundation.framework/Headers/AVCaptureVideoDataOutput.h|AVFoundation/AVCapture.h"
  "Common|System/Library/Frameworks/AVFoundation.framework/Headers/AVCaptureAudioDataOutput.h|AVFoundation/AVCapture.h"
  "Common|System/Library/Frameworks/AVFoundation.framework/Headers/AVCaptureStillImageOutput.h|AVFoundation/AVCapture.h"
  "Common|System/Library/Frameworks/AVFoundation.framework/Headers/AVCaptureVideoPreviewLayer.h|AVFoundation/AVCapture.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIElementTypes.h|XCTest/XCUIElementTypes.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIElementAttributes.h|XCTest/XCUIElementAttributes.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIElementTypeQueryProvider.h|XCTest/XCUIElementTypeQueryProvider.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIKeyboardKeys.h|XCTest/XCUIKeyboardKeys.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIScreenshot.h|XCTest/XCUIScreenshot.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUICoordinate.h|XCTest/XCUICoordinate.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIElement.h|XCTest/XCUIElement.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIElementQuery.h|XCTest/XCUIElementQuery.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIApplication.h|XCTest/XCUIApplication.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIScreen.h|XCTest/XCUIScreen.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUISystem.h|XCTest/XCUISystem.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIDevice.h|XCTest/XCUIDevice.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUIRemote.h|XCTest/XCUIRemote.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUILocation.h|XCTest/XCUILocation.h"
  "Common|System/Library/Frameworks/XCUIAutomation.framework/Headers/XCUISiriService.h|XCTest/XCUISiriService.h"
  "iOS|System/Library/Frameworks/UIKit.framework/Headers/UICollectionViewFlowLayout.h|UIKit/UICollectionViewLayout.h"
  "macOS|System/Library/Frameworks/IOKit.framework/Headers/usb/USBSpec.h|IOKit/usb/USB.h"
  "macOS|System/Library/Frameworks/WebKit.framework/Headers/WebKitAvailability.h|JavaScriptCore/WebKitAvailability.h"
  "macOS|usr/include/readline/readline.h|editline/readline.h"
  "macOS|usr/include/readline/history.h|editline/readline.h")
set(TESSARY_SDK_FORWARDING_TREES "${CMAKE_CURRENT_BINARY_DIR}/SDKForwardingHeaders")
foreach(entry ${TESSARY_SDK_FORWARDING_HEADERS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 part)
  list(GET fields 1 path)
  list(GET fields 2 included)
  file(CONFIGURE OUTPUT "${TESSARY_SDK_FORWARDING_TREES}/${part}/${path}" CONTENT "#include <${included}>\n" @ONLY)
endforeach()

# Headers that one platform family's SDKs hold at a path of their own and another's at another, with the same
# content, copied from the tree that holds them: "<part>|<path in the SDK>|<part of the original>|<its path>". The
# Carbon core's byte order functions are a header of Core Services on macOS and a header of usr/include elsewhere.
set(TESSARY_SDK_COPIED_HEADERS
  "UIKit|usr/include/Endian.h|macOS|System/Library/Frameworks/CoreServices.framework/Headers/Endian.h")
foreach(entry ${TESSARY_SDK_COPIED_HEADERS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 part)
  list(GET fields 1 path)
  list(GET fields 2 original_part)
  list(GET fields 3 original_path)
  configure_file("${TESSARY_SDK_HEADER_TREES}/${original_part}/${original_path}"
    "${TESSARY_SDK_FORWARDING_TREES}/${part}/${path}" COPYONLY)
endforeach()

# Adds the commands that lay out one SDK (its folder stem, such as "iPhoneOS") from the named parts of the trees;
# appends the stamp file that marks it done to the variable named by stamps_variable.
function(tessary_stage_sdk_headers stamps_variable platform_stem)
  set(sdk "${TESSARY_DEVELOPER_DIR}/Platforms/${platform_stem}.platform/Developer/SDKs/${platform_stem}.sdk")
  set(copy_commands)
  set(sources)
  foreach(part ${ARGN})
    file(GLOB_RECURSE part_files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${TESSARY_SDK_HEADER_TREES}/${part}/*")
    list(APPEND sources ${part_files})
    list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy_directory "${TESSARY_SDK_HEADER_TREES}/${part}" "${sdk}")
    if(IS_DIRECTORY "${TESSARY_SDK_FORWARDING_TREES}/${part}")
      file(GLOB_RECURSE forwarding_files LIST_DIRECTORIES false "${TESSARY_SDK_FORWARDING_TREES}/${part}/*")
      list(APPEND sources ${forwarding_files})
      list(APPEND copy_commands
        COMMAND ${CMAKE_COMMAND} -E copy_directory "${TESSARY_SDK_FORWARDING_TREES}/${part}" "${sdk}")
    endif()
  endforeach()
  if(TESSARY_LIBCXX_HEADERS)
    file(GLOB_RECURSE replacements CONFIGURE_DEPENDS LIST_DIRECTORIES false "${TESSARY_LIBCXX_REPLACEMENTS}/*")
    list(APPEND sources ${replacements})
    list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -DSOURCE=${TESSARY_LIBCXX_HEADERS}
      -DDESTINATION=${sdk}/usr/include/c++/v1 -DREPLACEMENTS=${TESSARY_LIBCXX_REPLACEMENTS}
      -P "${CMAKE_CURRENT_SOURCE_DIR}/LinkLibcxxHeaders.cmake")
  endif()
  if(platform_stem STREQUAL "MacOSX")
    list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -DSDK=${sdk}
      -P "${CMAKE_CURRENT_SOURCE_DIR}/LinkFrameworkVersions.cmake")
  endif()
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/sdk-headers-${platform_stem}.stamp")
  # The list of the headers, rewritten only when it changes: a header removed from the trees lays the SDK out again.
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/sdk-headers-${platform_stem}.list")
  string(REPLACE ";" "\n" listing_text "${sources}")
  file(CONFIGURE OUTPUT "${listing}" CONTENT "${listing_text}\n" @ONLY)
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${sdk}/usr/include" "${sdk}/System/Library/Frameworks"
    ${copy_commands}
    COMMAND ${CMAKE_COMMAND} -E touch "${TESSARY_DEVELOPER_DIR}/version.plist"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${sources} "${listing}" "${CMAKE_CURRENT_SOURCE_DIR}/LinkLibcxxHeaders.cmake"
      "${CMAKE_CURRENT_SOURCE_DIR}/LinkFrameworkVersions.cmake"
    COMMENT "Laying out the headers of ${platform_stem}.sdk"
    VERBATIM)
  set(${stamps_variable} ${${stamps_variable}} "${stamp}" PARENT_SCOPE)
endfunction()

# Core Motion and HealthKit are in every SDK but tvOS's; Model I/O in every SDK but watchOS's; PDFKit and Quick Look
# Thumbnailing in neither; Watch Connectivity only in the SDKs of iOS, watchOS and visionOS; Link Presentation in every
# SDK but watchOS's; Accounts and Social only in the SDKs of iOS, macOS and visionOS; GLKit (mathematics, effects,
# texture loader) wherever the iOS tree brings GLKit's views, and on macOS; Game Controller, Core Haptics and Video
# Toolbox in every SDK but watchOS's; TVServices (the top shelf) only in the SDKs of tvOS; AdSupport in every SDK but
# watchOS's; IntentsUI (the views of Intents) only in the SDKs of iOS and visionOS; Twitter (iOS 5's tweet sheet) only
# in iOS's; SpriteKit in every SDK (its view but on watchOS, which shows scenes through WatchKit).
set(sdk_header_stamps)
tessary_stage_sdk_headers(sdk_header_stamps iPhoneOS Common UIKit iOS GLKit MapKit WebKit CoreMotion HealthKit ModelIO
  PDFKit QuickLookThumbnailing WatchConnectivity FileProvider LinkPresentation Accounts Social GameController
  VideoToolbox AdSupport IntentsUI Twitter SpriteKit)
tessary_stage_sdk_headers(sdk_header_stamps iPhoneSimulator Common UIKit iOS GLKit MapKit WebKit CoreMotion HealthKit ModelIO
  PDFKit QuickLookThumbnailing WatchConnectivity FileProvider LinkPresentation Accounts Social GameController
  VideoToolbox AdSupport IntentsUI Twitter SpriteKit)
tessary_stage_sdk_headers(sdk_header_stamps MacOSX Common macOS GLKit MapKit WebKit CoreMotion HealthKit ModelIO PDFKit
  QuickLookThumbnailing FileProvider LinkPresentation Accounts Social GameController VideoToolbox AdSupport SpriteKit)
tessary_stage_sdk_headers(sdk_header_stamps WatchOS Common UIKit watchOS CoreMotion HealthKit WatchConnectivity
  SpriteKit)
tessary_stage_sdk_headers(sdk_header_stamps WatchSimulator Common UIKit watchOS CoreMotion HealthKit
  WatchConnectivity SpriteKit)
tessary_stage_sdk_headers(sdk_header_stamps AppleTVOS Common UIKit iOS GLKit MapKit ModelIO LinkPresentation
  GameController VideoToolbox TVServices AdSupport SpriteKit)
tessary_stage_sdk_headers(sdk_header_stamps AppleTVSimulator Common UIKit iOS GLKit MapKit ModelIO LinkPresentation
  GameController VideoToolbox TVServices AdSupport SpriteKit)
tessary_stage_sdk_headers(sdk_header_stamps XROS Common UIKit iOS GLKit MapKit WebKit CoreMotion HealthKit ModelIO
  PDFKit QuickLookThumbnailing WatchConnectivity FileProvider LinkPresentation Accounts Social GameController
  VideoToolbox AdSupport IntentsUI SpriteKit)
tessary_stage_sdk_headers(sdk_header_stamps XRSimulator Common UIKit iOS GLKit MapKit WebKit CoreMotion HealthKit ModelIO
  PDFKit QuickLookThumbnailing WatchConnectivity FileProvider LinkPresentation Accounts Social GameController
  VideoToolbox AdSupport IntentsUI SpriteKit)
add_custom_target(tessary-sdk-headers ALL DEPENDS ${sdk_header_stamps})
add_dependencies(tessary-devtools tessary-sdk-headers)
