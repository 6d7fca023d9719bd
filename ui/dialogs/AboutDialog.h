#pragma once

#include "ui/dialogs/ExchangeDialog.h"

struct VersionInfo;

// The program's picture and its five version texts, each shown as it stands; Contributors...
// opens the list of contributors over it, Read Me... the program's read-me file.
class AboutDialog final : public ExchangeDialog {
public:
    AboutDialog(wxWindow* parent, const VersionInfo& version);

private:
    void OnContributors(wxCommandEvent& event);
};
