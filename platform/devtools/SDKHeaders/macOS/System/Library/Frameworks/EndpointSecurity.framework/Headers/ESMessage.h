/*
 * ESMessage.h: the messages an Endpoint Security client receives: the process that caused an event, the files it acts
 * on, the event itself (a union with one member per event type), and the calls that keep a message past its handler
 * and read the arguments and environment of an execution.
 */
#ifndef __ENDPOINT_SECURITY_MESSAGE_H
#define __ENDPOINT_SECURITY_MESSAGE_H

#include <EndpointSecurity/ESTypes.h>
#include <mach/machine.h>
#include <mach/message.h>
#include <sys/acl.h>
#include <sys/attr.h>
#include <sys/cdefs.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>

/* A file: its path (path_truncated when the path was too long to report whole) and what stat(2) says of it. */
typedef struct {
    /* A string token carries its own length, so read it by that length; when path_truncated is set
       it holds only the leading part of the path and must not be opened or compared as a whole
       path. */
    es_string_token_t path;
    bool path_truncated;
    /* st_dev and st_ino identify the file on this machine even when path is truncated, so match
       files by this pair rather than by path. */
    struct stat stat;
} es_file_t;

/* A process: its audit token (its pid, user and group ids, and version), parents, code signing identity and
 * executable. The fields after executable are there only from the message version noted. */
typedef struct {
    /* Compare processes by the whole token, not by the pid in it: a pid can be reused by a later
       process, but the version part of the token differs between the two. */
    audit_token_t audit_token;
    /* ppid follows reparenting when the parent exits, while original_ppid keeps the parent the
       process had at fork, so the two can differ for the same process. */
    pid_t ppid;
    pid_t original_ppid;
    pid_t group_id;
    pid_t session_id;
    uint32_t codesigning_flags;
    bool is_platform_binary;
    bool is_es_client;
    /* A fixed-size array of bytes; copy it whole to keep it, since it lives inside the message. */
    es_cdhash_t cdhash;
    es_string_token_t signing_id;
    es_string_token_t team_id;
    /* Never null, unlike tty below. */
    es_file_t *_Nonnull executable;
    /* Read only when the message version is at least 2; even then it may be null. */
    es_file_t *_Nullable tty;               /* version 2 */
    struct timeval start_time;              /* version 3 */
    /* Version 4 tokens; compare them as whole tokens, as with audit_token. */
    audit_token_t responsible_audit_token;  /* version 4 */
    audit_token_t parent_audit_token;       /* version 4 */
} es_process_t;

/* A thread (message version 4). */
typedef struct {
    uint64_t thread_id;
} es_thread_t;

/* A state of a thread: its flavor and the bytes of the state. */
typedef struct {
    int flavor;
    /* Bytes of a thread state whose layout is chosen by flavor; read it only as the structure that
       flavor names. */
    es_token_t state;
} es_thread_state_t;

/* A file descriptor that an execution keeps open (pipes say which). */
typedef struct {
    int32_t fd;
    /* Says which member of the union below holds data: pipe is to be read only when fdtype is the
       pipe type. */
    uint32_t fdtype;
    union {
        struct {
            uint64_t pipe_id;
        } pipe;
    };
} es_fd_t;

/* Tells setacl events apart: with ES_SET the event's acl.set holds the new list, with ES_CLEAR the
   acl union is not to be read. */
typedef enum {
    ES_SET,
    ES_CLEAR
} es_set_or_clear_t;

/* How a process got the port of another's task (macOS 13). */
typedef enum {
    ES_GET_TASK_TYPE_TASK_FOR_PID,
    ES_GET_TASK_TYPE_EXPOSE_TASK,
    ES_GET_TASK_TYPE_IDENTITY_TOKEN
} es_get_task_type_t;

/* The proc_info calls and their kinds that a process check reports. */
typedef enum {
    ES_PROC_CHECK_TYPE_LISTPIDS = 0x1,
    ES_PROC_CHECK_TYPE_PIDINFO = 0x2,
    ES_PROC_CHECK_TYPE_PIDFDINFO = 0x3,
    ES_PROC_CHECK_TYPE_KERNMSGBUF = 0x4,
    ES_PROC_CHECK_TYPE_SETCONTROL = 0x5,
    ES_PROC_CHECK_TYPE_PIDFILEPORTINFO = 0x6,
    ES_PROC_CHECK_TYPE_TERMINATE = 0x7,
    ES_PROC_CHECK_TYPE_DIRTYCONTROL = 0x8,
    ES_PROC_CHECK_TYPE_PIDRUSAGE = 0x9,
    ES_PROC_CHECK_TYPE_UDATA_INFO = 0xe
} es_proc_check_type_t;

