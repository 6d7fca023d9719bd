#pragma once

#include "abi/QelAbi.h"

#include <cstdint>
#include <string>

class Sign;
class SignAction;

// The sign's five action types and three events as the host's palette and event list show
// them: names, descriptions, pictures, which actions another object's chart may use, and the one
// place that maps an action type to its class. Answers only for the sign's own ids; the sign
// passes any other id to its base class.
class SignCatalogue {
public:
    // One action type or event: its "name\ndescription" text in the string table, its picture
    // and whether another object's chart may use it.
    struct Entry {
        int32_t id;
        int textId;
        int pictureId;
        bool exported;
        SignAction* (*create)(Sign& sign, QelInitialValues values); // null for events
    };

    // Null for an id that is not the sign's.
    [[nodiscard]] static const Entry* FindAction(int32_t type);
    [[nodiscard]] static const Entry* FindEvent(int32_t event);
    // Action types and events, host ids included (ids below the sign's own).
    [[nodiscard]] static int32_t ActionTotal();
    [[nodiscard]] static int32_t EventTotal();

    [[nodiscard]] static std::string Name(const Entry& entry);
    [[nodiscard]] static std::string Description(const Entry& entry);
    // A picture the host owns and frees.
    [[nodiscard]] static QelBitmap* Image(const Entry& entry);
};
