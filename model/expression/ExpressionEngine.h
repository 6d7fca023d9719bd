#pragma once

#include "model/expression/ExpressionCompileCache.h"
#include "model/expression/ExpressionContext.h"
#include "model/expression/ExpressionProgramCache.h"
#include "model/expression/ExpressionTextStore.h"
#include "model/expression/FunctionEntry.h"
#include "model/expression/Variable.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Clock;
class ExpressionCall;
class MessageService;

// What Evaluate receives: expression text to compile first, or a token string made by Compile.
enum class ExpressionInput { Expression, TokenString };

// The variables of one plug-in object, the built-in functions, and the compiling and evaluating
// of expressions over them. One per QelInstance, used on the user interface thread only.
//
// Variables live in three tables (VariableKind) of kSlots slots each and are addressed by kind
// and index 0 to kSlots - 1; an index never changes while its variable exists. Names are unique
// over all three tables, letter case ignored.
//
// Errors: every compile and every evaluation shows at most one message box, for its first
// error, through the message service (none is shown while no service is set). The box opens
// when the call's work is done, just before it returns. It is modal and its loop still runs
// timers, so another compile or evaluation on this engine may run while it is open; each call
// keeps its own parse state and error record, and its result depends on its own errors only.
// HasError tells whether the compile or evaluation that finished last failed (or an error was
// reported since ClearError).
//
// The engine is the only owner of the tables and the error state: its compiler and evaluator
// see it as an ExpressionContext and record their errors in the ExpressionCall it gives them.
class ExpressionEngine final : private ExpressionContext {
public:
    static constexpr int kSlots = 88;

    // Registers the 26 built-in functions; every slot starts free; the error flag is clear.
    ExpressionEngine();
    ~ExpressionEngine();
    ExpressionEngine(const ExpressionEngine&) = delete;
    ExpressionEngine& operator=(const ExpressionEngine&) = delete;

    // Borrowed; may be set (or changed) after construction, before the first error is shown.
    void SetMessageService(MessageService* messages);
    // Borrowed; the Date and Time functions read it. Clock::System() until set.
    void SetClock(const Clock& clock);
    [[nodiscard]] const Clock& GetClock() const { return *m_clock; }

    // Function table. A name is refused when IsValidName refuses it; an existing entry of the
    // same name is replaced.
    bool AddFunction(std::string name, std::string helpText, FunctionCategory category, int id);
    // The id of the function with exactly this name (letter case counts), 0 when there is none.
    [[nodiscard]] int FunctionId(std::string_view name) const;
    void ClearFunctions();
    // Every entry, in name order (exact case).
    [[nodiscard]] std::vector<const FunctionEntry*> Functions() const;

    // Puts a variable into a slot: kind kUserVariable takes index -1 (the lowest free slot) only;
    // the other kinds take an index 0 to kSlots - 1 of a free slot. Null for an invalid or
    // already used name, a full user table, a wrong index or kind, a taken slot, or category
    // kFreeSlot. Nothing is reported.
    Variable* AddVariable(std::string_view name, std::string_view description, int kind,
                          VariableCategory category, int index, std::string_view value,
                          bool readOnly);
    // The six variables every plug-in object has: timer, mouseX, mouseY, key, event (indexes
    // 0 to 4) and PI (index 40), of kind kBuiltInVariable, writable.
    void AddBuiltInVariables();
    // Frees the slot of the named variable; its texts stay until the slot is reused.
    void RemoveVariable(std::string_view name);
    // Renames the variable in a slot in use; false for an invalid name, a name another variable
    // has (letter case ignored), or a free or missing slot.
    bool RenameVariable(int index, int kind, std::string_view name);
    // The variable of that name, letter case ignored; `kind` and `index` receive its place.
    Variable* FindVariable(std::string_view name, int* kind = nullptr, int* index = nullptr);
    const Variable* FindVariable(std::string_view name, int* kind = nullptr,
                                 int* index = nullptr) const;
    // The slot when it is in use; null when it is free or outside the tables (index or kind
    // out of range, as a plug-in may pass).
    [[nodiscard]] Variable* VariableAt(int index, int kind);
    [[nodiscard]] const Variable* VariableAt(int index, int kind) const;
    // The slot whether or not it is in use; null outside the tables.
    [[nodiscard]] const Variable* SlotAt(int index, int kind) const;
    [[nodiscard]] int CountVariables(int kind) const;
    // False for an unknown name or a read-only variable.
    bool SetVariable(std::string_view name, std::string_view value);
    // Stores into the slot whether or not it is in use (a free slot stays free); false for a
    // read-only slot or an index or kind outside the tables.
    bool SetVariableAt(int index, std::string_view value, int kind);
    bool SetVariableIntAt(int index, int number, int kind);
    // Not empty, a letter or "_" first, then letters, digits and "_" (ASCII).
    [[nodiscard]] static bool IsValidName(std::string_view text);