typedef enum {
    ES_PROC_SUSPEND_RESUME_TYPE_SUSPEND = 0,
    ES_PROC_SUSPEND_RESUME_TYPE_RESUME = 1,
    ES_PROC_SUSPEND_RESUME_TYPE_SHUTDOWN_SOCKETS = 3
} es_proc_suspend_resume_type_t;

/* The kinds of background task items (macOS 13). */
typedef enum {
    ES_BTM_ITEM_TYPE_USER_ITEM,
    ES_BTM_ITEM_TYPE_APP,
    ES_BTM_ITEM_TYPE_LOGIN_ITEM,
    ES_BTM_ITEM_TYPE_AGENT,
    ES_BTM_ITEM_TYPE_DAEMON
} es_btm_item_type_t;

/* The identifier of a graphical session (macOS 13). */
typedef uint32_t es_graphical_session_id_t;

/* Executions: the new image of the process (target), its script and working directory. Its arguments and environment
 * are read with es_exec_arg and es_exec_env. */
typedef struct {
    /* The process as it is after the execution, whose executable is the new image; the message's
       own process field is the same process as it was before. */
    es_process_t *_Nonnull target;
    union {
        es_token_t reserved0;
        /* Shares storage with reserved0, so it holds a path only when the message version is at
           least 7. */
        es_string_token_t dyld_exec_path;   /* version 7 */
    };
    union {
        /* Fixes the size of this union at 64 bytes, so reading a later version's fields never
           moves the struct's size; the named fields overlay these bytes. */
        uint8_t reserved[64];
        struct {
            /* Null when the execution was not of a script; like the fields after it, read only
               from the noted version. */
            es_file_t *_Nullable script;    /* version 2 */
            es_file_t *_Nonnull cwd;        /* version 3 */
            int last_fd;                    /* version 4 */
            cpu_type_t image_cputype;       /* version 6 */
            cpu_subtype_t image_cpusubtype; /* version 6 */
        };
    };
} es_event_exec_t;

typedef struct {
    /* For the authorization form, the flags given to es_respond_flags_result are the part of these
       that the open may keep. */
    int32_t fflag;
    es_file_t *_Nonnull file;
    uint8_t reserved[64];
} es_event_open_t;

typedef struct {
    es_string_token_t identifier;
    uint8_t reserved[64];
} es_event_kextload_t;

typedef struct {
    es_string_token_t identifier;
    uint8_t reserved[64];
} es_event_kextunload_t;

typedef struct {
    /* Both files are reported: the one removed and the directory it is removed from. */
    es_file_t *_Nonnull target;
    es_file_t *_Nonnull parent_dir;
    uint8_t reserved[64];
} es_event_unlink_t;

typedef struct {
    int32_t protection;
    /* max_protection bounds what protection a later mprotect can raise this mapping to. */
    int32_t max_protection;
    int32_t flags;
    uint64_t file_pos;
    es_file_t *_Nonnull source;
    uint8_t reserved[64];
} es_event_mmap_t;

typedef struct {
    es_file_t *_Nonnull source;
    es_file_t *_Nonnull target_dir;
    es_string_token_t target_filename;
    uint8_t reserved[64];
} es_event_link_t;

typedef struct {
    /* Points to the statfs of the file system being mounted. */
    es_statfs_t *_Nonnull statfs;
    uint8_t reserved[64];
} es_event_mount_t;

typedef struct {
    es_statfs_t *_Nonnull statfs;
    uint8_t reserved[64];
} es_event_unmount_t;

typedef struct {
    es_statfs_t *_Nonnull statfs;
    uint8_t reserved[64];
} es_event_remount_t;

typedef struct {
    /* The new process; the message's process field is the parent that forked it. */
    es_process_t *_Nonnull child;
    uint8_t reserved[64];
} es_event_fork_t;

typedef struct {
    /* Whether the file was written while it was open, so an unmodified close can be told apart
       without reading the file. */
    bool modified;
    es_file_t *_Nonnull target;
    union {
        uint8_t reserved[64];
        struct {
            bool was_mapped_writable;       /* version 6 */
        };
    };
} es_event_close_t;

