#pragma once

#include "platform/RegularFile.h"

#include <cstdio>
#include <string>

class Settings;

// The tips file: one tip a line, read one tip per use from where the last use stopped ("Tip"/
// "FilePos"), from the beginning again when the file has changed ("Tip"/"TimeStamp") and after
// its last line. Lines that are empty or begin with a blank, a tab or ";" are comments; line ends
// may be LF or CR LF and are not part of a tip; a line longer than kPieceLength characters gives
// its first kPieceLength characters as one tip and the rest as the next line. The file is open
// from construction to destruction; destruction stores the position reached.
class TipsFile {
public:
    static constexpr size_t kPieceLength = 999;
    static constexpr char kFileName[] = "Lumbra.tip";

    enum class Status {
        Found,     // the tip is in GetTip
        NoFile,    // the file could not be opened
        CannotRead, // seeking in the file failed
        NoTips,    // a whole pass over the file found no tip line
    };

    // Opens `path` (the system's form) and reads the first tip; `settings` is borrowed and
    // outlives the file.
    TipsFile(Settings& settings, const std::string& path);
    ~TipsFile();
    TipsFile(const TipsFile&) = delete;
    TipsFile& operator=(const TipsFile&) = delete;

    // The next tip after the current one.
    Status ReadNextTip();

    [[nodiscard]] bool IsOpen() const { return m_file != nullptr; }
    [[nodiscard]] Status GetStatus() const { return m_status; }
    [[nodiscard]] const std::string& GetTip() const { return m_tip; }

    // The file's time stamp as the settings keep it ("Tue Mar 17 09:30:00 1998", local time, of
    // its last change); "" when it has none.
    [[nodiscard]] static std::string TimeStamp(std::FILE* file);

private:
    [[nodiscard]] bool ReadPiece(std::string& piece);

    Settings& m_settings;
    FilePtr m_file;
    std::string m_tip;
    Status m_status = Status::NoFile;
};
