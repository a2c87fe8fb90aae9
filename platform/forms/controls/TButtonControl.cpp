#include "TButtonControl.h"

#include "EventDispatch.h"

void TButtonControl::Click()
{
    DispatchEvent(*this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

bool TButtonControl::KeyPressed(TKey Key)
{
    if (Key != TKey::Enter)
        return TControl::KeyPressed(Key);
    Click();
    return true;
}
