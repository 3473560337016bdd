#pragma once

// Every value the program keeps in the per-user settings store, declared once: its section, its
// key, the text a read gives back when the value does not exist, and what it means. Code reads
// and writes the store only through these declarations (SettingsStore::read/write(SettingKey)),
// so a key is spelled in one place and a new screen adds its keys here.

#include <array>
#include <string_view>

namespace qm {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    // What a read gives back when the value does not exist. Keys the program writes but never
    // reads have none ("").
    std::string_view defaultValue;
    std::string_view meaning;
};

namespace keys {

inline constexpr std::string_view kUserSection = "User";
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kStateInfoSection = "StateInfo";

// ---- "User": the personal information screen, read by the W-4 certificate ----

inline constexpr SettingKey kUserName{kUserSection, "UName", "-",
                                      "Name box of the personal information screen."};
inline constexpr SettingKey kUserAddress{kUserSection, "UAdd", "-",
                                         "Home address box of the personal information screen."};
inline constexpr SettingKey kUserCity{
    kUserSection, "UCity", "-", "City, state and ZIP box of the personal information screen."};
inline constexpr SettingKey kUserSsn{kUserSection, "USSN", "-",
                                     "Social security number box of the personal information "
                                     "screen."};
inline constexpr SettingKey kUserMarried{
    kUserSection, "Marital0", "0",
    "\"True\"/\"False\": \"Married\" chosen on the personal information screen (W-4 box)."};
inline constexpr SettingKey kUserSingle{
    kUserSection, "Marital1", "0",
    "\"True\"/\"False\": \"Single\" chosen on the personal information screen (W-4 box)."};
inline constexpr SettingKey kUserMarriedHigherSingle{
    kUserSection, "Marital2", "0",
    "\"True\"/\"False\": \"Married, but withhold at higher single rate.\" chosen (W-4 box)."};
// The three status keys in the order of the screen's options.
inline constexpr std::array<SettingKey, 3> kUserMaritalChoices{kUserMarried, kUserSingle,
                                                               kUserMarriedHigherSingle};
inline constexpr SettingKey kShowPersonalInfoAtStart{
    kUserSection, "DontShow", "0",
    "Start-up check box, read as a number: not 0 (\"-1\") opens the personal information "
    "screen at start-up, 0 the main worksheet."};

// ---- "Settings": the inputs of the last calculation, stored by Calculate ----

inline constexpr SettingKey kIncome{kSettingsSection, "IncAmt", "0",
                                    "Gross pay as a plain money text; restores the income box."};
inline constexpr SettingKey kRate401k{
    kSettingsSection, "401k", "0",
    "401(k) rate as the fraction (\"0.06\"); restores the 401(k) box."};
inline constexpr SettingKey kPreTax{kSettingsSection, "NotTax", "0",
                                    "Non-taxable (pre-tax) amount as a plain money text; restores "
                                    "the Pre-Tax box."};
inline constexpr SettingKey kPreFica{kSettingsSection, "SSExmp", "0",
                                     "Pre-FICA amount as a plain money text; restores the "
                                     "Pre-FICA box."};
inline constexpr SettingKey kHours{kSettingsSection, "Hours", "0",
                                   "The hours box as typed; restores it."};
inline constexpr SettingKey kStateIndex{kSettingsSection, "State", "0",
                                        "List index of the worksheet's state list (the state "
                                        "code)."};
inline constexpr SettingKey kExemptionsIndex{kSettingsSection, "Deps", "0",
                                             "List index of the worksheet's exemptions list."};
inline constexpr SettingKey kFrequency{
    kSettingsSection, "Frequency", "",
    "PayFrequency code 0-4; absent or not a number leaves PayFrequency as it is."};
inline constexpr SettingKey kMaritalStat{
    kSettingsSection, "MaritalStat", "0",
    "FilingStatus 0 married, 1 single; read by the worksheet and the personal information "
    "screen."};
inline constexpr SettingKey kLocalPercent{
    kSettingsSection, "Local", "0",
    "The local tax percent box as typed (\"1.5\"); restores it and LocalTaxRate by the percent "
    "rule."};
inline constexpr SettingKey kLocalAmount{kSettingsSection, "LocalAmt", "",
                                         "LocalTax as a plain money text; written, never read."};
// Written by the state options screen whenever it closes; never read.
inline constexpr SettingKey kStateTableOnClose{kSettingsSection, "StateMarried", "",
                                               "StateTable when the state options screen "
                                               "closed; never read."};
inline constexpr SettingKey kStateDependentsOnClose{
    kSettingsSection, "StateDeps", "",
    "StateDependents when the state options screen closed; never read."};
inline constexpr SettingKey kStatePercentOnClose{
    kSettingsSection, "StateSpecDeps", "",
    "StatePercent when the state options screen closed; never read."};
inline constexpr SettingKey kStateAdditionalOnClose{
    kSettingsSection, "StateAdditional", "",
    "StateAdditional when the state options screen closed; never read."};

// ---- "Settings": the Year of Pay screen's own inputs, stored by its Calculate ----

inline constexpr SettingKey kYtdWages{
    kSettingsSection, "YtdWages", "0",
    "\"Wages so far this year\" of the Year of Pay screen as a plain money text (0 to "
    "1,000,000,000); restores the box."};
inline constexpr SettingKey kExtraFederal{
    kSettingsSection, "ExtraFederal", "0",
    "\"Extra federal withholding per check\" of the Year of Pay screen as a plain money text "
    "(0 to 1,000,000,000); restores the box."};

// ---- "StateInfo": the state options screen ----

inline constexpr SettingKey kStateDependents{
    kStateInfoSection, "staDeps", "0",
    "StateDependents as decimal text; restores the dependents list."};
inline constexpr SettingKey kStatePercent{
    kStateInfoSection, "staExmp", "0",
    "StatePercent as decimal text; restores the second state list's text."};
inline constexpr SettingKey kStateAdditional{
    kStateInfoSection, "staAdd", "0",
    "StateAdditional as plain decimal text; restores the additional withholding box."};
inline constexpr SettingKey kStateTable{kStateInfoSection, "staMarried", "0",
                                        "StateTable (state status option 0-9) as decimal text."};
inline constexpr SettingKey kStateRate{kStateInfoSection, "staRate", "0",
                                       "Rate schedule 0-4 (Rate A-E) as decimal text."};
inline constexpr SettingKey kStateMethod{
    kStateInfoSection, "staMethod", "",
    "List index of the second state list (-1 when its text matches no entry); never read."};
inline constexpr SettingKey kConformity401k{
    kStateInfoSection, "sta401", "N", "Only \"Y\": the 401(k) deduction also reduces state wages."};
inline constexpr SettingKey kConformityPreTax{
    kStateInfoSection, "staPreTax", "N",
    "Only \"Y\": the pre-tax (non-taxable) amount also reduces state wages."};
inline constexpr SettingKey kStateSpecialValue{
    kStateInfoSection, "MMethod", "0",
    "StateSpecialValue: Maryland local percentage or Michigan special exemptions; restored at "
    "start."};

// Every key above, for checks over the whole set.
inline constexpr std::array kAll{
    kUserName,
    kUserAddress,
    kUserCity,
    kUserSsn,
    kUserMarried,
    kUserSingle,
    kUserMarriedHigherSingle,
    kShowPersonalInfoAtStart,
    kIncome,
    kRate401k,
    kPreTax,
    kPreFica,
    kHours,
    kStateIndex,
    kExemptionsIndex,
    kFrequency,
    kMaritalStat,
    kLocalPercent,
    kLocalAmount,
    kStateTableOnClose,
    kStateDependentsOnClose,
    kStatePercentOnClose,
    kStateAdditionalOnClose,
    kYtdWages,
    kExtraFederal,
    kStateDependents,
    kStatePercent,
    kStateAdditional,
    kStateTable,
    kStateRate,
    kStateMethod,
    kConformity401k,
    kConformityPreTax,
    kStateSpecialValue,
};

}  // namespace keys

}  // namespace qm
