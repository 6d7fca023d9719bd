#pragma once

// Small stateless helpers on strings, angles, durations and paths, compiled into both the program
// and the plug-in. Strings are 8-bit text; positions are zero-based character offsets.

#include <string>
#include <string_view>

// Skips delimiters from `position`, then reads the token up to the next delimiter. Returns false
// (token unchanged) at the end of the text; the position is left on the delimiter that ended the
// token, so calling again walks the text.
bool NextToken(std::string_view text, std::string_view delimiters, std::string& token, int& position);

// Removes `count` characters at `position`; false and nothing changed when the range does not fit.
bool DeleteChars(std::string& text, int position, int count);

// Inserts `insert` at `position`, clamped to 0..length. Always true.
bool InsertString(std::string& text, int position, std::string_view insert);

// DeleteChars then InsertString at the same place; false and nothing changed when the range
// does not fit.
bool ReplaceChars(std::string& text, int position, int count, std::string_view replacement);

// `text` with a to z made capitals and every other byte as it is, whatever the locale (keywords
// are matched without regard to case).
[[nodiscard]] std::string AsciiUpperCase(std::string_view text);
// Whether `a` sorts before `b` with ASCII letter case ignored (the order of sorted lists).
[[nodiscard]] bool AsciiLessIgnoringCase(std::string_view a, std::string_view b);
// Whether `a` and `b` are the same text with ASCII letter case ignored.
[[nodiscard]] bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b);

// Direction of the line from (x1, y1) to (x2, y2) in radians, clockwise from "up" in screen
// coordinates (0 up, pi/2 right, pi down, 3pi/2 left); 0 for a point.
double LineAngle(int x1, int y1, int x2, int y2);
double LineAngle(double x1, double y1, double x2, double y2);

// One correction into 0..2pi in each direction, no loop.
double NormalizeAngle(double angle);

// Durations are tenths of a second.
void SplitTenths(int value, int& minutes, int& seconds, int& tenths);
int JoinTenths(int minutes, int seconds, int tenths);
std::string FormatTenths(int value); // "mm:ss.t"

// The path with its folder shortened to ".../<last folder>/" when it is longer than `maxLength`.
std::string AbbreviatePath(std::string_view path, int maxLength);

std::string IntToString(int value);

// The file name and extension of a stored or system path, whichever separator it uses.
[[nodiscard]] std::string_view FileNamePart(std::string_view path);

// folder + subfolder + file name, as a full path (see the definition for the separator rules).
std::string CombinePath(std::string folder, std::string subfolder, std::string fileName);

// The string resource `id`, "" when there is none.
std::string LoadStringResource(int id);

// The stored `path` as the system takes it (NativePath), made absolute against
// ProgramDirectory() and normalised lexically ("." and ".." resolved); paths that are already
// absolute are only converted; "" stays "". The result is the system's form, not the model's
// text: it is for opening files and for lists of files, and goes through PathFromNative where it
// is shown or written into the page.
std::string AbsolutePath(std::string_view path);

// The folder of the running executable (from /proc/self/exe), ending in "/", as the system's
// bytes: a folder such as "Документы" has no form in the model's Windows-1252 text. Called from
// the plug-in it still names the program's folder.
std::string ProgramDirectory();

// Tests point ProgramDirectory() elsewhere (`folder` in the system's form); an empty folder
// restores the real one. The folder is also put into the environment (LUMBRA_PROGRAM_DIR), which
// ProgramDirectory() consults next, so that a plug-in loaded into the same process, with its own
// copy of this code, sees it too.
void SetProgramDirectoryForTesting(std::string folder);

// A stored path in the form the file system takes: stored paths keep their "\" separators
// (projects written elsewhere hold "Fonts\font1.vlf"); they become "/" only when a file is opened.
// The model's Windows-1252 text becomes the system's UTF-8. Every path handed to the system goes
// through here.
[[nodiscard]] std::string NativePath(std::string_view storedPath);

// A path the system gave (UTF-8) as the model keeps it (Windows-1252; '?' for what it lacks).
[[nodiscard]] std::string PathFromNative(std::string_view nativePath);

// `text` for a double-quoted HTML attribute: & " < > become entities; the browser decodes them
// before the applet reads the value.
std::string EscapeHtml(std::string_view text);
// A path in the system's form as EscapeHtml gives it, in the page's Windows-1252 text: what the
// code page lacks is written as character references, so a browser hands the applet the path.
std::string EscapeHtmlPath(std::string_view nativePath);
