/*
 * Works out where the project object stands in the view, converts view points to object points and
 * builds the summary text. Center must run first: until then the rectangle is empty and Contains
 * is false everywhere.
 */
#include "ui/present/ObjectPlacement.h"

#include "model/document/Doc.h"

#include <algorithm>

namespace {

// A view of 101 and an object of 40 give 30, leaving 31 on the far side.
int CenterAxis(int view, int object)
{
    return view > object ? (view - object) / 2 : 0;
}

constexpr std::string_view kBreak = "\n\r";

} // namespace

void ObjectPlacement::Center(int viewWidth, int viewHeight, int objectWidth, int objectHeight)
{
    // Negative sizes become 0, since std::clamp below needs an upper bound not less than 0.
    m_width = std::max(objectWidth, 0);
    m_height = std::max(objectHeight, 0);
    m_x = CenterAxis(viewWidth, m_width);
    m_y = CenterAxis(viewHeight, m_height);
}

bool ObjectPlacement::Contains(int x, int y) const
{
    return x >= m_x && x < GetRight() && y >= m_y && y < GetBottom();
}

int ObjectPlacement::ToObjectX(int x) const
{
    // With the object at 30 and 40 wide, 10 gives 0, 50 gives 20 and 100 gives 40.
    return std::clamp(x - m_x, 0, m_width);
}

int ObjectPlacement::ToObjectY(int y) const
{
    return std::clamp(y - m_y, 0, m_height);
}

std::string ObjectPlacement::SummaryText(const ProjectSummary& summary)
{
    std::string text;
    if (!summary.firstName.empty() || !summary.surname.empty()) {
        text += "Author:";
        text += kBreak;
        if (!summary.firstName.empty()) {
            text += summary.firstName + " ";
        }
        text += summary.surname;
        text += kBreak;
        text += kBreak;
    }
    if (!summary.organisation.empty()) {
        text += "Organization:";
        text += kBreak;
        text += summary.organisation;
        text += kBreak;
        text += kBreak;
    }
    if (!summary.description.empty()) {
        text += "Description:";
        text += kBreak;
        text += summary.description;
    }
    return text;
}
