/*
 * Observes the document and shows its console output, emptying itself at the start of each run.
 */
#include "ui/present/ViewOutput.h"

#include "model/document/Doc.h"
#include "ui/document/TextBridge.h"

ViewOutput::ViewOutput(wxWindow* parent, Doc& model)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, 100),
                 wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP),
      m_model(&model)
{
    m_model->AddObserver(*this);
}

ViewOutput::~ViewOutput()
{
    Detach();
}

void ViewOutput::Detach()
{
    // The null pointer marks a console already detached, so the destructor can call this again.
    // Detach must come before the document is destroyed, or the destructor would use a dead model.
    if (m_model) {
        m_model->RemoveObserver(*this);
        m_model = nullptr;
    }
}

void ViewOutput::OnRunStarted()
{
    Clear();
}

void ViewOutput::OnConsoleText(std::string_view text)
{
    // The control's own line break; AppendText also scrolls the new line into view.
    AppendText(ToWx(text) + "\n");
}
