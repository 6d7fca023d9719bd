#pragma once

// Shows topics of the program's help book by their context numbers.
class HelpViewer {
public:
    virtual void DisplayContext(int contextNumber) = 0;

protected:
    ~HelpViewer() = default;
};
