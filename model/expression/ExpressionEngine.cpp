/*
 * Keeps named variables in fixed slots and functions in a map, and turns expression text into a
 * result string in two stages, compile to a token string and then evaluate it. Evaluate looks for
 * kept tokens of the text, then for a kept program of those tokens, and falls back to the compiler
 * and the evaluator where either is missing. The compiler and evaluator call back through TokensOf
 * and SlotOf to resolve names and slots. Changes to names raise m_namesVersion, which is what
 * retires kept compiles. Errors gather in an ExpressionCall and are shown by Finish once the work
 * is over.
 */
#include "model/expression/ExpressionEngine.h"

#include "model/services/Clock.h"
#include "model/expression/ExpressionCall.h"
#include "model/expression/ExpressionCompiler.h"
#include "model/expression/ExpressionEvaluator.h"
#include "model/expression/ExpressionProgram.h"
#include "model/expression/ExpressionToken.h"
#include "model/services/MessageService.h"
#include "util/Numbers.h"
#include "util/Utility.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

namespace {

// One built-in function. The id is what TokensOf returns for the name, so it ends up in token
// strings; helpId names a string resource that the constructor loads once.
struct FunctionRow {
    std::string_view name;
    int id;
    FunctionCategory category;
    int helpId;
};

// Registration order; ids 62 and 73 belong to no function.
constexpr FunctionRow kFunctionRows[] = {
    {"abs", 60, kMathFunctions, 2228},      {"rnd", 61, kMathFunctions, 2229},
    {"acos", 63, kMathFunctions, 2230},     {"asin", 64, kMathFunctions, 2231},
    {"atan", 65, kMathFunctions, 2232},     {"sin", 66, kMathFunctions, 2233},
    {"ceil", 67, kMathFunctions, 2234},     {"cos", 68, kMathFunctions, 2235},
    {"sqrt", 69, kMathFunctions, 2236},     {"floor", 70, kMathFunctions, 2237},
    {"log", 71, kMathFunctions, 2238},      {"tan", 72, kMathFunctions, 2239},
    {"Date", 74, kTimeDateFunctions, 2240}, {"Day", 75, kTimeDateFunctions, 2241},
    {"Month", 76, kTimeDateFunctions, 2242}, {"Year", 77, kTimeDateFunctions, 2243},
    {"Time", 78, kTimeDateFunctions, 2244}, {"Hour", 79, kTimeDateFunctions, 2245},
    {"Minute", 80, kTimeDateFunctions, 2246}, {"Second", 81, kTimeDateFunctions, 2247},
    {"Char", 82, kStringFunctions, 2256},   {"Token", 83, kStringFunctions, 2257},
    {"Left", 84, kStringFunctions, 2258},   {"Right", 85, kStringFunctions, 2259},
    {"Mid", 86, kStringFunctions, 2260},    {"Len", 87, kStringFunctions, 2261},
};

// One built-in variable. The index is given outright because AddVariable searches for a free slot
// only for user variables.
struct BuiltInRow {
    int index;
    std::string_view name;
    VariableCategory category;
    int descriptionId;
};

// AddBuiltInVariables tests for index 40 to give PI its value, so moving PI to another index means
// changing that test too.
constexpr BuiltInRow kBuiltInRows[] = {
    {0, "timer", kMiscellaneousCategory, 2248}, {1, "mouseX", kMiscellaneousCategory, 2249},
    {2, "mouseY", kMiscellaneousCategory, 2250}, {3, "key", kMiscellaneousCategory, 2251},
    {4, "event", kMiscellaneousCategory, 2252},  {40, "PI", kConstantCategory, 2253},
};

constexpr double kPi = 3.141592653589793;

// Message ids of the error codes 1 to 8 (3 has no message).
int ErrorMessageId(int code)
{
    // Position 0 is a filler so that the code itself is the subscript: 4 gives 2206 and 8 gives
    // 2210.
    constexpr int kIds[] = {0, 2204, 2205, 0, 2206, 2207, 2208, 2209, 2210};
    // Codes outside the table, such as -1 or 9, give 0, which ShowError takes as "show nothing".
    return code >= 0 && code < static_cast<int>(std::size(kIds)) ? kIds[code] : 0;
}

// Category names have no numbers of their own in the dialogs; these texts hold them.
constexpr int kVariableCategoryNames = 2290; // 2290 to 2292 for categories 1 to 3
// The range follows directly on the variable categories, so a fourth variable category would run
// into 2293.
constexpr int kFunctionCategoryNames = 2293; // 2293 to 2296 for categories 1 to 4

bool IsLetter(char c)
{
    // Explicit ranges give the same answer in every locale, and a char above 127, which may be
    // negative, is simply not a letter.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are short and mostly written as they were made: an inline loop that folds only
// characters that differ costs less than a call to compare them.
bool EqualNoCase(std::string_view a, std::string_view b)
{
    // Names that are equal here must also get equal hashes from ExpressionNameHash; otherwise
    // PlaceNumber misses them in the index and has to fall back on ScanFor.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsKind(int kind)
{
    // Relies on the variable kinds being consecutive numbers, as they are also the subscripts of
    // m_tables.
    return kind >= kUserVariable && kind <= kBuiltInVariable;
}

bool IsIndex(int index)
{
    return index >= 0 && index < ExpressionEngine::kSlots;
}

} // namespace

namespace {

// The hash of both name indexes. Function names compare with exact case, so names differing
// in case only share a chain.
std::uint32_t NameHash(std::string_view name)
{
    return ExpressionNameHash::Of(name);
}

// A slot's place (kind * kSlots + index) in FindVariable's order: index by index, built-in
// before reserved before user.
int ScanOrder(int place)
{
    const int kind = place / ExpressionEngine::kSlots;
    // The kind adds at most 2, so a lower index wins whatever the kinds. At index 3 a built-in
    // variable gets 9 and a variable two kinds below it 11, and the built-in one is preferred.
    return place % ExpressionEngine::kSlots * 3 + (kBuiltInVariable - kind);
}

// A zero byte ends the text, as it would end the zero-terminated strings callers pass.
std::string_view UpToZero(std::string_view text)
{
    // Without a zero byte find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find('\0'));
}

} // namespace

ExpressionEngine::ExpressionEngine() : m_clock(&Clock::System())
{
    for (auto& table : m_tables) {
        for (Variable& slot : table) {
            // Lets a slot count a name change made through its own pointer. The address lies
            // inside this engine, so the engine must stay where it was built; its copy operations
            // are deleted.
            slot.m_namesVersion = &m_namesVersion;
        }
    }
    for (const FunctionRow& row : kFunctionRows) {
        AddFunction(std::string(row.name), LoadStringResource(row.helpId), row.category, row.id);
    }
}

ExpressionEngine::~ExpressionEngine()
{
    ClearFunctions();
}

// Belongs between evaluations, not inside one: a running evaluation holds references to places in
// both caches.
void ExpressionEngine::ClearPrograms()
{
    m_compiles.Clear();
    m_programs.Clear();
}

void ExpressionEngine::SetMessageService(MessageService* messages)
{
    m_messages = messages;
}

void ExpressionEngine::SetClock(const Clock& clock)
{
    m_clock = &clock;
}

bool ExpressionEngine::AddFunction(std::string name, std::string helpText,
                                   FunctionCategory category, int id)
{
    if (!IsValidName(name))
        return false;
    // The entry takes a copy of the name here, before the next statement moves the name into the
    // map key.
    auto entry = std::make_unique<FunctionEntry>(name, std::move(helpText), category, id);
    m_functions.insert_or_assign(std::move(name), std::move(entry));
    // Replacing an entry destroys the old one, to which m_functionIndex may still point, so the
    // rebuild must come before the next lookup.
    RebuildFunctionIndex();
    NamesChanged();
    return true;
}

int ExpressionEngine::FunctionId(std::string_view name) const
{
    return FunctionIdOf(name, NameHash(name));
}

int ExpressionEngine::FunctionIdOf(std::string_view name, std::uint32_t hash) const
{
    if (!m_functionIndexUsable) {
        // The map's transparent comparison accepts the string_view as it is, without building a
        // std::string.
        const auto it = m_functions.find(name);
        return it == m_functions.end() ? 0 : it->second->Id();
    }
    // Ends because a usable index is at least half empty, so the probing meets a null place. The
    // first null proves the name absent, since entries are put in along this same path.
    for (size_t i = hash;; ++i) {
        const FunctionEntry* entry = m_functionIndex[i % kFunctionPlaces];
        if (!entry) {
            return 0;
        }
        if (entry->Name() == name) {
            return entry->Id();
        }
    }
}

int ExpressionEngine::TokensOf(std::string_view word, std::uint32_t hash) const
{
    // Functions come before variables. They match in exact case only, so "Date" gives the function
    // while "date" goes on to the variables. An id of 0 counts as no function.
    if (const int id = FunctionIdOf(word, hash)) {
        return id;
    }
    const int place = PlaceNumber(word, hash);
    if (place < 0) {
        return 0;
    }
    const int kindByte = ExpressionToken::kUserVariable + place / kSlots;
    // Packs two numbers into one: the table in the high part, the index plus kIndexOffset in the
    // low part. The offset plus the highest index, 87, must stay below 256 or it would carry into
    // the kind.
    return kindByte * 256 + ExpressionToken::kIndexOffset + place % kSlots;
}

void ExpressionEngine::RebuildFunctionIndex()
{
    m_functionIndex.fill(nullptr);
    // At most 32 of the 64 places are filled, which the 26 built-in functions respect. With more
    // functions FunctionIdOf searches the map instead.
    m_functionIndexUsable = m_functions.size() <= kFunctionPlaces / 2;
    if (!m_functionIndexUsable) {
        return;
    }
    for (const auto& [name, entry] : m_functions) {
        size_t i = NameHash(name);
        while (m_functionIndex[i % kFunctionPlaces]) {
            ++i;
        }
        m_functionIndex[i % kFunctionPlaces] = entry.get();
    }
}

// Between the clear and the rebuild the index points at destroyed entries, so no lookup may come
// in between. Kept compiles hold ids of the removed functions, hence the new names version.
void ExpressionEngine::ClearFunctions()
{
    m_functions.clear();
    RebuildFunctionIndex();
    NamesChanged();
}

// The pointers are borrowed: one dies when AddFunction replaces its name, and all of them with
// ClearFunctions.
std::vector<const FunctionEntry*> ExpressionEngine::Functions() const
{
    std::vector<const FunctionEntry*> entries;
    entries.reserve(m_functions.size());
    for (const auto& [name, entry] : m_functions)
        entries.push_back(entry.get());
    return entries;
}

Variable* ExpressionEngine::AddVariable(std::string_view name, std::string_view description,
                                        int kind, VariableCategory category, int index,
                                        std::string_view value, bool readOnly)
{
    // FindVariable ignores case and covers all three tables, so "Speed" is refused while "speed"
    // exists under another kind.
    if (!IsValidName(name) || FindVariable(name) || category == kFreeSlot || !IsKind(kind))
        return nullptr;
    auto& table = m_tables[static_cast<size_t>(kind)];
    if (kind == kUserVariable) {
        // A user variable cannot choose its place: an explicit index is refused, even that of a
        // free slot.
        if (index != -1)
            return nullptr;
        const auto free = std::find_if(table.begin(), table.end(),
                                       [](const Variable& slot) { return !slot.IsInUse(); });
        if (free == table.end())
            return nullptr;
        index = static_cast<int>(free - table.begin());
    } else if (!IsIndex(index) || table[static_cast<size_t>(index)].IsInUse()) {
        return nullptr;
    }
    Variable& slot = table[static_cast<size_t>(index)];
    slot.m_name = name;
    slot.m_description = description;
    slot.m_category = category;
    slot.m_readOnly = readOnly;
    slot.SetValue(value);
    // Must follow the name and category: IndexName hashes the stored name, and a rebuild inside it
    // takes in only slots in use.
    IndexName(index, kind);
    NamesChanged();
    return &slot;
}

void ExpressionEngine::AddBuiltInVariables()
{
    // Calling this again leaves existing variables alone, because AddVariable refuses a used name
    // or a taken slot.
    for (const BuiltInRow& row : kBuiltInRows) {
        const std::string value = row.index == 40 ? Numbers::FormatFloat(kPi) : "0";
        AddVariable(row.name, LoadStringResource(row.descriptionId), kBuiltInVariable,
                    row.category, row.index, value, false);
    }
}

void ExpressionEngine::RemoveVariable(std::string_view name)
{
    if (Variable* variable = FindVariable(name)) {
        // The index entry stays behind. Lookups check IsInUse and the current name, so it does no
        // harm and goes at the next rebuild.
        variable->m_category = kFreeSlot;
        NamesChanged();
    }
}

bool ExpressionEngine::RenameVariable(int index, int kind, std::string_view name)
{
    Variable* slot = VariableAt(index, kind);
    const Variable* holder = FindVariable(name);
    // The slot itself may be the holder, which allows a change of case only, such as "speed" to
    // "Speed".
    if (!slot || !IsValidName(name) || (holder && holder != slot)) {
        return false;
    }
    slot->m_name = name;
    // Adds an entry under the new name. The old entry still leads to this slot, but the name
    // comparison then rejects it.
    IndexName(index, kind);
    NamesChanged();
    return true;
}

const Variable* ExpressionEngine::FindVariable(std::string_view name, int* kind, int* index) const
{
    // When nothing is found, `kind` and `index` are left unwritten, so callers must test the
    // returned pointer first.
    const int place = PlaceNumber(name, NameHash(name));
    if (place < 0) {
        return nullptr;
    }
    if (kind) {
        *kind = place / kSlots;
    }
    if (index) {
        *index = place % kSlots;
    }
    return SlotOf(place % kSlots, place / kSlots);
}

int ExpressionEngine::PlaceNumber(std::string_view name, std::uint32_t hash) const
{
    int best = -1;
    // Goes on past a match to the end of the chain, as names changed through a pointer can leave
    // two slots with the same name. The lowest ScanOrder wins, which is also what ScanFor would
    // return.
    for (size_t i = hash;; ++i) {
        const int entry = m_nameIndex[i % kNamePlaces];
        if (entry == 0) {
            break;
        }
        const int place = entry - 1; // within the tables: the index holds only such places
        const Variable& slot = m_tables[static_cast<size_t>(place / kSlots)]
                                       [static_cast<size_t>(place % kSlots)];
        if (slot.IsInUse() && EqualNoCase(slot.Name(), name) &&
            (best < 0 || ScanOrder(place) < ScanOrder(best))) {
            best = place;
        }
    }
    // A slot whose name was changed past the engine (a Variable assigned through its pointer)
    // is not indexed under its new name: only a scan finds it.
    return best >= 0 ? best : ScanFor(name);
}

// Kept out of line: PlaceNumber, which every compiled word may take, stays small.
[[gnu::noinline]] int ExpressionEngine::ScanFor(std::string_view name) const
{
    // The loop order must agree with ScanOrder: index outside, kinds from built-in down to user
    // inside. A name that does not exist costs a pass over all 264 slots.
    for (int i = 0; i < kSlots; ++i) {
        for (int k = kBuiltInVariable; k >= kUserVariable; --k) {
            const Variable& slot = m_tables[static_cast<size_t>(k)][static_cast<size_t>(i)];
            if (slot.IsInUse() && EqualNoCase(slot.Name(), name)) {
                return k * kSlots + i;
            }
        }
    }
    return -1;
}

void ExpressionEngine::IndexName(int index, int kind)
{
    // The limit of 512 keeps half the places empty, so probing ends. The rebuild calls back into
    // this method but cannot recurse further, as it adds at most 3 * 88 = 264 entries.
    if (m_namesIndexed >= kNamePlaces / 2) {
        RebuildNameIndex(); // drops the entries of freed and renamed slots
    }
    const Variable& slot = m_tables[static_cast<size_t>(kind)][static_cast<size_t>(index)];
    size_t i = NameHash(slot.Name());
    while (m_nameIndex[i % kNamePlaces] != 0) {
        ++i;
    }
    // The 1 added keeps 0 free to mean empty. Kind 2 with index 40 is place 216, stored as 217.
    // After a rebuild the slot may be entered twice, which changes no lookup.
    m_nameIndex[i % kNamePlaces] = static_cast<std::uint16_t>(kind * kSlots + index + 1);
    ++m_namesIndexed;
}

void ExpressionEngine::RebuildNameIndex()
{
    m_nameIndex.fill(0);
    m_namesIndexed = 0;
    for (int k = kUserVariable; k <= kBuiltInVariable; ++k) {
        for (int i = 0; i < kSlots; ++i) {
            if (m_tables[static_cast<size_t>(k)][static_cast<size_t>(i)].IsInUse()) {
                IndexName(i, k);
            }
        }
    }
}

Variable* ExpressionEngine::FindVariable(std::string_view name, int* kind, int* index)
{
    // Casting const away is allowed because this overload runs on an engine that is not const.
    // Slot and VariableAt do the same.
    return const_cast<Variable*>(std::as_const(*this).FindVariable(name, kind, index));
}

const Variable* ExpressionEngine::SlotAt(int index, int kind) const
{
    return SlotOf(index, kind);
}

const Variable* ExpressionEngine::SlotOf(int index, int kind) const
{
    if (!IsIndex(index) || !IsKind(kind))
        return nullptr;
    return &m_tables[static_cast<size_t>(kind)][static_cast<size_t>(index)];
}

Variable* ExpressionEngine::Slot(int index, int kind)
{
    return const_cast<Variable*>(SlotAt(index, kind));
}

const Variable* ExpressionEngine::VariableAt(int index, int kind) const
{
    const Variable* slot = SlotAt(index, kind);
    return slot && slot->IsInUse() ? slot : nullptr;
}

Variable* ExpressionEngine::VariableAt(int index, int kind)
{
    return const_cast<Variable*>(std::as_const(*this).VariableAt(index, kind));
}

int ExpressionEngine::CountVariables(int kind) const
{
    if (!IsKind(kind))
        return 0;
    const auto& table = m_tables[static_cast<size_t>(kind)];
    return static_cast<int>(std::count_if(table.begin(), table.end(),
                                          [](const Variable& slot) { return slot.IsInUse(); }));
}

bool ExpressionEngine::SetVariable(std::string_view name, std::string_view value)
{
    Variable* variable = FindVariable(name);
    if (!variable || variable->IsReadOnly())
        return false;
    // Needs no NamesChanged: tokens refer to the variable's slot, not its value, so kept compiles
    // stay right.
    variable->SetValue(value);
    return true;
}

bool ExpressionEngine::SetVariableAt(int index, std::string_view value, int kind)
{
    Variable* slot = Slot(index, kind);
    if (!slot || slot->IsReadOnly())
        return false;
    slot->SetValue(value);
    return true;
}

bool ExpressionEngine::SetVariableIntAt(int index, int number, int kind)
{
    return SetVariableAt(index, Numbers::FormatInt(number), kind);
}

bool ExpressionEngine::IsValidName(std::string_view text)
{
    // The empty test must come first, since text[0] of an empty view may not be read.
    if (text.empty() || !(IsLetter(text[0]) || text[0] == '_'))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
    });
}

