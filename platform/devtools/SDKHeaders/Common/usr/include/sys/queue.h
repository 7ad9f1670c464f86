/* sys/queue.h: the BSD lists and queues made of macros: singly linked lists (SLIST), singly linked tail queues
   (STAILQ), doubly linked lists (LIST), doubly linked tail queues (TAILQ) and circular queues (CIRCLEQ). Each element
   embeds an entry of its own type; a head names the first element (and the last, for the tail queues). */
#ifndef _SYS_QUEUE_H_
#define _SYS_QUEUE_H_
#pragma once

#include <sys/cdefs.h>

/* Singly linked lists. */
#define SLIST_HEAD(name, type) \
    struct name { \
        struct type *slh_first; \
    }
/* This initializes an empty head statically, as in struct name h = SLIST_HEAD_INITIALIZER(h). */
#define SLIST_HEAD_INITIALIZER(head) {NULL}
#define SLIST_ENTRY(type) \
    struct { \
        struct type *sle_next; \
    }
#define SLIST_EMPTY(head) ((head)->slh_first == NULL)
#define SLIST_FIRST(head) ((head)->slh_first)
#define SLIST_NEXT(elm, field) ((elm)->field.sle_next)
/* The next pointer is read after the body runs, so the body must not unlink or free var; use the
   _SAFE form for that. */
#define SLIST_FOREACH(var, head, field) for ((var) = SLIST_FIRST((head)); (var); (var) = SLIST_NEXT((var), field))
/* tvar saves the successor before the body runs. The comma expression ends in 1, so the loop test
   stays true whenever var is non-NULL. */
#define SLIST_FOREACH_SAFE(var, head, field, tvar) \
    for ((var) = SLIST_FIRST((head)); (var) && ((tvar) = SLIST_NEXT((var), field), 1); (var) = (tvar))
#define SLIST_INIT(head) \
    do { \
        SLIST_FIRST((head)) = NULL; \
    } while (0)
/* Order matters here: elm must take slistelm's successor before slistelm points at elm, or the
   rest of the list is lost. */
#define SLIST_INSERT_AFTER(slistelm, elm, field) \
    do { \
        SLIST_NEXT((elm), field) = SLIST_NEXT((slistelm), field); \
        SLIST_NEXT((slistelm), field) = (elm); \
    } while (0)
#define SLIST_INSERT_HEAD(head, elm, field) \
    do { \
        SLIST_NEXT((elm), field) = SLIST_FIRST((head)); \
        SLIST_FIRST((head)) = (elm); \
    } while (0)
/* The list must not be empty, because the first element's next pointer is read. */
#define SLIST_REMOVE_HEAD(head, field) \
    do { \
        SLIST_FIRST((head)) = SLIST_NEXT(SLIST_FIRST((head)), field); \
    } while (0)
/* elm must have a successor. */
#define SLIST_REMOVE_AFTER(elm, field) \
    do { \
        SLIST_NEXT(elm, field) = SLIST_NEXT(SLIST_NEXT(elm, field), field); \
    } while (0)
/* The search walks from the head, so removal costs time linear in elm's position. elm must be in
   the list, because the loop has no NULL check. */
#define SLIST_REMOVE(head, elm, type, field) \
    do { \
        if (SLIST_FIRST((head)) == (elm)) { \
            SLIST_REMOVE_HEAD((head), field); \
        } else { \
            struct type *curelm = SLIST_FIRST((head)); \
            while (SLIST_NEXT(curelm, field) != (elm)) \
                curelm = SLIST_NEXT(curelm, field); \
            SLIST_REMOVE_AFTER(curelm, field); \
        } \
    } while (0)

/* Singly linked tail queues. */
#define STAILQ_HEAD(name, type) \
    struct name { \
        struct type *stqh_first; \
        struct type **stqh_last; \
    }
/* stqh_last points at the next pointer to fill: the head's own stqh_first when the queue is empty,
   otherwise the last element's stqe_next. That makes insertion at the tail O(1). */
