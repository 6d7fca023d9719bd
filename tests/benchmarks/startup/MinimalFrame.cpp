// The yardstick of the start-up benchmark: a wx program that shows one frame and nothing else.
#include <wx/wx.h>

class MinimalApp final : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal", wxDefaultPosition, wxSize(900, 700));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MinimalApp);