typedef struct {
    /* Chooses the union member: existing_file when the destination already exists, new_path
       otherwise; the members share storage, so reading the other one reads meaningless bits. */
    es_destination_type_t destination_type;
    union {
        es_file_t *_Nonnull existing_file;
        struct {
            es_file_t *_Nonnull dir;
            es_string_token_t filename;
            mode_t mode;
        } new_path;
    } destination;
    union {
        uint8_t reserved[16];
        struct {
            /* Shares the 16 reserved bytes; read only when the version is at least 2, and may be
               null even then. */
            acl_t _Nullable acl;            /* version 2 */
        };
    };
} es_event_create_t;

typedef struct {
    es_file_t *_Nonnull file1;
    es_file_t *_Nonnull file2;
    uint8_t reserved[64];
} es_event_exchangedata_t;

typedef struct {
    /* A status in the format wait(2) reports, so decode it with WIFEXITED, WEXITSTATUS and the
       like rather than as a plain exit code. */
    int stat;
    uint8_t reserved[64];
} es_event_exit_t;

typedef struct {
    /* The process whose task port is asked for; the message's process field is the one asking. */
    es_process_t *_Nonnull target;
    union {
        uint8_t reserved[64];
        struct {
            /* Read only when the message version is at least 5; otherwise these bytes are
               reserved. */
            es_get_task_type_t type;        /* version 5 */
        };
    };
} es_event_get_task_t;

typedef struct {
    es_process_t *_Nonnull target;
    union {
        uint8_t reserved[64];
        struct {
            es_get_task_type_t type;
        };
    };
} es_event_get_task_read_t;

typedef struct {
    es_process_t *_Nonnull target;
    union {
        uint8_t reserved[64];
        struct {
            es_get_task_type_t type;
        };
    };
} es_event_get_task_inspect_t;

typedef struct {
    es_process_t *_Nonnull target;
    union {
        uint8_t reserved[64];
        struct {
            es_get_task_type_t type;
        };
    };
} es_event_get_task_name_t;

typedef struct {
    int32_t protection;
    /* The range of memory whose protection changes, from address for size bytes. */
    user_addr_t address;
    user_size_t size;
    uint8_t reserved[64];
} es_event_mprotect_t;

typedef struct {
    uint32_t user_client_type;
    es_string_token_t user_client_class;
    uint8_t reserved[64];
} es_event_iokit_open_t;

typedef struct {
    es_file_t *_Nonnull source;
    /* As for create, destination_type picks the member: existing_file when the rename replaces a
       file, new_path when it makes a new name in dir. */
    es_destination_type_t destination_type;
    union {
        es_file_t *_Nonnull existing_file;
        struct {
            es_file_t *_Nonnull dir;
            es_string_token_t filename;
        } new_path;
    } destination;
    uint8_t reserved[64];
} es_event_rename_t;

