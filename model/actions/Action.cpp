/*
 * Gives a flowchart box its shared behaviour and forwards the rest to an instance inside the
 * owner's plug-in file. Bind picks the owner's export table and creates the instance; editing,
 * running, generating and saving then go through that table and do nothing where an export or
 * instance is absent. Loading may move the action to another owner before the plug-in's block is
 * read, and links stay plain numbers until ResolveLinks runs. The drawing methods route a
 * connector from box to box, and the static encoders build the fields of the generated page.
 */
#include "model/actions/Action.h"

#include <algorithm>

#include "model/plugin/ObjectDocument.h"
#include "model/actions/ActionFactory.h"
#include "model/document/HintFlags.h"
#include "model/services/MessageService.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"
#include "platform/ArchiveBridge.h"
#include "platform/ArchiveError.h"
#include "util/Utility.h"

#include <cmath>
#include <vector>

namespace {

// Bearings are compared with the same decimal literals as the connectors were always laid out
// with, so a box exactly on a boundary takes the same route.
constexpr double kRightBearing = 1.5707963267949;
// Bearings are in radians and run clockwise from straight up, with y growing downward: a quarter
// turn points right, a half turn down and three quarters left.
constexpr double kLeftBearing = 4.7123889803847;
constexpr double kFullTurn = 6.2831853071796;
constexpr double kHalfTurn = 3.1415926535898;

constexpr double kArrowLength = 7.0;
constexpr double kArrowHalfAngle = 0.3;
// How far a connector runs beside a box before it turns, and above the target before it enters.
constexpr int kLead = 10;
constexpr int kIconInset = 5;
constexpr int kIconSize = 16;
// The type's icon covers 5 to 21 from the inner top, so the object's icon starts 5 pixels below
// it; text from 25 clears both icons by 4 pixels when they are 16 wide.
constexpr int kObjectIconTop = 26;
constexpr int kTextLeft = 25;

constexpr std::string_view kNoOwnerText = "Qel not loaded";

// Characters of the page's fields and references.
constexpr char kEscape = '\\';
constexpr char kMoreField = '~';
constexpr char kLastField = '|';
constexpr char kLinkedObject = '!';
// Shifting by 35 turns index 0 into "#", so the code of a small index cannot be mistaken for the
// "!" (33) that marks a linked object.
constexpr int kCodeOffset = 35;

char Terminator(FieldEnd end)
{
    return end == FieldEnd::Last ? kLastField : kMoreField;
}

bool IsFieldSeparator(char c)
{
    return c == kMoreField || c == kLastField;
}

// Appends `text` with a backslash before every separator that does not already follow one.
void AppendEscaped(std::string& out, std::string_view text)
{
    // Text that is already escaped passes unchanged: "a|b\~c" becomes "a\|b\~c", with one
    // backslash added and none doubled.
    char previous = 0;
    for (const char c : text) {
        if (IsFieldSeparator(c) && previous != kEscape) {
            out += kEscape;
        }
        out += c;
        previous = c;
    }
}

// The expression after the "{" at `open`, up to the first "}" that does not follow a "\";
// `next` is set past that "}" (or to the end of the text).
std::string_view CollectExpression(std::string_view text, size_t open, size_t& next)
{
    // Looking back one character is always valid, since the first one examined follows the "{".
    // For "{a\}b}c" with `open` 0 the result is "a\}b" and `next` is 6, the index of "c".
    for (size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '}' && text[i - 1] != kEscape) {
            next = i + 1;
            return text.substr(open + 1, i - open - 1);
        }
    }
    next = text.size();
    return text.substr(open + 1);
}

std::string CopyText(const char* text)
{
    // The plug-in's text lasts only until the next call on the same object, so it is copied at
    // once; a null pointer becomes an empty string.
    return text ? std::string(text) : std::string();
}

