#include "cli/output.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "calc/pipeline.h"
#include "cli/utf8.h"
#include "core/number_text.h"

namespace qm::cli {

namespace {

// A short constant text in a fixed-size slot: it is always copied whole (a copy the compiler
// turns into a few moves) and the output advances by its size. Writers keep kSlot bytes of room.
constexpr std::size_t kSlot = 32;
struct Slot {
    std::array<char, kSlot> text{};
    std::size_t size = 0;

    constexpr Slot& add(std::string_view s) {
        for (const char c : s)
            text[size++] = c;
        return *this;
    }
};

char* Put(char* p, const Slot& slot) {
    std::memcpy(p, slot.text.data(), kSlot);
    return p + slot.size;
}

// The money results in their output order: the record's amounts, then the two totals.
constexpr std::size_t kAmountCount = 19;
constexpr std::array<std::string_view, kAmountCount> kMoneyKeys{"AllowanceAmount",
                                                                "AdjustedWages",
                                                                "FederalTaxableWages",
                                                                "GrossPay",
                                                                "Deduction401k",
                                                                "NonTaxableAmount",
                                                                "PreFicaAmount",
                                                                "FederalTax",
                                                                "FicaTax",
                                                                "SocialSecurityTax",
                                                                "MedicareTax",
                                                                "StateTax",
                                                                "StateExemptionAmount",
                                                                "StateTaxableWages",
                                                                "StateDeduction401k",
                                                                "StateDeductionPreTax",
                                                                "LocalTax",
                                                                "TotalDeductions",
                                                                "CheckAmount"};

constexpr std::array<std::string_view, 6> kNumberKeys{
    "Rate401k", "LocalTaxRate", "PeriodsPerYear", "PayFrequency", "FilingStatus", "StateCode"};

// What goes before each value in a JSON object: {"AllowanceAmount":" then ","AdjustedWages":"
// and so on to ,"StateCode":
constexpr auto kJsonMoneySlots = [] {
    std::array<Slot, kAmountCount> slots{};
    for (std::size_t i = 0; i < kAmountCount; ++i)
        slots[i].add(i == 0 ? "{\"" : "\",\"").add(kMoneyKeys[i]).add("\":\"");
    return slots;
}();
constexpr auto kJsonNumberSlots = [] {
    std::array<Slot, kNumberKeys.size()> slots{};
    for (std::size_t i = 0; i < kNumberKeys.size(); ++i)
        slots[i].add(i == 0 ? "\",\"" : ",\"").add(kNumberKeys[i]).add("\":");
    return slots;
}();

// The amounts of one result in output order. A total beyond the money range cannot be shown:
// only the first shown amounts are.
struct Amounts {
    std::array<Currency, kAmountCount> value{};
    std::size_t shown = kAmountCount;
};

Amounts AmountsOf(const CalcResult& c) {
    const PayRecord& r = c.rec;
    Amounts a;
    a.value = {r.AllowanceAmount,
               r.AdjustedWages,
               r.FederalTaxableWages,
               r.GrossPay,
               r.Deduction401k,
               r.NonTaxableAmount,
               r.PreFicaAmount,
               r.FederalTax,
               r.FicaTax,
               r.SocialSecurityTax,
               r.MedicareTax,
               r.StateTax,
               r.StateExemptionAmount,
               c.work.StateTaxableWages,
               r.StateDeduction401k,
               r.StateDeductionPreTax,
               r.LocalTax,
               Currency{},
               Currency{}};
    try {
        a.shown = kAmountCount - 2;
        a.value[kAmountCount - 2] = TotalDeductions(r);
        a.shown = kAmountCount - 1;
        a.value[kAmountCount - 1] = r.GrossPay - a.value[kAmountCount - 2];
        a.shown = kAmountCount;
    } catch (const MoneyOverflow&) {
    }
    return a;
}

char* WriteInt(char* p, int v) {
    if (v >= 0 && v < 10) {  // the codes
        *p++ = static_cast<char>('0' + v);
        return p;
    }
    return std::to_chars(p, p + 12, v).ptr;
}

// The six number columns; separator(p, i) writes what goes before column i.
char* WriteNumbers(char* p, const PayRecord& rec, int stateCode, auto separator) {
    p = separator(p, 0);
    p = WriteShortest(p, rec.Rate401k);
    p = separator(p, 1);
    p = WriteShortest(p, rec.LocalTaxRate);
    p = separator(p, 2);
    p = WriteInt(p, rec.PeriodsPerYear);
    p = separator(p, 3);
    p = WriteInt(p, rec.PayFrequency);
    p = separator(p, 4);
    p = WriteInt(p, rec.FilingStatus);
    p = separator(p, 5);
    return WriteInt(p, stateCode);
}

// How each ASCII byte goes into a JSON string: 0 as it is, else the letter after the backslash
// ('u' for the \u00XX form).
constexpr std::array<char, 128> kJsonEscapes = [] {
    std::array<char, 128> escapes{};
    for (std::size_t c = 0; c < 0x20; ++c)
        escapes[c] = 'u';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    escapes['\n'] = 'n';
    escapes['\t'] = 't';
    escapes['\r'] = 'r';
    return escapes;
}();

// The escaping below reads eight bytes as one word and takes the lowest set bit as the first byte.
static_assert(std::endian::native == std::endian::little,
              "the JSON escaping reads eight bytes at a time as a little-endian word");

// A mask whose lowest set bit marks the first of the eight bytes of w (little-endian) that is
// not plain ASCII text: below 0x20, a quote, a backslash or past 0x7F. 0 when none is.
std::uint64_t EscapeMask(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const auto zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    return ((w - kOnes * 0x20) & ~w & kHighs) | zeroBytes(w ^ (kOnes * '"')) |
           zeroBytes(w ^ (kOnes * '\\')) | (w & kHighs);
}

// The text escaped for a JSON string, without the quotes. Needs 6 characters per byte of text.
// Eight bytes are looked at a time; the plain ones before an escape are copied together.
char* WriteJsonEscaped(char* p, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = s + text.size();
    while (s < end) {
        if (end - s >= 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, s, 8);
            std::memcpy(p, s, 8);
            const std::uint64_t mask = EscapeMask(w);
            const int plain = mask == 0 ? 8 : __builtin_ctzll(mask) / 8;
            p += plain;
            s += plain;
            if (plain == 8) continue;
        }
        const unsigned char c = *s;
        if (c >= 0x80) {
            // A UTF-8 character as it is; a byte that is not part of one as \u00XX.
            if (const std::size_t length = Utf8CharLength(s, end); length != 0) {
                std::memcpy(p, s, length);
                p += length;
                s += length;
                continue;
            }
        } else if (kJsonEscapes[c] == 0) {
            *p++ = static_cast<char>(c);
            ++s;
            continue;
        }
        ++s;
        const char escape = c >= 0x80 ? 'u' : kJsonEscapes[c];
        *p++ = '\\';
        *p++ = escape;
        if (escape == 'u') {
            *p++ = '0';
            *p++ = '0';
            *p++ = kHex[c >> 4];
            *p++ = kHex[c & 15];
        }
    }
    return p;
}

// The stub's lines escaped for a JSON string, each label with its tabs.
struct StubLine {
    std::string_view label;
    Currency PayRecord::*amount;
};
constexpr std::array<StubLine, 10> kStubLines{{
    {"Gross Pay: \t", &PayRecord::GrossPay},
    {"401(k) Ded: \t", &PayRecord::Deduction401k},
    {"Non-Taxable: \t", &PayRecord::NonTaxableAmount},
    {"Pre-FICA Amt: \t", &PayRecord::PreFicaAmount},
    {"Federal Tax: \t", &PayRecord::FederalTax},
    {"State Tax: \t", &PayRecord::StateTax},
    {"Local Tax: \t", &PayRecord::LocalTax},
    {"FICA: \t\t", &PayRecord::FicaTax},
    {"  Social Security: \t", &PayRecord::SocialSecurityTax},
    {"  Medicare: \t", &PayRecord::MedicareTax},
}};

constexpr Slot EscapedLabel(std::string_view label) {
    Slot slot;
    for (const char c : label)
        slot.add(c == '\t' ? "\\t" : c == '\n' ? "\\n" : std::string_view(&c, 1));
    return slot;
}

constexpr auto kStubLabelSlots = [] {
    std::array<Slot, kStubLines.size()> slots{};
    for (std::size_t i = 0; i < kStubLines.size(); ++i)
        slots[i] = EscapedLabel(kStubLines[i].label);
    return slots;
}();
constexpr Slot kLineBreakSlot = EscapedLabel("\n");
constexpr Slot kTotalSlot = EscapedLabel("\n Total Ded: \t");
constexpr Slot kCheckSlot = EscapedLabel(" Check Amt: \t");

constexpr Slot kStubSlot = Slot{}.add(",\"Stub\":\"");
constexpr Slot kYtdWagesSlot = Slot{}.add(",\"YtdWages\":\"");
constexpr Slot kSocialSecurityWagesSlot = Slot{}.add("\",\"SocialSecurityWages\":\"");

// The wages paid earlier in the year and the social security wages of the check, for a check
// calculated with them: JSON members or CSV cells.
char* WriteYtdJson(char* p, const CalcResult& result) {
    p = WriteFixed4Forward(Put(p, kYtdWagesSlot), *result.ytdWages);
    p = WriteFixed4Forward(Put(p, kSocialSecurityWagesSlot), result.work.SocialSecurityWages);
    *p++ = '"';
    return p;
}

// The pay stub (the text AppendStub makes) escaped, straight into a JSON string: every character
// of an amount is plain, so only the labels' tabs and the line breaks need escapes.
char* WriteJsonStub(char* p, const PayRecord& rec, const Amounts& amounts) {
    for (std::size_t i = 0; i < kStubLines.size(); ++i) {
        p = Put(p, kStubLabelSlots[i]);
        p = WriteCurrencyForward(p, rec.*kStubLines[i].amount);
        p = Put(p, kLineBreakSlot);
    }
    p = Put(p, kTotalSlot);
    if (amounts.shown == kAmountCount) {
        p = WriteCurrencyForward(p, amounts.value[kAmountCount - 2]);
        p = Put(Put(p, kLineBreakSlot), kCheckSlot);
        p = WriteCurrencyForward(p, amounts.value[kAmountCount - 1]);
        return Put(p, kLineBreakSlot);
    }
    // Totals beyond the money range cannot be shown as an amount.
    constexpr std::string_view kOverflow = "Overflow\\n Check Amt: \\tOverflow\\n";
    std::memcpy(p, kOverflow.data(), kOverflow.size());
    return p + kOverflow.size();
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    const std::size_t at = out.size();
    out.resize(at + 2 + 6 * text.size());
    char* const start = out.data() + at;
    char* p = start;
    *p++ = '"';
    p = WriteJsonEscaped(p, text);
    *p++ = '"';
    out.resize(at + static_cast<std::size_t>(p - start));
}

char* WriteJson(char* p, const CalcResult& result, int stateCode, bool withStub) {
    const Amounts amounts = AmountsOf(result);
    for (std::size_t i = 0; i < kAmountCount; ++i) {
        p = Put(p, kJsonMoneySlots[i]);
        if (i < amounts.shown) p = WriteFixed4Forward(p, amounts.value[i]);
    }
    p = WriteNumbers(p, result.rec, stateCode, [](char* q, int i) {
        return Put(q, kJsonNumberSlots[static_cast<std::size_t>(i)]);
    });
    if (result.ytdWages) p = WriteYtdJson(p, result);
    if (withStub) {
        p = WriteJsonStub(Put(p, kStubSlot), result.rec, amounts);
        *p++ = '"';
    }
    *p++ = '}';
    return p;
}

void AppendJson(std::string& out, const CalcResult& result, int stateCode, bool withStub) {
    char row[kJsonRowMax];
    out.append(row, WriteJson(row, result, stateCode, withStub));
}

void AppendJsonError(std::string& out, std::string_view message) {
    out.append("{\"Error\":");
    AppendJsonString(out, message);
    out.push_back('}');
}

void AppendCsvHeader(std::string& out, bool withYtd) {
    for (const auto key : kMoneyKeys) {
        out.append(key);
        out.push_back(',');
    }
    for (const auto key : kNumberKeys) {
        out.append(key);
        out.push_back(',');
    }
    if (withYtd) out.append("YtdWages,SocialSecurityWages,");
    out.append("Error\n");
}

char* WriteCsvRow(char* p, const CalcResult& result, int stateCode) {
    const Amounts amounts = AmountsOf(result);
    for (std::size_t i = 0; i < kAmountCount; ++i) {
        if (i < amounts.shown) p = WriteFixed4Forward(p, amounts.value[i]);
        *p++ = ',';
    }
    p = WriteNumbers(p, result.rec, stateCode, [](char* q, int i) {
        if (i != 0) *q++ = ',';
        return q;
    });
    *p++ = ',';
    if (result.ytdWages) {
        p = WriteFixed4Forward(p, *result.ytdWages);
        *p++ = ',';
        p = WriteFixed4Forward(p, result.work.SocialSecurityWages);
        *p++ = ',';
    }
    *p++ = '\n';
    return p;
}

void AppendCsvRow(std::string& out, const CalcResult& result, int stateCode) {
    char row[kCsvRowMax];
    out.append(row, WriteCsvRow(row, result, stateCode));
}

void AppendCsvError(std::string& out, std::string_view message, bool withYtd) {
    out.append(kMoneyKeys.size() + kNumberKeys.size() + (withYtd ? 2 : 0), ',');
    out.push_back('"');
    for (const char c : message) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.append("\"\n");
}

}  // namespace qm::cli
