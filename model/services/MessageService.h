#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore };
enum class MessageIcon { None, Information, Exclamation, Question, Stop };
enum class MessageAnswer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

// One message box as the model asks for it: the string-table id it came from (0 for free text),
// the finished text and how it is shown.
struct MessageRequest {
    int stringId = 0;
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Exclamation;
    // The answer that Enter gives: the first button's unless this names another one.
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
};

// Modal message boxes. The wx form runs a modal loop, so callers must expect re-entrancy
// (timers still fire) while Show is on the stack.
class MessageService {
public:
    virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;

    // The platform's warning beep (nothing to click at the place the user pointed to).
    virtual void Beep() = 0;

    // Formats string `id` with %1, %2 ... replaced literally by `args`, then shows it.
    MessageAnswer Show(int id, std::initializer_list<std::string_view> args = {},
                       MessageButtons buttons = MessageButtons::Ok,
                       MessageIcon icon = MessageIcon::Exclamation);

protected:
    ~MessageService() = default;
};
