#pragma once

#include "host/primitives/Identifiers.h"

// The Wisconsin forms.
inline constexpr FormID kFormID_WIInfo{254, true};
inline constexpr FormID kFormID_WIForm1{255, true};
inline constexpr FormID kFormID_WIForm1Part2{256, true};
inline constexpr FormID kFormID_WIForm1NPR{257, true};
inline constexpr FormID kFormID_WIForm1NPRPart2{258, true};
inline constexpr FormID kFormID_WIForm1NPRPart3{259, true};
inline constexpr FormID kFormID_WILegalResidence{260, true};
inline constexpr FormID kFormID_WIRecyclingSurcharge{261, true};
inline constexpr FormID kFormID_WIScheduleH{262, true};
inline constexpr FormID kFormID_WIRentCertificate{263, true};
inline constexpr FormID kFormID_WIScheduleI{264, true};
inline constexpr FormID kFormID_WIScheduleWD{265, true};
inline constexpr FormID kFormID_WIEstimatedTax{266, true};
inline constexpr FormID kFormID_WINameAddress{267, true};
inline constexpr FormID kFormID_WIForm268{268, true};
inline constexpr FormID kFormID_WIForm269{269, true};
inline constexpr FormID kFormID_WIPaymentVoucher{493, true};
inline constexpr FormID kFormID_WICreditsWorksheet{50674, true};

// The forms that every state module shares.
inline constexpr FormID kFormID_StateForm2{2, true};          // Interest summary
inline constexpr FormID kFormID_StateForm3{3, true};          // Dividend summary
inline constexpr FormID kFormID_StateForm4{4, true};          // Income summary
inline constexpr FormID kFormID_StateForm14{14, true};        // Interview control form
inline constexpr FormID kFormID_StateForm15{15, true};        // Filers' names
inline constexpr FormID kFormID_StateForm20{20, true};        // Short-term sale of assets worksheet
inline constexpr FormID kFormID_StateForm21{21, true};        // Long-term sale of assets worksheet
inline constexpr FormID kFormID_StateForm32783{32783, true};  // State summary
