#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A private temporary folder of small Sun audio files, removed with the object.
class AuFolder {
public:
    AuFolder()
    {
        char pattern[] = "/tmp/lumbra-au-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        m_folder = made ? made : "/tmp";
    }
    ~AuFolder() { std::filesystem::remove_all(m_folder); }
    AuFolder(const AuFolder&) = delete;
    AuFolder& operator=(const AuFolder&) = delete;

    // A short mu-law, 8000 Hz, mono Sun audio file.
    std::string Write(const std::string& name) const
    {
        const std::string path = m_folder + "/" + name;
        const unsigned char header[] = {'.', 's', 'n', 'd', 0, 0, 0, 24, 0, 0, 0, 8,
                                        0,   0,   0,   1,   0, 0, 31, 64, 0, 0, 0, 1};
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out.write("\xff\x7f\xff\x7f\xff\x7f\xff\x7f", 8);
        return path;
    }

private:
    std::string m_folder;
};

// The "play ..." lines of a fake mixer's log.
inline std::vector<std::string> Plays(std::vector<std::string> log)
{
    std::erase_if(log, [](const std::string& line) { return line.rfind("play ", 0) != 0; });
    return log;
}
