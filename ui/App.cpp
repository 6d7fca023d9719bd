#include <wx/wx.h>

// The program's start-up. Until the main frame exists this opens one plain window.
class App : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Lumbra", wxDefaultPosition, wxSize(800, 600));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(App);
