#pragma once

#include <string>

// The two small projects the window tests open, written by the program's own model code and its
// project file writer, so that they are exactly what the program itself saves. Each needs the
// sign plug-in beside the program (the program directory set for the test).
namespace fixtures {

// The sign scrolls "Hello, world!" in from the right, again and again; its author is "Smith" and
// its description "A sign that says hello".
inline constexpr char kGreetingAuthor[] = "Smith";
inline constexpr char kGreetingDescription[] = "A sign that says hello";
// Empty on success, otherwise why the file could not be written.
[[nodiscard]] std::string WriteGreeting(const std::string& path);

// A sign with nothing to show whose charts answer the mouse and the keyboard on the console:
// MouseDown writes "down {mouseX},{mouseY}", MouseUp "up", Key "key {key}". Its actions are
// marked as edited by hand.
inline constexpr char kReactiveDescription[] = "Click or type on the sign";
[[nodiscard]] std::string WriteReactive(const std::string& path);

} // namespace fixtures
