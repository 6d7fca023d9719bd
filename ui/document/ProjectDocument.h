#pragma once

#include <wx/docview.h>

#include <memory>

class Doc;

// The wx document around the model's Doc: it opens and saves project files, keeps the modified
// flag in step with the model and refuses to close or save while the project plays. Its views
// observe the Doc directly; the project's commands act on the model of the active one. Created
// by the document templates.
class ProjectDocument final : public wxDocument {
public:
    // Makes the model document and loads its project object at once.
    ProjectDocument();
    // Must not run while the project is in play; closing is refused or deferred until then.
    ~ProjectDocument() override;

    [[nodiscard]] Doc& GetModel() const { return *m_doc; }
    // The wx document whose model is `model`, nullptr when none.
    [[nodiscard]] static ProjectDocument* FromModel(const Doc& model);

    // A window of a project closes: never while the project is in play (message 2203), and
    // the document closes with it only when it is the document's last view. The views' OnClose.
    static bool CloseView(wxView& view, bool deleteWindow);

    bool OnNewDocument() override;
    bool OnSaveModified() override;
    // Refused while the project plays (a key can ask for them when the menu cannot).
    bool Save() override;
    bool SaveAs() override;
    bool IsModified() const override;
    void Modify(bool modified) override;
    bool AddView(wxView* view) override;
    bool RemoveView(wxView* view) override;

    // The title of `view`'s window: the document's, and ":1", ":2"... while it has more than one.
    [[nodiscard]] wxString GetWindowTitle(const wxView& view) const;

protected:
    bool DoOpenDocument(const wxString& file) override;
    bool DoSaveDocument(const wxString& file) override;

private:
    // Message `message` (2970 or 2971) for `file` with the system's `reason`.
    void ShowFileError(int message, const wxString& file, const std::string& reason) const;
    // Every window shows the numbers anew when one comes or goes.
    void RetitleViews();
    void OnUpdateSave(wxUpdateUIEvent& event);

    std::unique_ptr<Doc> m_doc;

    wxDECLARE_DYNAMIC_CLASS(ProjectDocument);
    wxDECLARE_EVENT_TABLE();
};
