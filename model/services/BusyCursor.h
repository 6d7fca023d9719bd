#pragma once

// The pointer shown while the program works without taking input (a page being generated, a
// sound being converted). Calls nest: the wait cursor stays until every Begin has its End.
// Use WaitCursor rather than calling these directly.
class BusyCursor {
public:
    virtual void Begin() = 0;
    virtual void End() = 0;

protected:
    ~BusyCursor() = default;
};

// Shows the wait cursor for as long as it lives.
class WaitCursor {
public:
    explicit WaitCursor(BusyCursor& cursor) : m_cursor(cursor) { m_cursor.Begin(); }
    ~WaitCursor() { m_cursor.End(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    BusyCursor& m_cursor;
};
