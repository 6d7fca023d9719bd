#pragma once

#include "model/DocObserver.h"

#include <vector>

struct Services;

// The project document as the model sees it: the window-system services it reaches, its running
// flag and the views that observe it. Lives on the user interface thread.
class Doc {
public:
    // `services` is borrowed and must outlive the document.
    explicit Doc(Services& services);

    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;

    [[nodiscard]] Services& GetServices() const { return m_services; }

    // 1 while the project plays, else 0.
    [[nodiscard]] int IsRunning() const { return m_running ? 1 : 0; }

    // The flag alone, without starting or stopping anything; the play and stop sequences set it
    // through here.
    void SetRunningFlag(bool running) { m_running = running; }

    // Observers are borrowed; one added twice is called once. Removing one that is not there
    // does nothing. Both may happen from inside OnUpdate.
    void AddObserver(DocObserver& observer);
    void RemoveObserver(DocObserver& observer);

    // Sends `hint` to every observer, in the order they were added.
    void UpdateAllViews(UpdateHint hint, const UpdateDetail& detail = {});

private:
    [[nodiscard]] bool IsObserver(const DocObserver* observer) const;

    Services& m_services;
    bool m_running = false;
    std::vector<DocObserver*> m_observers;
};
