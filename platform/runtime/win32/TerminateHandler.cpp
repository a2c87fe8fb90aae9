// The runtime's default terminate handler, in the Windows programs' own words. The one static
// libstdc++ brings demangles the exception's type name, and with its demangler and the printf
// behind it adds some 70 KB to every program; this one says the same with the type's name as the
// compiler wrote it, then aborts as that one does. Linked into each program as an object of its
// own, so that the linker never takes the library's.

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace {
void Say(const char* Text) { std::fputs(Text, stderr); }
}

namespace __gnu_cxx {
void __verbose_terminate_handler()
{
    static bool terminating = false;
    if (terminating) {
        Say("terminate called recursively\n");
        std::abort();
    }
    terminating = true;
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr) {
        Say("terminate called without an active exception\n");
        std::abort();
    }
    Say("terminate called after throwing an instance of '");
    Say(type->name());
    Say("'\n");
    try {
        throw;
    } catch (const std::exception& error) {
        Say("  what():  ");
        Say(error.what());
        Say("\n");
    } catch (...) {
    }
    std::abort();
}
}
