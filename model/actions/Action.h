#pragma once

#include <cstddef>
#include <cstdint>

#include "abi/QelAbi.h"
#include "model/plugin/QelEntryPoints.h"
#include "model/actions/ActionPool.h"
#include "model/actions/ChartCanvas.h"

#include <algorithm>
#include <new>
#include <span>
#include <string>
#include <string_view>

class Archive;
class QelInstance;
struct Services;

// Which rectangle of an action's box GetRect gives.
enum class ActionRect { Box, Inner };

// Where a connector leaves its box: by the direction of the target, or always from the bottom
// centre (a Condition's ordinary link leaves from the bottom corner of its diamond).
enum class ConnectorStart { ByDirection, Bottom };

// How a field of the page ends: "~" when another field of the same piece follows, "|" after the
// last one.
enum class FieldEnd { More, Last };

// One box of an event's flowchart. Holds what every action shares (position, comment, the link
// to the next action, the owning plug-in object) and binds the eight action-instance exports of
// its owner's plug-in file. A plug-in action is a plain Action whose behaviour lives in the
// plug-in action instance; the built-in classes derive from it.
//
// Actions are made only by an ActionChart's factory and owned by that chart; `next` and the
// owner are borrowed. User interface thread only.
class Action {
public:
    static constexpr int kStartType = -1;
    // Positions are kept within +-kCoordinateLimit so that box and connector arithmetic never
    // overflows, whatever a file or a paste holds; real charts stay far inside.
    static constexpr int kCoordinateLimit = 1 << 24;
    // String ids of Connect's messages.
    static constexpr int kConnectToStartMessage = 2215;
    static constexpr int kReplaceConnectionMessage = 2103;
    // The margin inside every box, the same for every class.
    static constexpr ChartSize kMargin{5, 5};

    // Binds to `owner`'s plug-in file (every action does, built-in ones included) and asks it
    // for an instance of `type` with `values` (the initial values a plug-in passed to
    // HostAppendAction, read only during this call; nullptr for none). `owner` is borrowed and
    // must outlive the action; its reference count is the chart's business.
    Action(QelInstance* owner, int type, ChartPoint position, QelInitialValues values);
    // Destroys the plug-in instance through the owner's file, which must still be loaded.
    virtual ~Action();

    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // An action lives in its document's pool (`new (pool) ActionTimer(...)`) or, with a null
    // pool or a plain `new`, on the heap. Each remembers which, so that deleting it through any
    // pointer gives its memory back there; the pool must outlive it.
    // Inline, as the pool's own paths are: a project's load makes thousands of actions.
    static void* operator new(std::size_t size) { return operator new(size, nullptr); }
    static void* operator new(std::size_t size, ActionPool* pool)
    {
        const size_t bytes = sizeof(Placement) + size;
        void* memory = pool ? pool->Allocate(bytes) : ::operator new(bytes);
        return ::new (memory) Placement{pool, bytes} + 1;
    }
    static void operator delete(void* memory) noexcept
    {
        if (!memory) {
            return;
        }
        Placement* placement = static_cast<Placement*>(memory) - 1;
        if (ActionPool* pool = placement->pool) {
            pool->Release(placement, placement->bytes);
        } else {
            ::operator delete(placement);
        }
    }
    // Frees the memory of an action whose constructor threw.
    static void operator delete(void* memory, ActionPool*) noexcept { operator delete(memory); }

    // The common record, then the plug-in's block. Loading: an owner id above 0 makes the
    // linked object with that id the owner, binding the action again before the block is read
    // (a start action keeps its chart's object); the owner then counts one more reference. An
    // id that names no linked object leaves a built-in action without an owner; for any other
    // type it throws the generic ArchiveError, the plug-in block not being readable. Throws
    // ArchiveError.
    virtual void Serialize(Archive& archive);
    // Opens the action's editor; 1 when the action was changed, else 0.
    [[nodiscard]] virtual int Edit();
    // Runs the action; returns the action that follows, nullptr to end the chain.
    [[nodiscard]] virtual Action* Execute();
    // The action's text in the generated page.
    [[nodiscard]] virtual std::string Generate() const;
    // A one-line description.
    [[nodiscard]] virtual std::string Info() const;
    // The box, its icons, its text and its connector.
    virtual void Draw(ChartCanvas& canvas) const;
    // The selection mark around the box.
    virtual void DrawTracker(ChartCanvas& canvas) const;
    // Drops the link to `target`; 1 when a link was dropped. A subclass may ask first.
    virtual int Unlink(const Action& target);
    // Registers the resources a play needs.
    virtual void ResourcePrepare();
    // Connector, icon(s) and text inside `inner` (the box without margin). `bitmap` is the
    // type's icon or nullptr; it stays the caller's.
    virtual void DrawContent(ChartCanvas& canvas, const ChartRect& inner,
                             const QelBitmap* bitmap) const;
    // The line to `next` with its arrow head; nothing without a next action.
    virtual void DrawConnection(ChartCanvas& canvas, ConnectorStart start) const;

    // After a chart was read: links from the numbers its records held. `numbered[n]` is the
    // action numbered n; a number outside gives no link.
    virtual void ResolveLinks(std::span<Action* const> numbered);
    // Drops every link to `target`, without asking (the target is being deleted).
    virtual void DropLinksTo(const Action& target);

