/*
 * xpc/xpc.h: the XPC interprocess communication library: objects of a few types (dictionaries, arrays, strings,
 * numbers, data), and connections that send them as messages to services.
 */
#ifndef __XPC_H__
#define __XPC_H__

#include <os/object.h>
#include <dispatch/dispatch.h>
#include <sys/cdefs.h>
#include <sys/types.h>
#include <sys/mman.h>
#include <bsm/audit.h>
#include <stdbool.h>
#include <sys/_types/_stdint.h>
#include <uuid/uuid.h>
#include <Availability.h>

#if OS_OBJECT_USE_OBJC
/* With Objective-C objects enabled, every XPC object is an Objective-C object, so ARC can retain
   and release it, and each XPC_DECL name is just another name for xpc_object_t. */
OS_OBJECT_DECL(xpc_object);
#define XPC_DECL(name) typedef xpc_object_t name##_t
/* The bridging cast turns the address of a statically allocated object into an object reference
   without passing ownership, so the caller must not release what this macro yields. */
#define XPC_GLOBAL_OBJECT(object) ((OS_OBJECT_BRIDGE xpc_object_t)&(object))
#else
/* In plain C every object is an untyped pointer, but XPC_DECL gives each named kind its own
   incomplete struct pointer, so a connection and an endpoint can't be mixed up at compile time:
   XPC_DECL(xpc_connection) expands to typedef struct _xpc_connection_s *xpc_connection_t. */
typedef void *xpc_object_t;
#define XPC_DECL(name) typedef struct _##name##_s *name##_t
#define XPC_GLOBAL_OBJECT(object) (&(object))
#endif

XPC_DECL(xpc_connection);
XPC_DECL(xpc_endpoint);

/* A type is the address of a constant descriptor, so callers test an object's kind by comparing
   xpc_get_type(object) against an XPC_TYPE_ macro with ==. */
typedef const struct _xpc_type_s *xpc_type_t;
typedef void (^xpc_handler_t)(xpc_object_t object);
/* Returning false from the block stops the walk early, and xpc_dictionary_apply then returns
   false; it returns true only if every pair was visited. */
typedef bool (^xpc_dictionary_applier_t)(const char *key, xpc_object_t value);
/* Same contract as the dictionary applier: false stops the walk, and xpc_array_apply reports
   whether it reached the end. */
typedef bool (^xpc_array_applier_t)(size_t index, xpc_object_t value);
/* A function pointer rather than a block, because xpc_main takes it and calls it once for each
   peer connection that the service accepts. */
typedef void (*xpc_connection_handler_t)(xpc_connection_t connection);

__BEGIN_DECLS
extern const struct _xpc_type_s _xpc_type_connection;
extern const struct _xpc_type_s _xpc_type_endpoint;
extern const struct _xpc_type_s _xpc_type_null;
extern const struct _xpc_type_s _xpc_type_bool;
extern const struct _xpc_type_s _xpc_type_int64;
extern const struct _xpc_type_s _xpc_type_uint64;
extern const struct _xpc_type_s _xpc_type_double;
extern const struct _xpc_type_s _xpc_type_date;
extern const struct _xpc_type_s _xpc_type_data;
extern const struct _xpc_type_s _xpc_type_string;
extern const struct _xpc_type_s _xpc_type_uuid;
extern const struct _xpc_type_s _xpc_type_fd;
extern const struct _xpc_type_s _xpc_type_shmem;
extern const struct _xpc_type_s _xpc_type_array;
extern const struct _xpc_type_s _xpc_type_dictionary;
extern const struct _xpc_type_s _xpc_type_error;
/* Each macro is the address of one of the extern descriptors above, so two objects have the same
   kind exactly when these pointers are equal. */
