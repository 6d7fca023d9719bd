/*
 * The extra exports of the recorder test plug-in, besides the 40 of every plug-in file.
 *
 * The recorder logs every export call as one line ("EventExecute(13)", "QelDestroy") and
 * answers so that the host's use of it is visible: EventTotal 14, ActionTotal 22, names
 * "PluginAction<id>" / "PluginEvent<id>" and descriptions "PluginActionText<id>" /
 * "PluginEventText<id>" for every id but kRecorderNullId (NULL), ActionExport = id odd,
 * pictures 16 x 16 whose first pixel is the id, ActionCreate an instance for ids from 20 on.
 * Such an instance holds a value: the int that initial value 0 points to (0 without values);
 * its block in the project archive is that int, and its ActionInfo text is "Info<value>". Its
 * ActionGenerate text is "" unless RecorderGenerateAs set one for its type.
 */
#ifndef LUMBRA_TESTS_RECORDER_H
#define LUMBRA_TESTS_RECORDER_H

#include "abi/QelAbi.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { kRecorderEventTotal = 14, kRecorderActionTotal = 22, kRecorderNullId = 99 };

/* Receives every log line as it is written; `user` is passed back unchanged. */
typedef void (*RecorderSink)(void* user, const char* line);

/* The lines logged since the last call, each ended by "\n"; the log is then emptied. */
typedef const char* (*RecorderTakeLogFn)(void);
/* Sends every further line to `sink` as well (NULL: no longer). */
typedef void (*RecorderSetLogSinkFn)(RecorderSink sink, void* user);
/* From now on the instances of action `type` generate, through the host's encoders, the
 * reference of `reference` followed by one field per line of `fields` (the last one ending the
 * piece); NULL or "" gives the reference alone. */
typedef void (*RecorderGenerateAsFn)(int32_t type, int32_t reference, const char* fields);
/* The host context and the callback table that QelCreate received for `object`. */
typedef void* (*RecorderHostFn)(void* object);
typedef const HostCallbacks* (*RecorderCallbacksFn)(void* object);
/* Calls host callback `slot` (0..17) of `object` with the arguments the slot takes, taken from
 * `a`, `b` and `text` in that order (slot 0: window a; 5: event a, type b, no values, restart
 * 0; 11: name text, description "about <text>"), logs "Callback(<slot>)=<result>" and returns the
 * string result (NULL for slots without one); an int result goes to *number when given. */
typedef const char* (*RecorderInvokeCallbackFn)(void* object, int32_t slot, int32_t a, int32_t b,
                                                const char* text, int32_t* number);

#ifdef __cplusplus
}
#endif

#endif
