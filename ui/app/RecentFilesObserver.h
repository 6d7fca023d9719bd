#pragma once

// Hears of every change of the recent-file list (RecentFiles): a file added or removed, or the
// list read from the settings. User interface thread only.
class RecentFilesObserver {
public:
    virtual void OnRecentFilesChanged() {}

protected:
    ~RecentFilesObserver() = default;
};