// The route from box `a` to box `b`; the arrow head goes on its last segment.
std::vector<ChartPoint> ConnectorPath(const ChartRect& a, const ChartRect& b, ConnectorStart from)
{
    const ChartPoint cA = a.Centre();
    const ChartPoint cB = b.Centre();
    const double bearing = LineAngle(cA.x, cA.y, cB.x, cB.y);
    // The bearings of the two bottom corners bound the cone that a straight line from the bottom
    // edge can serve. For an inner box of 150 by 50 they are about 108 and 252 degrees, so a
    // target well below gets the direct route and the others go round.
    const double toRight = LineAngle(cA.x, cA.y, a.right, a.bottom);
    const double toLeft = LineAngle(cA.x, cA.y, a.left, a.bottom);
    const bool fromBottom = from == ConnectorStart::Bottom;
    const ChartPoint bottom{cA.x, a.bottom};
    const ChartPoint above{cB.x, b.top - kLead};
    const ChartPoint into{cB.x, b.top};

    if (toRight <= bearing && bearing <= toLeft) {
        return {bottom, into};
    }
    if (kRightBearing <= bearing && bearing < toRight) {
        return {fromBottom ? bottom : ChartPoint{a.right, cA.y}, above, into};
    }
    if (toLeft < bearing && bearing <= kLeftBearing) {
        return {fromBottom ? bottom : ChartPoint{a.left, cA.y}, above, into};
    }
    // A connector from the bottom starts at the box's centre, so it must first cover half the
    // width to clear the side: 75 + 10 = 85 for an inner width of 150. One from the side is
    // already at the edge and needs only 10.
    const int reach = fromBottom ? a.Width() / 2 + kLead : kLead;
    if (0 <= bearing && bearing < kRightBearing) {
        const ChartPoint start = fromBottom ? bottom : ChartPoint{a.right, cA.y};
        // The target is higher up, so the line climbs beside it and enters from above instead of
        // crossing it. When the target starts left of this box's right edge, the climb is on its
        // far right side; otherwise it is on its near left side. The branch for targets on the
        // left mirrors this.
        const ChartPoint corner = a.right > b.left ? ChartPoint{b.right + kLead, b.top - kLead}
                                                   : ChartPoint{b.left - kLead, b.top - kLead};
        return {start, {start.x + reach, start.y}, corner, above, into};
    }
    if (kLeftBearing < bearing && bearing <= kFullTurn) {
        const ChartPoint start = fromBottom ? bottom : ChartPoint{a.left, cA.y};
        const ChartPoint corner = b.right > a.left ? ChartPoint{b.left - kLead, b.top - kLead}
                                                   : ChartPoint{b.right + kLead, b.top - kLead};
        return {start, {start.x - reach, start.y}, corner, above, into};
    }
    // A bearing that fits no range gives no points, and DrawConnection then draws neither line nor
    // arrow.
    return {};
}

} // namespace

Action::Action(QelInstance* owner, int type, ChartPoint position, QelInitialValues values)
    : m_position(position), m_type(type)
{
    Bind(owner, values);
}

Action::~Action()
{
    ReleaseInstance();
}

void Action::Bind(QelInstance* owner, QelInitialValues values)
{
    // The empty table keeps m_exports non-null without an owner, so the other methods can test an
    // export without testing the table first.
    static constexpr ActionEntryPoints kNoExports{};
    m_owner = owner;
    m_exports = &kNoExports;
    if (!owner) {
        return;
    }
    m_exports = &owner->GetActionEntryPoints();
    // Bind overwrites the table but does not destroy an earlier instance, so a caller that rebinds
    // must call ReleaseInstance first, while the old table is still in place. Without the export
    // or a plug-in handle no instance is made.
    if (m_exports->ActionCreate && owner->GetPluginHandle()) {
        m_instance = m_exports->ActionCreate(owner->GetPluginHandle(), m_type, values);
    }
}

void Action::ReleaseInstance()
{
    if (m_instance && m_exports->ActionDestroy) {
        m_exports->ActionDestroy(m_instance);
    }
    m_instance = nullptr;
}

void Action::Serialize(Archive& archive)
{
    // Reading and writing must keep the same order: comment, x, y, next number, owner id, plug-in
    // block. The owner comes before the block because it decides which plug-in reads it.
    archive.Transfer(m_comment);
    if (archive.IsStoring()) {
        archive.WriteInt(m_position.x);
        archive.WriteInt(m_position.y);
        // The link is saved as the next action's number, so the actions must be numbered before
        // any of them is written; -1 stands for no link.
        archive.WriteInt(m_next ? m_next->m_number : -1);
        archive.WriteInt(m_owner ? m_owner->GetId() : 0);
    } else {
        const auto [x, y, next, owner] = archive.ReadInts<4>();
        m_position = ClampPosition(x, y);
        // The next action may not have been read yet, so only its number is kept here, for
        // ResolveLinks.
        m_nextNumber = next;
        LoadOwner(owner);
    }
    TransferBlock(archive);
}

