/*
 * launch.h: the interface of launchd for the jobs it starts: checking in to receive the sockets and Mach services
 * the job's property list declares, and the launch_data_t values that messages to launchd are made of. Deprecated
 * except launch_activate_socket: XPC and the Service Management framework replace it.
 */
#ifndef _LAUNCH_H_
#define _LAUNCH_H_
#pragma once

#include <sys/cdefs.h>
#include <stdbool.h>
#include <sys/_types/_stddef.h>
#include <sys/_types/_stdint.h>
#include <mach/mach_types.h>
#include <Availability.h>
#include <os/availability.h>

/* Attached to every launch_data and message declaration below, so each use warns with the
   replacement text, giving macOS 10.0 as introduced and 10.10 as deprecated;
   launch_activate_socket is the one declaration without it. */
#define LAUNCH_DEPRECATED API_DEPRECATED("Use XPC or the Service Management framework", macos(10.0, 10.10))

/* Gives the declarations up to __END_DECLS C linkage when the header is compiled as C++. */
__BEGIN_DECLS

/* The keys of messages to launchd and of job dictionaries. */
#define LAUNCH_KEY_SUBMITJOB "SubmitJob"
#define LAUNCH_KEY_REMOVEJOB "RemoveJob"
#define LAUNCH_KEY_STARTJOB "StartJob"
#define LAUNCH_KEY_STOPJOB "StopJob"
#define LAUNCH_KEY_GETJOB "GetJob"
#define LAUNCH_KEY_GETJOBS "GetJobs"
#define LAUNCH_KEY_CHECKIN "CheckIn"

#define LAUNCH_JOBKEY_LABEL "Label"
#define LAUNCH_JOBKEY_DISABLED "Disabled"
#define LAUNCH_JOBKEY_USERNAME "UserName"
#define LAUNCH_JOBKEY_GROUPNAME "GroupName"
#define LAUNCH_JOBKEY_TIMEOUT "TimeOut"
#define LAUNCH_JOBKEY_EXITTIMEOUT "ExitTimeOut"
#define LAUNCH_JOBKEY_PROGRAM "Program"
#define LAUNCH_JOBKEY_PROGRAMARGUMENTS "ProgramArguments"
#define LAUNCH_JOBKEY_ENVIRONMENTVARIABLES "EnvironmentVariables"
#define LAUNCH_JOBKEY_WORKINGDIRECTORY "WorkingDirectory"
#define LAUNCH_JOBKEY_STANDARDINPATH "StandardInPath"
#define LAUNCH_JOBKEY_STANDARDOUTPATH "StandardOutPath"
#define LAUNCH_JOBKEY_STANDARDERRORPATH "StandardErrorPath"
#define LAUNCH_JOBKEY_ONDEMAND "OnDemand"
#define LAUNCH_JOBKEY_KEEPALIVE "KeepAlive"
#define LAUNCH_JOBKEY_RUNATLOAD "RunAtLoad"
#define LAUNCH_JOBKEY_STARTINTERVAL "StartInterval"
#define LAUNCH_JOBKEY_STARTCALENDARINTERVAL "StartCalendarInterval"
#define LAUNCH_JOBKEY_WATCHPATHS "WatchPaths"
#define LAUNCH_JOBKEY_QUEUEDIRECTORIES "QueueDirectories"
#define LAUNCH_JOBKEY_MACHSERVICES "MachServices"
#define LAUNCH_JOBKEY_SOCKETS "Sockets"
#define LAUNCH_JOBKEY_PID "PID"
#define LAUNCH_JOBKEY_LASTEXITSTATUS "LastExitStatus"

#define LAUNCH_JOBSOCKETKEY_TYPE "SockType"
#define LAUNCH_JOBSOCKETKEY_PASSIVE "SockPassive"
#define LAUNCH_JOBSOCKETKEY_PATHNAME "SockPathName"
#define LAUNCH_JOBSOCKETKEY_PATHMODE "SockPathMode"
#define LAUNCH_JOBSOCKETKEY_NODENAME "SockNodeName"
#define LAUNCH_JOBSOCKETKEY_SERVICENAME "SockServiceName"
#define LAUNCH_JOBSOCKETKEY_FAMILY "SockFamily"
#define LAUNCH_JOBSOCKETKEY_PROTOCOL "SockProtocol"

typedef struct _launch_data *launch_data_t;

/* Type tags start at 1, so zero is never a valid tag; the rest follow in order, ARRAY 2 through
   MACHPORT 10, and inserting a member in the middle renumbers every tag after it. */
typedef enum {
    LAUNCH_DATA_DICTIONARY = 1,
    LAUNCH_DATA_ARRAY,
    LAUNCH_DATA_FD,
    LAUNCH_DATA_INTEGER,
    LAUNCH_DATA_REAL,
    LAUNCH_DATA_BOOL,
    LAUNCH_DATA_STRING,
    LAUNCH_DATA_OPAQUE,
    LAUNCH_DATA_ERRNO,
    LAUNCH_DATA_MACHPORT,
} launch_data_type_t;

/* launch_data_alloc takes one of the tags above, and launch_data_get_type reads the tag of an
   existing value back. */
