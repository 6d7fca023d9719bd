#pragma once

// The help hint flags of the program, kept in the "Hints" settings section and shared by every
// document. `show` switches help hints on (1) or off (0); each other flag is 0 not due, 1 due,
// 2 shown. The model only ever makes a flag due; the hint window and the Hints page do the rest.
struct HintFlags {
    int show = 1;
    int wizard = 0;
    int playing = 0;
    int editing = 0;
    int event = 0;
    int action = 0;
    int design = 0;
    int connect = 0;
    int condition = 0;
    int breakConnection = 0;
    int actionEdit = 0;

    // 0 becomes 1; a flag already due or shown stays as it is.
    static void MakeDue(int& flag)
    {
        if (flag == 0) {
            flag = 1;
        }
    }
};
