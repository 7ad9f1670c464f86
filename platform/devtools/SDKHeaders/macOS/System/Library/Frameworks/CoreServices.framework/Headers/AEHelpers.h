/* AEHelpers.h: building Apple events and descriptors from a format string (AEBuild syntax), and what a failed build
 * reports. */
#ifndef __AEHELPERS__
#define __AEHELPERS__

#include <CoreServices/AEDataModel.h>
#include <stdarg.h>

typedef UInt32 AEBuildErrorCode;
/* 0 is success, and the failure codes run from 1 to 19 without gaps. */
enum {
    aeBuildSyntaxNoErr = 0,
    aeBuildSyntaxBadToken = 1,
    aeBuildSyntaxBadEOF = 2,
    aeBuildSyntaxNoEOF = 3,
    aeBuildSyntaxBadNegative = 4,
    aeBuildSyntaxMissingQuote = 5,
    aeBuildSyntaxBadHex = 6,
    aeBuildSyntaxOddHex = 7,
    aeBuildSyntaxNoCloseHex = 8,
    aeBuildSyntaxUncoercedHex = 9,
    aeBuildSyntaxNoCloseString = 10,
    aeBuildSyntaxBadDesc = 11,
    aeBuildSyntaxBadData = 12,
    aeBuildSyntaxNoCloseParen = 13,
    aeBuildSyntaxNoCloseBracket = 14,
    aeBuildSyntaxNoCloseBrace = 15,
    aeBuildSyntaxNoKey = 16,
    aeBuildSyntaxNoColon = 17,
    aeBuildSyntaxCoercedList = 18,
    aeBuildSyntaxUncoercedDoubleAt = 19
};

/* fError holds one of the aeBuildSyntax codes, and fErrorPos gives the position in the format
   string that it refers to. */
typedef struct AEBuildError {
    AEBuildErrorCode fError;
    UInt32 fErrorPos;
} AEBuildError;

CF_EXTERN_C_BEGIN
OSStatus AEBuildDesc(AEDesc *dst, AEBuildError *error, const char *src, ...);
/* Each variadic builder has a va_list twin with the same leading arguments, for wrappers that
   forward their own variadic arguments. */
OSStatus vAEBuildDesc(AEDesc *dst, AEBuildError *error, const char *src, va_list args);
/* This adds the parameters described by format to an existing event instead of creating a new one. */
OSStatus AEBuildParameters(AppleEvent *event, AEBuildError *error, const char *format, ...);
OSStatus vAEBuildParameters(AppleEvent *event, AEBuildError *error, const char *format, va_list args);
/* The target is given as a type, pointer and length instead of an AEAddressDesc. These builders
   return OSStatus, whereas the AEDataModel calls return OSErr. */
OSStatus AEBuildAppleEvent(AEEventClass theClass, AEEventID theID, DescType addressType, const void *addressData,
                           Size addressLength, SInt16 returnID, SInt32 transactionID, AppleEvent *result,
                           AEBuildError *error, const char *paramsFmt, ...);
OSStatus vAEBuildAppleEvent(AEEventClass theClass, AEEventID theID, DescType addressType, const void *addressData,
                            Size addressLength, SInt16 returnID, SInt32 transactionID, AppleEvent *resultEvt,
                            AEBuildError *error, const char *paramsFmt, va_list args);
CF_EXTERN_C_END

#endif /* __AEHELPERS__ */
