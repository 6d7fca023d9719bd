#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Ids of the texts the program shows, by their resource numbers.
namespace Str {
enum Id : int {
    ActionCondition = 1101,   // "name\ndescription" pairs of the built-in actions ...
    ActionCursor = 1111,      // ... 1101 to 1111, not in type order (see QelInstance)
    EventPageEnter = 1200,    // "name\ndescription" of host event n at 1200 + n
    EventUserEvent = 1212,
    DidYouKnow = 2006,        // Tip of the Day: the heading, then what it says instead of a tip
    TipsFileMissing = 2007,
    TipsFileTrouble = 2008,
    TipsFileEmpty = 2976,
    PropertiesCaption = 2016, // the object property sheet's caption, before the object's name
    OptionsCaption = 2017,
    Contributors = 2019,      // the text of the Contributors box
    NewVariableDescription = 2105, // the Variables dialog
    VariableNotCreated = 2211,
    VariableNameTaken = 2212,
    VariableNameInvalid = 2213,
    NameInUse = 2222,
    PublishSucceeded = 2106,      // publishing: the copy dialog's status, its questions, the end
    PublishCopying = 2107,
    PublishReplaceFile = 2108,
    PublishCreateFolder = 2109,
    PublishSucceededLinked = 2110,
    PublishFolderTitle = 2118,
    PublishFolderFailed = 2216,
    PublishFileMissing = 2217,
    PublishIncomplete = 2218,
    PublishCopyFailed = 2219,
    PublishCodeBaseRefused = 2985,
    PublishNameRefused = 2986,
    SendNoComposer = 2987,
    SendNotPrepared = 2988,
    UnableToLoadQel = 2224,
    MissingQelEntryPoint = 2900, // a Qel file that lacks one of the object exports
    QelTotalTooLarge = 2902,     // a Qel file that reports more events or actions than may be
    LoadOutsideQel = 2903,       // the question before loading a Qel file from elsewhere
    AudioTooLarge = 2904,        // a clip above AudioClip::kMaxFileBytes, refused at play
    QelFileNotFound = 2254,
    EnterInteger = 61712,         // the data exchange's refusals of a number field
    EnterIntegerBetween = 61714,
    EnterPositiveInteger = 61719,
};
}

// The program's string resources: fixed texts by number.
class StringTable {
public:
    // The text of `id`, or "" when there is none.
    [[nodiscard]] static std::string_view Get(int id);

    // The text of `id` with %1 ... %9 replaced by `args` literally (an argument is never read
    // as a format, and a %n without an argument is left as it stands).
    [[nodiscard]] static std::string Format(int id, std::initializer_list<std::string_view> args);
    [[nodiscard]] static std::string Substitute(std::string_view text,
                                                std::initializer_list<std::string_view> args);
};
