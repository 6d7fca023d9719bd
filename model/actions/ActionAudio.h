#pragma once

#include "model/actions/Action.h"

#include <string>

// Starts or stops one of its object's audio clips. The file is registered with the object by
// ResourcePrepare, which gives the index Execute and Generate use.
class ActionAudio final : public Action {
public:
    static constexpr int kType = 8;
    // How far Info shortens the file's path.
    static constexpr int kInfoPathLength = 20;

    // Initial values 0: the repeat flag, 1: the stop flag, 2: the file (defaults 0, 0, "").
    ActionAudio(QelInstance* owner, ChartPoint position, QelInitialValues values);

    // Record payload: repeat flag, stop flag, file. The audio index is never stored.
    void Serialize(Archive& archive) override;
    // The Audio dialog on the stop flag, the repeat flag and the file.
    [[nodiscard]] int Edit() override;
    // Plays (with the repeat flag) or stops the owner's audio at the index; nothing without one.
    [[nodiscard]] Action* Execute() override;
    // Reference, stop flag, index and, when playing, the repeat flag; empty without an index.
    [[nodiscard]] std::string Generate() const override;
    [[nodiscard]] std::string Info() const override;
    // The index of the file's absolute path in the owner's audio list (added when new); -1
    // without a file.
    void ResourcePrepare() override;

    [[nodiscard]] int GetRepeat() const { return m_repeat; }
    [[nodiscard]] int GetStop() const { return m_stop; }
    [[nodiscard]] const std::string& GetFile() const { return m_file; }
    [[nodiscard]] int GetAudioIndex() const { return m_audioIndex; }

private:
    int m_repeat;
    int m_stop;
    std::string m_file;
    int m_audioIndex = -1;
};
