#pragma once

#include <string>

struct ProjectSummary;

// Where the project object stands in the presentation view, in the view's (unscrolled)
// coordinates: the offset of its top-left corner and its size. Its rectangle includes the left
// and top edges and excludes the right and bottom ones.
class ObjectPlacement {
public:
    // Centres the object on each axis where the view is larger than the object (the odd pixel
    // goes to the right or bottom); on an axis where it is not, the object starts at 0 and the
    // view scrolls over it.
    void Center(int viewWidth, int viewHeight, int objectWidth, int objectHeight);

    [[nodiscard]] int GetX() const { return m_x; }
    [[nodiscard]] int GetY() const { return m_y; }
    [[nodiscard]] int GetWidth() const { return m_width; }
    [[nodiscard]] int GetHeight() const { return m_height; }
    [[nodiscard]] int GetRight() const { return m_x + m_width; }
    [[nodiscard]] int GetBottom() const { return m_y + m_height; }

    [[nodiscard]] bool Contains(int x, int y) const;
    // A view coordinate relative to the object, clamped to 0..width (0..height): the result
    // may equal the width or height.
    [[nodiscard]] int ToObjectX(int x) const;
    [[nodiscard]] int ToObjectY(int y) const;

    // The text under the object: "Author:", "Organization:" and "Description:" blocks for the
    // fields that are set, lines broken by LF then CR as the stored projects expect.
    [[nodiscard]] static std::string SummaryText(const ProjectSummary& summary);

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};
