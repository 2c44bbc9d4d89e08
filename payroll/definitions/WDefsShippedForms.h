// The definitions the payroll definitions' screens ship: the record dialog
// of an event kind (shipped/), the form the generator made for the kinds'
// list (shipped/generated/), and the print of the list, a template under the
// general one with its column set (shipped/prints/, the maker ids the
// settings preset for the kinds). The module's server registration hands
// them to the shipped definitions (server/ShippedDefinitions.h).
#pragma once

#include "server/ShippedDefinitions.h"

// The maker ids of the shipped lists of the kinds the settings preset with
// none (834, 827, 839, the pay slip's 856 and the monthly salary report's
// 848): outside the identifiers the presets give out.
inline constexpr int WPostShippedFormId = 1221;
inline constexpr int WMainRepShippedFormId = 1222;
inline constexpr int WBPRepShippedFormId = 1223;
inline constexpr int WPayBillShippedFormId = 1226;
inline constexpr int WFixMainRepShippedFormId = 1227;
// The back-pay worksheet's list (835).
inline constexpr int WBPWRInfShippedFormId = 1230;
// The back-pay history's list (855): the salary over its runs.
inline constexpr int WMainBPRepShippedFormId = 1240;
// The aggregated salary report's list (857): its rows' kinds, codes, names
// and paths.
inline constexpr int WAggedRepShippedFormId = 1231;
// The salary report of organisation units' list (891): the unit over its
// people's salary rows.
inline constexpr int WOUMainRepShippedFormId = 1236;
// The events' aggregated report's list (859) and the events report of
// organisation units' (892): kind-less rows that every event kind gets a
// copy of when it is made (their dialogs list the forms of their own kind
// only); the rows' kinds and names, the unit over its people's events.
inline constexpr int WTRAggedRepShippedFormId = 1244;
inline constexpr int WOUTransRepShippedFormId = 1245;
// The maker ids of the shipped prints (template and column set) of the
// report kinds no setting presets (827, 839, 856, 848, 857, 891): the report's print dialog
// offers the first column set of its kind, so a fresh system prints them.
inline constexpr int WMainRepShippedPrintId = 1224;
inline constexpr int WBPRepShippedPrintId = 1225;
inline constexpr int WPayBillShippedPrintId = 1228;
inline constexpr int WFixMainRepShippedPrintId = 1229;
// The back-pay worksheet's (835), the back-pay history's (855) and the
// control report's salary record's (847).
inline constexpr int WBPWRInfShippedPrintId = 1241;
inline constexpr int WMainBPRepShippedPrintId = 1242;
inline constexpr int WPrePostRecShippedPrintId = 1243;
// The aggregated salary report's (857) and the salary report of
// organisation units' (891).
inline constexpr int WAggedRepShippedPrintId = 1237;
inline constexpr int WOUMainRepShippedPrintId = 1238;
// The personnel worksheet's print (823): the persons' numbers, names,
// departments and units.
inline constexpr int WFixInfShippedPrintId = 1232;
// The monthly variables worksheet's print (828): the persons' numbers and
// names.
inline constexpr int WWRInfShippedPrintId = 1256;
// The events worksheet's (830) and the events list's (858) prints: kind-less
// rows that every event kind gets a copy of when it is made (its screens
// list the column sets of their own kind only).
inline constexpr int WTransWorksheetShippedPrintId = 1233;
inline constexpr int WTransListShippedPrintId = 1234;
// The events of one person (832), likewise: the person over his events.
inline constexpr int WFixTransesShippedPrintId = 1235;
// The events' aggregated report (859), likewise: its rows' kinds and names.
inline constexpr int WTRAggedRepShippedPrintId = 1248;
// The events report of organisation units (892), likewise: each unit over
// its people's events.
inline constexpr int WOUTransRepShippedPrintId = 1249;

TShippedDefinitions WDefsShippedForms();
