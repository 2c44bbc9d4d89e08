// Purchase-request lines for the goods whose available quantity fell below
// their reorder level. Available is the goods' stock in the fiscal year of
// the request sheet, plus what waits on temporary receipts not yet
// received, plus the remainders of the confirmed open requests; the level
// is the larger of the minimum and critical amounts, and the amount asked
// brings the goods back to it, or to the optimum when that is larger. The
// candidates come from the issue lines of another request sheet, a goods
// set or a goods code range. The lines go into the editor's dataset only;
// nothing is stored until the user saves the sheet.
//
//   TAutoPreTransInserter inserter(editor, editor->AutoPreTrsInsParams());
//   inserter.Execute();    // the options dialog, the count, the question, the lines
#pragma once

#include "client/ui/AccCltAppQuery_p.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <memory>

class TDDField;
class TField;
class TInvPreArtCDSFrame;
class TOrvaCDS;

inline constexpr char SAutoPreTransNoReceiptKinds[] =
    "انواع رخدادهاي ورود در اين برگه قابل درج نميباشند.\r\rتنظيم خودکار رخدادهاي درخواست خريد امکانپذير نيست.";
inline constexpr char SAutoPreTransNoGoods[] =
    "تنظيم خودکار رخدادهاي درخواست خريد با پارامترهاي مورد نظر امکان پذير نميباشد. هيچ کالايي با شرايط تنظيم شده "
    "يافت نشد.";
inline constexpr char SAutoPreTransConfirm[] =
    "تنظيم خودکار رخدادهاي درخواست خريد با پارامترهاي زير: \r\r%s\r\rآيا تاييد ميكنيد؟";

// The options of one editor's runs; the editor keeps them so that the
// dialog shows the previous choices again (but never the source sheet).
class TAutoPreTrsInsParams {
 public:
  enum TSource : int { srcPreArt = 0, srcMatSet = 1, srcMatRange = 2 };

  int Source = srcPreArt;
  int InvPreArtKey = 0;
  QString InvPreArtDesc;
  int MatSetKey = 0;
  QString MatSetName;
  QString MatStCode, MatEndCode, MatCodePat;
  bool NegativePreRemOnly = true;
  int TransKind = -1;
  QString TransKindCaption;
  int StockKey = 0;
  bool SingleStockRem = false;
  int InvCenterKey = 0;
  bool UseLastCenterKey = false;
  QString Desc;
  int Dept = 0;
};

class TAutoPreTransInserter {
 public:
  TAutoPreTransInserter(TInvPreArtCDSFrame* editor, TAutoPreTrsInsParams& params);
  ~TAutoPreTransInserter();

  // The options dialog (the options, the field definition of the lines'
  // kind); true on OK. A test may answer in its place.
  static bool (*OptionsDialog)(TAutoPreTrsInsParams& params, TDDField* transKind);

  // The source statement: the text after "select", its parts in this
  // order; the parameters are bound as the parts are built, so
  // SetSourceParams (which clears them) comes first.
  QString GetSelectList();
  QString GetFromClause();
  QString GetWhereClause();
  QString GetOrderByClause();
  void SetSourceParams();
  const TQueryParams& SourceParams() const { return params_; }
  QString SourceStatement();

  bool AcceptRow();
  void CopyLine();
  QString GetCaption() const;
  void Execute();

  // The candidates of the source (lines, set goods or range goods).
  int CountCandidates();
  // The parameter text of the confirmation.
  QString ConfirmText(int count) const;
  // The first and last day of the fiscal year of the sheet's date.
  void SetFiscalYear(TDateTime sheetDate);
  // Appends one line per accepted source row; a stop or a No to the error
  // question aborts (EAbort), keeping the lines already appended.
  void Run();

  TDateTime FYStart = 0, FYEnd = 0;

 private:
  void addWarehouseCondition(QString& where, const char* column);
  QString codeRangeCaption() const;

  TInvPreArtCDSFrame* editor_;  // not owned
  TAutoPreTrsInsParams& opts_;
  TQueryParams params_;
  std::unique_ptr<TOrvaCDS> source_;
  int prevMatKey_ = 0;
  int nextOrder_ = 0;
  TField *iptr_Order = nullptr, *iptr_StockKey = nullptr, *iptr_MatKey = nullptr, *iptr_InvCenterKey = nullptr,
         *iptr_Amount = nullptr, *iptr_TransKind = nullptr, *iptr_Desc = nullptr;
};

bool ExecAutoPreTransDlg(TAutoPreTrsInsParams& params, TDDField* transKind);
