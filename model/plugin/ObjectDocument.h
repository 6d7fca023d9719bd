#pragma once

#include "abi/QelAbi.h"

#include <memory>
#include <string_view>

class Action;
class ActionPool;
class DocObservers;
class QelInstance;
struct ProjectSummary;
struct Services;

// The document as its plug-in objects, their charts and their actions reach it: the window
// system's services, the play state, the bookkeeping of edits and the views. Doc is the one
// form; an object loaded without a document has none and does nothing that needs one. User
// interface thread only.
class ObjectDocument {
public:
    // Charts running inside one another (through message pumping and raised events) beyond
    // this depth are not run.
    static constexpr int kMaxChartNesting = 64;

    // Counts one more level of play of `document` (nullptr: nothing) for as long as it lives: a
    // play or stop sequence, an event with its chart, a pump. When the last level ends, actions
    // retired meanwhile are freed and a deferred close request is answered.
    class PlayScope {
    public:
        explicit PlayScope(ObjectDocument* document) : m_document(document)
        {
            if (m_document) {
                m_document->BeginPlayLevel();
            }
        }
        ~PlayScope()
        {
            if (m_document) {
                m_document->EndPlayLevel();
            }
        }
        PlayScope(const PlayScope&) = delete;
        PlayScope& operator=(const PlayScope&) = delete;

    private:
        ObjectDocument* m_document;
    };

    [[nodiscard]] virtual Services& GetServices() const = 0;
    // Every change the objects tell the views goes through here.
    [[nodiscard]] virtual DocObservers& GetObservers() = 0;

    // 1 while the project plays, else 0.
    [[nodiscard]] virtual int IsRunning() const = 0;
    // How many charts are running, one inside the other.
    [[nodiscard]] virtual int GetChartNesting() const = 0;
    virtual void SetChartNesting(int nesting) = 0;
    // Keeps an action taken out of a chart while in play until the play has unwound, so that a
    // chart or an action still executing it never meets freed memory. Frees it at once otherwise.
    virtual void RetireAction(std::unique_ptr<Action> action) = 0;
    // Memory for the actions of every chart of the document; it outlives all of them, retired
    // ones included.
    [[nodiscard]] virtual ActionPool& GetActionPool() = 0;
    // Brings the document's presentation view to the front, making it when there is none; paints
    // it all again.
    virtual void ActivatePresentation() = 0;
    virtual void InvalidatePresentation() = 0;

    virtual void SetModified(bool modified) = 0;
    // Nonzero: the user edited actions by hand (also marks the document modified).
    virtual void SetActionsEdited(int edited) = 0;

    // The first linked object with id `id`; never the project object.
    [[nodiscard]] virtual QelInstance* FindObjectById(int id) const = 0;
    // The project object or the linked object named exactly `name` (case counts), the project
    // object tried first; nullptr when none.
    [[nodiscard]] virtual QelInstance* FindObject(std::string_view name) = 0;
    // The project's author and description texts.
    [[nodiscard]] virtual ProjectSummary& GetSummary() = 0;
    // Ids 1..n in list order: due before any action record is written or read.
    virtual void NumberLinkedObjects() = 0;
    // The failed page encodings of the project object and every linked object, added up.
    [[nodiscard]] virtual int GetEncodingFailures() const = 0;
    // A plug-in's wizard appends an action to the project object's chart of `event`.
    [[nodiscard]] virtual bool AppendWizardAction(int event, int type, QelInitialValues values,
                                                  bool restart) = 0;

protected:
    ~ObjectDocument() = default;

private:
    virtual void BeginPlayLevel() = 0;
    virtual void EndPlayLevel() = 0;
};
