#pragma once

#include "ui/design/DesignServices.h"

class wxWindow;

// The design window's small dialogs over the program's Grid and Comment dialogs, parented to
// the design window, and an object's own property sheet.
class WxDesignDialogs final : public DesignDialogs {
public:
    explicit WxDesignDialogs(wxWindow& parent) : m_parent(parent) {}

    bool EditGrid(GridSettings& grid) override;
    bool EditComment(std::string& comment) override;
    [[nodiscard]] bool HasObjectProperties() const override { return true; }
    bool EditObjectProperties(QelInstance& object) override;

private:
    wxWindow& m_parent;
};
