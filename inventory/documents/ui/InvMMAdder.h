// Many goods at once into an inventory sheet: one line for each goods item
// the goods-list conditions select, every line with the same amount, kind,
// centre, warehouse, description, counterparty kind and price choices.
// It reads the goods through the goods list's own definition (the server
// translates the statement and checks the list's right) and posts into the
// editor's lines only; nothing is stored until the sheet is saved.
//
//   TInvMMAdder adder(editor);
//   adder.MatListParams->StCode = "01";
//   if (adder.Confirm()) adder.AddLines();   // Execute asks through the dialog
#pragma once

#include <QString>
#include <memory>

#include "inventory/documents/ui/InvArtMatSetCopier.h"

class TMatListParams;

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

class TInvMMAdder : public TInvArtBaseCopier {
 public:
  // The sheet's default kind and counterparty kind, amount 1, operational
  // goods only.
  explicit TInvMMAdder(TBaseInvArtCDSFrame* editor);
  ~TInvMMAdder() override;

  Currency Amount;
  int CenterKey = 0;  // 0: left to the editor
  int TransKind = 0;
  QString TransKindCaption;
  QString Desc;
  int StockKey = 0;  // 0: left to the editor
  int TargetKind = 0;  // the inventory sheet's lines
  std::unique_ptr<TMatListParams> MatListParams;
  int UnrelatedCount = 0, NotSellableCount = 0, NoFinPatCount = 0;

  // The warehouse the goods are tested against.
  int GetStockKey() const { return StockKey; }
  // The goods statement in the list definition's SQL: the count of the
  // goods, or the goods in code order (each once where the conditions can
  // repeat a goods item).
  QString BuildSQL(bool count) const;
  // Counts the goods (none raises) and asks the user; true on Yes.
  bool Confirm();
  // The parameter text of the question.
  QString ConfirmText(int count) const;
  // Appends the lines; a stop or a No to the error question aborts,
  // keeping the lines already appended. Reports the skipped goods.
  void AddLines();

  QString GetSelectList() override { return QString(); }
  QString GetFromClause() override { return QString(); }
  QString GetWhereClause() override { return QString(); }
  QString GetOrderByClause() override { return QString(); }
  void CopyLine() override;
  void AfterCopy() override;
  bool AcceptRow() override;
  QString GetCaption() override;
  // The header's centre and warehouse as the common ones, the dialog, then
  // on its OK Confirm and AddLines.
  void Execute() override;
};
