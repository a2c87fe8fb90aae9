/*
 * Loads the OLE and accessibility libraries on the first Get and looks up the functions in them by
 * name. The result is kept for the life of the program, and Get hands it out only if all four
 * functions were found.
 */
#include "Win32OleAccess.h"

const IID AccessibleInterfaceId
    = { 0x618736e0, 0x3c3d, 0x11cf, { 0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71 } };
const IID DispatchInterfaceId
    = { 0x00020400, 0x0000, 0x0000, { 0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 } };
const IID UnknownInterfaceId
    = { 0x00000000, 0x0000, 0x0000, { 0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 } };

namespace {
// GetProcAddress's generic pointer as the function's own type.
template <class Function> void Bind(HMODULE Library, const char* Name, Function& Target)
{
    // A name the library does not export leaves Target null, which Get checks for.
    Target
        = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(Library, Name)));
}

HMODULE SystemLibrary(const wchar_t* Name)
{
    // Searches the system folder alone, so a library of the same name beside the program is not
    // picked up.
    return LoadLibraryExW(Name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

Win32OleAccess Load()
{
    Win32OleAccess access;
    HMODULE com = SystemLibrary(L"ole32.dll");
    HMODULE automation = SystemLibrary(L"oleaut32.dll");
    HMODULE accessibility = SystemLibrary(L"oleacc.dll");
    if (com == nullptr || automation == nullptr || accessibility == nullptr)
        return access;
    HRESULT(WINAPI * initialize)(void*, DWORD) = nullptr;
    Bind(com, "CoInitializeEx", initialize);
    // The objects are called from the event loop's thread alone; a thread already in an
    // apartment keeps it.
    if (initialize != nullptr)
        initialize(nullptr, COINIT_APARTMENTTHREADED);
    Bind(accessibility, "LresultFromObject", access.LresultFromObject);
    Bind(accessibility, "AccessibleObjectFromWindow", access.AccessibleObjectFromWindow);
    Bind(accessibility, "CreateStdAccessibleObject", access.CreateStdAccessibleObject);
    Bind(automation, "SysAllocString", access.SysAllocString);
    // The libraries are not freed, since the function pointers are valid only while they stay
    // loaded.
    return access;
}
}

const Win32OleAccess* Win32OleAccess::Get()
{
    // Load runs once, and a failure is remembered too. Only the thread making this first call has
    // its apartment set up.
    static const Win32OleAccess access = Load();
    if (access.LresultFromObject == nullptr || access.AccessibleObjectFromWindow == nullptr
        || access.CreateStdAccessibleObject == nullptr || access.SysAllocString == nullptr)
        return nullptr;
    return &access;
}
