// What a screen reader holds of the window outlives what it stands for: the button's object once
// the result screen has hidden the button, the client's object once the window is gone. Every
// call then fails with an error the reader understands, and nothing reads a destroyed control.
#include "Win32QuizWindow.h"

#include <gtest/gtest.h>
#include <oleacc.h>

// After the toolkit's headers, whose names windows.h's macros would take.
#include "AccessibleIds.h"

namespace {
HRESULT NameOf(IAccessible& Object, LONG Id, std::wstring& Name)
{
    BSTR name = nullptr;
    const HRESULT result = Object.get_accName(ChildIdVariant(Id), &name);
    Name = name != nullptr ? std::wstring(name, SysStringLen(name)) : L"";
    SysFreeString(name);
    return result;
}

// The button: the child of the client object that is its own object.
IAccessible* ButtonObject(IAccessible& Client)
{
    long count = 0;
    Client.get_accChildCount(&count);
    for (LONG id = 1; id <= count; ++id) {
        IDispatch* child = nullptr;
        if (Client.get_accChild(ChildIdVariant(id), &child) != S_OK || child == nullptr)
            continue;
        IAccessible* object = nullptr;
        child->QueryInterface(AccessibleId, reinterpret_cast<void**>(&object));
        child->Release();
        return object;
    }
    return nullptr;
}

TEST(AccessibleLifetimeTest, ObjectsHeldPastTheirControlsAndTheWindowAnswerWithErrors)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    auto window = std::make_unique<Win32QuizWindow>(MarkedQuizLines({ 1, 1, 1, 1, 1, 1, 1, 1 }));
    IAccessible* client = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(window->Window(), static_cast<DWORD>(OBJID_CLIENT),
                  AccessibleId, reinterpret_cast<void**>(&client)),
        S_OK);
    IAccessible* button = ButtonObject(*client);
    ASSERT_NE(button, nullptr);
    std::wstring name;
    EXPECT_EQ(NameOf(*button, CHILDID_SELF, name), S_OK);
    EXPECT_EQ(name, L"следующий вопрос");
    EXPECT_EQ(NameOf(*client, 99, name), E_INVALIDARG) << "no such child";

    for (int question = 1; question <= 8; ++question)
        window->Answer(1);
    EXPECT_EQ(NameOf(*button, CHILDID_SELF, name), E_INVALIDARG) << "the button is hidden";
    EXPECT_EQ(NameOf(*client, 1, name), S_OK);
    EXPECT_EQ(name, L"МОЛОДЦЫ!");

    window.reset();
    EXPECT_EQ(NameOf(*client, CHILDID_SELF, name), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(NameOf(*button, CHILDID_SELF, name), CO_E_OBJNOTCONNECTED);
    long count = -1;
    EXPECT_EQ(client->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(count, 0);
    button->Release();
    client->Release();
    CoUninitialize();
}
}