#define STAILQ_HEAD_INITIALIZER(head) {NULL, &(head).stqh_first}
#define STAILQ_ENTRY(type) \
    struct { \
        struct type *stqe_next; \
    }
#define STAILQ_EMPTY(head) ((head)->stqh_first == NULL)
#define STAILQ_FIRST(head) ((head)->stqh_first)
#define STAILQ_NEXT(elm, field) ((elm)->field.stqe_next)
#define STAILQ_FOREACH(var, head, field) \
    for ((var) = STAILQ_FIRST((head)); (var); (var) = STAILQ_NEXT((var), field))
#define STAILQ_FOREACH_SAFE(var, head, field, tvar) \
    for ((var) = STAILQ_FIRST((head)); (var) && ((tvar) = STAILQ_NEXT((var), field), 1); (var) = (tvar))
#define STAILQ_INIT(head) \
    do { \
        STAILQ_FIRST((head)) = NULL; \
        (head)->stqh_last = &STAILQ_FIRST((head)); \
    } while (0)
/* If the queue was empty, elm also becomes the last element, so stqh_last moves to elm's next
   pointer. */
#define STAILQ_INSERT_HEAD(head, elm, field) \
    do { \
        if ((STAILQ_NEXT((elm), field) = STAILQ_FIRST((head))) == NULL) \
            (head)->stqh_last = &STAILQ_NEXT((elm), field); \
        STAILQ_FIRST((head)) = (elm); \
    } while (0)
/* The write goes through stqh_last, which is &stqh_first on an empty queue, so one code path
   handles both the empty and the non-empty case. */
#define STAILQ_INSERT_TAIL(head, elm, field) \
    do { \
        STAILQ_NEXT((elm), field) = NULL; \
        *(head)->stqh_last = (elm); \
        (head)->stqh_last = &STAILQ_NEXT((elm), field); \
    } while (0)
#define STAILQ_INSERT_AFTER(head, tqelm, elm, field) \
    do { \
        if ((STAILQ_NEXT((elm), field) = STAILQ_NEXT((tqelm), field)) == NULL) \
            (head)->stqh_last = &STAILQ_NEXT((elm), field); \
        STAILQ_NEXT((tqelm), field) = (elm); \
    } while (0)
/* If the removed element was the only one, stqh_last is reset to the head; otherwise it would keep
   pointing into the removed element. */
#define STAILQ_REMOVE_HEAD(head, field) \
    do { \
        if ((STAILQ_FIRST((head)) = STAILQ_NEXT(STAILQ_FIRST((head)), field)) == NULL) \
            (head)->stqh_last = &STAILQ_FIRST((head)); \
    } while (0)

/* Doubly linked lists. */
#define LIST_HEAD(name, type) \
    struct name { \
        struct type *lh_first; \
    }
#define LIST_HEAD_INITIALIZER(head) {NULL}
/* le_prev points at whatever pointer points to this element, either the previous element's le_next
   or the head's lh_first. Because of that, removal needs neither the head nor a walk. */
#define LIST_ENTRY(type) \
    struct { \
        struct type *le_next; \
        struct type **le_prev; \
    }
#define LIST_EMPTY(head) ((head)->lh_first == NULL)
#define LIST_FIRST(head) ((head)->lh_first)
#define LIST_NEXT(elm, field) ((elm)->field.le_next)
#define LIST_FOREACH(var, head, field) for ((var) = LIST_FIRST((head)); (var); (var) = LIST_NEXT((var), field))
#define LIST_FOREACH_SAFE(var, head, field, tvar) \
    for ((var) = LIST_FIRST((head)); (var) && ((tvar) = LIST_NEXT((var), field), 1); (var) = (tvar))
#define LIST_INIT(head) \
    do { \
        LIST_FIRST((head)) = NULL; \
    } while (0)
/* If listelm had a successor, that successor's back pointer is moved to elm's next field before
   listelm is linked to elm. */
