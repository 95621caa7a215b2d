#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/federal/FormIDs.h"
#include "catalogue/state/FormIDs.h"
#include "runner/Session.h"

namespace Testing {

using enum DataMgmt::FilingStatus;

// A path below the project's root, and below the folder of the built libraries and runner.
std::filesystem::path projectPath(const std::string& relative);
std::filesystem::path productPath(const std::string& relative);

// The module's entry points, linked into the test program.
Runner::Module linkedModule();

// An entry as a return file gives it: an amount in natural units, a box, or a text. `{}` is no value.
struct Value {
    Value() = default;
    Value(bool marked) : held(marked) {}
    Value(int amount) : held(static_cast<double>(amount)) {}
    Value(double amount) : held(amount) {}
    Value(const char* text) : held(std::string(text)) {}
    Value(std::string text) : held(std::move(text)) {}

    std::variant<std::monostate, bool, double, std::string> held;
};

struct FieldEntry {
    FieldID field;
    Value value;
    DataMgmt::EntryMode mode = DataMgmt::EntryMode::Plain;
};

// A return file and the session that it is settled in.
class TestReturn {
public:
    // Nothing is entered but the choice of the main federal form.
    explicit TestReturn(FormID mainFederalForm = kFormID_FedForm1);
    static TestReturn fromJson(const std::string& json);
    // examples/<name>.json
    static TestReturn fromExample(const std::string& name);
    // Ada Lund (born 1970, 111-22-3333) of Madison in Dane County, and if married Ben Lund (444-55-6666).
    // Her one W-2 shows `wages`, all from Wisconsin, and they are the whole federal adjusted gross income.
    static TestReturn resident(DataMgmt::FilingStatus status = kSingle, double wages = 0,
                               FormID mainFederalForm = kFormID_FedForm1);

    // These change the file, replacing any earlier entry of the same field; settle() enters it.
    TestReturn& enter(FormID form, const std::vector<FieldEntry>& entries, CopyNumber copy = 1);
    // For the fields that only the host names, such as a main form's "wages".
    TestReturn& enterByName(FormID form, const std::vector<std::pair<std::string, Value>>& entries,
                            CopyNumber copy = 1);
    TestReturn& fileElectronically(bool efile = true);
    // From the file and from the return.
    TestReturn& removeCopy(FormID form, CopyNumber copy);

    TestReturn& settle();

    DataMgmt::FormView view(FormID form, CopyNumber copy = 1) const { return state().view(form, copy); }
    bool prints(FormID form, CopyNumber copy = 1) const;

    Runner::Session& session() const { return *session_; }
    StateDataMgmt::StateTaxReturn& state() const { return session_->state(); }
    const Runner::ReturnFile& file() const { return file_; }

private:
    std::unique_ptr<Runner::Session> session_;
    Runner::ReturnFile file_;
};

}  // namespace Testing