#define XPC_TYPE_CONNECTION (&_xpc_type_connection)
#define XPC_TYPE_ENDPOINT (&_xpc_type_endpoint)
#define XPC_TYPE_NULL (&_xpc_type_null)
#define XPC_TYPE_BOOL (&_xpc_type_bool)
#define XPC_TYPE_INT64 (&_xpc_type_int64)
#define XPC_TYPE_UINT64 (&_xpc_type_uint64)
#define XPC_TYPE_DOUBLE (&_xpc_type_double)
#define XPC_TYPE_DATE (&_xpc_type_date)
#define XPC_TYPE_DATA (&_xpc_type_data)
#define XPC_TYPE_STRING (&_xpc_type_string)
#define XPC_TYPE_UUID (&_xpc_type_uuid)
#define XPC_TYPE_FD (&_xpc_type_fd)
#define XPC_TYPE_SHMEM (&_xpc_type_shmem)
#define XPC_TYPE_ARRAY (&_xpc_type_array)
#define XPC_TYPE_DICTIONARY (&_xpc_type_dictionary)
#define XPC_TYPE_ERROR (&_xpc_type_error)

extern const struct _xpc_dictionary_s _xpc_error_connection_interrupted;
extern const struct _xpc_dictionary_s _xpc_error_connection_invalid;
extern const struct _xpc_dictionary_s _xpc_error_termination_imminent;
/* The error events are global dictionaries, so an event handler recognizes them by pointer
   comparison; interrupted means the peer went away but the connection may be used again, while
   invalid means it can't be used any more. */
#define XPC_ERROR_CONNECTION_INTERRUPTED XPC_GLOBAL_OBJECT(_xpc_error_connection_interrupted)
#define XPC_ERROR_CONNECTION_INVALID XPC_GLOBAL_OBJECT(_xpc_error_connection_invalid)
#define XPC_ERROR_TERMINATION_IMMINENT XPC_GLOBAL_OBJECT(_xpc_error_termination_imminent)
extern const char *const _xpc_error_key_description;
/* Key under which an error dictionary holds its human-readable text, to be read with
   xpc_dictionary_get_string. */
#define XPC_ERROR_KEY_DESCRIPTION _xpc_error_key_description
extern const struct _xpc_bool_s _xpc_bool_true;
extern const struct _xpc_bool_s _xpc_bool_false;
/* The two boolean objects are shared globals, so booleans can be compared by pointer against
   these. */
#define XPC_BOOL_TRUE XPC_GLOBAL_OBJECT(_xpc_bool_true)
#define XPC_BOOL_FALSE XPC_GLOBAL_OBJECT(_xpc_bool_false)
/* SIZE_MAX used as an index: passing it to xpc_array_set_value or a typed array setter appends at
   the end instead of replacing an element. */
#define XPC_ARRAY_APPEND ((size_t)(-1))
/* Bits of the flags argument of xpc_connection_create_mach_service, OR-ed together: listener alone
   is 1, privileged alone is 2, both give 3. */
#define XPC_CONNECTION_MACH_SERVICE_LISTENER (1 << 0)
#define XPC_CONNECTION_MACH_SERVICE_PRIVILEGED (1 << 1)

/* Objects are reference counted: xpc_retain adds a reference and returns the same object, and each
   create, copy or retain must be balanced by one xpc_release. */
xpc_object_t xpc_retain(xpc_object_t object);
void xpc_release(xpc_object_t object);
xpc_type_t xpc_get_type(xpc_object_t object);
const char *xpc_type_get_name(xpc_type_t type);
xpc_object_t xpc_copy(xpc_object_t object);
bool xpc_equal(xpc_object_t object1, xpc_object_t object2);
size_t xpc_hash(xpc_object_t object);
/* The returned string is heap memory that belongs to the caller, who must free it. */
char *xpc_copy_description(xpc_object_t object);

xpc_object_t xpc_null_create(void);
xpc_object_t xpc_bool_create(bool value);
bool xpc_bool_get_value(xpc_object_t xbool);
xpc_object_t xpc_int64_create(int64_t value);
int64_t xpc_int64_get_value(xpc_object_t xint);
xpc_object_t xpc_uint64_create(uint64_t value);
uint64_t xpc_uint64_get_value(xpc_object_t xuint);
xpc_object_t xpc_double_create(double value);
double xpc_double_get_value(xpc_object_t xdouble);
/* The interval is nanoseconds since the Unix epoch, stored as a signed 64-bit count. */
xpc_object_t xpc_date_create(int64_t interval);
int64_t xpc_date_get_value(xpc_object_t xdate);
/* The bytes are copied into the object, so the caller's buffer may be reused as soon as this
   returns. */