bool ExpressionEngine::Compile(std::string_view text, std::string& output)
{
    // Compiles afresh without using m_compiles, and passes `output` on uncleared because the
    // tokens are appended to it.
    m_error = false;
    ExpressionCall call;
    (void)ExpressionCompiler(*this, call).Compile(UpToZero(text), output);
    return Finish(call);
}

// The way of a kept program in number form, which most evaluations take, stays short and
// inline; the others go on in EvaluateInFull.
[[gnu::always_inline]] inline bool ExpressionEngine::EvaluateTokens(std::string_view tokens,
                                                                    std::string& result)
{
    const ExpressionProgramCache::Ends ends = ExpressionProgramCache::EndsOf(tokens);
    ExpressionProgramCache::Place& place = m_programs.PlaceFor(tokens, ends);
    // Different token strings can share a place, so ProgramIn has to confirm that the program
    // there belongs to these tokens.
    const ExpressionProgram* program = ExpressionProgramCache::ProgramIn(place, tokens, ends);
    // The number form neither reads the token string nor reports errors: it gives up instead.
    if (program && program->RunNumbers(result)) {
        m_error = false;
        return true;
    }
    // The tokens are read again from here on and may lie in `result`, so this relies on RunNumbers
    // leaving `result` alone when it gives up.
    return EvaluateInFull(tokens, ends, place, result);
}

