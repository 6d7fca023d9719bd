#pragma once

// The plug-in object as the exports see it: every object this library hands to the host derives
// from QelObject, and each object export calls one virtual operation below. All calls arrive on
// the host's one thread; while Play runs, the host's message pumping may call further operations
// of the same object (Stop, StopActivity, EventExecute, Draw, SizeSet, the action exports).

#include "abi/QelAbi.h"

#include <cstdint>
#include <string>

class SignAction;

// Where Output sends its text.
enum class OutputTarget : int32_t { Console = 0, StatusLine = 1 };

// Whether an encoded field is followed by another field of the same action (More) or is its last.
enum class TextEnd : int32_t { More = 0, Last = 1 };

// Whether AppendAction adds to the event's chart or begins that chart anew.
enum class AppendMode : int32_t { Append = 0, Restart = 1 };

class QelObject {
public:
    // Copies the host's callback table (the table itself is not kept) and the host context.
    // A NULL table, or a NULL slot in it, turns the matching wrapper into a no-op with a neutral
    // result. Size 100 x 100, no window.
    QelObject(void* host, const HostCallbacks* callbacks);
    virtual ~QelObject();

    QelObject(const QelObject&) = delete;
    QelObject& operator=(const QelObject&) = delete;

    // The virtual operations, in the order the exports rely on. Strings returned to the host are
    // NULL, a literal, text the object keeps, or the scratch string (see ReturnToHost).

    // A new 16 x 16 picture, malloc'd in one block; the host owns it and frees it.
    [[nodiscard]] virtual QelBitmap* Image() = 0;
    [[nodiscard]] virtual const char* ClassName() = 0;
    [[nodiscard]] virtual const char* Description();
    [[nodiscard]] virtual QelSize SizeGet() const;
    // Stores the size (pixels), then Invalidate. The result carries no meaning for the base.
    virtual bool SizeSet(int32_t width, int32_t height);
    // Stores the host's opaque window token (may be NULL), then Invalidate.
    virtual void WindowSet(void* window);
    // Paints the object with its top-left at (0, 0) of `surface`, which the host owns.
    virtual void Draw(QelSurface& surface) = 0;
    virtual void Initialise();
    // Returns when the play ends or is stopped.
    virtual void Play();
    virtual void Stop();
    // True when the wizard was finished, false when cancelled.
    virtual bool Wizard();
    // Reads or writes the object's block in the direction `archive.storing` says.
    virtual void Serialize(QelArchive& archive);
    // Asks the host to redraw the object (HostRedraw).
    virtual void Invalidate();
    // The stored window token, NULL when there is none.
    [[nodiscard]] virtual void* Window() const;
    // A new action instance of `type`, owned by the host until ActionDestroy, or NULL for types
    // the object does not own. `values` may be NULL and is read only during the call.
    [[nodiscard]] virtual SignAction* ActionCreate(int32_t type, QelInitialValues values);
    // Number of action type ids; ids below the base's 20 belong to the host.
    [[nodiscard]] virtual int32_t ActionTotal();
    [[nodiscard]] virtual QelBitmap* ActionImage(int32_t type);
    [[nodiscard]] virtual const char* ActionName(int32_t type);
    [[nodiscard]] virtual const char* ActionDescription(int32_t type);
    // True when the action may act on this object from another object's chart.
    [[nodiscard]] virtual bool ActionExport(int32_t type);
    // Deletes `action` (NULL does nothing).
    virtual void DeleteAction(SignAction* action);
    // Number of event ids; ids below the base's 13 belong to the host.
    [[nodiscard]] virtual int32_t EventTotal();
    [[nodiscard]] virtual QelBitmap* EventImage(int32_t event);
    [[nodiscard]] virtual const char* EventName(int32_t event);
    [[nodiscard]] virtual const char* EventDescription(int32_t event);
    virtual void ResourcePrepare();
    virtual void ResourceLoad();
    virtual void ResourceUnload();
    // The object's PARAM lines, complete with their line ends.
    [[nodiscard]] virtual const char* ResourceGenerate(bool fullPaths);
    [[nodiscard]] virtual int32_t ResourceTotal();
    [[nodiscard]] virtual const char* ResourceGet(int32_t index);
    // Lets the host dispatch its pending messages for `window` (NULL: all windows); the host may
    // call back into this object before it returns.
    virtual void PumpMessages(void* window);
    [[nodiscard]] virtual bool IsRunning();
    virtual void Output(const std::string& text, OutputTarget target);
    // The object's own reaction before the host runs the chart of `event`.
    virtual void EventExecute(int32_t event);
    virtual void StopActivity();

    // Wrappers of the remaining host callbacks. Text results are copied at once, since the host's
    // text lives only until its next callback on the same context; a NULL result reads as "".
    [[nodiscard]] std::string EncodeReference(int32_t index);
    [[nodiscard]] std::string EncodeText(const std::string& text, TextEnd end);
    [[nodiscard]] std::string EncodeNumber(int32_t value, TextEnd end);
    // `values` stays the caller's and is read only during the call. The host's result.
    bool AppendAction(int32_t event, int32_t type, QelInitialValues values, AppendMode mode);
    [[nodiscard]] std::string ExpandVariables(const std::string& text);
    void ExecuteEvent(int32_t event);
    // How many of the host's 88 variable slots of `kind` have a name.
    [[nodiscard]] int32_t VariableCount(int32_t kind);
    // False (outputs unchanged) when slot (index, kind) has no name; else fills both.
    bool GetVariable(int32_t index, std::string& name, std::string& description, int32_t kind);
    // True when the host set the variable, false when it refused.
    bool SetVariable(int32_t index, const std::string& value, int32_t kind);
    bool SetVariableInt(int32_t index, int32_t value, int32_t kind);
    void AddVariable(const std::string& name, const std::string& description);
    // The chosen name, "" when cancelled.
    [[nodiscard]] std::string PickVariable();
    [[nodiscard]] std::string PickFunction();
    // The file's index in the host's audio list; -1 when the host offers no audio list.
    [[nodiscard]] int32_t AddAudio(const std::string& fileName);
    void PlayAudio(int32_t index, int32_t repeat);
    void StopAudio(int32_t index);

    // Moves `text` into the scratch string and returns its characters, valid until the next call
    // of this function on this object. Build the text completely first: it may use the previous
    // scratch text.
    const char* ReturnToHost(std::string text);

    // The number of variable slots of each kind in the host.
    static constexpr int32_t kVariableSlots = 88;

protected:
    // Sets the size without asking the host to redraw (for constructors).
    void StoreSize(int32_t width, int32_t height);

private:
    static constexpr QelSize kInitialSize{100, 100};

    std::string m_scratch;
    QelSize m_size = kInitialSize;
    void* m_window = nullptr;
    void* m_host;
    HostCallbacks m_callbacks;
};
