#pragma once

#include <string>

// One shared library loaded with dlopen(RTLD_NOW | RTLD_LOCAL), unloaded when this object dies.
// Move-only. After a failed Load the library is not loaded and Error() holds the loader's text.
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Unloads what is held, then loads `path` (a file path; names without "/" are looked up on
    // the loader's search path). False on failure, with Error() set.
    [[nodiscard]] bool Load(const std::string& path);

    // Unloads the library now; nothing when none is loaded. Every address obtained from Symbol
    // becomes invalid.
    void Unload();

    [[nodiscard]] bool IsLoaded() const { return m_handle != nullptr; }

    // The address of the exported symbol `name`, or nullptr when it is missing or nothing is
    // loaded. Valid until Unload.
    [[nodiscard]] void* Symbol(const char* name) const;

    // Symbol cast to a function pointer type, e.g. Function<QelCheckFn>("QelCheck").
    template <typename F>
    [[nodiscard]] F Function(const char* name) const
    {
        return reinterpret_cast<F>(Symbol(name));
    }

    // The loader's message for the last failed Load or Unload ("" after a success).
    [[nodiscard]] const std::string& Error() const { return m_error; }

    // The path given to the last Load.
    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    void* m_handle = nullptr;
    std::string m_path;
    std::string m_error;
};