typedef struct {
    /* Names the attributes the call sets, as in setattrlist(2). */
    struct attrlist attrlist;
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_setattrlist_t;

typedef struct {
    struct attrlist attrlist;
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_getattrlist_t;

typedef struct {
    es_file_t *_Nonnull target;
    /* The name of the extended attribute, read by its token length. */
    es_string_token_t extattr;
    uint8_t reserved[64];
} es_event_setextattr_t;

typedef struct {
    es_file_t *_Nonnull target;
    es_string_token_t extattr;
    uint8_t reserved[64];
} es_event_getextattr_t;

typedef struct {
    es_file_t *_Nonnull target;
    es_string_token_t extattr;
    uint8_t reserved[64];
} es_event_deleteextattr_t;

typedef struct {
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_listextattr_t;

typedef struct {
    /* Flags as given to chflags(2). */
    uint32_t flags;
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_setflags_t;

typedef struct {
    /* Mode as given to chmod(2). */
    mode_t mode;
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_setmode_t;

typedef struct {
    uid_t uid;
    gid_t gid;
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_setowner_t;

typedef struct {
    es_file_t *_Nonnull target;
    es_set_or_clear_t set_or_clear;
    union {
        acl_t _Nonnull set;
    } acl;
    uint8_t reserved[64];
} es_event_setacl_t;

typedef struct {
    /* The signal number; target receives it and the message's process sends it. */
    int sig;
    es_process_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_signal_t;

typedef struct {
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_write_t;

typedef struct {
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_truncate_t;

typedef struct {
    /* May be null, so check it before reading the process. */
    es_process_t *_Nullable instigator;
    es_file_t *_Nonnull source;
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_file_provider_materialize_t;

typedef struct {
    es_file_t *_Nonnull source;
    es_string_token_t target_path;
    uint8_t reserved[64];
} es_event_file_provider_update_t;

typedef struct {
    es_file_t *_Nonnull source;
    uint8_t reserved[64];
} es_event_readlink_t;

typedef struct {
    es_file_t *_Nonnull source_dir;
    /* The name being looked up, relative to source_dir, not a full path. */
    es_string_token_t relative_target;
    uint8_t reserved[64];
} es_event_lookup_t;

typedef struct {
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_chdir_t;

typedef struct {
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_chroot_t;

typedef struct {
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_stat_t;

typedef struct {
    /* The mode as passed to access(2). */
    int32_t mode;
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_access_t;

typedef struct {
    es_file_t *_Nonnull target;
    struct timespec atime;
    struct timespec mtime;
    uint8_t reserved[64];
} es_event_utimes_t;

typedef struct {
    es_file_t *_Nonnull source;
    es_file_t *_Nonnull target_dir;
    es_string_token_t target_name;
    uint8_t reserved[64];
} es_event_clone_t;

typedef struct {
    es_file_t *_Nonnull source;
    /* Null when no file already exists at the destination; target_dir and target_name give where
       the copy goes. */
    es_file_t *_Nullable target_file;
    es_file_t *_Nonnull target_dir;
    es_string_token_t target_name;
    mode_t mode;
    int32_t flags;
    uint8_t reserved[56];
} es_event_copyfile_t;

typedef struct {
    es_file_t *_Nonnull target;
    /* The command as passed to fcntl(2). */
    int32_t cmd;
    uint8_t reserved[64];
} es_event_fcntl_t;

typedef struct {
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_readdir_t;

typedef struct {
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_fsgetpath_t;

typedef struct {
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_dup_t;

typedef struct {
    uint8_t reserved[64];
} es_event_settime_t;

typedef struct {
    es_file_t *_Nonnull dir;
    es_string_token_t filename;
    mode_t mode;
    uint8_t reserved[64];
} es_event_uipc_bind_t;

typedef struct {
    es_file_t *_Nonnull file;
    /* As given to socket(2) for the socket being connected. */
    int domain;
    int type;
    int protocol;
    uint8_t reserved[64];
} es_event_uipc_connect_t;

typedef struct {
    dev_t dev;
    uint8_t reserved[64];
} es_event_pty_grant_t;

typedef struct {
    dev_t dev;
    uint8_t reserved[64];
} es_event_pty_close_t;

typedef struct {
    /* May be null, and how flavor is to be read depends on type. */
    es_process_t *_Nullable target;
    es_proc_check_type_t type;
    int flavor;
    uint8_t reserved[64];
} es_event_proc_check_t;

typedef struct {
    struct attrlist attrlist;
    es_file_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_searchfs_t;

typedef struct {
    es_process_t *_Nullable target;
    es_proc_suspend_resume_type_t type;
    uint8_t reserved[64];
} es_event_proc_suspend_resume_t;

typedef struct {
    uint8_t reserved[64];
} es_event_cs_invalidated_t;

typedef struct {
    es_process_t *_Nonnull target;
    uint8_t reserved[64];
} es_event_trace_t;

typedef struct {
    es_process_t *_Nonnull target;
    /* May be null when no thread state is given for the new thread. */
    es_thread_state_t *_Nullable thread_state;
    uint8_t reserved[64];
} es_event_remote_thread_create_t;

typedef struct {
    uid_t uid;
    uint8_t reserved[64];
} es_event_setuid_t;

typedef struct {
    gid_t gid;
    uint8_t reserved[64];
} es_event_setgid_t;

typedef struct {
    uid_t euid;
    uint8_t reserved[64];
} es_event_seteuid_t;

typedef struct {
    gid_t egid;
    uint8_t reserved[64];
} es_event_setegid_t;

/* Both the real and the effective id are reported, as setreuid(2) takes them. */
typedef struct {
    uid_t ruid;
    uid_t euid;
    uint8_t reserved[64];
} es_event_setreuid_t;

typedef struct {
    gid_t rgid;
    gid_t egid;
    uint8_t reserved[64];
} es_event_setregid_t;

/* Login window sessions (macOS 13). */
typedef struct {
    es_string_token_t username;
    /* Identifies the session, so login, lock, unlock and logout events of the same session can be
       matched by it. */
    es_graphical_session_id_t graphical_session_id;
} es_event_lw_session_login_t;

typedef struct {
    es_string_token_t username;
    es_graphical_session_id_t graphical_session_id;
} es_event_lw_session_logout_t;

typedef struct {
    es_string_token_t username;
    es_graphical_session_id_t graphical_session_id;
} es_event_lw_session_lock_t;

typedef struct {
    es_string_token_t username;
    es_graphical_session_id_t graphical_session_id;
} es_event_lw_session_unlock_t;

/* A background task item: a login item, launch agent or daemon (macOS 13). */
typedef struct {
    es_btm_item_type_t item_type;
    bool legacy;
    bool managed;
    uid_t uid;
    es_string_token_t item_url;
    es_string_token_t app_url;
} es_btm_launch_item_t;

typedef struct {
    /* Either process may be null; instigator_token and app_token below give them by token from
       version 8. */
    es_process_t *_Nullable instigator;
    es_process_t *_Nullable app;
    es_btm_launch_item_t *_Nonnull item;
    es_string_token_t executable_path;
    /* Pointers that may be null, read only when the message version is at least 8. */
    audit_token_t *_Nullable instigator_token; /* version 8 */
    audit_token_t *_Nullable app_token;        /* version 8 */
} es_event_btm_launch_item_add_t;

typedef struct {
    es_process_t *_Nullable instigator;
    es_process_t *_Nullable app;
    es_btm_launch_item_t *_Nonnull item;
    audit_token_t *_Nullable instigator_token; /* version 8 */
    audit_token_t *_Nullable app_token;        /* version 8 */
} es_event_btm_launch_item_remove_t;

/* The event of a message: the member named after its event type (ES_EVENT_TYPE_NOTIFY_EXEC: exec). The events of
 * macOS 13 are pointers. */
typedef union {
    /* Only the member named for the message's event_type holds data; all members share storage, so
       the union is as large as its largest member. */
    es_event_access_t access;
    es_event_chdir_t chdir;
    es_event_chroot_t chroot;
    es_event_clone_t clone;
    es_event_copyfile_t copyfile;
    es_event_close_t close;
    es_event_create_t create;
    es_event_cs_invalidated_t cs_invalidated;
    es_event_deleteextattr_t deleteextattr;
    es_event_dup_t dup;
    es_event_exchangedata_t exchangedata;
    es_event_exec_t exec;
    es_event_exit_t exit;
    es_event_file_provider_materialize_t file_provider_materialize;
    es_event_file_provider_update_t file_provider_update;
    es_event_fcntl_t fcntl;
    es_event_fork_t fork;
    es_event_fsgetpath_t fsgetpath;
    es_event_get_task_t get_task;
    es_event_get_task_read_t get_task_read;
    es_event_get_task_inspect_t get_task_inspect;
    es_event_get_task_name_t get_task_name;
    es_event_getattrlist_t getattrlist;
    es_event_getextattr_t getextattr;
    es_event_iokit_open_t iokit_open;
    es_event_kextload_t kextload;
    es_event_kextunload_t kextunload;
    es_event_link_t link;
    es_event_listextattr_t listextattr;
    es_event_lookup_t lookup;
    es_event_mmap_t mmap;
    es_event_mount_t mount;
    es_event_mprotect_t mprotect;
    es_event_open_t open;
    es_event_proc_check_t proc_check;
    es_event_proc_suspend_resume_t proc_suspend_resume;
    es_event_pty_close_t pty_close;
    es_event_pty_grant_t pty_grant;
    es_event_readdir_t readdir;
    es_event_readlink_t readlink;
    es_event_remote_thread_create_t remote_thread_create;
    es_event_remount_t remount;
    es_event_rename_t rename;
    es_event_searchfs_t searchfs;
    es_event_setacl_t setacl;
    es_event_setattrlist_t setattrlist;
    es_event_setextattr_t setextattr;
    es_event_setflags_t setflags;
    es_event_setmode_t setmode;
    es_event_setowner_t setowner;
    es_event_settime_t settime;
    es_event_setuid_t setuid;
    es_event_setgid_t setgid;
    es_event_seteuid_t seteuid;
    es_event_setegid_t setegid;
    es_event_setreuid_t setreuid;
    es_event_setregid_t setregid;
    es_event_signal_t signal;
    es_event_stat_t stat;
    es_event_trace_t trace;
    es_event_truncate_t truncate;
    es_event_uipc_bind_t uipc_bind;
    es_event_uipc_connect_t uipc_connect;
    es_event_unlink_t unlink;
    es_event_unmount_t unmount;
    es_event_utimes_t utimes;
    es_event_write_t write;
    /* Unlike the members above, these are pointers, so the struct they point to must be read
       through them. */
    es_event_lw_session_login_t *_Nonnull lw_session_login;
    es_event_lw_session_logout_t *_Nonnull lw_session_logout;
    es_event_lw_session_lock_t *_Nonnull lw_session_lock;
    es_event_lw_session_unlock_t *_Nonnull lw_session_unlock;
    es_event_btm_launch_item_add_t *_Nonnull btm_launch_item_add;
    es_event_btm_launch_item_remove_t *_Nonnull btm_launch_item_remove;
} es_events_t;

/* The identity of an authorization event (opaque). */
typedef struct {
    uint8_t reserved[32];
} es_event_id_t;

/* The result of an event that was answered: allow or deny, or the flags authorized. */
typedef struct {
    /* Chooses the member of result: auth for an allow or deny answer, flags for a flags answer. */
    es_result_type_t result_type;
    union {
        es_auth_result_t auth;
        uint32_t flags;
        uint8_t reserved[32];
    } result;
} es_result_t;

/* A message: its version (which fields are there), when it happened and by when an authorization must be answered
 * (mach_time units), the process that caused it, the action and the event. */
typedef struct {
    uint32_t version;
    struct timespec time;
    uint64_t mach_time;
    /* To find the time left, subtract mach_absolute_time() and convert with mach_timebase_info as
       ticks * numer / denom: with a timebase of 125/3, 24000000 ticks left is 1000000000 ns, one
       second. */
    uint64_t deadline;
    es_process_t *_Nonnull process;
    /* Counts this client's messages of one event type, so a jump from 5 to 7 means a message of
       that type was not delivered; global_seq_num counts across all types. */
    uint64_t seq_num;                       /* version 2 */
    /* Chooses the member of action: auth for an event that waits for an answer, notify for one
       already decided. */
    es_action_type_t action_type;
    union {
        es_event_id_t auth;
        es_result_t notify;
    } action;
    es_event_type_t event_type;
    es_events_t event;
    es_thread_t *_Nullable thread;          /* version 4 */
    uint64_t global_seq_num;                /* version 4 */
    /* A flexible array member, so sizeof(es_message_t) does not cover the whole message and
       copying that many bytes does not copy it; keep a message with es_retain_message. */
    uint64_t opaque[];
} es_message_t;

__BEGIN_DECLS

/* Keeps a message past the handler that received it, until the matching release. */
void es_retain_message(const es_message_t *_Nonnull msg) API_AVAILABLE(macos(11.0));
/* Each retain must be matched by one release, and the message must not be read after the last one. */
void es_release_message(const es_message_t *_Nonnull msg) API_AVAILABLE(macos(11.0));

/* A copy of a message that the handler may keep, freed with es_free_message. */
es_message_t *_Nullable es_copy_message(const es_message_t *_Nonnull msg)
    API_DEPRECATED("Please use es_retain_message to retain a message.", macos(10.15, 11.0));
/* Frees only what es_copy_message returned, not a message the handler received. */
void es_free_message(es_message_t *_Nonnull msg)
    API_DEPRECATED("Please use es_release_message to release a message.", macos(10.15, 11.0));

/* The arguments, environment and open file descriptors of an execution. */
uint32_t es_exec_arg_count(const es_event_exec_t *_Nonnull event) API_AVAILABLE(macos(10.15));
/* Valid indexes for es_exec_env run from 0 to this count minus one. */
uint32_t es_exec_env_count(const es_event_exec_t *_Nonnull event) API_AVAILABLE(macos(10.15));
uint32_t es_exec_fd_count(const es_event_exec_t *_Nonnull event) API_AVAILABLE(macos(11.0));
/* index must be below es_exec_arg_count; the token points into the message, so it is valid only as
   long as the message is. */
es_string_token_t es_exec_arg(const es_event_exec_t *_Nonnull event, uint32_t index) API_AVAILABLE(macos(10.15));
es_string_token_t es_exec_env(const es_event_exec_t *_Nonnull event, uint32_t index) API_AVAILABLE(macos(10.15));
/* index must be below es_exec_fd_count; the returned entry lives as long as the message. */
const es_fd_t *_Nonnull es_exec_fd(const es_event_exec_t *_Nonnull event, uint32_t index) API_AVAILABLE(macos(11.0));

__END_DECLS

#endif /* __ENDPOINT_SECURITY_MESSAGE_H */