bool ExpressionEngine::Evaluate(std::string_view text, std::string& result, ExpressionInput input)
{
    // Token strings leave before the cut at a zero byte below, so they are passed on at full
    // length.
    if (input == ExpressionInput::TokenString) {
        return EvaluateTokens(text, result);
    }
    // The actions evaluate the same few texts at every run: their compiles are kept.
    text = UpToZero(text);
    ExpressionCompileCache::Place& place = m_compiles.PlaceFor(text);
    if (const std::string* tokens = ExpressionCompileCache::TokensIn(place, text, m_namesVersion)) {
        return EvaluateTokens(*tokens, result);
    }
    return CompileAndEvaluate(text, place, result);
}

bool ExpressionEngine::CompileAndEvaluate(std::string_view text,
                                          ExpressionCompileCache::Place& place,
                                          std::string& result)
{
    // The place is about to lose its old tokens. Unmarking it first keeps a failed compile from
    // leaving partial tokens that would serve the old text.
    place.kept = false;
    ExpressionCall call;
    place.tokens.clear();
    if (!ExpressionCompiler(*this, call).Compile(text, place.tokens)) {
        // Returns before `result` is touched, which is how it keeps its value after a compile
        // error.
        return Finish(call);
    }
    // Before the evaluation writes `result`, which `text` may view.
    place.text.assign(text);
    place.namesVersion = m_namesVersion;
    // Set last, when the tokens, text and version belong together.
    place.kept = true;
    return EvaluateTokens(place.tokens, result);
}

