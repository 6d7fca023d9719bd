#pragma once

#include "model/services/HelpViewer.h"
#include "ui/hints/HelpPopups.h"

#include <memory>

class wxHtmlHelpController;
class wxWindow;

// The program's help: an HTML help book of its own (help/lumbra.hhp beside the program) whose
// topics keep the numbers 0x10000 + command id, and 0x20000 + help id for the hints' pop-ups.
class HelpBook final : public HelpViewer, public HelpPopups {
public:
    static constexpr int kTopicBase = 0x10000;

    explicit HelpBook(wxWindow* parent);
    ~HelpBook();

    // The book's contents and index, no topic.
    void ShowContents();
    // The topic of command or help id `id`.
    void ShowTopic(int id);
    void DisplayContext(int contextNumber) override;
    bool ShowPopup(int topic, ChartPoint at) override;

private:
    [[nodiscard]] bool Open();

    wxWindow* m_parent;
    std::unique_ptr<wxHtmlHelpController> m_controller;
    bool m_opened = false;
};