#define LIST_INSERT_AFTER(listelm, elm, field) \
    do { \
        if ((LIST_NEXT((elm), field) = LIST_NEXT((listelm), field)) != NULL) \
            LIST_NEXT((listelm), field)->field.le_prev = &LIST_NEXT((elm), field); \
        LIST_NEXT((listelm), field) = (elm); \
        (elm)->field.le_prev = &LIST_NEXT((listelm), field); \
    } while (0)
/* This also works when listelm is first, because writing through its le_prev then updates the
   head's lh_first. */
#define LIST_INSERT_BEFORE(listelm, elm, field) \
    do { \
        (elm)->field.le_prev = (listelm)->field.le_prev; \
        LIST_NEXT((elm), field) = (listelm); \
        *(listelm)->field.le_prev = (elm); \
        (listelm)->field.le_prev = &LIST_NEXT((elm), field); \
    } while (0)
#define LIST_INSERT_HEAD(head, elm, field) \
    do { \
        if ((LIST_NEXT((elm), field) = LIST_FIRST((head))) != NULL) \
            LIST_FIRST((head))->field.le_prev = &LIST_NEXT((elm), field); \
        LIST_FIRST((head)) = (elm); \
        (elm)->field.le_prev = &LIST_FIRST((head)); \
    } while (0)
/* The removed element's own le_next and le_prev are left unchanged, so no walk should start from
   it after removal. */
#define LIST_REMOVE(elm, field) \
    do { \
        if (LIST_NEXT((elm), field) != NULL) \
            LIST_NEXT((elm), field)->field.le_prev = (elm)->field.le_prev; \
        *(elm)->field.le_prev = LIST_NEXT((elm), field); \
    } while (0)

/* Doubly linked tail queues. */
#define TAILQ_HEAD(name, type) \
    struct name { \
        struct type *tqh_first; \
        struct type **tqh_last; \
    }
#define TAILQ_HEAD_INITIALIZER(head) {NULL, &(head).tqh_first}
/* Like le_prev, tqe_prev points at the pointer that points here. The head's tqh_last points at the
   last element's tqe_next, or at tqh_first when the queue is empty. */
#define TAILQ_ENTRY(type) \
    struct { \
        struct type *tqe_next; \
        struct type **tqe_prev; \
    }
#define TAILQ_EMPTY(head) ((head)->tqh_first == NULL)
#define TAILQ_FIRST(head) ((head)->tqh_first)
#define TAILQ_NEXT(elm, field) ((elm)->field.tqe_next)
/* An entry has the same two-pointer layout as a head. For TAILQ_LAST, tqh_last, read as a head,
   yields the last element's tqe_prev, and dereferencing that gives the last element; on an empty
   queue it yields the head itself and the result is NULL. For TAILQ_PREV of the first element, the
   cast gives the head, whose tqh_last leads to a NULL tqe_next, so the result is NULL. */
#define TAILQ_LAST(head, headname) (*(((struct headname *)((head)->tqh_last))->tqh_last))
#define TAILQ_PREV(elm, headname, field) (*(((struct headname *)((elm)->field.tqe_prev))->tqh_last))
#define TAILQ_FOREACH(var, head, field) for ((var) = TAILQ_FIRST((head)); (var); (var) = TAILQ_NEXT((var), field))
#define TAILQ_FOREACH_SAFE(var, head, field, tvar) \
    for ((var) = TAILQ_FIRST((head)); (var) && ((tvar) = TAILQ_NEXT((var), field), 1); (var) = (tvar))
/* The reverse walk stops at NULL because TAILQ_PREV of the first element is NULL. */
#define TAILQ_FOREACH_REVERSE(var, head, headname, field) \
    for ((var) = TAILQ_LAST((head), headname); (var); (var) = TAILQ_PREV((var), headname, field))
#define TAILQ_INIT(head) \
    do { \
        TAILQ_FIRST((head)) = NULL; \
        (head)->tqh_last = &TAILQ_FIRST((head)); \
    } while (0)
