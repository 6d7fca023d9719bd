/*
 * Formats a string-table entry and passes it to ShowMessage; the default answer stays at its
 * initial value.
 */
#include "model/services/MessageService.h"

#include "platform/StringTable.h"

MessageAnswer MessageService::Show(int id, std::initializer_list<std::string_view> args,
                                   MessageButtons buttons, MessageIcon icon)
{
    return ShowMessage({id, StringTable::Format(id, args), buttons, icon});
}
