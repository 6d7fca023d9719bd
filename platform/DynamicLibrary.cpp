#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace {

// dlerror() reports only the most recent failure and clears itself when read; reading it before
// an operation keeps an old message from being taken for a new one.
std::string TakeLoaderError()
{
    const char* text = dlerror();
    return text ? std::string(text) : std::string("unknown dynamic loader error");
}

} // namespace

DynamicLibrary::~DynamicLibrary()
{
    Unload();
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)),
      m_path(std::move(other.m_path)),
      m_error(std::move(other.m_error))
{
}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept
{
    if (this != &other) {
        Unload();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_path = std::move(other.m_path);
        m_error = std::move(other.m_error);
    }
    return *this;
}

bool DynamicLibrary::Load(const std::string& path)
{
    Unload();
    m_path = path;
    m_error.clear();
    if (path.empty()) {
        // dlopen(NULL) would hand back the program itself.
        m_error = "no library file name given";
        return false;
    }
    dlerror();
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        m_error = TakeLoaderError();
        return false;
    }
    return true;
}

void DynamicLibrary::Unload()
{
    if (!m_handle) {
        return;
    }
    dlerror();
    if (dlclose(std::exchange(m_handle, nullptr)) != 0) {
        m_error = TakeLoaderError();
    }
}

void* DynamicLibrary::Symbol(const char* name) const
{
    if (!m_handle || !name) {
        return nullptr;
    }
    return dlsym(m_handle, name);
}
