/*
 * Turns the C callbacks a sign makes into records on a FakeSignHost. Table() hands out one set of
 * static functions, and each finds its object through the context pointer, so the sign must be
 * given Context() together with Table(). Output, appended actions and redraws pile up in the
 * public members, and expanded text is passed back through m_scratch.
 */
#include "FakeSignHost.h"

#include <cstdio>

struct FakeSignHostThunks {
    static FakeSignHost& Of(void* host) { return *static_cast<FakeSignHost*>(host); }

    // The readers cast without a check: Int and Colour need a pointer to a 32-bit value, Text a
    // terminated string.
    static std::string Int(const void* value)
    {
        return std::to_string(*static_cast<const int32_t*>(value));
    }
    static std::string Colour(const void* value)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%06X", *static_cast<const uint32_t*>(value));
        return text;
    }
    static std::string Text(const void* value) { return static_cast<const char*>(value); }

    // The sign's own action types and the host's Stop, which the wizard appends.
    static std::string Values(int type, QelInitialValues v)
    {
        // A missing value array is recorded as the word null instead of being read.
        if (!v)
            return "null";
        switch (type) {
        case 20: // Effect
        case 11: // Stop, given the Effect's values
            return Text(v[0]) + "," + Int(v[1]);
        case 21: return Int(v[0]) + "," + Int(v[1]) + "," + Colour(v[2]) + "," + Int(v[3]);
        case 22: return Int(v[0]) + "," + Colour(v[1]);
        case 23: return Colour(v[0]);
        case 24: return Text(v[0]);
        default: return "?";
        }
    }

    static void Output(void* host, const char* text, int32_t toStatus)
    {
        (toStatus ? Of(host).status : Of(host).console).push_back(text);
    }
    static int32_t Append(void* host, int32_t event, int32_t type, QelInitialValues values,
                          int32_t restart)
    {
        Of(host).appended.push_back({event, type, Values(type, values), restart != 0});
        return 1;
    }
    static const char* Expand(void* host, const char* text)
    {
        FakeSignHost& fake = Of(host);
        // The result is kept in the object so that the returned pointer outlives this call; the
        // next expansion overwrites it.
        fake.m_scratch = fake.expand ? fake.expand(text) : std::string(text);
        return fake.m_scratch.c_str();
    }
    static void Redraw(void* host) { ++Of(host).redraws; }
};

const HostCallbacks* FakeSignHost::Table() const
{
    static const HostCallbacks table = [] {
        // Value-initialised, so callbacks not assigned below stay null.
        HostCallbacks t{};
        t.HostOutput = &FakeSignHostThunks::Output;
        t.HostAppendAction = &FakeSignHostThunks::Append;
        t.HostExpandVariables = &FakeSignHostThunks::Expand;
        t.HostRedraw = &FakeSignHostThunks::Redraw;
        return t;
    }();
    return &table;
}
