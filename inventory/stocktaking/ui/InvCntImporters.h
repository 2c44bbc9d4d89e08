// Adding many goods to a stock-taking sheet at once: the goods of a goods
// set (TMatSetImporter, request 176), or of a description of code range,
// name or code pattern (TMultiMatsImporter, request 175). The server adds each goods item the
// sheet's warehouse keeps that is on none of its sheets; the reply's two
// counts are told to the user, and the editor re-reads its lines.
//
//   TMatSetImporter(editor).Execute();   // the set picker, the request, the counts
#pragma once

#include "inventory/documents/ui/SelectMultiMatFrame.h"

#include <QString>

class TBitBtn;
class TDOMNode;
class TInvCntArtCDSFrame;

inline constexpr char SInvCntImportWaitMats[] = "سيستم در حال فراخواني كالاها است.";
inline constexpr char SSelectMultiMatDlgCaption[] = "افزودن يكباره تعدادي كالا";
inline constexpr char SInvCntImportWaitSet[] = "سيستم در حال فراخواني مجموعه كالا است.";
inline constexpr char SInvCntImportFailed[] = "افزودن کالاها با خطا مواجه شد.\r\rپيغام خطا: %s";
inline constexpr char SInvCntImportSomeRepeated[] =
    "تعداد %d کالا واجد شرايط درج در اين برگه بودند\rکه از اين تعداد %d کالا به علت تکراري بودن در اين برگه يا در "
    "برگههاي ديگر، درج نشدند.";
inline constexpr char SInvCntImportNone[] = "با توجه به شرايط، هيچ کالايي در برگه شمارش کالا درج نشد.";
inline constexpr char SInvCntImportDone[] = "تعداد %d کالا در برگه شمارش کالا درج شد.";

class TMatSetImporter {
 public:
  explicit TMatSetImporter(TInvCntArtCDSFrame* editor) : editor_(editor) {}
  virtual ~TMatSetImporter() = default;

  // The set picker, then the request; false when the user cancelled.
  bool Execute();
  // Tells the reply's counts: raises when none was added for no repeat.
  static void DoProcessResponse(const TDOMNode& reply);

 protected:
  TInvCntArtCDSFrame* editor_;
};

// The description of the goods a stock-taking sheet takes: goods only of
// the sheet's warehouse, in code order, the activity choice offered.
class TICASelectMultiMatParams : public TSelectMultiMatParams {};

// The many-goods dialog around the selection frame: OK runs the frame's
// checks (a refusal keeps it open), then the frame writes the parameters.
class TSelectMultiMatDlg : public TForm {
  VIVUR_CLASS(TSelectMultiMatDlg)
 public:
  explicit TSelectMultiMatDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TSelectMultiMatFrame* ContentFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  static bool Execute(TSelectMultiMatParams& params);
};

class TMultiMatsImporter : public TMatSetImporter {
 public:
  explicit TMultiMatsImporter(TInvCntArtCDSFrame* editor) : TMatSetImporter(editor) {}
  // The dialog, then the request; false when the user cancelled.
  bool Execute();
  // Request 175 with the description; the reply's counts told.
  void RequestInsert(const TICASelectMultiMatParams& params);
  // Its attributes, in their order.
  void WriteRequest(const TICASelectMultiMatParams& params, const TDOMNode& root) const;
};
