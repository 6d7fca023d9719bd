#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Every byte of the file at `path`; empty when it cannot be read.
[[nodiscard]] inline std::string ReadFileContent(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
