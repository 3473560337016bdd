#include "cli/output.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>

#include "calc/pipeline.h"
#include "cli/number_text.h"

namespace qm::cli {

namespace {

using MoneyField = Currency (*)(const CalcResult&);

struct MoneyKey {
    std::string_view key;
    MoneyField get;
};

// The money results in their output order.
const std::array<MoneyKey, 19> kMoneyKeys{{
    {"AllowanceAmount", [](const CalcResult& c) { return c.rec.AllowanceAmount; }},
    {"AdjustedWages", [](const CalcResult& c) { return c.rec.AdjustedWages; }},
    {"FederalTaxableWages", [](const CalcResult& c) { return c.rec.FederalTaxableWages; }},
    {"GrossPay", [](const CalcResult& c) { return c.rec.GrossPay; }},
    {"Deduction401k", [](const CalcResult& c) { return c.rec.Deduction401k; }},
    {"NonTaxableAmount", [](const CalcResult& c) { return c.rec.NonTaxableAmount; }},
    {"PreFicaAmount", [](const CalcResult& c) { return c.rec.PreFicaAmount; }},
    {"FederalTax", [](const CalcResult& c) { return c.rec.FederalTax; }},
    {"FicaTax", [](const CalcResult& c) { return c.rec.FicaTax; }},
    {"SocialSecurityTax", [](const CalcResult& c) { return c.rec.SocialSecurityTax; }},
    {"MedicareTax", [](const CalcResult& c) { return c.rec.MedicareTax; }},
    {"StateTax", [](const CalcResult& c) { return c.rec.StateTax; }},
    {"StateExemptionAmount", [](const CalcResult& c) { return c.rec.StateExemptionAmount; }},
    {"StateTaxableWages", [](const CalcResult& c) { return c.work.StateTaxableWages; }},
    {"StateDeduction401k", [](const CalcResult& c) { return c.rec.StateDeduction401k; }},
    {"StateDeductionPreTax", [](const CalcResult& c) { return c.rec.StateDeductionPreTax; }},
    {"LocalTax", [](const CalcResult& c) { return c.rec.LocalTax; }},
    {"TotalDeductions", [](const CalcResult& c) { return TotalDeductions(c.rec); }},
    {"CheckAmount", [](const CalcResult& c) { return CheckAmount(c.rec); }},
}};

constexpr std::array<std::string_view, 6> kNumberKeys{
    "Rate401k", "LocalTaxRate", "PeriodsPerYear", "PayFrequency", "FilingStatus", "StateCode"};

// Each result row is written into one stack buffer and appended once: a batch writes millions.
constexpr std::size_t kRowBuffer = 1024;

char* WriteInt(char* p, long long v) {
    return std::to_chars(p, p + 24, v).ptr;
}

char* WriteMoney(char* p, Currency amount) {
    char value[kFixed4TextMax];
    char* const end = value + sizeof value;
    const char* start = WriteFixed4(end, amount);
    const auto size = static_cast<std::size_t>(end - start);
    std::memcpy(p, start, size);
    return p + size;
}

char* WriteText(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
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

// How each byte goes into a JSON string: 0 as it is, else the letter after the backslash ('u'
// for the \u00XX form).
constexpr std::array<char, 256> kJsonEscapes = [] {
    std::array<char, 256> escapes{};
    for (int c = 0; c < 0x20; ++c)
        escapes[c] = 'u';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    escapes['\n'] = 'n';
    escapes['\t'] = 't';
    escapes['\r'] = 'r';
    return escapes;
}();

// A mask whose lowest set bit marks the first of the eight bytes of w (little-endian) that
// needs an escape: below 0x20, a quote or a backslash. 0 when none does.
std::uint64_t EscapeMask(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const auto zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    return ((w - kOnes * 0x20) & ~w & kHighs) | zeroBytes(w ^ (kOnes * '"')) |
           zeroBytes(w ^ (kOnes * '\\'));
}

// The text escaped for a JSON string, without the quotes. Needs 6 characters per byte of text.
// Eight bytes are looked at a time; the plain ones before an escape are copied together.
char* WriteJsonEscaped(char* p, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char* s = text.data();
    const char* const end = s + text.size();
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
        const char c = *s++;
        const auto u = static_cast<unsigned char>(c);
        const char escape = kJsonEscapes[u];
        if (escape == 0) {
            *p++ = c;
            continue;
        }
        *p++ = '\\';
        *p++ = escape;
        if (escape == 'u') {
            *p++ = '0';
            *p++ = '0';
            *p++ = kHex[u >> 4];
            *p++ = kHex[u & 15];
        }
    }
    return p;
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

void AppendJson(std::string& out, const CalcResult& result, int stateCode, bool withStub) {
    // The stub is made in a buffer kept from row to row and escaped straight into the row.
    thread_local std::string stub;
    stub.clear();
    if (withStub) AppendStub(stub, result.rec);
    // Room for the amounts and numbers (kRowBuffer) and for the stub escaped.
    char buffer[kRowBuffer * 8];
    std::unique_ptr<char[]> larger;
    char* start = buffer;
    if (const std::size_t room = kRowBuffer * 2 + 6 * stub.size(); room > sizeof buffer) {
        larger = std::make_unique<char[]>(room);
        start = larger.get();
    }
    char* p = start;
    char separator = '{';
    for (const auto& [key, get] : kMoneyKeys) {
        *p++ = separator;
        separator = ',';
        *p++ = '"';
        p = WriteText(p, key);
        p = WriteText(p, "\":\"");
        try {
            p = WriteMoney(p, get(result));
        } catch (const MoneyOverflow&) {
        }
        *p++ = '"';
    }
    p = WriteNumbers(p, result.rec, stateCode, [](char* q, int i) {
        q = WriteText(q, ",\"");
        q = WriteText(q, kNumberKeys[i]);
        return WriteText(q, "\":");
    });
    if (withStub) {
        p = WriteText(p, ",\"Stub\":\"");
        p = WriteJsonEscaped(p, stub);
        *p++ = '"';
    }
    *p++ = '}';
    out.append(start, p);
}

void AppendJsonError(std::string& out, std::string_view message) {
    out.append("{\"Error\":");
    AppendJsonString(out, message);
    out.push_back('}');
}

void AppendCsvHeader(std::string& out) {
    for (const auto& [key, get] : kMoneyKeys) {
        out.append(key);
        out.push_back(',');
    }
    for (const auto key : kNumberKeys) {
        out.append(key);
        out.push_back(',');
    }
    out.append("Error\n");
}

void AppendCsvRow(std::string& out, const CalcResult& result, int stateCode) {
    char row[kRowBuffer];
    char* p = row;
    for (const auto& [key, get] : kMoneyKeys) {
        p = WriteMoney(p, get(result));
        *p++ = ',';
    }
    p = WriteNumbers(p, result.rec, stateCode, [](char* q, int i) {
        if (i != 0) *q++ = ',';
        return q;
    });
    *p++ = ',';
    *p++ = '\n';
    out.append(row, p);
}

void AppendCsvError(std::string& out, std::string_view message) {
    out.append(kMoneyKeys.size() + kNumberKeys.size(), ',');
    out.push_back('"');
    for (const char c : message) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.append("\"\n");
}

}  // namespace qm::cli
