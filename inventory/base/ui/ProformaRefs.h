// What the inventory screens take of the proforma module, which sets it
// when it registers: until then no proforma table is there, the request
// lines' proforma references are neither shown nor read, a proforma line
// has no caption to show and no proforma chooser opens.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>

namespace ProformaRefs {

// Whether the database keeps proformas and contracts.
inline bool Kept = false;
// The caption of an auxiliary proforma-line kind (prtr_AuxTransKind).
inline std::function<QString(int auxKind)> AuxTransKindCaption;

}  // namespace ProformaRefs

// The proforma-line filter of the line chooser: the lines of confirmed,
// current proforma and contract lines (adjustment lines are counted in the
// lines they adjust) that still have an amount no request asks for.
struct TProformaTransesParams {
  // Goods code range and the customer's centre code range; empty: any.
  QString MatStCode, MatEndCode, ICStCode, ICEndCode;
  // Documents dated up to it; 0: any date.
  TDateTime EndDate = 0;
  // The request line whose own amount is not counted as asked for.
  int ExcludedPreTransKey = 0;
  // 0: every department.
  int Dept = 0;
  // 1 the main (sale) lines, 2 the auxiliary (consumption) lines, 0 both.
  int Side = 0;
  // "series/number" of the document whose first line the chooser opens on.
  QString FindSeriesNum;
};

// The proforma list's filter as the inventory choosers set it.
struct TProformaListParams {
  // Documents dated from the fiscal-year start up to the end date; 0: open.
  TDateTime FiscalYearStart = 0, EndDate = 0;
  int Dept = 0;  // 0: every department
  QString ICStCode, ICEndCode;
  // 1: documents with a line not yet asked for in full; 2: documents with
  // a request line not yet delivered in full; 0: every document.
  int OpenLines = 0;
  // Bit 1 proformas, bit 2 contracts.
  int DocKinds = 3;
};

// The editor of a line that refers to a proforma line: it fills the
// chooser's filter from the line and its sheet and takes the chosen line.
class IInvProformaRefEditor {
 public:
  virtual ~IInvProformaRefEditor() = default;
  virtual void PrepareProformaTransListParams(TProformaTransesParams& params) = 0;
  virtual void SetProformaTransKey(int key) = 0;
};

namespace ProformaRefs {

// The proforma line chooser: true with the chosen line's key.
inline std::function<bool(int& key, const TProformaTransesParams& params)> SelectProformaTrans;
// The proforma list as a chooser: true with the document's key and its
// "series/number - date" text.
inline std::function<bool(int& key, QString& text, const QString& title, const TProformaListParams& params)>
    SelectProforma;

}  // namespace ProformaRefs
