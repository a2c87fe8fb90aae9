/*
 * Gives a form's controls lasting numbers and shows them to the page as a list of elements.
 * Changed notes that something is different and holds the latest announcement; Show later reads
 * the form's whole list and sends it on together with that news. Both take their numbers from
 * IdOf, and ControlOf leads from a number the page sends back to the control.
 */
#include "WebAccessible.h"

#include "TForm.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {
const char* RoleName(AccessibleRole Role, bool NamesAGroup)
{
    // The flag matters for static text alone; a role without a case here is shown as text.
    switch (Role) {
    case AccessibleRole::StaticText:
        return NamesAGroup ? "group" : "text";
    case AccessibleRole::RadioButton:
        return "radio";
    case AccessibleRole::PushButton:
        return "button";
    case AccessibleRole::Image:
        return "image";
    default:
        return "text";
    }
}
}

void WebAccessible::Changed(AccessibleEvent Event, TControl* Control, bool Showing)
{
    m_Changed = true;
    if (Event == AccessibleEvent::ControlGone) {
        const auto gone = m_Ids.find(Control);
        if (gone == m_Ids.end())
            return;
        // News still waiting for a control that is gone would name an element the next list lacks.
        if (m_News && m_News->Id == gone->second)
            m_News.reset();
        m_Ids.erase(gone);
        return;
    }
    if (Event == AccessibleEvent::Announcement && Control != nullptr && Showing)
        m_News = WebPage::Announcement { IdOf(Control), Control->Accessible().Name };
}

int32_t WebAccessible::IdOf(TControl* Control)
{
    // Numbers start at 1 and are not given out again, so 0 stays free for "no parent", and an old
    // number cannot come to mean a new control made at the same address.
    const auto [at, made] = m_Ids.try_emplace(Control, m_LastId + 1);
    if (made)
        ++m_LastId;
    return at->second;
}

TControl* WebAccessible::ControlOf(int32_t Id) const
{
    const auto at = std::find_if(
        m_Ids.begin(), m_Ids.end(), [Id](const auto& Entry) { return Entry.second == Id; });
    return at == m_Ids.end() ? nullptr : at->first;
}

void WebAccessible::Show()
{
    if (!m_Changed)
        return;
    // Cleared before the form is asked, so a change told meanwhile brings another Show.
    m_Changed = false;
    const std::vector<AccessibleNode> children = m_Form.AccessibleChildren();
    // Collected ahead of the nodes, since a label's role depends on buttons that may come after it
    // in the list.
    std::set<const TControl*> groups;
    for (const AccessibleNode& child : children)
        if (child.Role == AccessibleRole::RadioButton && child.Group != nullptr)
            groups.insert(child.Group);
    std::vector<WebPage::AccessibleNode> nodes;
    nodes.reserve(children.size());
    for (const AccessibleNode& child : children) {
        // A radio button whose group is not shown stands on its own.
        const bool grouped = child.Group != nullptr
            && std::any_of(children.begin(), children.end(),
                [&child](const AccessibleNode& Other) { return Other.Control == child.Group; });
        nodes.push_back({
            .Id = IdOf(child.Control),
            .Parent = grouped ? IdOf(child.Group) : 0,
            .Role = RoleName(child.Role, groups.count(child.Control) != 0),
            .Name = child.Name,
            .X = child.Box.Left,
            .Y = child.Box.Top,
            .Width = child.Box.Width,
            .Height = child.Box.Height,
            .Checked = child.States.Checked,
            .Enabled = child.States.Enabled,
            .Focused = child.States.Focused,
        });
    }
    WebPage::ShowAccessible(nodes, m_News ? &*m_News : nullptr);
    m_News.reset();
}
