/* UTCoreTypes.h: the identifiers of the system's common types, for the C interface of uniform type identifiers. */
#ifndef __UTCORETYPES__
#define __UTCORETYPES__

#include <CoreServices/UTType.h>

CF_ASSUME_NONNULL_BEGIN

#define __UTCORETYPE_DEPRECATED(replacement)                                                                         \
    API_DEPRECATED_WITH_REPLACEMENT(#replacement, macos(10.4, 12.0), ios(3.0, 15.0), watchos(1.0, 8.0),              \
                                    tvos(9.0, 15.0))

extern const CFStringRef kUTTypeItem __UTCORETYPE_DEPRECATED(UTTypeItem);
/* Each constant is a CFStringRef type identifier for the C functions of UTType.h. Each is marked
   deprecated through the macro above, whose #replacement turns the argument into the name shown in
   the compiler's warning. */
extern const CFStringRef kUTTypeContent __UTCORETYPE_DEPRECATED(UTTypeContent);
extern const CFStringRef kUTTypeCompositeContent __UTCORETYPE_DEPRECATED(UTTypeCompositeContent);
extern const CFStringRef kUTTypeMessage __UTCORETYPE_DEPRECATED(UTTypeMessage);
extern const CFStringRef kUTTypeContact __UTCORETYPE_DEPRECATED(UTTypeContact);
extern const CFStringRef kUTTypeVCard __UTCORETYPE_DEPRECATED(UTTypeVCard);
extern const CFStringRef kUTTypeArchive __UTCORETYPE_DEPRECATED(UTTypeArchive);
extern const CFStringRef kUTTypeDiskImage __UTCORETYPE_DEPRECATED(UTTypeDiskImage);
/* kUTTypeData describes physical byte streams, while kUTTypeContent describes meaning. A file type
   usually conforms to both, and UTTypeConformsTo checks each relation. */
extern const CFStringRef kUTTypeData __UTCORETYPE_DEPRECATED(UTTypeData);
extern const CFStringRef kUTTypeDirectory __UTCORETYPE_DEPRECATED(UTTypeDirectory);
extern const CFStringRef kUTTypeResolvable __UTCORETYPE_DEPRECATED(UTTypeResolvable);
/* Symbolic links and alias files are resolvable items, so they can be tested against
   kUTTypeResolvable. */
extern const CFStringRef kUTTypeSymLink __UTCORETYPE_DEPRECATED(UTTypeSymLink);
extern const CFStringRef kUTTypeExecutable __UTCORETYPE_DEPRECATED(UTTypeExecutable);
extern const CFStringRef kUTTypeMountPoint __UTCORETYPE_DEPRECATED(UTTypeMountPoint);
extern const CFStringRef kUTTypeAliasFile __UTCORETYPE_DEPRECATED(UTTypeAliasFile);
extern const CFStringRef kUTTypeURL __UTCORETYPE_DEPRECATED(UTTypeURL);
extern const CFStringRef kUTTypeFileURL __UTCORETYPE_DEPRECATED(UTTypeFileURL);
/* Conformance is transitive. UTTypeConformsTo(kUTTypeUTF8PlainText, kUTTypeText) is true because
   UTF-8 text conforms to plain text, which conforms to text. */
extern const CFStringRef kUTTypeText __UTCORETYPE_DEPRECATED(UTTypeText);
extern const CFStringRef kUTTypePlainText __UTCORETYPE_DEPRECATED(UTTypePlainText);
extern const CFStringRef kUTTypeUTF8PlainText __UTCORETYPE_DEPRECATED(UTTypeUTF8PlainText);
extern const CFStringRef kUTTypeUTF16PlainText __UTCORETYPE_DEPRECATED(UTTypeUTF16PlainText);
extern const CFStringRef kUTTypeRTF __UTCORETYPE_DEPRECATED(UTTypeRTF);
extern const CFStringRef kUTTypeHTML __UTCORETYPE_DEPRECATED(UTTypeHTML);
extern const CFStringRef kUTTypeXML __UTCORETYPE_DEPRECATED(UTTypeXML);
extern const CFStringRef kUTTypeSourceCode __UTCORETYPE_DEPRECATED(UTTypeSourceCode);
extern const CFStringRef kUTTypeJSON __UTCORETYPE_DEPRECATED(UTTypeJSON);
/* Both the XML and the binary property-list types conform to kUTTypePropertyList. */
extern const CFStringRef kUTTypePropertyList __UTCORETYPE_DEPRECATED(UTTypePropertyList);
extern const CFStringRef kUTTypeXMLPropertyList __UTCORETYPE_DEPRECATED(UTTypeXMLPropertyList);
extern const CFStringRef kUTTypeBinaryPropertyList __UTCORETYPE_DEPRECATED(UTTypeBinaryPropertyList);
extern const CFStringRef kUTTypePDF __UTCORETYPE_DEPRECATED(UTTypePDF);
extern const CFStringRef kUTTypeRTFD __UTCORETYPE_DEPRECATED(UTTypeRTFD);
extern const CFStringRef kUTTypeFlatRTFD __UTCORETYPE_DEPRECATED(UTTypeFlatRTFD);
extern const CFStringRef kUTTypeImage __UTCORETYPE_DEPRECATED(UTTypeImage);
extern const CFStringRef kUTTypeJPEG __UTCORETYPE_DEPRECATED(UTTypeJPEG);
/* JPEG 2000, PICT, QuickTime image and the application file type name a general replacement
   instead of one of their own. */
