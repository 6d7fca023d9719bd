// The plug-in file's exports: a thin dispatch from the host's C calls to the virtual operations of
// QelObject and SignAction. Lumbra.map lets exactly these names out of the library.

#include "abi/QelAbi.h"
#include "sign/plugin/QelObject.h"
#include "sign/plugin/Sign.h"
#include "sign/plugin/SignAction.h"
#include "sign/plugin/SignDialogs.h"
#include "sign/ui/WindowDialogs.h"

#include <memory>
#include <new>
#include <type_traits>

// extern "C" keeps the plain, unmangled name that the host looks up, and default visibility keeps
// the symbol exported even when the library is built with hidden symbols.
#define QEL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// A cast from void* adjusts no address, so the handle must have left the library as a QelObject*;
// QelCreate converts to that type first for this reason. NULL stays NULL and is dealt with by
// Dispatch.
QelObject* AsObject(void* object)
{
    return static_cast<QelObject*>(object);
}

// The same rule for action handles: the void* must have been made from a SignAction*. Passing an
// object handle here would compile, but the pointer would be used as the wrong type.
SignAction* AsAction(void* action)
{
    return static_cast<SignAction*>(action);
}

// No C++ exception may cross into the host: one that escapes an operation ends here and the host
// sees `neutral`, the answer an object gives for an id it does not own. The host passes only
// handles it received from this library, so a NULL handle is a host fault; it gets `neutral` too
// rather than a crash.
template <typename Result, typename Handle, typename Operation>
Result Dispatch(Handle* handle, Result neutral, Operation operation) noexcept
{
    if (!handle)
        return neutral;
    // The return sits inside the try, so an exception thrown while the result is being made is
    // caught as well.
    try {
        return operation(*handle);
    } catch (...) {
        return neutral;
    }
}

// The form for exports without a result, chosen by the missing neutral argument. If the operation
// throws, the rest of it is skipped and the host sees an ordinary return.
template <typename Handle, typename Operation>
void Dispatch(Handle* handle, Operation operation) noexcept
{
    if (!handle)
        return;
    try {
        operation(*handle);
    } catch (...) {
    }
}

// Flags cross the C boundary as int32_t, exactly 1 or 0. Exports that use this have 0 as their
// neutral answer, so the host cannot tell a refusal from a NULL handle or an exception.
int32_t AsFlag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

// Needs no handle, so the host can call it before any object exists.
QEL_EXPORT int32_t QelCheck() noexcept
{
    return 1;
}

QEL_EXPORT void* QelCreate(void* host, const HostCallbacks* callbacks) noexcept
{
    try {
        // The unique_ptr owns the sign until release(): if making or adopting the dialogs throws,
        // the sign is deleted on the way to the catch and the host gets NULL.
        auto sign = std::make_unique<Sign>(host, callbacks);
        sign->AdoptDialogs(MakeWindowDialogs());
        // Converted to the base before it becomes void*, because the address of the QelObject part
        // may differ from that of the Sign and AsObject casts straight back to QelObject*.
        QelObject* object = sign.release();
        return object;
    } catch (...) {
        return nullptr;
    }
}

QEL_EXPORT void QelDestroy(void* object) noexcept
{
    // Deleting NULL does nothing, so no check is needed. The handle is dead afterwards and must
    // not reach any other export.
    delete AsObject(object);
}

QEL_EXPORT QelBitmap* QelImage(void* object) noexcept
{
    // The result type is spelled out here and below because a bare nullptr would deduce
    // std::nullptr_t, which cannot carry the pointer back.
    return Dispatch<QelBitmap*>(AsObject(object), nullptr, [](QelObject& o) { return o.Image(); });
}

QEL_EXPORT const char* QelClass(void* object) noexcept
{
    return Dispatch<const char*>(AsObject(object), "", [](QelObject& o) { return o.ClassName(); });
}

QEL_EXPORT const char* QelDescription(void* object) noexcept
{
    // The pointer is passed on without copying the text, so the text must outlive this call; a
    // string local to the operation would leave the host with a dangling pointer. This holds for
    // every export that returns text.
    return Dispatch<const char*>(AsObject(object), nullptr,
                                 [](QelObject& o) { return o.Description(); });
}

