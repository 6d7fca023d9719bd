#pragma once

// Starts the toolkit's font set-up at once. The first text that a window measures or draws
// waits until fontconfig has read every configured font; pango does that on a thread of its own
// from the moment its font map exists. Asking for the map first thing lets that run while the
// main frame is built, instead of the frame's status bar waiting for all of it. User interface
// thread, after the toolkit is initialised.
class FontWarmUp {
public:
    static void Start();
};
