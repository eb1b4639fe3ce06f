// SPDX-License-Identifier: GPL-3.0-or-later
// Libraries opened at run time, at first use, so a run that never needs one never loads it.
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* soname)
    : name_(soname)
    , handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_)
        problem_ = ::dlerror();
}

void* SharedLibrary::symbolOf(const char* symbol)
{
    if (!handle_)
        return nullptr;
    void* found = ::dlsym(handle_, symbol);
    // Only the first missing symbol is noted; later ones still return null.
    if (!found && problem_.empty())
        problem_ = name_ + " has no " + symbol;
    return found;
}

} // namespace platform
