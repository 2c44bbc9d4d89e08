// The clearing number picker of the voucher editors' due, reference and
// referral number fields: a brand-new number from the server (request 313,
// never handed out twice), or an existing one chosen in the clearing
// worksheet shown modally in selection mode, where the numbers the edited
// voucher's own lines use are counted in and painted pink. A chosen number
// whose remainder is smaller than the line splits the line in two, the
// first part settling the number exactly.
//
//   TCLRNumPicker::PickClearingNumberForField(0, field->AsString(), false, false, false, field);
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

#include <memory>
#include <vector>

class TBitBtn;
class TCheckBox;
class TClientDataSet;
class TCLRTransParams;
class TComboBox;
class TDataSet;
class TField;
class TLabel;
class TRadioGroup;

inline constexpr int NewCLRNumReqNo = 313;
extern const char* const SCLRPickNeedsAcc;

// Which of a line's fields the picker reads: tr_ of a voucher line, tro_
// of a template line.
struct TCLRLineFields {
  QString Prefix = QStringLiteral("tr_");
  TField* Find(TDataSet* ds, const char* name) const;
  Currency Money(TDataSet* ds, const char* name) const;
  int Int(TDataSet* ds, const char* name) const;
};

class TCLRFocusedNumSelDlg : public TForm {
  VIVUR_CLASS(TCLRFocusedNumSelDlg)
 public:
  explicit TCLRFocusedNumSelDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TRadioGroup* rg_SetFNumKind = nullptr;
  TLabel *lbl_AccInf = nullptr, *lbl_AccDets = nullptr, *lbl_AmountInf = nullptr;
  TComboBox* cb_AccDets = nullptr;
  TCheckBox* cb_Curr = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The line's account, details, amount and currency; item 1 usable only
  // with usable access to receipts and payments.
  void InitDialog(int numKind, TDataSet* lines, const TCLRLineFields& fields);
  bool PickExisting() const;
  int ChosenDetKey() const;
  bool InLineCurrency() const;
  void UpdateAmount();

 private:
  void updateControls();
  TDataSet* lines_ = nullptr;
  TCLRLineFields fields_;
  int accKey_ = 0, curr_ = 0;
  Currency amount_, currAmount_;
};

// The edited voucher's own lines with a number, counted into the numbers
// list in place of their saved versions.
class TCurArtIncluder {
 public:
  TCurArtIncluder(TClientDataSet* lines, TClientDataSet* nums, const TCLRTransParams& params, int numKind,
                  const TCLRLineFields& fields);
  void Include();

 private:
  struct Entry {
    int Num;
    Currency Deb, Cre;
  };
  TClientDataSet* lines_;
  TClientDataSet* nums_;
  const TCLRTransParams& params_;
  int numKind_;
  TCLRLineFields fields_;
  std::vector<Entry> entries_;
};

// A copy of the current line put right after it with the amount on the
// line's side, without its number, amounts, order or instrument.
class TTransLineCopier {
 public:
  TTransLineCopier(TClientDataSet* lines, Currency amount, const QString& numColumn)
      : lines_(lines), amount_(amount), numColumn_(numColumn) {}
  void Copy();

 private:
  TClientDataSet* lines_;
  Currency amount_;
  QString numColumn_;
};

class TCLRNumPicker {
 public:
  TCLRNumPicker(int numKind, int currentNum, bool templateLine, bool noCurArt, bool noSplit, TField* field);
  ~TCLRNumPicker();
  TCLRNumPicker(const TCLRNumPicker&) = delete;
  TCLRNumPicker& operator=(const TCLRNumPicker&) = delete;

  // Creates, runs and frees a picker; the kind follows the field's name
  // where the caller gives none, the typed number is the text's digits.
  static void PickClearingNumberForField(int numKind, const QString& text, bool templateLine, bool noCurArt,
                                         bool noSplit, TField* field);
  // The dialog, then a new or an existing number; false when cancelled.
  bool Execute();
  bool AssignNewNumber();
  bool PickExistingNumber();
  // R: the chosen number's debit-positive remainder before this line.
  void SplitLine(Currency r);
  // Called by the numbers list once it is built in selection mode.
  void MarkCurrentVoucherNumbers(TClientDataSet* nums);

  TCLRTransParams& Params() const { return *params_; }
  int CurrentNumber() const { return currentNum_; }
  bool NoCurArt() const { return noCurArt_; }
  TClientDataSet* Lines() const { return lines_; }

 private:
  void setNumber(int num);
  TClientDataSet* lines_;
  TField* field_;
  std::unique_ptr<TCLRTransParams> params_;
  TCLRLineFields fields_;
  int currentNum_;
  bool noCurArt_, noSplit_;
};

// The voucher editors' hook (TArtLineHooks::PickClearingNum).
void InstallCLRNumPicker();
