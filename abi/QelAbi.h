/*
 * The boundary between the authoring program and a plug-in (.qel) file, as plain C types.
 *
 * Both sides include this header. Every value that crosses is a 32-bit int, a pointer, or the
 * 8-byte QelSize. Strings are zero-terminated 8-bit text (Windows-1252) owned by the side that
 * returned them and valid only until the next call on the same object (plug-in side) or the same
 * host context (host side); the receiver copies at once. No C++ exception crosses this line.
 */
#ifndef LUMBRA_QEL_ABI_H
#define LUMBRA_QEL_ABI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Width and height in pixels, returned by value from QelSizeGet (width in the low half). */
typedef struct QelSize {
    int32_t cx;
    int32_t cy;
} QelSize;

/* A drawing target owned by the host. Pixels are 0x00RRGGBB, row after row; `stride` is the
 * distance between two rows counted in pixels (not bytes). The origin is the object's top-left. */
typedef struct QelSurface {
    uint32_t* pixels;
    int32_t width;
    int32_t height;
    int32_t stride;
} QelSurface;

/* A picture returned by QelImage, ActionImage and EventImage. The plug-in allocates header and
 * pixels in one block with malloc (pixels point just past the header) at every call; the host
 * owns the result and releases it with one free(). Pixels are 0x00RRGGBB, stride = width. */
typedef struct QelBitmap {
    int32_t width;
    int32_t height;
    uint32_t* pixels;
} QelBitmap;

/* The project archive during QelSerialize and ActionSerialize. The host owns it; the plug-in
 * reads or writes its block in the direction given by `storing`. Values are little-endian;
 * strings use the archive's length prefix. The first failure (end of data, a length that runs
 * past the end, a write error) sets a sticky error: from then on reads give 0 or "" and writes
 * do nothing, and the host reports the failure once the plug-in returns. */
typedef struct QelArchive QelArchive;
struct QelArchive {
    void* impl;      /* the host's archive; only the functions below touch it */
    int32_t storing; /* 1 while writing, 0 while reading */

    void (*WriteByte)(QelArchive* archive, uint8_t value);
    void (*WriteWord)(QelArchive* archive, uint16_t value);
    void (*WriteInt)(QelArchive* archive, int32_t value);
    void (*WriteString)(QelArchive* archive, const char* text, int32_t length);
    void (*WriteBytes)(QelArchive* archive, const void* data, int32_t count);

    uint8_t (*ReadByte)(QelArchive* archive);
    uint16_t (*ReadWord)(QelArchive* archive);
    int32_t (*ReadInt)(QelArchive* archive);
    /* The text is valid until the next ReadString on this archive; *length may be NULL. */
    const char* (*ReadString)(QelArchive* archive, int32_t* length);
    /* Returns 1 when all `count` bytes were read, else 0 (and the buffer is zero-filled). */
    int32_t (*ReadBytes)(QelArchive* archive, void* buffer, int32_t count);

    int32_t (*Failed)(const QelArchive* archive);
};

/* Initial values of an appended action: element k points to the k-th field of the action,
 * a 32-bit int or a zero-terminated text. Read only during the call that receives it. */
typedef const void* const* QelInitialValues;

/* The 18 host functions, in this order. The first argument is always the host context that
 * QelCreate received. The table is static and lives as long as the program. */
typedef struct HostCallbacks {
    void (*HostPumpMessages)(void* host, void* window);
    int32_t (*HostIsRunning)(void* host);
    void (*HostOutput)(void* host, const char* text, int32_t toStatusLine);
    const char* (*HostEncodeReference)(void* host, int32_t index);
    const char* (*HostEncodeText)(void* host, const char* text, int32_t last);
    int32_t (*HostAppendAction)(void* host, int32_t event, int32_t type, QelInitialValues values,
                                int32_t restart);
    const char* (*HostExpandVariables)(void* host, const char* text);
    void (*HostExecuteEvent)(void* host, int32_t event);
    void (*HostRedraw)(void* host);
    const char* (*HostVariableName)(void* host, int32_t index, int32_t kind);
    const char* (*HostVariableDescription)(void* host, int32_t index, int32_t kind);
    void (*HostAddVariable)(void* host, const char* name, const char* description);
    int32_t (*HostSetVariable)(void* host, int32_t index, const char* value, int32_t kind);
    const char* (*HostPickVariable)(void* host);
    const char* (*HostPickFunction)(void* host);
    int32_t (*HostAddAudio)(void* host, const char* fileName);
    void (*HostPlayAudio)(void* host, int32_t index, int32_t repeat);
    void (*HostStopAudio)(void* host, int32_t index);
} HostCallbacks;

