#pragma once

#include <optional>

class ObjectPlacement;
struct HintFlags;

// Host events that input over the presentation view raises.
enum class PresentEvent : int {
    MouseDown = 3,
    MouseMove = 4,
    MouseUp = 5,
    MouseEnter = 6,
    MouseExit = 7,
    MouseDrag = 8,
    MouseDblClick = 9,
    Key = 10,
};

// What the presentation view's input reaches. The window form talks to the document and the
// window system; tests record the calls.
class PresentTarget {
public:
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    // Built-in variables mouseX and mouseY, in object coordinates.
    virtual void SetMouseVariables(int x, int y) = 0;
    virtual void SetKeyVariable(int code) = 0;
    // Runs the event's chart; returns when it has run (events and timers are handled meanwhile,
    // so the target may be asked for more input from inside).
    virtual void Fire(PresentEvent event) = 0;
    virtual void ShowObjectCursor() = 0;
    virtual void ShowArrowCursor() = 0;
    virtual void HideHint() = 0;
    // The help hint `helpId` where the pointer now is, and the flags that choose it.
    virtual void ShowHelpHint(int helpId) = 0;
    [[nodiscard]] virtual const HintFlags& GetHintFlags() const = 0;
    // The object's properties from a double click while not playing; true when accepted.
    virtual bool EditProperties() = 0;

protected:
    ~PresentTarget() = default;
};

// Turns mouse and key input over the presentation view into events of the project object
// while the project plays, and into properties and hint requests while it does not. Points are
// in the view's unscrolled coordinates; `placement` and `target` are borrowed.
class PresentInput {
public:
    enum class Button { Down, Up, DoubleClick };
    enum class Side { Left, Right };

    PresentInput(const ObjectPlacement& placement, PresentTarget& target)
        : m_placement(placement), m_target(target)
    {
    }

    // Returns true when the properties that a left double click opened were accepted.
    bool OnButton(Button button, Side side, int x, int y);
    void OnMove(int x, int y, bool leftDown);
    // The pointer left the view: while playing, leaving from the object counts as leaving it.
    void OnLeave(int x, int y);
    void OnChar(int code);
    // Activation or deactivation of the view: the next move inside the object enters it again.
    void OnActivate() { m_pointerOutside = true; }

    [[nodiscard]] bool IsPointerOutside() const { return m_pointerOutside; }

    // The help hint that a move over the idle view asks for: the introduction until it has been
    // shown, then Playing once a wizard has run, then Editing once a play has run.
    [[nodiscard]] static std::optional<int> HelpHintFor(const HintFlags& flags);

private:
    void SetMouse(int x, int y);
    void ExitObject();

    const ObjectPlacement& m_placement;
    PresentTarget& m_target;
    bool m_pointerOutside = true;
};