QEL_EXPORT QelSize QelSizeGet(void* object) noexcept
{
    return Dispatch(AsObject(object), QelSize{0, 0}, [](QelObject& o) { return o.SizeGet(); });
}

QEL_EXPORT int32_t QelSizeSet(void* object, int32_t width, int32_t height) noexcept
{
    return Dispatch(AsObject(object), int32_t{0},
                    [=](QelObject& o) { return AsFlag(o.SizeSet(width, height)); });
}

QEL_EXPORT void QelWindowSet(void* object, void* window) noexcept
{
    Dispatch(AsObject(object), [=](QelObject& o) { o.WindowSet(window); });
}

QEL_EXPORT void QelDraw(void* object, QelSurface* surface) noexcept
{
    // Dispatch checks only the handle. The surface is checked here because the lambda turns it
    // into a reference, which must not come from NULL.
    if (surface)
        Dispatch(AsObject(object), [=](QelObject& o) { o.Draw(*surface); });
}

QEL_EXPORT void QelInitialise(void* object) noexcept
{
    Dispatch(AsObject(object), [](QelObject& o) { o.Initialise(); });
}

QEL_EXPORT void QelPlay(void* object) noexcept
{
    // Playing happens inside this call, and the host's message pumping may enter other exports for
    // the same object, such as QelStop, before it returns. Dispatch keeps no state of its own, so
    // calls may nest.
    Dispatch(AsObject(object), [](QelObject& o) { o.Play(); });
}

QEL_EXPORT void QelStop(void* object) noexcept
{
    Dispatch(AsObject(object), [](QelObject& o) { o.Stop(); });
}

QEL_EXPORT int32_t QelWizard(void* object) noexcept
{
    return Dispatch(AsObject(object), int32_t{0},
                    [](QelObject& o) { return AsFlag(o.Wizard()); });
}

QEL_EXPORT void QelSerialize(void* object, QelArchive* archive) noexcept
{
    // With a NULL archive nothing is read or written, and the host is not told.
    if (archive)
        Dispatch(AsObject(object), [=](QelObject& o) { o.Serialize(*archive); });
}

QEL_EXPORT void QelStopActivity(void* object) noexcept
{
    Dispatch(AsObject(object), [](QelObject& o) { o.StopActivity(); });
}

QEL_EXPORT int32_t ActionTotal(void* object) noexcept
{
    return Dispatch(AsObject(object), int32_t{0}, [](QelObject& o) { return o.ActionTotal(); });
}

QEL_EXPORT QelBitmap* ActionImage(void* object, int32_t type) noexcept
{
    // The type goes through unchecked here and in the other action exports; judging an unknown one
    // is left to the object.
    return Dispatch<QelBitmap*>(AsObject(object), nullptr,
                                [=](QelObject& o) { return o.ActionImage(type); });
}

QEL_EXPORT const char* ActionName(void* object, int32_t type) noexcept
{
    return Dispatch<const char*>(AsObject(object), nullptr,
                                 [=](QelObject& o) { return o.ActionName(type); });
}

QEL_EXPORT const char* ActionDescription(void* object, int32_t type) noexcept
{
    return Dispatch<const char*>(AsObject(object), nullptr,
                                 [=](QelObject& o) { return o.ActionDescription(type); });
}

QEL_EXPORT int32_t ActionExport(void* object, int32_t type) noexcept
{
    return Dispatch(AsObject(object), int32_t{0},
                    [=](QelObject& o) { return AsFlag(o.ActionExport(type)); });
}

QEL_EXPORT int32_t EventTotal(void* object) noexcept
{
    return Dispatch(AsObject(object), int32_t{0}, [](QelObject& o) { return o.EventTotal(); });
}

QEL_EXPORT QelBitmap* EventImage(void* object, int32_t event) noexcept
{
    return Dispatch<QelBitmap*>(AsObject(object), nullptr,
                                [=](QelObject& o) { return o.EventImage(event); });
}

QEL_EXPORT const char* EventName(void* object, int32_t event) noexcept
{
    return Dispatch<const char*>(AsObject(object), nullptr,
                                 [=](QelObject& o) { return o.EventName(event); });
}

QEL_EXPORT const char* EventDescription(void* object, int32_t event) noexcept
{
    return Dispatch<const char*>(AsObject(object), nullptr,
                                 [=](QelObject& o) { return o.EventDescription(event); });
}

