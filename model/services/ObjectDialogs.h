#pragma once

#include <optional>
#include <string>
#include <string_view>

class Doc;
class QelInstance;
struct ObjectProperties;

// The two small dialogs of inserting a linked object, and an object's property sheet. Modal;
// callers must expect re-entrancy while one is open.
class ObjectDialogs {
public:
    // The plug-in file dialog: the file name exactly as typed or chosen (relative names are
    // meant relative to the program directory); nullopt when cancelled. The dialog itself
    // refuses a name under which nothing exists.
    virtual std::optional<std::string> AskQelFile() = 0;

    // The name dialog for `document`, preset with `proposed`: the accepted name, nullopt when
    // cancelled. The dialog itself refuses a name that an object of `document` already has.
    virtual std::optional<std::string> AskObjectName(Doc& document, std::string_view proposed) = 0;

    // The property sheet of `object`, preset with `values`: its General page (the name) always,
    // the Summary and Size pages only for a project object. True on OK with `values` as the
    // user left them; false on Cancel with `values` unchanged. The General page refuses a name
    // that another object has (QelInstance::IsNameTakenByAnother), the Size page a width or
    // height outside 0 to 5000.
    virtual bool EditObjectProperties(const QelInstance& object, ObjectProperties& values) = 0;

protected:
    ~ObjectDialogs() = default;
};
