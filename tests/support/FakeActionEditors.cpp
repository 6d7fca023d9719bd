/*
 * Each method first logs the values it was handed, then lets the closure set for that dialog
 * decide the result. The order matters: the closures get the caller's own variables by reference,
 * so a line logged afterwards would show the edited values. The methods share one list, which
 * therefore also tells the order in which different dialogs were opened.
 */
#include "FakeActionEditors.h"

bool FakeActionEditors::EditCondition(QelInstance& /*owner*/, std::string& expression)
{
    opened.push_back("condition " + expression);
    // An empty std::function tests false, so the call is skipped; calling it would throw
    // std::bad_function_call.
    return condition && condition(expression);
}

bool FakeActionEditors::EditEvent(QelInstance& /*owner*/, EventChoice& choice)
{
    // Mode User with event 5 and userId 1 gives "event user 5 1".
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

bool FakeActionEditors::EditInternet(QelInstance& /*owner*/, std::string& url, int& target)
{
    // An empty url leaves two spaces in a row, as in "internet  2".
    opened.push_back("internet " + url + " " + std::to_string(target));
    return internet && internet(url, target);
}

bool FakeActionEditors::EditAssign(QelInstance& /*owner*/, AssignChoice& choice)
{
    opened.push_back("assign " + choice.variable + " " + std::to_string(choice.fromUrl) + " " +
                     choice.expression + " " + choice.url);
    return assign && assign(choice);
}

bool FakeActionEditors::EditAudio(int& stop, int& repeat, std::string& file)
{
    opened.push_back("audio " + std::to_string(stop) + " " + std::to_string(repeat) + " " + file);
    return audio && audio(stop, repeat, file);
}

bool FakeActionEditors::EditOutput(int& where, std::string& text)
{
    opened.push_back("output " + std::to_string(where) + " " + text);
    return output && output(where, text);
}

bool FakeActionEditors::EditVisible(int& choice)
{
    opened.push_back("visible " + std::to_string(choice));
    return visible && visible(choice);
}

bool FakeActionEditors::EditCursor(int& cursorCode)
{
    opened.push_back("cursor " + std::to_string(cursorCode));
    return cursor && cursor(cursorCode);
}