QEL_EXPORT void EventExecute(void* object, int32_t event) noexcept
{
    Dispatch(AsObject(object), [=](QelObject& o) { o.EventExecute(event); });
}

QEL_EXPORT void ResourcePrepare(void* object) noexcept
{
    Dispatch(AsObject(object), [](QelObject& o) { o.ResourcePrepare(); });
}

QEL_EXPORT void ResourceLoad(void* object) noexcept
{
    Dispatch(AsObject(object), [](QelObject& o) { o.ResourceLoad(); });
}

QEL_EXPORT void ResourceUnload(void* object) noexcept
{
    Dispatch(AsObject(object), [](QelObject& o) { o.ResourceUnload(); });
}

QEL_EXPORT const char* ResourceGenerate(void* object, int32_t fullPaths) noexcept
{
    // Any value other than 0 asks for full paths, so 2 or -1 counts the same as 1.
    return Dispatch<const char*>(AsObject(object), "",
                                 [=](QelObject& o) { return o.ResourceGenerate(fullPaths != 0); });
}

QEL_EXPORT int32_t ResourceTotal(void* object) noexcept
{
    return Dispatch(AsObject(object), int32_t{0}, [](QelObject& o) { return o.ResourceTotal(); });
}

QEL_EXPORT const char* ResourceGet(void* object, int32_t index) noexcept
{
    return Dispatch<const char*>(AsObject(object), nullptr,
                                 [=](QelObject& o) { return o.ResourceGet(index); });
}

QEL_EXPORT void* ActionCreate(void* object, int32_t type, QelInitialValues values) noexcept
{
    // The pointer becomes void* at this point and AsAction later reads it back, so the operation
    // has to return it as a SignAction*. NULL means that no action was made, also when creation
    // threw.
    return Dispatch<void*>(AsObject(object), nullptr,
                           [=](QelObject& o) -> void* { return o.ActionCreate(type, values); });
}

QEL_EXPORT void ActionDestroy(void* action) noexcept
{
    // The action is deleted through SignAction, the type its handle stands for; as with objects,
    // NULL is harmless.
    delete AsAction(action);
}

QEL_EXPORT int32_t ActionEdit(void* action) noexcept
{
    return Dispatch(AsAction(action), int32_t{0}, [](SignAction& a) { return AsFlag(a.Edit()); });
}

QEL_EXPORT void ActionExecute(void* action) noexcept
{
    Dispatch(AsAction(action), [](SignAction& a) { a.Execute(); });
}

QEL_EXPORT const char* ActionGenerate(void* action) noexcept
{
    return Dispatch<const char*>(AsAction(action), "", [](SignAction& a) { return a.Generate(); });
}

QEL_EXPORT const char* ActionInfo(void* action) noexcept
{
    return Dispatch<const char*>(AsAction(action), "", [](SignAction& a) { return a.Info(); });
}

QEL_EXPORT void ActionSerialize(void* action, QelArchive* archive) noexcept
{
    // The same NULL check as in QelSerialize, for the same reason: the action takes the archive by
    // reference.
    if (archive)
        Dispatch(AsAction(action), [=](SignAction& a) { a.Serialize(*archive); });
}

QEL_EXPORT void ActionResourcePrepare(void* action) noexcept
{
    Dispatch(AsAction(action), [](SignAction& a) { a.ResourcePrepare(); });
}

// Every export has exactly the type the host binds it as.
#define LUMBRA_CHECK_EXPORT(name)                                                                 \
    static_assert(std::is_convertible_v<decltype(&name), name##Fn>,                              \
                  #name " does not match its type in QelAbi.h");
// The macro pastes Fn onto the name, so QelCheck is compared with QelCheckFn, and a mismatch stops
// the build. It tests for convertible rather than identical types because these functions are
// noexcept, and a pointer to such a function converts to one without it. The two list macros run
// the same check on the names they hold.
LUMBRA_CHECK_EXPORT(QelCheck)
QEL_OBJECT_EXPORTS(LUMBRA_CHECK_EXPORT)
QEL_ACTION_EXPORTS(LUMBRA_CHECK_EXPORT)
#undef LUMBRA_CHECK_EXPORT
