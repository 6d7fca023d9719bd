/*
 * Answers the host's questions about the sign's action types and events from two constant tables.
 * A caller first finds an entry by id, checks it for null, and then passes it on to obtain the
 * name, description or picture. For actions, the entry also carries the function that builds the
 * matching class.
 */
#include "sign/plugin/SignCatalogue.h"

#include "platform/StringTable.h"
#include "sign/actions/ActionBackground.h"
#include "sign/actions/ActionBorder.h"
#include "sign/actions/ActionEffect.h"
#include "sign/actions/ActionFont.h"
#include "sign/actions/ActionLed.h"
#include "sign/plugin/BitmapResource.h"
#include "sign/plugin/Sign.h"

#include <string_view>

namespace {

using Entry = SignCatalogue::Entry;

// Each instantiation has the same signature whatever class it builds, so its address fits
// `Entry::create`. The instance is allocated with new and the caller takes it over.
template <typename ActionType>
SignAction* Make(Sign& sign, QelInitialValues values)
{
    return new ActionType(sign, values);
}

// A type without a factory gets no instance, as a type the sign does not own.
constexpr Entry kActions[] = {
    {Sign::kActionEffect, 150, BitmapResource::kActionEffect, true, &Make<ActionEffect>},
    {Sign::kActionBorder, 151, BitmapResource::kActionBorder, true, &Make<ActionBorder>},
    {Sign::kActionLed, 152, BitmapResource::kActionLed, true, &Make<ActionLed>},
    {Sign::kActionBackground, 153, BitmapResource::kActionBackground, true,
     &Make<ActionBackground>},
    {Sign::kActionFont, 154, BitmapResource::kActionFont, false, &Make<ActionFont>},
};

constexpr Entry kEvents[] = {
    {Sign::kEventEffect, 171, BitmapResource::kEventEffect, true, nullptr},
    {Sign::kEventGroup, 172, BitmapResource::kEventGroup, true, nullptr},
    {Sign::kEventSequence, 170, BitmapResource::kEventSequence, true, nullptr},
};

// Matches on the id and not on the position, so the order of the rows carries no meaning.
template <size_t N>
const Entry* Find(const Entry (&entries)[N], int32_t id)
{
    for (const Entry& entry : entries) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// Part `part` (0 the name, 1 the description) of a "name\ndescription" text.
std::string TextPart(int textId, int part)
{
    std::string_view text = StringTable::Get(textId);
    // For "Border\nDraws a frame" and part 1, the newline is at 6 and the text continues from 7.
    // Without a newline the description comes out empty and the name is the whole text.
    for (int skipped = 0; skipped < part; ++skipped) {
        const size_t end = text.find('\n');
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return std::string(text.substr(0, text.find('\n')));
}

} // namespace

const Entry* SignCatalogue::FindAction(int32_t type)
{
    return Find(kActions, type);
}

const Entry* SignCatalogue::FindEvent(int32_t event)
{
    return Find(kEvents, event);
}

// Correct only while Font has the highest action id; a new type above it must be used here
// instead.
int32_t SignCatalogue::ActionTotal()
{
    return Sign::kActionFont + 1;
}

int32_t SignCatalogue::EventTotal()
{
    return Sign::kEventSequence + 1;
}

std::string SignCatalogue::Name(const Entry& entry)
{
    return TextPart(entry.textId, 0);
}

std::string SignCatalogue::Description(const Entry& entry)
{
    return TextPart(entry.textId, 1);
}

QelBitmap* SignCatalogue::Image(const Entry& entry)
{
    return BitmapResource::Load(entry.pictureId);
}
