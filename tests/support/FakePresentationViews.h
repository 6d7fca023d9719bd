#pragma once

#include "model/document/PresentationViews.h"

#include <utility>
#include <vector>

// Records which document's presentation view was activated or repainted.
class FakePresentationViews final : public PresentationViews {
public:
    enum class Call { Activate, Invalidate };
    struct Entry {
        Call call;
        const Doc* document;
    };

    void Activate(Doc& document) override { m_calls.push_back({Call::Activate, &document}); }
    void Invalidate(Doc& document) override { m_calls.push_back({Call::Invalidate, &document}); }

    // The calls since the last Take.
    std::vector<Entry> Take() { return std::exchange(m_calls, {}); }

private:
    std::vector<Entry> m_calls;
};
