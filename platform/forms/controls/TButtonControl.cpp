#include "TButtonControl.h"

#include "EventDispatch.h"
#include "TForm.h"

void TButtonControl::Click()
{
    DispatchEvent(*this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

// A button types nothing, so every other key is the form's, as if its window had it.
bool TButtonControl::KeyPressed(TKey Key)
{
    if (Key != TKey::Enter)
        return Parent() != nullptr && Parent()->KeyPressed(Key);
    Click();
    return true;
}