launch_data_t launch_data_alloc(launch_data_type_t type) LAUNCH_DEPRECATED;
launch_data_t launch_data_copy(launch_data_t data) LAUNCH_DEPRECATED;
launch_data_type_t launch_data_get_type(const launch_data_t data) LAUNCH_DEPRECATED;
void launch_data_free(launch_data_t data) LAUNCH_DEPRECATED;

/* Insert takes the value before the key, whereas lookup and remove take the key straight after the
   dictionary. */
bool launch_data_dict_insert(launch_data_t dict, const launch_data_t value, const char *key) LAUNCH_DEPRECATED;
launch_data_t launch_data_dict_lookup(const launch_data_t dict, const char *key) LAUNCH_DEPRECATED;
bool launch_data_dict_remove(launch_data_t dict, const char *key) LAUNCH_DEPRECATED;
/* The callback receives each value with its key plus the caller's context pointer, so caller state
   reaches it without globals. */
void launch_data_dict_iterate(const launch_data_t dict,
                              void (*iterator)(const launch_data_t value, const char *key, void *context),
                              void *context) LAUNCH_DEPRECATED;
/* Count of entries in a dictionary, as a size_t. */
size_t launch_data_dict_get_count(const launch_data_t dict) LAUNCH_DEPRECATED;

/* Arrays are addressed by a size_t index; get_count gives the number of elements. */
bool launch_data_array_set_index(launch_data_t array, const launch_data_t value, size_t index) LAUNCH_DEPRECATED;
launch_data_t launch_data_array_get_index(const launch_data_t array, size_t index) LAUNCH_DEPRECATED;
size_t launch_data_array_get_count(const launch_data_t array) LAUNCH_DEPRECATED;

/* One constructor for each scalar tag: FD, MACHPORT, INTEGER, BOOL, REAL, STRING and OPAQUE; the
   opaque one takes a byte pointer with its length. */
launch_data_t launch_data_new_fd(int fd) LAUNCH_DEPRECATED;
launch_data_t launch_data_new_machport(mach_port_t port) LAUNCH_DEPRECATED;
launch_data_t launch_data_new_integer(long long value) LAUNCH_DEPRECATED;
launch_data_t launch_data_new_bool(bool value) LAUNCH_DEPRECATED;
launch_data_t launch_data_new_real(double value) LAUNCH_DEPRECATED;
launch_data_t launch_data_new_string(const char *value) LAUNCH_DEPRECATED;
launch_data_t launch_data_new_opaque(const void *bytes, size_t size) LAUNCH_DEPRECATED;

/* The setters change an existing value and report success as a bool; they mirror the constructors
   argument for argument. */
bool launch_data_set_fd(launch_data_t data, int fd) LAUNCH_DEPRECATED;
bool launch_data_set_machport(launch_data_t data, mach_port_t port) LAUNCH_DEPRECATED;
bool launch_data_set_integer(launch_data_t data, long long value) LAUNCH_DEPRECATED;
bool launch_data_set_bool(launch_data_t data, bool value) LAUNCH_DEPRECATED;
bool launch_data_set_real(launch_data_t data, double value) LAUNCH_DEPRECATED;
bool launch_data_set_string(launch_data_t data, const char *value) LAUNCH_DEPRECATED;
bool launch_data_set_opaque(launch_data_t data, const void *bytes, size_t size) LAUNCH_DEPRECATED;

/* Getters for each tag; an opaque value is read as two calls, get_opaque for the bytes and
   get_opaque_size for their length, and get_errno matches the LAUNCH_DATA_ERRNO tag. */
int launch_data_get_fd(const launch_data_t data) LAUNCH_DEPRECATED;
mach_port_t launch_data_get_machport(const launch_data_t data) LAUNCH_DEPRECATED;
long long launch_data_get_integer(const launch_data_t data) LAUNCH_DEPRECATED;
bool launch_data_get_bool(const launch_data_t data) LAUNCH_DEPRECATED;
double launch_data_get_real(const launch_data_t data) LAUNCH_DEPRECATED;
const char *launch_data_get_string(const launch_data_t data) LAUNCH_DEPRECATED;
void *launch_data_get_opaque(const launch_data_t data) LAUNCH_DEPRECATED;
size_t launch_data_get_opaque_size(const launch_data_t data) LAUNCH_DEPRECATED;
int launch_data_get_errno(const launch_data_t data) LAUNCH_DEPRECATED;

/* Sends a message to launchd and returns its reply (NULL with errno set on failure). */
launch_data_t launch_msg(const launch_data_t request) LAUNCH_DEPRECATED;
/* Returns an int, with no arguments. */
int launch_get_fd(void) LAUNCH_DEPRECATED;

/* The file descriptors of the socket the job's property list names; the caller frees the array. */
int launch_activate_socket(const char *name, int **fds, size_t *cnt)
    API_AVAILABLE(macos(10.9)) API_UNAVAILABLE(ios, tvos, watchos);

/* Closes the C linkage block opened after LAUNCH_DEPRECATED. */
__END_DECLS

#endif /* _LAUNCH_H_ */
