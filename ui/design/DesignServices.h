#pragma once

#include "model/actions/ChartCanvas.h"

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

// What the design views ask of the hint window. Positions are screen pixels.
class HintRequests {
public:
    // The help hint `helpId` (503 to 509) near `screen`.
    virtual void ShowHelpHint(int helpId, ChartPoint screen) = 0;
    // `text` in a window `width` pixels wide near `screen`.
    virtual void ShowTextHint(std::string_view text, ChartPoint screen, int width) = 0;
    virtual void Hide() = 0;
    [[nodiscard]] virtual bool IsShown() const = 0;

protected:
    ~HintRequests() = default;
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

// Until the hint window exists: no hint is ever shown.
class NoHints final : public HintRequests {
public:
    void ShowHelpHint(int /*helpId*/, ChartPoint /*screen*/) override {}
    void ShowTextHint(std::string_view /*text*/, ChartPoint /*screen*/, int /*width*/) override {}
    void Hide() override {}
    [[nodiscard]] bool IsShown() const override { return false; }
};
