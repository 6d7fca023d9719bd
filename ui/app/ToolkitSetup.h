#pragma once

// What the program tells the toolkit before the toolkit starts, and takes back from the
// environment once it has: the programs the user starts from this one (Tools entries, the
// browser, the mail composer) get the environment the user gave. Main thread.
class ToolkitSetup {
public:
    // The program draws nothing with OpenGL, yet GTK's X11 start-up loads the GL driver (Mesa
    // and its shader compiler, the largest libraries the process would load) only to choose the
    // visuals GL drawing would want: more than a third of the start-up. GTK's own switch turns
    // that off; a GDK_GL the user set is left as it is. Before wxEntry.
    static void SkipOpenGl();

    // Takes back what SkipOpenGl set; GTK has read it by then. Once the toolkit has started.
    static void RestoreEnvironment();
};
