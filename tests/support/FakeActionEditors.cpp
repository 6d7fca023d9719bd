#include "FakeActionEditors.h"

bool FakeActionEditors::EditCondition(QelInstance& /*owner*/, std::string& expression)
{
    opened.push_back("condition " + expression);
    return condition && condition(expression);
}

bool FakeActionEditors::EditEvent(QelInstance& /*owner*/, EventChoice& choice)
{
    opened.push_back(std::string("event ") +
                     (choice.mode == EventMode::User ? "user " : "internal ") +
                     std::to_string(choice.event) + " " + std::to_string(choice.userId));
    return event && event(choice);
}

bool FakeActionEditors::EditTimer(int& tenths, int& timerId)
{
    opened.push_back("timer " + std::to_string(tenths) + " " + std::to_string(timerId));
    return timer && timer(tenths, timerId);
}

bool FakeActionEditors::EditPause(int& tenths)
{
    opened.push_back("pause " + std::to_string(tenths));
    return pause && pause(tenths);
}
