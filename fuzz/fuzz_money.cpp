// The money parser on arbitrary text: it may refuse, never crash, and any amount it accepts must
// come back from its display form (rounded to cents) and from its stored form unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/currency.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto amount = qm::ParseMoney(text);
    if (!amount) return 0;
    const auto shown = qm::ParseMoney(qm::FormatCurrency(*amount));
    if (!shown || *shown != qm::RoundToCents(*amount)) std::abort();
    const auto stored = qm::ParseMoney(qm::FormatMoneySetting(*amount));
    if (!stored || *stored != *amount) std::abort();
    return 0;
}
