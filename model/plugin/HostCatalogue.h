#pragma once

#include "model/plugin/QelBitmapPtr.h"

#include <optional>
#include <string>

// The host's own entries of the action and event catalogues: the built-in actions (type ids 2 to
// 12) and the host events (0 to 12). Each entry is a string resource "name\ndescription" and a
// picture with the same resource id.
class HostCatalogue {
public:
    // The resource id of built-in action `type`, nullopt for every id the host does not answer.
    // Not in type order: Audio (8) is 1109, Output (9) 1107, Visible (10) 1108.
    [[nodiscard]] static std::optional<int> ActionResource(int type);

    // Whether built-in action `type` may act on an object from another object's chart; false
    // for ids that are not built in.
    [[nodiscard]] static bool IsActionExported(int type);

    // The resource id of host event `event` (1200 + event for 0 to 12), else nullopt.
    [[nodiscard]] static std::optional<int> EventResource(int event);

    // The part of resource `id` before the first line feed, and the part after it.
    [[nodiscard]] static std::string Name(int id);
    [[nodiscard]] static std::string Description(int id);

    // A new 16 x 16 picture (HostArt) for resource `id`, or nullptr when memory runs out.
    [[nodiscard]] static QelBitmapPtr Image(int id);
};