extern const CFStringRef kUTTypeJPEG2000 __UTCORETYPE_DEPRECATED(UTTypeImage);
extern const CFStringRef kUTTypeTIFF __UTCORETYPE_DEPRECATED(UTTypeTIFF);
extern const CFStringRef kUTTypePICT __UTCORETYPE_DEPRECATED(UTTypeImage);
extern const CFStringRef kUTTypeGIF __UTCORETYPE_DEPRECATED(UTTypeGIF);
extern const CFStringRef kUTTypePNG __UTCORETYPE_DEPRECATED(UTTypePNG);
extern const CFStringRef kUTTypeQuickTimeImage __UTCORETYPE_DEPRECATED(UTTypeImage);
/* Several replacement names differ from the old ones, for example AppleICNS becomes ICNS, RawImage
   becomes RAWImage, ScalableVectorGraphics becomes SVG and MPEG4 becomes MPEG4Movie. A search for
   the old name therefore misses the new one. */
extern const CFStringRef kUTTypeAppleICNS __UTCORETYPE_DEPRECATED(UTTypeICNS);
extern const CFStringRef kUTTypeBMP __UTCORETYPE_DEPRECATED(UTTypeBMP);
extern const CFStringRef kUTTypeICO __UTCORETYPE_DEPRECATED(UTTypeICO);
extern const CFStringRef kUTTypeRawImage __UTCORETYPE_DEPRECATED(UTTypeRAWImage);
extern const CFStringRef kUTTypeScalableVectorGraphics __UTCORETYPE_DEPRECATED(UTTypeSVG);
extern const CFStringRef kUTTypeLivePhoto __UTCORETYPE_DEPRECATED(UTTypeLivePhoto);
extern const CFStringRef kUTTypeAudiovisualContent __UTCORETYPE_DEPRECATED(UTTypeAudiovisualContent);
/* Movie, video and audio all conform, directly or through movie, to kUTTypeAudiovisualContent. */
extern const CFStringRef kUTTypeMovie __UTCORETYPE_DEPRECATED(UTTypeMovie);
extern const CFStringRef kUTTypeVideo __UTCORETYPE_DEPRECATED(UTTypeVideo);
extern const CFStringRef kUTTypeAudio __UTCORETYPE_DEPRECATED(UTTypeAudio);
extern const CFStringRef kUTTypeQuickTimeMovie __UTCORETYPE_DEPRECATED(UTTypeQuickTimeMovie);
extern const CFStringRef kUTTypeMPEG __UTCORETYPE_DEPRECATED(UTTypeMPEG);
extern const CFStringRef kUTTypeMPEG2Video __UTCORETYPE_DEPRECATED(UTTypeMPEG2Video);
extern const CFStringRef kUTTypeMPEG4 __UTCORETYPE_DEPRECATED(UTTypeMPEG4Movie);
extern const CFStringRef kUTTypeMPEG4Audio __UTCORETYPE_DEPRECATED(UTTypeMPEG4Audio);
extern const CFStringRef kUTTypeMP3 __UTCORETYPE_DEPRECATED(UTTypeMP3);
extern const CFStringRef kUTTypeAppleProtectedMPEG4Audio __UTCORETYPE_DEPRECATED(UTTypeAppleProtectedMPEG4Audio);
/* Folders and volumes conform to kUTTypeDirectory. A package is a directory shown to the user as a
   single file. */
extern const CFStringRef kUTTypeFolder __UTCORETYPE_DEPRECATED(UTTypeFolder);
extern const CFStringRef kUTTypeVolume __UTCORETYPE_DEPRECATED(UTTypeVolume);
extern const CFStringRef kUTTypePackage __UTCORETYPE_DEPRECATED(UTTypePackage);
extern const CFStringRef kUTTypeBundle __UTCORETYPE_DEPRECATED(UTTypeBundle);
extern const CFStringRef kUTTypeFramework __UTCORETYPE_DEPRECATED(UTTypeFramework);
extern const CFStringRef kUTTypeApplication __UTCORETYPE_DEPRECATED(UTTypeApplication);
extern const CFStringRef kUTTypeApplicationBundle __UTCORETYPE_DEPRECATED(UTTypeApplicationBundle);
extern const CFStringRef kUTTypeApplicationFile __UTCORETYPE_DEPRECATED(UTTypeApplication);
/* ZipArchive becomes ZIP and GNUZipArchive becomes GZIP in their replacements. */
extern const CFStringRef kUTTypeZipArchive __UTCORETYPE_DEPRECATED(UTTypeZIP);
extern const CFStringRef kUTTypeGNUZipArchive __UTCORETYPE_DEPRECATED(UTTypeGZIP);

CF_ASSUME_NONNULL_END

#endif /* __UTCORETYPES__ */
