#include "ui/dialogs/TipsFile.h"

#include "platform/Settings.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

namespace {

constexpr char kSection[] = "Tip";

bool IsComment(char first)
{
    return first == ' ' || first == '\t' || first == ';' || first == '\n' || first == '\r';
}

} // namespace

TipsFile::TipsFile(Settings& settings, const std::string& path) : m_settings(settings)
{
    m_file.reset(std::fopen(path.c_str(), "rb"));
    if (!m_file) {
        return;
    }
    long position = m_settings.GetInt(kSection, "FilePos", 0);
    const std::string stamp = TimeStamp(m_file.get());
    if (stamp != m_settings.GetString(kSection, "TimeStamp", "")) {
        position = 0;
        m_settings.WriteString(kSection, "TimeStamp", stamp);
    }
    if (position < 0 || std::fseek(m_file.get(), position, SEEK_SET) != 0) {
        m_status = Status::CannotRead;
        return;
    }
    static_cast<void>(ReadNextTip());
}

TipsFile::~TipsFile()
{
    if (m_file) {
        m_settings.WriteInt(kSection, "FilePos", static_cast<int>(std::ftell(m_file.get())));
    }
}

std::string TipsFile::TimeStamp(std::FILE* file)
{
    struct stat status {};
    if (fstat(fileno(file), &status) != 0) {
        return {};
    }
    // The C library's standard time text, spelled out here so that the user's locale does not
    // change the names: a stored stamp must read the same in every language.
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    if (!localtime_r(&status.st_mtime, &local)) {
        return {};
    }
    char text[64] = {};
    std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", kDays[local.tm_wday % 7],
                  kMonths[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, local.tm_year + 1900);
    return text;
}

bool TipsFile::ReadPiece(std::string& piece)
{
    piece.clear();
    int c = 0;
    while (piece.size() < kPieceLength && (c = std::fgetc(m_file.get())) != EOF) {
        piece += static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    return !piece.empty();
}

TipsFile::Status TipsFile::ReadNextTip()
{
    if (!m_file) {
        return m_status;
    }
    // From wherever the search begins, reaching the end twice means every line has been read
    // once: a file without a tip line stops here rather than going round for ever.
    int ends = 0;
    std::string piece;
    while (ends < 2) {
        if (!ReadPiece(piece)) {
            ++ends;
            if (std::fseek(m_file.get(), 0, SEEK_SET) != 0) {
                return m_status = Status::CannotRead;
            }
            continue;
        }
        if (IsComment(piece.front())) {
            continue;
        }
        while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) {
            piece.pop_back();
        }
        m_tip = piece;
        return m_status = Status::Found;
    }
    return m_status = Status::NoTips;
}
