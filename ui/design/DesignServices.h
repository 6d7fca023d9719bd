#pragma once

#include "model/actions/ChartCanvas.h"
#include "ui/hints/HintRequests.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QelInstance;
struct GridSettings;

// The small dialogs the design window opens. Modal: each edits its values in place and returns
// true on OK; on Cancel the values stay as they were. Callers must expect re-entrancy.
class DesignDialogs {
public:
    virtual bool EditGrid(GridSettings& grid) = 0;
    virtual bool EditComment(std::string& comment) = 0;
    // The property pages of a linked object or the project object, when there are any.
    [[nodiscard]] virtual bool HasObjectProperties() const = 0;
    virtual bool EditObjectProperties(QelInstance& object) = 0;

protected:
    ~DesignDialogs() = default;
};

// The desktop clipboard's "QelAction" data: the bytes of a block of action records.
class ActionClipboard {
public:
    enum class Status { Ok, CannotOpen, NoData };
    struct Content {
        Status status = Status::NoData;
        std::vector<uint8_t> bytes;
    };

    // False when the clipboard could not be opened.
    [[nodiscard]] virtual bool Put(std::span<const uint8_t> block) = 0;
    [[nodiscard]] virtual Content Get() = 0;
    [[nodiscard]] virtual bool HasActions() const = 0;

protected:
    ~ActionClipboard() = default;
};
