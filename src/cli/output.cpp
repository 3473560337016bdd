#include "cli/output.h"

#include <array>
#include <charconv>
#include <cstring>

#include "core/pipeline.h"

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

void AppendInt(std::string& out, long long v) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

void AppendDouble(std::string& out, double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

void AppendNumbers(std::string& out, const PayRecord& rec, int stateCode, auto separator) {
    separator(0);
    AppendDouble(out, rec.Rate401k);
    separator(1);
    AppendDouble(out, rec.LocalTaxRate);
    separator(2);
    AppendInt(out, rec.PeriodsPerYear);
    separator(3);
    AppendInt(out, rec.PayFrequency);
    separator(4);
    AppendInt(out, rec.FilingStatus);
    separator(5);
    AppendInt(out, stateCode);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\r':
                out.append("\\r");
                break;
            default:
                if (u < 0x20) {
                    out.append("\\u00");
                    out.push_back(kHex[u >> 4]);
                    out.push_back(kHex[u & 15]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

void AppendJson(std::string& out, const CalcResult& result, int stateCode, bool withStub) {
    const PayRecord& rec = result.rec;
    out.push_back('{');
    bool first = true;
    for (const auto& [key, get] : kMoneyKeys) {
        if (!first) out.push_back(',');
        first = false;
        out.push_back('"');
        out.append(key);
        out.append("\":\"");
        try {
            AppendFixed4(out, get(result));
        } catch (const MoneyOverflow&) {
        }
        out.push_back('"');
    }
    AppendNumbers(out, rec, stateCode, [&](int i) {
        out.append(",\"");
        out.append(kNumberKeys[i]);
        out.append("\":");
    });
    if (withStub) {
        out.append(",\"Stub\":");
        AppendJsonString(out, PrintIt(rec));
    }
    out.push_back('}');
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
    const PayRecord& rec = result.rec;
    // The money columns go through one stack buffer: a batch writes millions of them.
    char row[kMoneyKeys.size() * (kFixed4TextMax + 1)];
    char* p = row;
    for (const auto& [key, get] : kMoneyKeys) {
        char value[kFixed4TextMax];
        char* const end = value + sizeof value;
        const char* start = WriteFixed4(end, get(result));
        std::memcpy(p, start, static_cast<std::size_t>(end - start));
        p += end - start;
        *p++ = ',';
    }
    out.append(row, p);
    AppendNumbers(out, rec, stateCode, [&](int i) {
        if (i != 0) out.push_back(',');
    });
    out.append(",\n");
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
