#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/TestReturn.h"

namespace Testing {

// The expected value of a field that is empty, which 0 is not.
inline const Value kNoValue;

// Each field holds its value, given as in a return file. A failure names the form and the field.
inline void expectLines(const DataMgmt::FormView& form, const std::vector<FieldEntry>& lines) {
    for (const FieldEntry& line : lines) {
        const DataMgmt::FormField& field = form.getField(line.field);
        const std::string place =
            form.desc().key() + " " + field.desc().numberKey() + " " + field.desc().name;
        if (const auto* marked = std::get_if<bool>(&line.value.held)) {
            EXPECT_EQ(field.isMarked(), *marked) << place;
        } else if (const auto* text = std::get_if<std::string>(&line.value.held)) {
            EXPECT_EQ(field.text(), *text) << place;
        } else if (const auto* amount = std::get_if<double>(&line.value.held)) {
            EXPECT_EQ(field.number(), std::llround(*amount * std::pow(10, field.desc().type.decimals)))
                << place;
        } else {
            EXPECT_TRUE(field.isNull()) << place << " holds " << field.displayText();
        }
    }
}

}  // namespace Testing
