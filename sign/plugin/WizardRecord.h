#pragma once

struct QelArchive;
class QelObject;
struct WizardSettings;

// What the sign does with the wizard settings: keeps them in its block of the project file, and
// turns them into the actions that rebuild the look they describe when the project plays.
class WizardRecord {
public:
    // Writes the nine settings in their stored order, or reads them; a block that ends early
    // changes nothing.
    static void Serialize(QelArchive& archive, WizardSettings& settings);
    // Appends to `object`'s charts through the host: a Font action (beginning the target event
    // anew), Border, LED and Background actions only where `settings` differ from the look
    // every play starts with, the Effect action, and a Stop action beginning PageExit anew. The
    // target event is PageLoaded when the wizard waits for resources, else PageEnter.
    static void AppendActions(QelObject& object, const WizardSettings& settings);
};