bool ExpressionEngine::EvaluateInFull(std::string_view tokens,
                                      const ExpressionProgramCache::Ends& ends,
                                      ExpressionProgramCache::Place& place, std::string& result)
{
    ExpressionCall call;
    // Constants of a token string view it, so when `tokens` lie in `result` the value is built
    // aside and moved in at the end.
    const std::less<const char*> before;
    // Only the start of the tokens is tested: a view into `result` has to begin within it.
    // std::less orders pointers into unrelated strings too, which a plain < does not promise.
    const bool aliased = !result.empty() && !before(tokens.data(), result.data()) &&
                         before(tokens.data(), result.data() + result.size());
    if (aliased) {
        std::string value;
        Run(tokens, ends, place, call, value);
        result = std::move(value);
    } else {
        // Run appends, so the previous value has to go first.
        result.clear();
        Run(tokens, ends, place, call, result);
    }
    return Finish(call);
}

void ExpressionEngine::Run(std::string_view tokens, const ExpressionProgramCache::Ends& ends,
                           ExpressionProgramCache::Place& place, ExpressionCall& call,
                           std::string& value)
{
    if (const ExpressionProgram* program = ExpressionProgramCache::ProgramIn(place, tokens, ends)) {
        // A false return must leave `value` as it came, because the evaluator then appends the
        // whole result to it.
        if (program->Run(*this, call, m_texts, value)) {
            return;
        }
        call = ExpressionCall(); // the evaluator starts again from the beginning
        ExpressionEvaluator(*this, call, tokens).Run().AppendTo(value);
        return;
    }
    auto program = std::make_unique<ExpressionProgram>(tokens);
    // One pass does two jobs: it computes the value and records its steps in the program for the
    // next time.
    ExpressionEvaluator(*this, call, tokens, program.get()).Run().AppendTo(value);
    // If the recording cannot be kept, the place holds on to the program it had.
    if (program->Finish()) {
        place = {ends, std::move(program)};
    }
}

