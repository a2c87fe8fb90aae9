#pragma once

#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"

#include <functional>
#include <string>

// The small window that asks for the student's surname and name before the test, when the test's
// results go to the teacher: a caption band in the test window's style, a text field of the
// system's own (so that a Cyrillic keyboard layout and input methods work as everywhere) and the
// start button, enabled once something other than spaces is typed. Enter in the field starts too.
class TNameForm : public TForm {
public:
    TNameForm() = default;

    TLabel* Label1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TEdit* Edit1 = nullptr;

    void FormCreate(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void BitBtn1Click(TObject* Sender);

    // The name typed, without the spaces around it (UTF-8); empty while only spaces are typed.
    std::string StudentName() const;

    // Called when the student starts the test, with StudentName(), when set.
    std::function<void(const std::string& Name)> OnStart;

    const FormDescription& StoredDescription() const override;

protected:
    void BindComponent(const std::string& Name, TControl& Control) override;
    TNotifyEvent NotifyHandler(const std::string& Name) override;
};

// Text without the spaces and tabs around it.
std::string WithoutSurroundingSpaces(const std::string& Text);
