#pragma once

#include "abi/QelAbi.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Reads the initial values that ActionCreate receives: element k points to the k-th value, a
// 32-bit int, a 32-bit colour or a zero-terminated text. A missing array or a NULL element gives
// the fallback. The array stays the caller's; values are copied out.
class InitialValues {
public:
    explicit InitialValues(QelInitialValues values) : m_values(values) {}

    [[nodiscard]] int32_t Int(size_t index, int32_t fallback) const;
    [[nodiscard]] uint32_t Color(size_t index, uint32_t fallback) const;
    [[nodiscard]] std::string Text(size_t index, const std::string& fallback) const;

private:
    [[nodiscard]] const void* Element(size_t index) const;

    QelInitialValues m_values;
};
