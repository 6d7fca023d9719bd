#pragma once

#include "model/document/HintFlags.h"

#include <string>

class Settings;

// The program-wide options of the "Options" section, as the application holds them between
// start-up and exit.
struct AppOptions {
    static constexpr int kBeginner = 0;
    static constexpr int kExpert = 1;

    int userLevel = kBeginner;
    // Program file of the preview browser; empty means the desktop's default handler.
    std::string browser;
    int browserLocal = 0;
    int promotionButton = 1;
    std::string nonJavaMessage;
};

// Reads and writes the "Options" and "Hints" settings with their defaults. They are read once
// at start-up and written once at exit, every key every time.
class AppSettings {
public:
    // Missing keys take their defaults; a user level other than 0 or 1 is brought to the
    // nearer of the two.
    static void Read(const Settings& settings, AppOptions& options, HintFlags& hints);
    static void Write(Settings& settings, const AppOptions& options, const HintFlags& hints);
};
