#pragma once

class Doc;

// The presentation windows of the documents, as the play engine reaches them. Each document has
// at most one presentation view; every call names the document whose view is meant.
class PresentationViews {
public:
    // Brings the presentation view of `document` to the front, creating its window when the
    // document has none.
    virtual void Activate(Doc& document) = 0;
    // Paints the whole presentation view of `document` again, background included; nothing when
    // it has no view.
    virtual void Invalidate(Doc& document) = 0;

protected:
    ~PresentationViews() = default;
};
