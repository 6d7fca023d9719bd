/*
 * Translates command numbers to menu ids and back, with the table of stock ids asked before the
 * block arithmetic in both directions.
 */
#include "ui/frame/CommandIds.h"

namespace {

struct Mapping {
    int resource;
    int command;
};

constexpr Mapping kPlatformCommands[] = {
    {57601, Cmd::FileOpen},  {57602, Cmd::FileClose}, {57603, Cmd::FileSave},
    {57604, Cmd::FileSaveAs}, {57606, Cmd::PrintSetup}, {57607, Cmd::Print},
    {57609, Cmd::PrintPreview}, {57664, Cmd::About},   {57665, Cmd::Exit},
    {57643, Cmd::Undo},      {57635, Cmd::Cut},       {57634, Cmd::Copy},
    {57637, Cmd::Paste},
};

} // namespace

// The table must come first: Moved alone would turn 57601 into 21001, an id that no menu item
// uses, instead of wxID_OPEN.
int Cmd::FromNumber(int number)
{
    for (const Mapping& mapping : kPlatformCommands) {
        if (mapping.resource == number) {
            return mapping.command;
        }
    }
    return Moved(number);
}

int Cmd::ToNumber(int id)
{
    for (const Mapping& mapping : kPlatformCommands) {
        if (mapping.command == id) {
            return mapping.resource;
        }
    }
    // Undoes Moved: id 21012 gives 21012 - 21000 + 57600 = 57612, the number of Send.
    if (id >= kPlatformIds && id < kPlatformIds + kBlockSize) {
        return id - kPlatformIds + kPlatformNumbers;
    }
    if (id >= kOwnIds && id < kOwnIds + kBlockSize) {
        return id - kOwnIds + kOwnNumbers;
    }
    if (id >= kToolsIds && id < kToolsIds + kBlockSize) {
        return id - kToolsIds + kToolsNumbers;
    }
    // Ids outside the blocks, such as the window list's, are their own numbers.
    return id;
}
