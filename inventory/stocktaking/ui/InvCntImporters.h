// Adding many goods to a stock-taking sheet at once: the goods of a goods
// set (TMatSetImporter, request 176). The server adds each goods item the
// sheet's warehouse keeps that is on none of its sheets; the reply's two
// counts are told to the user, and the editor re-reads its lines.
//
//   TMatSetImporter(editor).Execute();   // the set picker, the request, the counts
#pragma once

#include <QString>

class TDOMNode;
class TInvCntArtCDSFrame;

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
