// How a batch of accounts is added to a voucher as new lines at once: a
// range of account codes, a search in account names, a pattern of account
// codes or an account set, the order of addition and the descriptions of
// the new lines. The voucher editor keeps the choices of its last accepted
// use and gives them in again.
//
//   TArtMultiAccDlg* d = Create<TArtMultiAccDlg>(nullptr);
//   d->SetChoices(false, dept, setKey, otherDesc, desc, pat, srch, end, st, byName, kind);
//   if (d->ShowModal() == mrOk) d->GetChoices(kind, byName, setName, setKey, ...);
//   d->Free();
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TSpeedButton;
class TZfdCodeEdit;

inline constexpr char SArtMultiAccCaption[] = "افزودن يكباره تعدادي حساب";
inline constexpr char SMultiAccBadRange[] = "\"کد حساب\" شروع بايد کوچکتر از \"کد حساب\" خاتمه باشد.";
inline constexpr char SMultiAccNotSet[] = "\"%s\" تعيين نشده است.";
inline constexpr char SMultiAccNoSet[] = "مجموعه انتخاب نشده است.";

// The kinds of `rg_Kind`.
enum TMultiAccKind { makRange = 0, makNameSearch = 1, makCodePattern = 2, makAccSet = 3 };

class TSelectMultiAccFrame : public TFrame {
  VIVUR_CLASS(TSelectMultiAccFrame)
 public:
  explicit TSelectMultiAccFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TRadioGroup *rg_Kind = nullptr, *rg_Order = nullptr;
  TLabel *lbl_StCode = nullptr, *lbl_EndCode = nullptr, *lbl_NameSrchStr = nullptr, *lbl_CodeSrchStr = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr, *edt_CodeSrchStr = nullptr;
  TEdit* edt_NameSrchStr = nullptr;
  bool AllDepts = false;
  int Dept = 0;

  // Enables the controls of the chosen kind and disables the others.
  virtual void rg_KindClick(TObject* Sender);
  // Raises when the choices of the chosen kind are incomplete.
  virtual void CheckInput();
  void btn_AccCodeClick(TObject* Sender);

  void SetChoices(bool allDepts, int dept, const QString& codePattern, const QString& nameSrchStr,
                  const QString& endCode, const QString& stCode, bool orderByName, int kind);
  void GetChoices(int& kind, bool& orderByName, QString& stCode, QString& endCode, QString& nameSrchStr,
                  QString& codePattern);

 protected:
  // Height of the part of the base frame.
  static constexpr int BaseHeight = 220;
};

class TArtMultiAccFrame : public TSelectMultiAccFrame {
  VIVUR_CLASS(TArtMultiAccFrame)
 public:
  explicit TArtMultiAccFrame(TComponent* owner) : TSelectMultiAccFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_SetName = nullptr;
  TComboBox* cb_Set = nullptr;
  TSpeedButton* btn_Set = nullptr;
  TLabel *st_Desc = nullptr, *st_OtherDesc = nullptr;
  TEdit *edt_Desc = nullptr, *edt_OtherDesc = nullptr;

  void rg_KindClick(TObject* Sender) override;
  void CheckInput() override;
  void btn_SetClick(TObject* Sender);

  void SetChoices(bool allDepts, int dept, int setKey, const QString& otherDesc, const QString& desc,
                  const QString& codePattern, const QString& nameSrchStr, const QString& endCode, const QString& stCode,
                  bool orderByName, int kind);
  // The set key and name are written only for an account set (kind 3).
  void GetChoices(int& kind, bool& orderByName, QString& setName, int& setKey, QString& otherDesc, QString& desc,
                  QString& codePattern, QString& nameSrchStr, QString& endCode, QString& stCode);

 private:
  // The key of the chosen item of cb_Set; 0 when none is chosen.
  int chosenSetKey() const;
};

class TArtMultiAccDlg : public TForm {
  VIVUR_CLASS(TArtMultiAccDlg)
 public:
  explicit TArtMultiAccDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TArtMultiAccFrame* TheFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void SetChoices(bool allDepts, int dept, int setKey, const QString& otherDesc, const QString& desc,
                  const QString& codePattern, const QString& nameSrchStr, const QString& endCode, const QString& stCode,
                  bool orderByName, int kind);
  void GetChoices(int& kind, bool& orderByName, QString& setName, int& setKey, QString& otherDesc, QString& desc,
                  QString& codePattern, QString& nameSrchStr, QString& endCode, QString& stCode);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};
