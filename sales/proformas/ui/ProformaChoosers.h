// The proforma choosers of the inventory screens: the proforma and
// contract lines still open to requests, and the proformas and contracts,
// each read on the caller's confined read and offered as a list to pick
// one from.
//
//   TProformaTransesParams p;  p.MatStCode = p.MatEndCode = code;  p.Side = 1;
//   for (const TProformaTransChoice& c : ReadProformaTransChoices(p)) ...
//   int key = 0;
//   if (SelectProformaTransByList(key, p)) ...
#pragma once

#include "inventory/base/ui/ProformaRefs.h"
#include "platform/rtl/Currency.h"

#include <QString>
#include <vector>

inline constexpr int FacProformaTransList = 716, FacProformaList = 710;
inline constexpr char SProformaTransChooserCaption[] = "انتخاب سطر پيشفاكتور يا قرارداد مرجع";
inline constexpr char SProformaChooserCaption[] = "انتخاب پيشفاكتور يا قرارداد";
inline constexpr char SNoProformaTransFound[] = "سطر پيشفاكتور يا قراردادي با شرايط داده شده يافت نشد.";
inline constexpr char SNoProformaFound[] = "پيشفاكتور يا قراردادي با شرايط داده شده يافت نشد.";

// A line of the line chooser: its document's (an adjunct contract's is its
// contract's) series and number, the document's date, the goods and what
// is left of the line for requests.
struct TProformaTransChoice {
  int Key = 0, Series = 0, Num = 0;
  TDateTime Date = 0;
  QString MatCode, MatName;
  Currency Remain;
};
// The lines the filter gives, by date, number and line order.
std::vector<TProformaTransChoice> ReadProformaTransChoices(const TProformaTransesParams& params);

struct TProformaChoice {
  int Key = 0, Dept = 0, DocKind = 0, Series = 0, Num = 0;
  TDateTime Date = 0;
  QString CenterCode, CenterName;
};
// The documents the filter gives, by date and number.
std::vector<TProformaChoice> ReadProformaChoices(const TProformaListParams& params);

// The pickers: require their list's facility; an empty list is said with
// its message; true with the chosen row.
bool SelectProformaTransByList(int& key, const TProformaTransesParams& params);
bool SelectProformaByList(int& key, QString& text, const QString& title, const TProformaListParams& params);
