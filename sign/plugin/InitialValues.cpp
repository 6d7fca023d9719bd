/*
 * Reads optional creation values through one lookup, Element, which turns a missing array into the
 * same null as an empty slot; the index is not checked, so callers must stay within the array.
 */
#include "sign/plugin/InitialValues.h"

#include <cstring>

const void* InitialValues::Element(size_t index) const
{
    return m_values ? m_values[index] : nullptr;
}

int32_t InitialValues::Int(size_t index, int32_t fallback) const
{
    const void* element = Element(index);
    if (!element)
        return fallback;
    // The host's value need not be aligned for an int.
    int32_t value;
    std::memcpy(&value, element, sizeof value);
    return value;
}

uint32_t InitialValues::Color(size_t index, uint32_t fallback) const
{
    // The round trip through int32_t keeps all 32 bits, so 0xFF000000 comes back unchanged.
    return static_cast<uint32_t>(Int(index, static_cast<int32_t>(fallback)));
}

std::string InitialValues::Text(size_t index, const std::string& fallback) const
{
    const void* element = Element(index);
    return element ? std::string(static_cast<const char*>(element)) : fallback;
}
