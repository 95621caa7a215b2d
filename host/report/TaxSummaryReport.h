#pragma once

#include <string>
#include <vector>

#include "host/data/TaxReturn.h"

namespace ReportMgmt {

// A few labelled whole-dollar amounts of a return, under a header.
class TaxSummaryReport {
public:
    struct Line {
        std::string label;
        long amount;

        bool operator==(const Line&) const = default;
    };

    TaxSummaryReport(const TaxSummaryReport&) = delete;
    TaxSummaryReport& operator=(const TaxSummaryReport&) = delete;
    virtual ~TaxSummaryReport();

    // Adds the return's lines. The report of each return calls it as it is built.
    virtual void addSummaryFields() = 0;

    const std::string& header() const { return header_; }
    const std::vector<Line>& lines() const { return lines_; }

protected:
    // Throws std::bad_cast when the handle holds no return.
    explicit TaxSummaryReport(const DataMgmt::TaxReturnPtr& taxReturn);

    void addField(const std::string& label, long amount) { lines_.push_back({label, amount}); }

private:
    std::string header_;
    std::vector<Line> lines_;
};

}  // namespace ReportMgmt
