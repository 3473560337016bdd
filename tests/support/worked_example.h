#pragma once

// The worked example every front end is checked against: 500.00 weekly, single, one exemption.
namespace qm::testing {

// Its pay stub, byte for byte, as the engine prints it, the command line writes it and the
// worksheet shows it.
inline constexpr const char* kWorkedExampleStub =
    "Gross Pay: \t$500.00\n"
    "401(k) Ded: \t$0.00\n"
    "Non-Taxable: \t$0.00\n"
    "Pre-FICA Amt: \t$0.00\n"
    "Federal Tax: \t$59.56\n"
    "State Tax: \t$0.00\n"
    "Local Tax: \t$0.00\n"
    "FICA: \t\t$38.25\n"
    "  Social Security: \t$31.00\n"
    "  Medicare: \t$7.25\n"
    "\n"
    " Total Ded: \t$97.81\n"
    " Check Amt: \t$402.19\n";

}  // namespace qm::testing
