#pragma once

#include "host/primitives/Identifiers.h"

// The federal forms that the module reads.
inline constexpr FormID kFormID_FedForm1{1, false};  // Form 1040
inline constexpr FormID kFormID_FedForm2{2, false};  // Federal Schedule A
inline constexpr FormID kFormID_FedForm3{3, false};  // Federal Schedule B
inline constexpr FormID kFormID_FedForm5{5, false};
inline constexpr FormID kFormID_FedForm7{7, false};    // Federal Schedule C
inline constexpr FormID kFormID_FedForm8{8, false};    // Federal Schedule D
inline constexpr FormID kFormID_FedForm9{9, false};    // Federal Schedule D-1, short-term
inline constexpr FormID kFormID_FedForm10{10, false};  // Federal Schedule D-1, long-term
inline constexpr FormID kFormID_FedForm16{16, false};  // Federal Schedule F
inline constexpr FormID kFormID_FedForm28{28, false};
inline constexpr FormID kFormID_FedForm31{31, false};
inline constexpr FormID kFormID_FedForm38{38, false};
inline constexpr FormID kFormID_FedForm39{39, false};  // Form 4972
inline constexpr FormID kFormID_FedForm40{40, false};
inline constexpr FormID kFormID_FedForm43{43, false};
inline constexpr FormID kFormID_Fed8814{49, false};
inline constexpr FormID kFormID_FedForm51{51, false};
inline constexpr FormID kFormID_FedW2{52, false};
inline constexpr FormID kFormID_FedW2G{54, false};
inline constexpr FormID kFormID_FedForm55{55, false};  // Form 1040A
inline constexpr FormID kFormID_FedForm57{57, false};
inline constexpr FormID kFormID_FedForm71{71, false};
inline constexpr FormID kFormID_Fed1099R{84, false};
inline constexpr FormID kFormID_FedForm87{87, false};  // Form 1040EZ
inline constexpr FormID kFormID_FedForm89{89, false};
inline constexpr FormID kFormID_FedInfo{92, false};
inline constexpr FormID kFormID_FedEicChild{100, false};
inline constexpr FormID kFormID_FedForm104{104, false};
inline constexpr FormID kFormID_Fed1099Misc{110, false};
inline constexpr FormID kFormID_FedForm111{111, false};
inline constexpr FormID kFormID_FedForm117{117, false};
inline constexpr FormID kFormID_FedForm126{126, false};
inline constexpr FormID kFormID_FedForm131{131, false};  // Return header
inline constexpr FormID kFormID_FedForm136{136, false};  // Federal payment voucher
inline constexpr FormID kFormID_FedForm155{155, false};
inline constexpr FormID kFormID_FedForm164{164, false};  // Dividend statement
inline constexpr FormID kFormID_Fed1099G{165, false};
inline constexpr FormID kFormID_FedForm166{166, false};  // Interest statement
inline constexpr FormID kFormID_FedForm181{181, false};
inline constexpr FormID kFormID_FedForm183{183, false};      // Electronic filing worksheet
inline constexpr FormID kFormID_FedForm190{190, false};      // State tax payments
inline constexpr FormID kFormID_FedForm10297{10297, false};  // Form 8889