void Action::LoadOwner(int id)
{
    // An id of 0 or below keeps the owner the action was made with.
    if (id > 0 && m_type != kStartType) {
        ObjectDocument* document = m_owner ? m_owner->GetDocument() : nullptr;
        QelInstance* target = document ? document->FindObjectById(id) : nullptr;
        if (!target && !ActionFactory::IsBuiltIn(m_type)) {
            // Only the missing object's plug-in could read past the block that follows.
            throw ArchiveError(ArchiveError::Cause::Generic,
                               "an action names object " + IntToString(id) + ", which is missing");
        }
        if (!target) {
            // A built-in action carries no plug-in block: it stays, drawn as not loaded, and
            // counts no reference.
            ReleaseInstance();
            Bind(nullptr, nullptr);
            return;
        }
        // When the record names the current owner, the existing instance and its count are kept.
        // Otherwise the old instance is destroyed through its own table before Bind switches
        // tables, and the new one starts without initial values because its block is read next.
        if (target != m_owner) {
            // The action was counted for the object that made it; the count moves with it, so
            // a loaded or pasted chart gives every object the count its actions imply.
            if (m_owner) {
                m_owner->RemoveReference();
            }
            ReleaseInstance();
            Bind(target, nullptr);
            target->AddReference();
        }
    }
}

void Action::TransferBlock(Archive& archive)
{
    // Nothing is read or written without an instance or the export, so the record then ends after
    // the owner id.
    if (!m_instance || !m_exports->ActionSerialize) {
        return;
    }
    ArchiveBridge bridge(archive);
    m_exports->ActionSerialize(m_instance, bridge.Abi());
    // No exception may cross the plug-in boundary, so a failure inside the block is only
    // remembered there and is raised here, once the plug-in has returned.
    bridge.ThrowIfFailed();
}

int Action::Edit()
{
    return m_owner && m_instance && m_exports->ActionEdit ? m_exports->ActionEdit(m_instance) : 0;
}

Action* Action::Execute()
{
    if (m_owner && m_instance && m_exports->ActionExecute) {
        m_exports->ActionExecute(m_instance);
    }
    // The chain continues even when there was nothing to run, and the link is read only after the
    // plug-in call has returned.
    return m_next;
}

std::string Action::Generate() const
{
    return m_owner && m_instance && m_exports->ActionGenerate
               ? CopyText(m_exports->ActionGenerate(m_instance))
               : std::string();
}

std::string Action::Info() const
{
    return m_owner && m_instance && m_exports->ActionInfo
               ? CopyText(m_exports->ActionInfo(m_instance))
               : std::string();
}

void Action::ResourcePrepare()
{
    if (m_owner && m_instance && m_exports->ActionResourcePrepare) {
        m_exports->ActionResourcePrepare(m_instance);
    }
}

void Action::Draw(ChartCanvas& canvas) const
{
    const ChartRect inner = GetRect(ActionRect::Inner);
    canvas.DrawRectangle(inner);
    // The bitmap is held here until DrawContent returns, which only borrows it.
    const QelBitmapPtr bitmap = m_owner ? m_owner->GetActionImage(m_type) : nullptr;
    DrawContent(canvas, inner, bitmap.get());
}

void Action::DrawTracker(ChartCanvas& canvas) const
{
    canvas.DrawTracker(GetRect(ActionRect::Box));
}

