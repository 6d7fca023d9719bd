#pragma once

#include "sign/plugin/SignAction.h"

#include <cstdint>
#include <string>

class Sign;

// Selects one of the sign's fonts (type 24). Initial value: path text. Block: string path (the
// index is not stored). The path is the font file as the user chose it; resource preparation
// registers it in the sign's font list and keeps the index of its entry.
class ActionFont : public SignAction {
public:
    // `values` may be NULL: no path. The index starts at -1 either way.
    ActionFont(Sign& sign, QelInitialValues values);

    bool Edit() override;
    // Makes the font of the recorded index current (clearing the display text) and redraws.
    // Before the fonts are loaded only the index is recorded and the text cleared.
    void Execute() override;
    // "" without an index; else the index, which is the file's place in the Fonts parameter.
    [[nodiscard]] const char* Generate() override;
    // The path shortened to 20 characters.
    [[nodiscard]] const char* Info() override;
    void Serialize(QelArchive& archive) override;
    // Registers the path, made absolute against the program's folder, with the sign's font
    // list; no path gives index -1.
    void ResourcePrepare() override;

    [[nodiscard]] const std::string& Path() const { return m_path; }
    [[nodiscard]] int32_t Index() const { return m_index; }

private:
    Sign& m_sign;
    std::string m_path;
    int32_t m_index = -1;
};
