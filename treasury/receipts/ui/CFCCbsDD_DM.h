// The definition module of the cheque books: the table as the cheque-book
// list, its dialog and its print read it (dd_ChequeBooks, 157, with the
// header texts 225 to 228), the identification text of a book and its
// client rebuild, and the field handlers that tie a book to its bank and to
// its print form.
//
//   CFCChequeBookDesc("بانك ملي", "", 1000, 50);   // "بانك ملي [1000-1049]"
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TChequeBooksParams;
class TDataDef;
class TDataSet;
class TDataSetDef;
class TField;
class TVirtualField;

// Screen kinds of the cheque-book list and of its edit dialog (the list's
// print kind is the list's); the print kind of the cheque sheets.
inline constexpr int ChequeBooksListKind = 223;
inline constexpr int ChequeBooksDlgKind = 224;
inline constexpr int ChequeSheetsPrintKind = 227;
// The group of the list's saved conditions.
inline constexpr int ChequeBooksFilterKind = 15;

// Facilities of the cheque books.
enum : int { FacChequeBooksView = 337, FacChequeBooksDefine = 338, FacChequeBooksDelete = 339 };

inline constexpr char SCbPrnTmplGone[] = "فرم چاپ چك يافت نشد يا حذف شده است.";
inline constexpr char SCbPrnTmplMissing[] = "فرم چاپ چك تعيين نشده است.";

// A book's identification text: the bank's name, " [", the series in "("
// and ") " when there is one, the first sheet, "-", the last sheet, "]".
QString CFCChequeBookDesc(const QString& bankName, const QString& series, int stNum, int count);

// What answers the header texts of a cheque-book list or of its print.
class IChequeBooksParamsHolder {
 public:
  virtual ~IChequeBooksParamsHolder() = default;
  virtual TChequeBooksParams* ChequeBooksParams() const = 0;
};

class TCFCCbsDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCCbsDD_DM)
 public:
  explicit TCFCCbsDD_DM(TComponent* owner);
  ~TCFCCbsDD_DM() override;
  QStringList DfmResources() const override;
  void Loaded() override;

  TDataDef* dd_ChequeBooks = nullptr;
  TDataSetDef* dsd_ChequeBooks = nullptr;

  // False as well for a book that does not exist.
  bool IsChequeBookDisabled(int Key);

  // ---- handlers ----
  void cfccb_SeriesValidate(TField* Sender);
  void cfccb_StNumValidate(TField* Sender);
  void cfccb_CountValidate(TField* Sender);
  void op_CodeEditBtnClick(TObject* Sender);
  void op_CodeValidate(TField* Sender);
  void op_KeyValidate(TField* Sender);
  void pt_DescEditBtnClick(TObject* Sender);
  void cfccb_PrnTmplNumValidate(TField* Sender);
  void dd_ChequeBooksGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_ChequeBooksGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

 private:
  void rebuildDesc(TDataSet* ds);
  bool inKey_ = false;
};

extern TCFCCbsDD_DM* CFCCbsDD_DM;

// Makes the module once for the program (under owner); later calls answer
// the one made.
TCFCCbsDD_DM& RequireCFCCbsDD(TComponent* owner = nullptr);