xpc_object_t xpc_data_create(const void *bytes, size_t length);
/* The pointer points into the object and stays valid only while the object is alive. */
const void *xpc_data_get_bytes_ptr(xpc_object_t xdata);
size_t xpc_data_get_length(xpc_object_t xdata);
xpc_object_t xpc_string_create(const char *string);
xpc_object_t xpc_string_create_with_format(const char *format, ...) __printflike(1, 2);
const char *xpc_string_get_string_ptr(xpc_object_t xstring);
size_t xpc_string_get_length(xpc_object_t xstring);
xpc_object_t xpc_uuid_create(const uuid_t uuid);
const uint8_t *xpc_uuid_get_bytes(xpc_object_t xuuid);
/* xpc_fd_create stores its own duplicate of the descriptor; xpc_fd_dup hands out a fresh duplicate
   that the caller must close, or -1 on failure. */
xpc_object_t xpc_fd_create(int fd);
int xpc_fd_dup(xpc_object_t xfd);

xpc_object_t xpc_array_create(xpc_object_t *objects, size_t count);
xpc_object_t xpc_array_create_empty(void) __API_AVAILABLE(macos(11.0), ios(14.0));
void xpc_array_set_value(xpc_object_t xarray, size_t index, xpc_object_t value);
void xpc_array_append_value(xpc_object_t xarray, xpc_object_t value);
size_t xpc_array_get_count(xpc_object_t xarray);
/* An index at or past xpc_array_get_count gives NULL; the object returned is not retained for the
   caller. */
xpc_object_t xpc_array_get_value(xpc_object_t xarray, size_t index);
bool xpc_array_apply(xpc_object_t xarray, xpc_array_applier_t applier);
void xpc_array_set_string(xpc_object_t xarray, size_t index, const char *string);
const char *xpc_array_get_string(xpc_object_t xarray, size_t index);
void xpc_array_set_int64(xpc_object_t xarray, size_t index, int64_t value);
int64_t xpc_array_get_int64(xpc_object_t xarray, size_t index);

xpc_object_t xpc_dictionary_create(const char *const *keys, const xpc_object_t *values, size_t count);
xpc_object_t xpc_dictionary_create_empty(void) __API_AVAILABLE(macos(11.0), ios(14.0));
/* Builds the reply dictionary tied to a received message; it gives NULL when the original was not
   sent expecting a reply. */
xpc_object_t xpc_dictionary_create_reply(xpc_object_t original);
/* Setting a NULL value removes the key. */
void xpc_dictionary_set_value(xpc_object_t xdict, const char *key, xpc_object_t value);
xpc_object_t xpc_dictionary_get_value(xpc_object_t xdict, const char *key);
size_t xpc_dictionary_get_count(xpc_object_t xdict);
bool xpc_dictionary_apply(xpc_object_t xdict, xpc_dictionary_applier_t applier);
xpc_connection_t xpc_dictionary_get_remote_connection(xpc_object_t xdict);
void xpc_dictionary_set_bool(xpc_object_t xdict, const char *key, bool value);
void xpc_dictionary_set_int64(xpc_object_t xdict, const char *key, int64_t value);
void xpc_dictionary_set_uint64(xpc_object_t xdict, const char *key, uint64_t value);
void xpc_dictionary_set_double(xpc_object_t xdict, const char *key, double value);
void xpc_dictionary_set_date(xpc_object_t xdict, const char *key, int64_t value);
void xpc_dictionary_set_data(xpc_object_t xdict, const char *key, const void *bytes, size_t length);
void xpc_dictionary_set_string(xpc_object_t xdict, const char *key, const char *string);
void xpc_dictionary_set_uuid(xpc_object_t xdict, const char *key, const uuid_t uuid);
void xpc_dictionary_set_fd(xpc_object_t xdict, const char *key, int fd);
void xpc_dictionary_set_connection(xpc_object_t xdict, const char *key, xpc_connection_t connection);
/* Each typed getter returns false, 0 or NULL when the key is missing or holds an object of another
   type, so a zero result can't tell absence from a stored zero. */
