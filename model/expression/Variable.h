#pragma once

#include "model/expression/ExpressionValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The three variable tables of an ExpressionEngine, by kind.
enum VariableKind : int {
    kUserVariable = 0,     // made by the user, by plug-ins and by loading a project
    kReservedVariable = 1, // accepted by every operation; the system puts nothing here
    kBuiltInVariable = 2,  // timer, mouseX, mouseY, key, event, PI
};

// What a slot holds; kFreeSlot marks a slot not in use.
enum VariableCategory : std::uint8_t {
    kFreeSlot = 0,
    kUserCategory = 1,
    kConstantCategory = 2,
    kMiscellaneousCategory = 3,
};

// One slot of a variable table. Every value is text; how it reads (integer, float or text) is
// decided where it is used. The engine fills slots; the Variables dialog renames a slot and
// edits its description in place. Values change only through the engine, which honours the
// read-only flag. A slot of an engine's table tells the engine of every change of its name,
// however it is made: the engine keeps compiled texts only while no name changes.
class Variable {
public:
    Variable() = default;
    // Copying copies the five fields; the reading is worked out again for the copy's own text.
    Variable(const Variable& other)
        : m_name(other.m_name), m_description(other.m_description), m_value(other.m_value),
          m_readOnly(other.m_readOnly), m_category(other.m_category)
    {
    }
    Variable& operator=(const Variable& other)
    {
        m_name = other.m_name;
        NameChanged();
        m_description = other.m_description;
        SetValue(other.m_value);
        m_readOnly = other.m_readOnly;
        m_category = other.m_category;
        return *this;
    }

    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetName(std::string name)
    {
        m_name = std::move(name);
        NameChanged();
    }

    [[nodiscard]] const std::string& Description() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }

    [[nodiscard]] const std::string& Value() const { return m_value; }
    [[nodiscard]] bool IsReadOnly() const { return m_readOnly; }
    [[nodiscard]] VariableCategory Category() const { return m_category; }
    [[nodiscard]] bool IsInUse() const { return m_category != kFreeSlot; }

    // The value as expressions read it, worked out once for each value it holds. It views the
    // value, so it is good until the value changes.
    [[nodiscard]] const ExpressionValue& Reading() const
    {
        if (!m_readingKnown) {
            m_reading = ExpressionValue::FromText(m_value);
            (void)m_reading.ValueType();
            m_readingKnown = true;
        }
        return m_reading;
    }

private:
    friend class ExpressionEngine;

    void SetValue(std::string_view value)
    {
        m_value = value;
        m_readingKnown = false;
    }

    void NameChanged()
    {
        if (m_namesVersion) {
            ++*m_namesVersion;
        }
    }

    std::string m_name;
    std::string m_description;
    std::string m_value;
    bool m_readOnly = false;
    VariableCategory m_category = kFreeSlot;
    mutable ExpressionValue m_reading;
    mutable bool m_readingKnown = false;
    // The names version of the engine whose table holds this slot, null in a copy; borrowed.
    std::uint64_t* m_namesVersion = nullptr;
};
