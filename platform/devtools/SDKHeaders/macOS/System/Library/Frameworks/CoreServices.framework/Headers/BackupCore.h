/* BackupCore.h: excluding items from Time Machine backups. */
#ifndef __BACKUPCORE__
#define __BACKUPCORE__

#include <CoreFoundation/CoreFoundation.h>
#include <MacTypes.h>

CF_EXTERN_C_BEGIN

OSStatus CSBackupSetItemExcluded(CFURLRef item, Boolean exclude, Boolean excludeByPath) API_AVAILABLE(macos(10.5));
Boolean CSBackupIsItemExcluded(CFURLRef item, Boolean *excludeByPath) API_AVAILABLE(macos(10.5));

CF_EXTERN_C_END

#endif /* __BACKUPCORE__ */
