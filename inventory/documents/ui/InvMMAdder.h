// Many goods at once into an inventory sheet, a goods-request sheet or a
// temporary receipt: one line for each goods item the goods-list
// conditions select, every line with the same amount, kind, centre,
// warehouse, description and, in an inventory sheet, counterparty kind and
// price choices.
// It reads the goods through the goods list's own definition (the server
// translates the statement and checks the list's right) and posts into the
// editor's lines only; nothing is stored until the sheet is saved.
//
//   TInvMMAdder adder(editor);
//   adder.MatListParams->StCode = "01";
//   if (adder.Confirm()) adder.AddLines();   // Execute asks through the dialog
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "inventory/documents/ui/InvArtMatSetCopier.h"

class TDataSet;
class TDataSetDef;
class TField;
class TMatListParams;
class TOrvaCDS;
class TReportCDSFrame;
class TWaitForm;

inline constexpr char SMMAddCaption[] = "افزودن يکباره تعدادي کالا";
inline constexpr char SMMAddNoGoods[] = "هيچ کالاي قابل افزودن، با شرايط تنظيم شده يافت نشد.";
inline constexpr char SMMAddConfirm[] =
    "درخواست افزودن يکباره تعدادي كالا با پارامترهاي زير: \r\r%s\r\rآيا تاييد ميكنيد؟";
inline constexpr char SMMAddCount[] = "تعداد سطرهاي قابل افزودن يکباره: %d";
inline constexpr char SMMAddNoFinPat[] =
    "براي %d مورد از كالاهاي موجود در سطرها، الگوي عمليات مالي (انبار) تعيين نشده است. سطرهاي حاوي اين كالاها "
    "فراخواني نشدند.";
inline constexpr char SMMAddUnrelated[] =
    "در %d سطر، كالا فاقد ارتباط با انبار موردنظر ميباشد. سطرهاي حاوي اين كالاها فراخواني نشدند.";
inline constexpr char SMMAddNotSellable[] =
    "كالاهاي موجود در %d سطر (به تنهايي يا با توجه به انبار مربوط) قابل فروش نميباشند. با توجه به نوع رخداد "
    "انتخاب شده، اين سطرها فراخواني نشدند.";

// The editor's side of the adder: the lines the goods go into, and how
// the editor runs a bulk insert (its lines then take the adder's orders
// and none of their own).
struct TInvMMAdderTarget {
  std::function<TDataSet*()> Lines;
  std::function<void(const std::function<void()>&)> RunBulk;
};

class TInvMMAdder {
 public:
  enum : int { ToInvArt = 0, ToInvPreArt = 1, ToInvQrtArt = 2 };

  // An inventory sheet's adder: the sheet's default kind and counterparty
  // kind, amount 1, operational goods only.
  explicit TInvMMAdder(TBaseInvArtCDSFrame* editor);
  // A request sheet's or a temporary receipt's adder, with the kind the
  // editor's new lines take (-1: none).
  TInvMMAdder(TReportCDSFrame* editor, int targetKind, int defaultTransKind, TInvMMAdderTarget target);
  ~TInvMMAdder();
  TInvMMAdder(const TInvMMAdder&) = delete;
  TInvMMAdder& operator=(const TInvMMAdder&) = delete;

  TReportCDSFrame* Editor;  // not owned
  int TargetKind = ToInvArt;
  Currency Amount;
  int CenterKey = 0;  // 0: left to the editor
  int TransKind = 0;
  QString TransKindCaption;
  QString Desc;
  int StockKey = 0;  // 0: left to the editor
  // Inventory sheets only.
  int OppKind = 0;
  QString OppKindCaption;
  bool WithEstimatedPrice = false, WithNormalPrice = false;
  std::unique_ptr<TMatListParams> MatListParams;
  int NextOrder = 0;
  TWaitForm* WaitForm = nullptr;  // only while AddLines works
  std::unique_ptr<TOrvaCDS> SourceDS;
  int UnrelatedCount = 0, NotSellableCount = 0, NoFinPatCount = 0;

  // The header's and the lines' column prefixes of the target.
  QString HeaderPrefix() const;
  QString LinePrefix() const;
  // The lines the goods go into, and the definition of the editor's lines.
  TDataSet* TargetLines() const;
  TDataSetDef* LinesDef() const;

  // The warehouse the goods are tested against: the chosen one, else for a
  // request sheet the sheet's own.
  int GetStockKey() const;
  // The goods statement in the list definition's SQL: the count of the
  // goods, or the goods in code order (each once where the conditions can
  // repeat a goods item).
  QString BuildSQL(bool count) const;
  // Counts the goods (none raises) and asks the user; true on Yes.
  bool Confirm();
  // The parameter text of the question.
  QString ConfirmText(int count) const;
  // Appends the lines with the editor's bulk insert; a stop or a No to the
  // error question aborts, keeping the lines already appended. Reports the
  // skipped goods.
  void AddLines();

  bool AcceptRow();
  void CopyLine();
  void AfterAdd();
  QString GetCaption() const;
  // The header's centre and warehouse as the common ones, the dialog, then
  // on its OK Confirm and AddLines.
  void Execute();

 private:
  void bindLineFields();
  TInvMMAdderTarget target_;
  TField *f_MatKey = nullptr, *f_MatUnit = nullptr, *f_InvCenterKey = nullptr, *f_Amount = nullptr, *f_Order = nullptr,
         *f_TransKind = nullptr, *f_StockKey = nullptr, *f_Desc = nullptr, *f_Price = nullptr, *f_OppKind = nullptr,
         *f_EstimatedPrice = nullptr;
};
