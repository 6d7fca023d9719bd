#pragma once

#include "FakeMessageService.h"
#include "model/services/Clock.h"
#include "model/expression/ExpressionEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FixedClock final : public Clock {
public:
    std::tm now{};
    std::tm LocalTime() const override { return now; }
};

// An engine as a QelInstance holds it, with user variables of every reading:
// x "5" (e#), y "2.5" (e$), t "abc" (e%), s5 "5 " (e&), empty "" (e'), abs "var" (e().
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture()
    {
        engine.SetMessageService(&messages);
        engine.SetClock(clock);
        engine.AddBuiltInVariables();
        for (const auto& [name, value] : {std::pair{"x", "5"}, {"y", "2.5"}, {"t", "abc"},
                                         {"s5", "5 "}, {"empty", ""}, {"abs", "var"}})
            EXPECT_NE(engine.AddVariable(name, "", kUserVariable, kUserCategory, -1, value, false),
                      nullptr);
    }

    // The string ids of the boxes shown so far.
    std::vector<int> Shown() const
    {
        std::vector<int> ids;
        for (const MessageRequest& request : messages.Requests())
            ids.push_back(request.stringId);
        return ids;
    }

    FakeMessageService messages;
    FixedClock clock;
    ExpressionEngine engine;
};

// A numbered name such as "v12". (Spelled out because GCC 12 at -O3 warns wrongly about
// "v" + std::to_string(i).)
inline std::string NumberedName(char prefix, int number)
{
    std::string name = std::to_string(number);
    name.insert(name.begin(), prefix);
    return name;
}

// The message id of an error code (0: none).
inline int MessageIdOf(int code)
{
    constexpr int kIds[] = {0, 2204, 2205, 0, 2206, 2207, 2208, 2209};
    return kIds[code];
}