    // Appends the token string of `text` to `output`; false after an error (output then holds
    // the tokens before it). The text ends at its first zero byte.
    [[nodiscard]] bool Compile(std::string_view text, std::string& output);
    // True when no error occurred. After a compile error `result` is left as it was; after an
    // evaluation error it holds what the parse gave, which callers should not use. A token
    // string must come from Compile against these tables; its bytes are checked all the same.
    // `result` may be the string that `text` views. The token strings of texts that compiled
    // are kept, and serve again until a function or variable name changes.
    [[nodiscard]] bool Evaluate(std::string_view text, std::string& result,
                                ExpressionInput input = ExpressionInput::Expression);
    // Evaluate, then the result's leading integer (2.7 gives 2, text without digits 0); on
    // failure `error` is 1 and the value 0, else `error` is 0.
    [[nodiscard]] int EvaluateInt(std::string_view text, int& error,
                                  ExpressionInput input = ExpressionInput::Expression);
    // Evaluates into a scratch result; an invalid expression shows its first error.
    [[nodiscard]] bool CheckExpression(std::string_view text);
    // Forgets the token strings and programs kept for evaluating them again faster; results do
    // not change.
    void ClearPrograms();

    // Shows the message of `code` unless the error flag is set, then sets it.
    void ReportError(int code);
    [[nodiscard]] bool HasError() const { return m_error; }
    void ClearError() { m_error = false; }

    // The names the Variables and Functions dialogs show for the categories; "" for others.
    [[nodiscard]] static std::string VariableCategoryName(int category);
    [[nodiscard]] static std::string FunctionCategoryName(int category);

private:
    // ExpressionContext, for the compiler and the evaluator.
    [[nodiscard]] int TokensOf(std::string_view word, std::uint32_t hash) const override;
    [[nodiscard]] const Variable* SlotOf(int index, int kind) const override;
    [[nodiscard]] const Clock& TimeSource() const override { return *m_clock; }

    // Both lookups take the hash of the name (ExpressionNameHash), so that a word is hashed
    // once for the two of them.
    [[nodiscard]] int FunctionIdOf(std::string_view name, std::uint32_t hash) const;
    // Where the variable of that name lives, letter case ignored: kind * kSlots + index, -1
    // when there is none. (A plain number: see TokensOf.)
    [[nodiscard]] int PlaceNumber(std::string_view name, std::uint32_t hash) const;
    [[nodiscard]] Variable* Slot(int index, int kind);
    // The first slot in FindVariable's order that is in use and has this name, case ignored,
    // as PlaceNumber gives it.
    [[nodiscard]] int ScanFor(std::string_view name) const;
    void IndexName(int index, int kind);
    void RebuildNameIndex();
    void RebuildFunctionIndex();
    // Every change of a function or variable name, or of whether a slot is in use: compiles
    // kept from before it no longer serve.
    void NamesChanged() { ++m_namesVersion; }
    // Evaluate of expression text that has no kept token string: compiles it into `place`.
    [[gnu::noinline]] [[nodiscard]] bool CompileAndEvaluate(std::string_view text,
                                                            ExpressionCompileCache::Place& place,
                                                            std::string& result);
    // Shows the first error of `call`, then leaves the error flag as the call ends.
    bool Finish(const ExpressionCall& call);
    // Evaluate of a token string: through its number program when it has one, else in full.
    [[nodiscard]] bool EvaluateTokens(std::string_view tokens, std::string& result);
    [[gnu::noinline]] [[nodiscard]] bool EvaluateInFull(std::string_view tokens,
                                                        const ExpressionProgramCache::Ends& ends,
                                                        ExpressionProgramCache::Place& place,
                                                        std::string& result);
    // Evaluates a token string, through its program when `place` has it (else it records one
    // there), appending the value's text to `value`.
    void Run(std::string_view tokens, const ExpressionProgramCache::Ends& ends,
             ExpressionProgramCache::Place& place, ExpressionCall& call, std::string& value);
    void ShowError(int code);

    std::map<std::string, std::unique_ptr<FunctionEntry>, std::less<>> m_functions;
    std::array<std::array<Variable, kSlots>, 3> m_tables;
    // Hash indexes over the names (letter case folded for both), open addressing with linear
    // probing; each entry is checked against the table it points into. Function places hold a
    // borrowed entry of m_functions; name places hold kind * kSlots + index + 1, 0 when empty.
    // Every slot in use is indexed under its name; slots freed or renamed since leave entries
    // behind until a rebuild.
    static constexpr size_t kFunctionPlaces = 64;
    std::array<const FunctionEntry*, kFunctionPlaces> m_functionIndex{};
    bool m_functionIndexUsable = true; // false with more functions than it holds well
    static constexpr size_t kNamePlaces = 1024;
    std::array<std::uint16_t, kNamePlaces> m_nameIndex{};
    size_t m_namesIndexed = 0;
    // Counts the changes of NamesChanged; the slots of m_tables count theirs here too.
    std::uint64_t m_namesVersion = 0;
    // The token strings of texts evaluated lately, under the names version they were made in.
    // A kept token string serves one evaluation after the other: an evaluation inside the error
    // box starts only after this one's value is written.
    ExpressionCompileCache m_compiles;
    // The texts of kept programs, whose room serves one evaluation after the other. An
    // evaluation inside the error box starts only after this one's value is written.
    ExpressionTextStore m_texts;
    bool m_error = false;
    MessageService* m_messages = nullptr;
    const Clock* m_clock;
    ExpressionProgramCache m_programs;
};