void Action::DrawContent(ChartCanvas& canvas, const ChartRect& inner, const QelBitmap* bitmap) const
{
    DrawConnection(canvas, ConnectorStart::ByDirection);
    // A start box centres its icon vertically, since it has no object icon below to leave room
    // for: with an inner height of 50 the icon would sit 17 down instead of 5.
    const int iconTop = m_type == kStartType ? inner.top + (inner.Height() - kIconSize) / 2
                                             : inner.top + kIconInset;
    if (bitmap) {
        canvas.DrawImage(*bitmap, {inner.left + kIconInset, iconTop});
    }
    // Actions of the project object show only their type's icon; a linked object adds its own
    // picture to tell the objects apart.
    if (m_owner && !m_owner->IsProjectObject()) {
        if (const QelBitmapPtr object = m_owner->GetImage()) {
            canvas.DrawImage(*object, {inner.left + kIconInset, inner.top + kObjectIconTop});
        }
    }
    const ChartRect textBox{inner.left + kTextLeft, inner.top + kIconInset,
                            inner.right - kIconInset, inner.bottom - kIconInset};
    canvas.DrawText(Caption(), textBox, kFont, ChartTextAlign::Left);
}

std::string Action::Caption() const
{
    if (!m_owner) {
        return std::string(kNoOwnerText);
    }
    if (m_type == kStartType) {
        return Info();
    }
    const std::string name = m_owner->GetActionName(m_type);
    if (m_owner->IsProjectObject()) {
        return name + "\r\n" + Info();
    }
    // An action "Show" of object "Box" with class "Shape" reads "Show(Box[Shape])", with its Info
    // on the second line. Info is virtual, so a derived class supplies its own text here.
    return name + "(" + m_owner->GetName() + "[" + m_owner->GetClass() + "])\r\n" + Info();
}

void Action::DrawConnection(ChartCanvas& canvas, ConnectorStart start) const
{
    if (!m_next) {
        return;
    }
    // Both ends use the inner rectangles, so the line touches the visible frames and not the
    // margin around them.
    const std::vector<ChartPoint> path =
        ConnectorPath(GetRect(ActionRect::Inner), m_next->GetRect(ActionRect::Inner), start);
    if (path.size() < 2) {
        return;
    }
    canvas.DrawPolyline(path);
    DrawArrow(canvas, path[path.size() - 2], path.back());
}

void Action::DrawArrow(ChartCanvas& canvas, ChartPoint tail, ChartPoint tip)
{
    // The bearing points from the tip back along the line; subtracting it from a half turn suits
    // the sine and cosine to a y axis that grows downward. For a line coming straight down to
    // (100, 50) the barbs land at (97, 43) and (102, 43), uneven because 97.9 and 102.1 are both
    // truncated.
    const double back = LineAngle(tip.x, tip.y, tail.x, tail.y);
    const auto barb = [tip](double angle) {
        // Truncated toward zero, coordinate by coordinate, after the offset is added.
        return ChartPoint{static_cast<int>(tip.x + kArrowLength * std::sin(angle)),
                          static_cast<int>(tip.y + kArrowLength * std::cos(angle))};
    };
    const ChartPoint head[] = {barb(NormalizeAngle(kHalfTurn - back + kArrowHalfAngle)), tip,
                               barb(NormalizeAngle(kHalfTurn - back - kArrowHalfAngle))};
    canvas.DrawPolygon(head);
}

int Action::Unlink(const Action& target)
{
    if (m_next != &target) {
        return 0;
    }
    m_next = nullptr;
    return 1;
}

void Action::ResolveLinks(std::span<Action* const> numbered)
{
    // The number comes from a file, so it is checked at both ends: with 3 actions, 0 to 2 give a
    // link while -1 and 3 give none.
    const bool known = m_nextNumber >= 0 && static_cast<size_t>(m_nextNumber) < numbered.size();
    m_next = known ? numbered[static_cast<size_t>(m_nextNumber)] : nullptr;
}

void Action::DropLinksTo(const Action& target)
{
    // The link is a borrowed pointer, so it must be cleared before the target is deleted, or
    // drawing and running would follow a dead action.
    if (m_next == &target) {
        m_next = nullptr;
    }
}

ChartRect Action::GetRect(ActionRect part) const
{
    // At position (100, 40) with the default size the box spans (100, 40) to (260, 100) and the
    // inner rectangle (105, 45) to (255, 95).
    const ChartRect box{m_position.x, m_position.y, m_position.x + m_boxSize.cx,
                        m_position.y + m_boxSize.cy};
    return part == ActionRect::Inner ? box.Deflated(kMargin) : box;
}

