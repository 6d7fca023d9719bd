#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Categories of the built-in functions, as the Functions dialog groups them. No function has
// kMiscellaneousFunctions.
enum FunctionCategory : std::uint8_t {
    kMiscellaneousFunctions = 1,
    kMathFunctions = 2,
    kTimeDateFunctions = 3,
    kStringFunctions = 4,
};

// One built-in function of the expression language: its name (exact case), the help text the
// Functions dialog shows, its category and its id, the byte that stands for it in token strings
// (60 to 87).
class FunctionEntry {
public:
    FunctionEntry(std::string name, std::string helpText, FunctionCategory category, int id = -1)
        : m_name(std::move(name)), m_helpText(std::move(helpText)), m_category(category), m_id(id)
    {
    }

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const std::string& HelpText() const { return m_helpText; }
    [[nodiscard]] FunctionCategory Category() const { return m_category; }
    [[nodiscard]] int Id() const { return m_id; }

private:
    std::string m_name;
    std::string m_helpText;
    FunctionCategory m_category;
    int m_id;
};
