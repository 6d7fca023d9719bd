#pragma once

#include <cstdint>
#include <string_view>

class Clock;
class Variable;

// The hash of a name that ExpressionContext::TokensOf takes, built a character at a time so that
// the compiler builds it while it reads the word: FNV-1a over the bytes with bit 5 set, which
// folds ASCII letters to small ones (other pairs of characters that it folds only share a chain).
class ExpressionNameHash {
public:
    void Add(char c) { m_value = (m_value ^ (static_cast<unsigned char>(c) | 0x20u)) * 16777619u; }
    [[nodiscard]] std::uint32_t Value() const { return m_value; }

    [[nodiscard]] static std::uint32_t Of(std::string_view name)
    {
        ExpressionNameHash hash;
        for (const char c : name) {
            hash.Add(c);
        }
        return hash.Value();
    }

private:
    std::uint32_t m_value = 2166136261u;
};

// What a compile or an evaluation reads from the tables it works against: the function table,
// the variables and the clock. The ExpressionEngine owns all of them and hands itself to its
// compiler and evaluator as this interface, so neither reaches back into the engine. Errors go
// into the ExpressionCall of the compile or evaluation, not through the context.
class ExpressionContext {
public:
    // What a word of an expression names, as its token bytes: the id of the function with
    // exactly this name (letter case counts), else the variable of that name (letter case
    // ignored) as kind byte * 256 + index byte; 0 when it names neither. One call and one hash
    // per word; a plain number, because a small struct built in memory and returned in a
    // register waits for its stores to land.
    // `hash` is ExpressionNameHash::Of(word).
    [[nodiscard]] virtual int TokensOf(std::string_view word, std::uint32_t hash) const = 0;
    // The slot whether or not it is in use; null outside the tables.
    [[nodiscard]] virtual const Variable* SlotOf(int index, int kind) const = 0;
    // What the date and time functions read.
    [[nodiscard]] virtual const Clock& TimeSource() const = 0;

protected:
    ~ExpressionContext() = default;
};
