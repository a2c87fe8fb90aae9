#pragma once

#include "Accessibility.h"
#include "WebPage.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class TControl;
class TForm;

// A form's accessibility model as page elements (AccessibleLayer.js): each control the form
// tells about gets an element of its role, which the page keeps while the control lives, so that
// a screen reader keeps its place. A question that names a group of radio buttons is that
// group's fieldset and legend; the rest follow their roles. What the form tells is only noted
// here, inside the program's handler, and shown once the event has been handled (Show).
class WebAccessible {
public:
    explicit WebAccessible(TForm& Form)
        : m_Form(Form)
    {
    }

    // The form told Event about Control (null: the form itself). Announcements count only
    // while the window shows: the page is read whole as it opens.
    void Changed(AccessibleEvent Event, TControl* Control, bool Showing);
    // The elements in step with the form, and the news told since, when anything changed.
    void Show();
    // The control behind an element's id; null once it is gone.
    TControl* ControlOf(int32_t Id) const;

private:
    int32_t IdOf(TControl* Control);

    TForm& m_Form;
    bool m_Changed = true;
    std::map<TControl*, int32_t> m_Ids;
    int32_t m_LastId = 0;
    std::optional<WebPage::Announcement> m_News;
};