    [[nodiscard]] int GetType() const { return m_type; }
    // nullptr only while the action is not bound to any object.
    [[nodiscard]] QelInstance* GetOwner() const { return m_owner; }
    // The window system's services of the owner's document; nullptr without owner or document.
    [[nodiscard]] Services* GetServices() const;
    [[nodiscard]] ChartRect GetRect(ActionRect part) const;
    [[nodiscard]] ChartSize GetBoxSize() const { return m_boxSize; }
    [[nodiscard]] ChartPoint GetPosition() const { return m_position; }
    // Whether (x, y) lies in the box (left and top edges inside, right and bottom outside).
    [[nodiscard]] bool HitTest(int x, int y) const;
    // Moves the box's top-left to (x, y) and marks the owner's document modified.
    void MoveTo(int x, int y);
    // (x, y) brought within +-kCoordinateLimit.
    [[nodiscard]] static ChartPoint ClampPosition(int64_t x, int64_t y)
    {
        return {ClampCoordinate(x), ClampCoordinate(y)};
    }
    // Makes `target` the next action. Refuses a start action (message 2215) and asks before
    // replacing a link (message 2103); 1 when linked, 0 when refused. Connecting to itself is
    // allowed. The caller marks the document's actions edited.
    [[nodiscard]] int Connect(Action& target);

    [[nodiscard]] Action* GetNext() const { return m_next; }
    [[nodiscard]] const std::string& GetComment() const { return m_comment; }
    void SetComment(std::string comment) { m_comment = std::move(comment); }
    // Scratch values of saving, loading and page generation.
    [[nodiscard]] int GetNumber() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    [[nodiscard]] int GetVisited() const { return m_visited; }
    void SetVisited(int visited) { m_visited = visited; }
    // Whether a plug-in action instance exists for this action.
    [[nodiscard]] bool HasInstance() const { return m_instance != nullptr; }

    // A filled arrow head at `tip` for the line that comes from `tail`.
    static void DrawArrow(ChartCanvas& canvas, ChartPoint tail, ChartPoint tip);

    // The font of every action's text: 14 pixels, normal weight, "Arial".
    static constexpr ChartFont kFont{14, 400, "Arial"};

    // The encoders of the page's fields, used by every Generate and by plug-ins through the host
    // callbacks; none looks at an action. Inside a field a "\" goes before every "|" and "~"
    // that does not already follow one.
    //
    // The reference of action type (or plug-in action index) `index` of `object`: for a linked
    // object "!" and the character (object id + 35) first, then the character (index + 35); no
    // terminator. "" without an object.
    [[nodiscard]] static std::string EncodeReference(const QelInstance* object, int index);
    // EncodeText of the decimal digits of `number`.
    [[nodiscard]] static std::string EncodeNumber(int number, QelInstance* object, FieldEnd end);
    // `text` as one field, then its terminator. A "{" that does not follow a "\" opens an
    // expression, up to the next "}" that does not follow a "\" or the end of the text; it is
    // compiled by `object`'s engine and written as "{", its escaped token string and "}", or left
    // out entirely when it does not compile (the engine shows the error, the object counts it).
    // "" without an object.
    [[nodiscard]] static std::string EncodeText(std::string_view text, QelInstance* object,
                                                FieldEnd end);
    // A token string from the engine as one field: escaped, but never read for braces again (a
    // string constant may hold them). "" without an object.
    [[nodiscard]] static std::string EncodeTokens(std::string_view tokens,
                                                  const QelInstance* object, FieldEnd end);

protected:
    // Whether a link of this action may go to `target` in place of `current` (nullptr: none):
    // a start action is refused (message 2215) and a link replaced only when the user agrees
    // (message 2103); when it may, the "break connection" help hint becomes due.
    [[nodiscard]] bool MayLink(const Action* current, const Action& target) const;
    void SetBoxSize(ChartSize size) { m_boxSize = size; }
    [[nodiscard]] int GetNextNumber() const { return m_nextNumber; }
    // Element `index` of a plug-in's initial values: the int or the text it points to, or
    // `fallback` without the array or the element.
    [[nodiscard]] static int InitialInt(QelInitialValues values, int index, int fallback)
    {
        const void* value = values ? values[index] : nullptr;
        return value ? *static_cast<const int32_t*>(value) : fallback;
    }
    [[nodiscard]] static std::string InitialText(QelInitialValues values, int index,
                                                 std::string_view fallback);

private:
    // What goes before every action in its memory: where the memory came from and how much.
    struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Placement {
        ActionPool* pool;
        size_t bytes;
    };

    [[nodiscard]] static int ClampCoordinate(int64_t value)
    {
        return static_cast<int>(std::clamp<int64_t>(value, -kCoordinateLimit, kCoordinateLimit));
    }
    void Bind(QelInstance* owner, QelInitialValues values);
    void ReleaseInstance();
    // Binds to the linked object numbered `id` (0: none) that a record names.
    void LoadOwner(int id);
    void TransferBlock(Archive& archive);
    [[nodiscard]] std::string Caption() const;

    // Ordered so that the record packs without holes; a chart holds thousands of actions.
    int m_visited = 0;
    int m_number = 0;
    Action* m_next = nullptr;
    std::string m_comment;
    void* m_instance = nullptr;
    QelInstance* m_owner = nullptr;
    // The owner's table, shared by all its actions; an empty one without an owner.
    const ActionEntryPoints* m_exports = nullptr;
    ChartPoint m_position;
    ChartSize m_boxSize{160, 60};
    int m_nextNumber = -1;
    int m_type;
};
