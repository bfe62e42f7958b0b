#pragma once
// The print qualities a printer may offer, named once: the quality list of the "More options"
// panel, the information panel's text and `ostrilo print --quality` all come from this table.
#include "printing/printer_driver.h"

#include <array>
#include <cstdint>

namespace ostrilo {

struct PrintQuality {
    int16_t code;         // DMRES_*
    const char* caption;  // as the window lists it
    const char* word;     // as the command line takes it
};

// In the order of the window's list.
inline constexpr std::array<PrintQuality, 4> kPrintQualities{{
    {QualityCode::High, "High", "high"},
    {QualityCode::Medium, "Medium", "medium"},
    {QualityCode::Low, "Low", "low"},
    {QualityCode::Draft, "Draft", "draft"},
}};

// Position in kPrintQualities of a device mode's quality (sign-extended to 32 bits, as the
// printer manager holds it); -1 for a resolution or anything else.
inline int printQualityIndex(uint32_t printQuality)
{
    for (size_t i = 0; i < kPrintQualities.size(); ++i)
        if (int32_t(printQuality) == kPrintQualities[i].code)
            return int(i);
    return -1;
}

} // namespace ostrilo
