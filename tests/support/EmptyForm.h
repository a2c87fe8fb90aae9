#pragma once

#include "FormDescription.h"
#include "TForm.h"

// A form with an empty stored description, of the given client size, for trying controls made
// by hand on it.
class EmptyForm : public TForm {
public:
    explicit EmptyForm(int Width = 300, int Height = 200) { SetClientSize(Width, Height); }

    const FormDescription& StoredDescription() const override
    {
        static const FormDescription none;
        return none;
    }
};
