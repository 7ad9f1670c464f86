/*
 * kext/KextManager.h: asking the kernel extension server to load and unload kernel extensions, and looking them up
 * by identifier.
 */
#ifndef __KEXTMANAGER_H__
#define __KEXTMANAGER_H__

#include <CoreFoundation/CoreFoundation.h>
#include <libkern/OSReturn.h>
#include <sys/cdefs.h>

__BEGIN_DECLS

CFURLRef KextManagerCreateURLForBundleIdentifier(CFAllocatorRef allocator, CFStringRef kextIdentifier);
OSReturn KextManagerLoadKextWithIdentifier(CFStringRef kextIdentifier, CFArrayRef dependencyKextAndFolderURLs);
OSReturn KextManagerLoadKextWithURL(CFURLRef kextURL, CFArrayRef dependencyKextAndFolderURLs);
OSReturn KextManagerUnloadKextWithIdentifier(CFStringRef kextIdentifier);
CFDictionaryRef KextManagerCopyLoadedKextInfo(CFArrayRef kextIdentifiers, CFArrayRef infoKeys);

__END_DECLS

#endif /* __KEXTMANAGER_H__ */
