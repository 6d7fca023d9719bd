#pragma once

#include "model/actions/ActionEditors.h"

class AudioSession;
class FilePicker;
struct Histories;

// The built-in actions' property dialogs over the program's top window, with the program's
// histories, file dialog and audio session (for the Audio preview), all borrowed for the
// program's run.
class WxActionEditors final : public ActionEditors {
public:
    WxActionEditors(Histories& histories, FilePicker& files, AudioSession& audio)
        : m_histories(histories), m_files(files), m_audio(audio)
    {
    }

    bool EditCondition(QelInstance& owner, std::string& expression) override;
    bool EditEvent(QelInstance& owner, EventChoice& choice) override;
    bool EditTimer(int& tenths, int& timerId) override;
    bool EditPause(int& tenths) override;
    bool EditInternet(QelInstance& owner, std::string& url, int& target) override;
    bool EditAssign(QelInstance& owner, AssignChoice& choice) override;
    bool EditAudio(int& stop, int& repeat, std::string& file) override;
    bool EditOutput(int& where, std::string& text) override;
    bool EditVisible(int& choice) override;
    bool EditCursor(int& cursorCode) override;

private:
    Histories& m_histories;
    FilePicker& m_files;
    AudioSession& m_audio;
};