bool Action::HitTest(int x, int y) const
{
    return GetRect(ActionRect::Box).Contains({x, y});
}

void Action::MoveTo(int x, int y)
{
    // The document is marked modified even when the new position equals the old one.
    if (ObjectDocument* document = m_owner ? m_owner->GetDocument() : nullptr) {
        document->SetModified(true);
    }
    m_position = ClampPosition(x, y);
}

int Action::Connect(Action& target)
{
    if (!MayLink(m_next, target)) {
        return 0;
    }
    m_next = &target;
    return 1;
}

bool Action::MayLink(const Action* current, const Action& target) const
{
    Services* services = GetServices();
    // The start action is refused before any question about replacing a link, so the user is not
    // asked in vain.
    if (target.GetType() == kStartType) {
        if (services) {
            services->messages.Show(kConnectToStartMessage, {}, MessageButtons::Ok,
                                    MessageIcon::Stop);
        }
        return false;
    }
    // Without a document nobody can be asked, and a link is never replaced unasked.
    if (current && (!services || services->messages.Show(kReplaceConnectionMessage, {},
                                                         MessageButtons::YesNo,
                                                         MessageIcon::Question) !=
                                     MessageAnswer::Yes)) {
        return false;
    }
    // Reached only when the link is allowed. A first link needs no answer from the user, so it
    // succeeds without services too, just without the hint; linking again to the current target
    // counts as a replacement and asks.
    if (services) {
        HintFlags::MakeDue(services->hints.breakConnection);
    }
    return true;
}

Services* Action::GetServices() const
{
    ObjectDocument* document = m_owner ? m_owner->GetDocument() : nullptr;
    return document ? &document->GetServices() : nullptr;
}

std::string Action::EncodeReference(const QelInstance* object, int index)
{
    if (!object) {
        return std::string();
    }
    std::string reference;
    // Index 0 of the linked object with id 3 gives "!&#", while index 2 of the project object
    // gives just "%".
    if (!object->IsProjectObject()) {
        reference += kLinkedObject;
        reference += static_cast<char>(object->GetId() + kCodeOffset);
    }
    reference += static_cast<char>(index + kCodeOffset);
    return reference;
}

std::string Action::EncodeNumber(int number, QelInstance* object, FieldEnd end)
{
    return EncodeText(IntToString(number), object, end);
}

std::string Action::EncodeText(std::string_view text, QelInstance* object, FieldEnd end)
{
    if (!object) {
        return std::string();
    }
    std::string out;
    char previous = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A "{" after a backslash is ordinary text and keeps its backslash. With FieldEnd::More,
        // "a|b{x}" becomes "a\|b{", the tokens compiled from "x", then "}~".
        if (c != '{' || previous == kEscape) {
            if (IsFieldSeparator(c) && previous != kEscape) {
                out += kEscape;
            }
            out += c;
            previous = c;
            ++i;
            continue;
        }
        // The same `i` serves as start and result: the start is passed by value, so moving `i`
        // past the "}" does not disturb the search. An unclosed expression moves it to the end and
        // finishes the loop.
        const std::string_view expression = CollectExpression(text, i, i);
        std::string tokens;
        if (object->GetEngine().Compile(expression, tokens)) {
            out += '{';
            AppendEscaped(out, tokens);
            out += '}';
        } else {
            object->CountEncodingFailure();
        }
        previous = 0;
    }
    // The terminator is written even when the text is empty or its expression was dropped, so the
    // field keeps its place among the others.
    out += Terminator(end);
    return out;
}

std::string Action::EncodeTokens(std::string_view tokens, const QelInstance* object, FieldEnd end)
{
    if (!object) {
        return std::string();
    }
    std::string out;
    AppendEscaped(out, tokens);
    out += Terminator(end);
    return out;
}

std::string Action::InitialText(QelInitialValues values, int index, std::string_view fallback)
{
    // The array carries no length, so `index` must lie within what the caller supplied; a null
    // element selects the fallback. The text is copied because it is readable only during the
    // creating call.
    const void* value = values ? values[index] : nullptr;
    return value ? std::string(static_cast<const char*>(value)) : std::string(fallback);
}
