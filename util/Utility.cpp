#include "util/Utility.h"

#include "platform/StringTable.h"
#include "platform/Windows1252.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The decimal literals the stored directions were computed with; not the exact pi/2 and 2pi.
constexpr double kQuarterTurn = 1.5707963267949;
constexpr double kFullTurn = 6.2831853071796;

// Lets a plug-in loaded into a test process see the folder the test chose (the plug-in links its
// own copy of this file, so the override below does not reach it).
constexpr const char* kProgramDirectoryVariable = "LUMBRA_PROGRAM_DIR";

std::string& ProgramDirectoryOverride()
{
    static std::string folder;
    return folder;
}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string WithTrailingSeparator(std::string folder)
{
    if (!folder.empty() && !IsSeparator(folder.back())) {
        folder += '/';
    }
    return folder;
}

// The root of `path` in normalised form: "/" for "/" or "\", "X:/" for a drive with a separator,
// "X:" for a bare drive, "" for a relative path. `length` receives the characters it spans.
std::string RootOf(std::string_view path, size_t& length)
{
    if (!path.empty() && IsSeparator(path[0])) {
        length = 1;
        return "/";
    }
    if (path.size() >= 2 && path[1] == ':') {
        bool separator = path.size() >= 3 && IsSeparator(path[2]);
        length = separator ? 3 : 2;
        return std::string(path.substr(0, 2)) + (separator ? "/" : "");
    }
    length = 0;
    return "";
}

// Resolves ".", ".." and repeated separators without touching the file system; ".." never climbs
// above the root. Both separators are read, "/" is written; a trailing separator is kept.
std::string NormalisePath(std::string_view path)
{
    size_t rootLength = 0;
    std::string root = RootOf(path, rootLength);
    std::vector<std::string_view> parts;
    size_t start = rootLength;
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) {
            ++end;
        }
        std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else if (root.empty()) {
                parts.push_back(part);
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        result += parts[i];
        if (i + 1 < parts.size()) {
            result += '/';
        }
    }
    if (!parts.empty() && IsSeparator(path.back())) {
        result += '/';
    }
    return result;
}

std::string CurrentDirectory()
{
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) {
            return "";
        }
        buffer.resize(buffer.size() * 2);
    }
    return WithTrailingSeparator(PathFromNative(buffer.data()));
}

std::string ExecutableDirectory()
{
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return "";
        }
        if (static_cast<size_t>(length) < buffer.size()) {
            std::string file(buffer.data(), static_cast<size_t>(length));
            return file.substr(0, file.rfind('/') + 1);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

bool NextToken(std::string_view text, std::string_view delimiters, std::string& token, int& position)
{
    const int length = static_cast<int>(text.size());
    if (position < 0) {
        position = 0;
    }
    auto isDelimiter = [&](int i) {
        return delimiters.find(text[static_cast<size_t>(i)]) != std::string_view::npos;
    };
    while (position < length && isDelimiter(position)) {
        ++position;
    }
    if (position >= length) {
        return false;
    }
    const int start = position;
    while (position < length && !isDelimiter(position)) {
        ++position;
    }
    token.assign(text.substr(static_cast<size_t>(start), static_cast<size_t>(position - start)));
    return true;
}

bool DeleteChars(std::string& text, int position, int count)
{
    // Negative values would address characters outside the text.
    if (position < 0 || count < 0 ||
        static_cast<int64_t>(text.size()) < static_cast<int64_t>(position) + count) {
        return false;
    }
    text.erase(static_cast<size_t>(position), static_cast<size_t>(count));
    return true;
}

bool InsertString(std::string& text, int position, std::string_view insert)
{
    size_t at = position < 0 ? 0 : std::min(static_cast<size_t>(position), text.size());
    text.insert(at, insert);
    return true;
}

bool ReplaceChars(std::string& text, int position, int count, std::string_view replacement)
{
    if (!DeleteChars(text, position, count)) {
        return false;
    }
    return InsertString(text, position, replacement);
}

std::string AsciiUpperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

bool AsciiLessIgnoringCase(std::string_view a, std::string_view b)
{
    return AsciiUpperCase(a) < AsciiUpperCase(b);
}

bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) {
            return false;
        }
    }
    return true;
}

double LineAngle(int x1, int y1, int x2, int y2)
{
    return LineAngle(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                     static_cast<double>(y2));
}

double LineAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0.0 && dy == 0.0) {
        return 0.0;
    }
    double angle = std::atan2(dy, dx) + kQuarterTurn;
    if (angle < 0.0) {
        angle += kFullTurn;
    }
    if (angle > kFullTurn) {
        angle -= kFullTurn;
    }
    return angle;
}

double NormalizeAngle(double angle)
{
    if (angle < 0.0) {
        angle += kFullTurn;
    }
    if (angle > kFullTurn) {
        angle -= kFullTurn;
    }
    return angle;
}

void SplitTenths(int value, int& minutes, int& seconds, int& tenths)
{
    minutes = 0;
    seconds = 0;
    tenths = 0;
    if (value <= 0) {
        return;
    }
    minutes = value / 600;
    const int rest = value % 600;
    if (rest <= 0) {
        return;
    }
    seconds = rest / 10;
    tenths = rest % 10;
}

