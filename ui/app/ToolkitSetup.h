#pragma once

// What the program tells the toolkit before the toolkit starts. Main thread, before wxEntry.
class ToolkitSetup {
public:
    // The program draws nothing with OpenGL, yet GTK's X11 start-up loads the GL driver (Mesa
    // and its shader compiler, the largest libraries the process would load) only to choose the
    // visuals GL drawing would want: more than a third of the start-up. GTK's own switch turns
    // that off; a GDK_GL the user set is left as it is.
    static void SkipOpenGl();
};