/* The 40 exports of a plug-in file. Object exports take the handle QelCreate returned; action
 * exports take the handle ActionCreate returned. Handles are opaque to the host. */
typedef int32_t (*QelCheckFn)(void);
typedef void* (*QelCreateFn)(void* host, const HostCallbacks* callbacks);
typedef void (*QelDestroyFn)(void* object);
typedef QelBitmap* (*QelImageFn)(void* object);
typedef const char* (*QelClassFn)(void* object);
typedef const char* (*QelDescriptionFn)(void* object);
typedef QelSize (*QelSizeGetFn)(void* object);
typedef int32_t (*QelSizeSetFn)(void* object, int32_t width, int32_t height);
typedef void (*QelWindowSetFn)(void* object, void* window);
typedef void (*QelDrawFn)(void* object, QelSurface* surface);
typedef void (*QelInitialiseFn)(void* object);
typedef void (*QelPlayFn)(void* object);
typedef void (*QelStopFn)(void* object);
typedef int32_t (*QelWizardFn)(void* object);
typedef void (*QelSerializeFn)(void* object, QelArchive* archive);
typedef void (*QelStopActivityFn)(void* object);
typedef int32_t (*ActionTotalFn)(void* object);
typedef QelBitmap* (*ActionImageFn)(void* object, int32_t type);
typedef const char* (*ActionNameFn)(void* object, int32_t type);
typedef const char* (*ActionDescriptionFn)(void* object, int32_t type);
typedef int32_t (*ActionExportFn)(void* object, int32_t type);
typedef int32_t (*EventTotalFn)(void* object);
typedef QelBitmap* (*EventImageFn)(void* object, int32_t event);
typedef const char* (*EventNameFn)(void* object, int32_t event);
typedef const char* (*EventDescriptionFn)(void* object, int32_t event);
typedef void (*EventExecuteFn)(void* object, int32_t event);
typedef void (*ResourcePrepareFn)(void* object);
typedef void (*ResourceLoadFn)(void* object);
typedef void (*ResourceUnloadFn)(void* object);
typedef const char* (*ResourceGenerateFn)(void* object, int32_t fullPaths);
typedef int32_t (*ResourceTotalFn)(void* object);
typedef const char* (*ResourceGetFn)(void* object, int32_t index);
typedef void* (*ActionCreateFn)(void* object, int32_t type, QelInitialValues values);
typedef void (*ActionDestroyFn)(void* action);
typedef int32_t (*ActionEditFn)(void* action);
typedef void (*ActionExecuteFn)(void* action);
typedef const char* (*ActionGenerateFn)(void* action);
typedef const char* (*ActionInfoFn)(void* action);
typedef void (*ActionSerializeFn)(void* action, QelArchive* archive);
typedef void (*ActionResourcePrepareFn)(void* action);

/* The 31 object exports after QelCheck, in the order in which the host looks them up. */
#define QEL_OBJECT_EXPORTS(X)                                                                      \
    X(QelCreate) X(QelImage) X(QelClass) X(QelDescription) X(QelDestroy) X(QelSizeGet)             \
    X(QelSizeSet) X(QelWindowSet) X(QelDraw) X(QelInitialise) X(QelPlay) X(QelStop) X(QelWizard)   \
    X(QelSerialize) X(QelStopActivity) X(ActionTotal) X(ActionImage) X(ActionName)                 \
    X(ActionDescription) X(ActionExport) X(EventTotal) X(EventImage) X(EventName)                  \
    X(EventDescription) X(EventExecute) X(ResourcePrepare) X(ResourceLoad) X(ResourceUnload)       \
    X(ResourceGenerate) X(ResourceTotal) X(ResourceGet)

/* The eight action-instance exports, looked up by every Action in its owner's file. */
#define QEL_ACTION_EXPORTS(X)                                                                      \
    X(ActionCreate) X(ActionDestroy) X(ActionEdit) X(ActionExecute) X(ActionGenerate)              \
    X(ActionInfo) X(ActionSerialize) X(ActionResourcePrepare)

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(QelSize) == 8, "the size crosses the boundary as one 8-byte value");
static_assert(sizeof(HostCallbacks) == 18 * sizeof(void*), "18 host callbacks, nothing else");
#endif

#endif /* LUMBRA_QEL_ABI_H */
