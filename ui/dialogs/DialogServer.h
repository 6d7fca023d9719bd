#pragma once

#include <wx/dialog.h>

// The particulars of a server (host, user, password, directory), asked for and then forgotten:
// nothing is sent anywhere, so the dialog keeps no copy of what is typed, the password field
// shows no characters, and its text is cleared when the dialog ends.
class DialogServer final : public wxDialog {
public:
    explicit DialogServer(wxWindow* parent);
    ~DialogServer() override;

    // However it ends, the password typed is gone from its field.
    void EndModal(int returnCode) override;

private:
    void ClearPassword();
};
