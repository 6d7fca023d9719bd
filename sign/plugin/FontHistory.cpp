#include "sign/plugin/FontHistory.h"

// The library has no application object to seed the list at load time. A function-local static
// gives the same contents on every first look (nothing can read the list before that), is built
// without any order-of-initialisation risk, and is destroyed when the library is unloaded.
std::vector<std::string>& FontHistory::Names()
{
    static std::vector<std::string> names{"Fonts\\font1.vlf", "Fonts\\font2.vlf"};
    return names;
}