bool xpc_dictionary_get_bool(xpc_object_t xdict, const char *key);
int64_t xpc_dictionary_get_int64(xpc_object_t xdict, const char *key);
uint64_t xpc_dictionary_get_uint64(xpc_object_t xdict, const char *key);
double xpc_dictionary_get_double(xpc_object_t xdict, const char *key);
int64_t xpc_dictionary_get_date(xpc_object_t xdict, const char *key);
const void *xpc_dictionary_get_data(xpc_object_t xdict, const char *key, size_t *length);
const char *xpc_dictionary_get_string(xpc_object_t xdict, const char *key);
const uint8_t *xpc_dictionary_get_uuid(xpc_object_t xdict, const char *key);
/* Like xpc_fd_dup, the caller owns and must close the descriptor returned, and -1 means none. */
int xpc_dictionary_dup_fd(xpc_object_t xdict, const char *key);

/* Runs the service's main loop and never returns, calling the handler for each incoming peer
   connection. */
void xpc_main(xpc_connection_handler_t handler) __dead2;
/* A new connection starts inactive: set its event handler first, then call xpc_connection_activate
   or xpc_connection_resume before any message is delivered. */
xpc_connection_t xpc_connection_create(const char *name, dispatch_queue_t targetq);
xpc_connection_t xpc_connection_create_mach_service(const char *name, dispatch_queue_t targetq, uint64_t flags);
xpc_connection_t xpc_connection_create_from_endpoint(xpc_endpoint_t endpoint);
void xpc_connection_set_target_queue(xpc_connection_t connection, dispatch_queue_t targetq);
/* The handler gets both incoming messages and error objects such as
   XPC_ERROR_CONNECTION_INTERRUPTED, so it must check the type of each event. */
void xpc_connection_set_event_handler(xpc_connection_t connection, xpc_handler_t handler);
void xpc_connection_activate(xpc_connection_t connection) __API_AVAILABLE(macos(10.12), ios(10.0));
void xpc_connection_suspend(xpc_connection_t connection);
void xpc_connection_resume(xpc_connection_t connection);
void xpc_connection_send_message(xpc_connection_t connection, xpc_object_t message);
/* The barrier block runs only after every message sent before it on this connection has been
   handed off. */
void xpc_connection_send_barrier(xpc_connection_t connection, dispatch_block_t barrier);
/* The reply, or an error object if the peer never answers, goes to the handler on replyq. */
void xpc_connection_send_message_with_reply(xpc_connection_t connection, xpc_object_t message,
                                            dispatch_queue_t replyq, xpc_handler_t handler);
/* Blocks the calling thread until the reply or an error arrives, and the caller must release the
   returned object. */
xpc_object_t xpc_connection_send_message_with_reply_sync(xpc_connection_t connection, xpc_object_t message);
/* After cancel the event handler gets XPC_ERROR_CONNECTION_INVALID as its last event, and no more
   messages are delivered. */
void xpc_connection_cancel(xpc_connection_t connection);
const char *xpc_connection_get_name(xpc_connection_t connection);
/* These report the credentials of the peer process on the other end. */
uid_t xpc_connection_get_euid(xpc_connection_t connection);
gid_t xpc_connection_get_egid(xpc_connection_t connection);
pid_t xpc_connection_get_pid(xpc_connection_t connection);
au_asid_t xpc_connection_get_asid(xpc_connection_t connection);
/* The context is an untyped pointer the connection only stores; the finalizer set below is called
   with it once the connection is freed. */
void xpc_connection_set_context(xpc_connection_t connection, void *context);
void *xpc_connection_get_context(xpc_connection_t connection);
void xpc_connection_set_finalizer_f(xpc_connection_t connection, dispatch_function_t finalizer);
/* An endpoint can travel inside a message, and xpc_connection_create_from_endpoint turns it back
   into a connection to the same listener. */
xpc_endpoint_t xpc_endpoint_create(xpc_connection_t connection);
__END_DECLS

#endif /* __XPC_H__ */
