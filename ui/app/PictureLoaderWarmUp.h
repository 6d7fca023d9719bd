#pragma once

#include <thread>

// Loads the toolkit's SVG picture loader on a thread of its own while the main window is being
// built. The theme draws a ticked check box from an SVG, so the first dialog with one (the tip of
// the day at the first start) would otherwise stop the event loop while the loader and its
// library are opened and relocated. Picture loading is thread-safe in the toolkit; without the
// loader nothing is lost but the head start. The thread is joined when the object goes.
class PictureLoaderWarmUp {
public:
    void Start();

private:
    std::jthread m_thread;
};