int ExpressionEngine::EvaluateInt(std::string_view text, int& error, ExpressionInput input)
{
    std::string result;
    if (!Evaluate(text, result, input)) {
        error = 1;
        return 0;
    }
    error = 0;
    return Numbers::ParseIntPrefix(result);
}

bool ExpressionEngine::CheckExpression(std::string_view text)
{
    // Evaluates in full rather than just compiling, so errors that appear only during evaluation
    // are found as well.
    std::string scratch;
    return Evaluate(text, scratch);
}

void ExpressionEngine::ReportError(int code)
{
    const bool shown = m_error;
    // Set before the box opens, so that another ReportError from the box's loop finds the flag and
    // shows no second box. Code 3 sets the flag too, though it has no message.
    m_error = true;
    if (!shown)
        ShowError(code);
}

bool ExpressionEngine::Finish(const ExpressionCall& call)
{
    // The box opens only now that this call's parse is over: the box's loop may run another
    // compile or evaluation on this engine, which then cannot meet this one half-way.
    if (call.Failed())
        ShowError(call.FirstError());
    // Written after the box has closed: an evaluation run from the box's loop sets the flag for
    // itself, and this call's own outcome must replace that.
    m_error = call.Failed();
    return !call.Failed();
}

void ExpressionEngine::ShowError(int code)
{
    const int id = ErrorMessageId(code);
    if (m_messages && id != 0)
        m_messages->Show(id);
}

std::string ExpressionEngine::VariableCategoryName(int category)
{
    if (category < kUserCategory || category > kMiscellaneousCategory)
        return {};
    // The first category maps to the first id: category 1 gives 2290 and 3 gives 2292.
    return LoadStringResource(kVariableCategoryNames + category - kUserCategory);
}

std::string ExpressionEngine::FunctionCategoryName(int category)
{
    if (category < kMiscellaneousFunctions || category > kStringFunctions)
        return {};
    // Same scheme as for the variables: category 1 gives 2293 and 4 gives 2296.
    return LoadStringResource(kFunctionCategoryNames + category - kMiscellaneousFunctions);
}