int JoinTenths(int minutes, int seconds, int tenths)
{
    // Wraps like the 32-bit arithmetic the values were stored with, without undefined overflow.
    const int64_t total = static_cast<int64_t>(minutes) * 600 + static_cast<int64_t>(seconds) * 10 +
                          static_cast<int64_t>(tenths);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(total)));
}

std::string FormatTenths(int value)
{
    int minutes = 0;
    int seconds = 0;
    int tenths = 0;
    SplitTenths(value, minutes, seconds, tenths);
    // All three are non-negative here; minutes take two digits at least, seconds exactly two.
    std::string text = minutes < 10 ? "0" : "";
    text += IntToString(minutes);
    text += seconds < 10 ? ":0" : ":";
    text += IntToString(seconds);
    text += '.';
    text += IntToString(tenths);
    return text;
}

std::string AbbreviatePath(std::string_view path, int maxLength)
{
    if (static_cast<int64_t>(path.size()) <= maxLength) {
        return std::string(path);
    }
    const size_t driveLength = path.size() >= 2 && path[1] == ':' ? 2 : 0;
    size_t folderEnd = driveLength;
    for (size_t i = driveLength; i < path.size(); ++i) {
        if (IsSeparator(path[i])) {
            folderEnd = i + 1;
        }
    }
    const std::string_view folder = path.substr(driveLength, folderEnd - driveLength);
    // The last piece of the folder between separators; a folder without one is left as it is.
    size_t lastEnd = folder.size();
    while (lastEnd > 0 && IsSeparator(folder[lastEnd - 1])) {
        --lastEnd;
    }
    size_t lastStart = lastEnd;
    while (lastStart > 0 && !IsSeparator(folder[lastStart - 1])) {
        --lastStart;
    }
    if (lastStart == lastEnd) {
        return std::string(path);
    }
    const char separator = path.find('\\') != std::string_view::npos ? '\\' : '/';
    std::string result(path.substr(0, driveLength));
    result += separator;
    result += "...";
    result += separator;
    result += folder.substr(lastStart, lastEnd - lastStart);
    result += separator;
    result += path.substr(folderEnd);
    return result;
}

std::string IntToString(int value)
{
    // Digits are produced from the magnitude as unsigned, so the most negative value works too.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char digits[12];
    size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::string text = value < 0 ? "-" : "";
    while (count > 0) {
        text += digits[--count];
    }
    return text;
}

std::string_view FileNamePart(std::string_view path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string CombinePath(std::string folder, std::string subfolder, std::string fileName)
{
    while (!folder.empty() && IsBlank(folder.back())) {
        folder.pop_back();
    }
    size_t blanks = 0;
    while (blanks < subfolder.size() && IsBlank(subfolder[blanks])) {
        ++blanks;
    }
    subfolder.erase(0, blanks);
    // Unlike WithTrailingSeparator, an empty folder becomes the root here.
    auto endInSeparator = [](std::string& text) {
        if (text.empty() || !IsSeparator(text.back())) {
            text += '/';
        }
    };
    // A subfolder that begins with a separator is not used at all.
    if (!subfolder.empty() && !IsSeparator(subfolder.front())) {
        endInSeparator(folder);
        folder += subfolder;
    }
    while (!folder.empty() && IsBlank(folder.back())) {
        folder.pop_back();
    }
    endInSeparator(folder);
    std::string combined = folder + fileName;
    // A relative combination is completed against the current folder, as a full path is.
    size_t rootLength = 0;
    if (RootOf(combined, rootLength).empty()) {
        combined = CurrentDirectory() + combined;
    }
    return NormalisePath(combined);
}

std::string LoadStringResource(int id)
{
    return std::string(StringTable::Get(id));
}

std::string AbsolutePath(std::string_view path)
{
    if (path.empty()) {
        return "";
    }
    if (path.size() >= 2 && (IsSeparator(path[0]) || path[1] == ':')) {
        return NativePath(path);
    }
    // The folder is joined in the system's form: the model's text may not be able to hold it.
    return NormalisePath(ProgramDirectory() + NativePath(path));
}

std::string ProgramDirectory()
{
    if (!ProgramDirectoryOverride().empty()) {
        return ProgramDirectoryOverride();
    }
    if (const char* folder = std::getenv(kProgramDirectoryVariable); folder && *folder) {
        return WithTrailingSeparator(folder);
    }
    static const std::string executableFolder = ExecutableDirectory();
    return executableFolder;
}

void SetProgramDirectoryForTesting(std::string folder)
{
    ProgramDirectoryOverride() = WithTrailingSeparator(std::move(folder));
    if (ProgramDirectoryOverride().empty()) {
        unsetenv(kProgramDirectoryVariable);
    } else {
        setenv(kProgramDirectoryVariable, ProgramDirectoryOverride().c_str(), 1);
    }
}

std::string NativePath(std::string_view storedPath)
{
    std::string path = Windows1252ToUtf8(storedPath);
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

std::string PathFromNative(std::string_view nativePath)
{
    return Utf8ToWindows1252(nativePath);
}

std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string EscapeHtmlPath(std::string_view nativePath)
{
    // Escaping touches only ASCII, so it may come first and leave the references alone.
    return Utf8ToWindows1252Html(EscapeHtml(nativePath));
}
