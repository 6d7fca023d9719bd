#pragma once

#include "model/publish/CopyProgress.h"
#include "ui/dialogs/ExchangeDialog.h"

#include <string>
#include <vector>

class DialogCopy;
class Doc;
class wxListBox;

// The Publish dialog: the page (typed, browsed for or generated) and the files a published page
// needs, all selected at first; Copy Locally copies the page and the selected files into a
// folder. Done ends it with OK (the caller then keeps the page path), Escape with Cancel. Copy To
// Server stays disabled: nothing is ever sent to a server. `document` is borrowed for the
// dialog's life.
class DialogPublish final : public ExchangeDialog, public CopyWindows {
public:
    DialogPublish(wxWindow* parent, Doc& document, std::string pagePath);
    ~DialogPublish() override;

    [[nodiscard]] const std::string& GetPagePath() const { return m_pagePath; }

    CopyProgress& BeginCopy(int fileCount) override;
    void EndCopy() override;

private:
    [[nodiscard]] wxSizer* MakePageRow();
    [[nodiscard]] wxSizer* MakeFileRows();
    void FillFiles();
    void OnSelectAll();
    void OnBrowse();
    void OnGeneratePage();
    void OnCopyLocally();
    void OnCopyToServer();
    // The selected entries of the file list, in list order.
    [[nodiscard]] std::vector<std::string> SelectedFiles() const;

    Doc& m_document;
    std::string m_pagePath;
    // The entries as the document gives them; the list shows the files they name.
    std::vector<std::string> m_files;
    wxListBox* m_list = nullptr;
    DialogCopy* m_copy = nullptr; // while Copy Locally copies; destroyed with Destroy
};
