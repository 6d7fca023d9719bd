#pragma once

#include "model/document/Doc.h"
#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Action;

// The sign plug-in as the program's project object.
std::string SignPluginPath();

// A document around the sign plug-in, as File New makes it.
struct SignDoc {
    SignDoc();
    [[nodiscard]] bool Loaded() const { return loaded; }
    QelInstance& Project() { return doc.GetProjectObject(); }

    FakeServices fake;
    Doc doc{fake.services};
    bool loaded = false;
};

// What saving `doc` writes.
std::vector<uint8_t> Save(Doc& doc);
// Loads `bytes` into `doc` as File Open does (emptied first). Throws ArchiveError.
void Load(Doc& doc, std::span<const uint8_t> bytes);

// Appends an action of `type` for `owner` to `doc`'s project chart `event`, linked from `after`.
Action& Append(Doc& doc, int event, QelInstance& owner, int type, Action& after);
