/*
 * Records a sign's calls to its host in the order they happen and lets a test step in at each of
 * them. The static functions recover the PlayHost from the context pointer, write their entry or
 * count, and then run the matching hook if one is set. Sleep writes to the same log, so waits,
 * pumps, redraws and events can be compared as one sequence. Returned strings all share m_scratch
 * and last only until the next callback that fills it.
 */
#include "PlayHost.h"

#include <algorithm>
#include <utility>

struct PlayHostThunks {
    static PlayHost& Of(void* host) { return *static_cast<PlayHost*>(host); }

    static void Pump(void* host, void*)
    {
        PlayHost& h = Of(host);
        h.log.push_back("pump");
        ++h.pumps;
        // Checked before onPump, and at every pump from the limit on, so a play that ignores one
        // stop is told again.
        if (h.pumps >= h.pumpLimit && h.onRunaway)
            h.onRunaway();
        if (h.onPump)
            h.onPump(h.pumps);
    }
    static int32_t IsRunning(void* host) { return Of(host).running ? 1 : 0; }
    static void Output(void* host, const char* text, int32_t toStatus)
    {
        (toStatus ? Of(host).status : Of(host).console).push_back(text);
    }
    // References as "<type>", fields followed by their terminator: enough to read the order.
    static const char* Reference(void* host, int32_t index)
    {
        PlayHost& h = Of(host);
        // Appended piece by piece: GCC 12 at -O3 warns falsely about "<" + std::string.
        h.m_scratch.assign(1, '<').append(std::to_string(index)).push_back('>');
        return h.m_scratch.c_str();
    }
    static const char* Text(void* host, const char* text, int32_t last)
    {
        PlayHost& h = Of(host);
        // Copied first because the hook may cause further callbacks that refill m_scratch, and
        // `text` may point into it.
        const std::string copied = text;
        if (h.onEncode)
            h.onEncode();
        // A last field "a" comes back as "a|", an earlier one as "a~".
        h.m_scratch = copied + (last ? "|" : "~");
        return h.m_scratch.c_str();
    }
    static const char* Expand(void* host, const char* text)
    {
        PlayHost& h = Of(host);
        // Logs the text as it was before expansion.
        if (h.logExpansions)
            h.log.push_back(std::string("expand ") + text);
        h.m_scratch = h.expand ? h.expand(text) : std::string(text);
        return h.m_scratch.c_str();
    }
    static void Event(void* host, int32_t event)
    {
        PlayHost& h = Of(host);
        // Logged ahead of the hook, so entries the hook causes follow this one.
        h.log.push_back("event " + std::to_string(event));
        if (h.onEvent)
            h.onEvent(event);
    }
    static void Redraw(void* host)
    {
        PlayHost& h = Of(host);
        h.log.push_back("redraw");
        ++h.redraws;
        if (h.onRedraw)
            h.onRedraw(h.redraws);
    }
};

const HostCallbacks* PlayHost::Table() const
{
    static const HostCallbacks table = [] {
        HostCallbacks t{};
        t.HostPumpMessages = &PlayHostThunks::Pump;
        t.HostIsRunning = &PlayHostThunks::IsRunning;
        t.HostOutput = &PlayHostThunks::Output;
        t.HostEncodeReference = &PlayHostThunks::Reference;
        t.HostEncodeText = &PlayHostThunks::Text;
        t.HostExpandVariables = &PlayHostThunks::Expand;
        t.HostExecuteEvent = &PlayHostThunks::Event;
        t.HostRedraw = &PlayHostThunks::Redraw;
        return t;
    }();
    return &table;
}

void PlayHost::Sleep(int32_t milliseconds)
{
    // No real time passes; the wait is only logged and added to the total.
    log.push_back("sleep " + std::to_string(milliseconds));
    sleptMilliseconds += milliseconds;
}

std::vector<std::string> PlayHost::Take()
{
    return std::exchange(log, {});
}

int PlayHost::Count(const std::string& entry) const
{
    // Compares whole entries: "sleep 30" does not count "sleep 300".
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}