#define TAILQ_INSERT_HEAD(head, elm, field) \
    do { \
        if ((TAILQ_NEXT((elm), field) = TAILQ_FIRST((head))) != NULL) \
            TAILQ_FIRST((head))->field.tqe_prev = &TAILQ_NEXT((elm), field); \
        else \
            (head)->tqh_last = &TAILQ_NEXT((elm), field); \
        TAILQ_FIRST((head)) = (elm); \
        (elm)->field.tqe_prev = &TAILQ_FIRST((head)); \
    } while (0)
/* The write goes through tqh_last, so empty and non-empty queues take the same path; elm's back
   pointer takes the old tail slot. */
#define TAILQ_INSERT_TAIL(head, elm, field) \
    do { \
        TAILQ_NEXT((elm), field) = NULL; \
        (elm)->field.tqe_prev = (head)->tqh_last; \
        *(head)->tqh_last = (elm); \
        (head)->tqh_last = &TAILQ_NEXT((elm), field); \
    } while (0)
/* The successor's back pointer, or the head's tqh_last when there is no successor, must move to
   elm; otherwise TAILQ_LAST would still return listelm. */
#define TAILQ_INSERT_AFTER(head, listelm, elm, field) \
    do { \
        if ((TAILQ_NEXT((elm), field) = TAILQ_NEXT((listelm), field)) != NULL) \
            TAILQ_NEXT((elm), field)->field.tqe_prev = &TAILQ_NEXT((elm), field); \
        else \
            (head)->tqh_last = &TAILQ_NEXT((elm), field); \
        TAILQ_NEXT((listelm), field) = (elm); \
        (elm)->field.tqe_prev = &TAILQ_NEXT((listelm), field); \
    } while (0)
#define TAILQ_INSERT_BEFORE(listelm, elm, field) \
    do { \
        (elm)->field.tqe_prev = (listelm)->field.tqe_prev; \
        TAILQ_NEXT((elm), field) = (listelm); \
        *(listelm)->field.tqe_prev = (elm); \
        (listelm)->field.tqe_prev = &TAILQ_NEXT((elm), field); \
    } while (0)
/* Removing the last element hands its tqe_prev back to tqh_last, which keeps TAILQ_LAST correct.
   Removing the only element sets tqh_last back to &tqh_first. */
#define TAILQ_REMOVE(head, elm, field) \
    do { \
        if ((TAILQ_NEXT((elm), field)) != NULL) \
            TAILQ_NEXT((elm), field)->field.tqe_prev = (elm)->field.tqe_prev; \
        else \
            (head)->tqh_last = (elm)->field.tqe_prev; \
        *(elm)->field.tqe_prev = TAILQ_NEXT((elm), field); \
    } while (0)

/* Circular queues. */
#define CIRCLEQ_HEAD(name, type) \
    struct name { \
        struct type *cqh_first; \
        struct type *cqh_last; \
    }
#define CIRCLEQ_ENTRY(type) \
    struct { \
        struct type *cqe_next; \
        struct type *cqe_prev; \
    }
#define CIRCLEQ_FIRST(head) ((head)->cqh_first)
#define CIRCLEQ_LAST(head) ((head)->cqh_last)
#define CIRCLEQ_NEXT(elm, field) ((elm)->field.cqe_next)
#define CIRCLEQ_PREV(elm, field) ((elm)->field.cqe_prev)
/* A circular queue ends at the head itself, not at NULL. It is empty when cqh_first is the head's
   own address, and CIRCLEQ_FOREACH stops when it comes back to that address. */
#define CIRCLEQ_EMPTY(head) ((head)->cqh_first == (void *)(head))
/* Both ends point at the head, the sentinel that CIRCLEQ_EMPTY and CIRCLEQ_FOREACH compare
   against; a zero-filled head does not count as empty by that test. */
#define CIRCLEQ_INIT(head) \
    do { \
        (head)->cqh_first = (void *)(head); \
        (head)->cqh_last = (void *)(head); \
    } while (0)
#define CIRCLEQ_FOREACH(var, head, field) \
    for ((var) = (head)->cqh_first; (var) != (void *)(head); (var) = (var)->field.cqe_next)

#endif /* _SYS_QUEUE_H_ */
