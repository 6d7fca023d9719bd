// Compiles and evaluates arbitrary text, and evaluates arbitrary bytes as a token string.
// Besides not crashing, each call must show at most one error box and fail exactly when it
// showed one, and a successful compile must evaluate the same way from its token string.

#include "model/services/Clock.h"
#include "model/expression/ExpressionEngine.h"
#include "model/services/MessageService.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

class CountingMessages final : public MessageService {
public:
    MessageAnswer ShowMessage(const MessageRequest&) override
    {
        ++shown;
        return MessageAnswer::Ok;
    }
    void Beep() override {}
    int shown = 0;
};

class FixedClock final : public Clock {
public:
    std::tm LocalTime() const override
    {
        std::tm now{};
        now.tm_year = 99;
        now.tm_mday = 1;
        now.tm_wday = 5;
        now.tm_hour = 13;
        return now;
    }
};

struct Setup {
    Setup()
    {
        engine.SetMessageService(&messages);
        engine.SetClock(clock);
        engine.AddBuiltInVariables();
        const char* values[][2] = {{"x", "5"}, {"y", "2.5"}, {"t", "abc"}, {"s", " 7"}, {"e", ""}};
        for (const auto& [name, value] : values)
            (void)engine.AddVariable(name, "", kUserVariable, kUserCategory, -1, value, false);
    }
    CountingMessages messages;
    FixedClock clock;
    ExpressionEngine engine;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool EvaluateCounting(Setup& s, std::string_view text, std::string& result, ExpressionInput input)
{
    s.messages.shown = 0;
    const bool ok = s.engine.Evaluate(text, result, input);
    Check(s.messages.shown == (ok ? 0 : 1));
    Check(s.engine.HasError() == !ok);
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static Setup s;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string tokens;
    s.messages.shown = 0;
    const bool compiled = s.engine.Compile(text, tokens);
    Check(s.messages.shown == (compiled ? 0 : 1));

    // The first evaluation of a text runs the evaluator, the second the kept program (in number
    // form where it has one): both must agree.
    s.engine.ClearPrograms();
    std::string direct;
    const bool ok = EvaluateCounting(s, text, direct, ExpressionInput::Expression);
    if (compiled) {
        std::string again;
        // rnd() draws anew, so only the outcome is compared for texts that may call it.
        const bool okAgain = EvaluateCounting(s, tokens, again, ExpressionInput::TokenString);
        Check(okAgain == ok);
        if (ok && text.find("rnd") == std::string_view::npos)
            Check(again == direct);
    }
    std::string raw;
    EvaluateCounting(s, text, raw, ExpressionInput::TokenString);
    return 0;
}
