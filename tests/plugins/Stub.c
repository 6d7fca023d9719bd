/*
 * Plug-in files that a host must refuse, one per build of this source:
 *   STUB_NO_CHECK        no QelCheck at all
 *   STUB_CHECK_ZERO      QelCheck returns 0
 *   STUB_CREATE_NULL     QelCreate returns NULL
 *   STUB_NO_EVENT_EXECUTE  all exports but EventExecute
 *   STUB_HUGE_EVENT_TOTAL  an object whose EventTotal is 2,000,000,000 (only QelCreate,
 *                          EventTotal, ActionTotal and QelDestroy may be called)
 * A host that refuses them correctly calls nothing after QelCheck (or after QelCreate for
 * STUB_CREATE_NULL), so every other export aborts the process.
 */
#include "abi/QelAbi.h"

#include <stddef.h>
#include <stdlib.h>

/* The refused exports never look at their arguments. */
#pragma GCC diagnostic ignored "-Wunused-parameter"

#define STUB_EXPORT __attribute__((visibility("default")))
#define STUB_REFUSED(name, result, ...)                                                            \
    STUB_EXPORT result name(__VA_ARGS__) { abort(); }

#ifndef STUB_NO_CHECK
STUB_EXPORT int32_t QelCheck(void)
{
#ifdef STUB_CHECK_ZERO
    return 0;
#else
    return 1;
#endif
}
#endif

#ifdef STUB_HUGE_EVENT_TOTAL
static int stubObject;

STUB_EXPORT void* QelCreate(void* host, const HostCallbacks* callbacks)
{
    (void)host;
    (void)callbacks;
    return &stubObject;
}

STUB_EXPORT void QelDestroy(void* object) { (void)object; }
STUB_EXPORT int32_t EventTotal(void* object) { return 2000000000; }
STUB_EXPORT int32_t ActionTotal(void* object) { return 0; }
#elif defined(STUB_CREATE_NULL)
STUB_EXPORT void* QelCreate(void* host, const HostCallbacks* callbacks)
{
    (void)host;
    (void)callbacks;
    return NULL;
}
#else
STUB_REFUSED(QelCreate, void*, void* host, const HostCallbacks* callbacks)
#endif

#ifndef STUB_HUGE_EVENT_TOTAL
STUB_REFUSED(QelDestroy, void, void* object)
STUB_REFUSED(ActionTotal, int32_t, void* object)
STUB_REFUSED(EventTotal, int32_t, void* object)
#endif
STUB_REFUSED(QelImage, QelBitmap*, void* object)
STUB_REFUSED(QelClass, const char*, void* object)
STUB_REFUSED(QelDescription, const char*, void* object)
STUB_REFUSED(QelSizeGet, QelSize, void* object)
STUB_REFUSED(QelSizeSet, int32_t, void* object, int32_t width, int32_t height)
STUB_REFUSED(QelWindowSet, void, void* object, void* window)
STUB_REFUSED(QelDraw, void, void* object, QelSurface* surface)
STUB_REFUSED(QelInitialise, void, void* object)
STUB_REFUSED(QelPlay, void, void* object)
STUB_REFUSED(QelStop, void, void* object)
STUB_REFUSED(QelWizard, int32_t, void* object)
STUB_REFUSED(QelSerialize, void, void* object, QelArchive* archive)
STUB_REFUSED(QelStopActivity, void, void* object)
STUB_REFUSED(ActionImage, QelBitmap*, void* object, int32_t type)
STUB_REFUSED(ActionName, const char*, void* object, int32_t type)
STUB_REFUSED(ActionDescription, const char*, void* object, int32_t type)
STUB_REFUSED(ActionExport, int32_t, void* object, int32_t type)
STUB_REFUSED(EventImage, QelBitmap*, void* object, int32_t event)
STUB_REFUSED(EventName, const char*, void* object, int32_t event)
STUB_REFUSED(EventDescription, const char*, void* object, int32_t event)
#ifndef STUB_NO_EVENT_EXECUTE
STUB_REFUSED(EventExecute, void, void* object, int32_t event)
#endif
STUB_REFUSED(ResourcePrepare, void, void* object)
STUB_REFUSED(ResourceLoad, void, void* object)
STUB_REFUSED(ResourceUnload, void, void* object)
STUB_REFUSED(ResourceGenerate, const char*, void* object, int32_t fullPaths)
STUB_REFUSED(ResourceTotal, int32_t, void* object)
STUB_REFUSED(ResourceGet, const char*, void* object, int32_t index)
STUB_REFUSED(ActionCreate, void*, void* object, int32_t type, QelInitialValues values)
STUB_REFUSED(ActionDestroy, void, void* action)
STUB_REFUSED(ActionEdit, int32_t, void* action)
STUB_REFUSED(ActionExecute, void, void* action)
STUB_REFUSED(ActionGenerate, const char*, void* action)
STUB_REFUSED(ActionInfo, const char*, void* action)
STUB_REFUSED(ActionSerialize, void, void* action, QelArchive* archive)
STUB_REFUSED(ActionResourcePrepare, void, void* action)
