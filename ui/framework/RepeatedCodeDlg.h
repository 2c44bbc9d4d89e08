// Tells that a set of codes holds a code twice, or a code together with one
// of its sub-codes, and lets the user look at either row:
//
//   switch (ShowRepeatedCodeDlg(ds, "Code", "حساب", first, second)) ...
//
// Equal codes show one code; different codes show the parent (first) and the
// child (second). A code button locates its code in the dataset and closes
// with mrNo so the caller stops at that row; Yes goes on checking the set.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TDataSet;
class TLabel;
class TPanel;

inline constexpr char SRepeatedCodeNotFound[] = "کد موردنظر (%s) يافت نشد.";

class TRepeatedCodeDlg : public TForm {
  VIVUR_CLASS(TRepeatedCodeDlg)
 public:
  explicit TRepeatedCodeDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TPanel* pnl_Msg = nullptr;
  TLabel* lbl_Msg = nullptr;
  TPanel* pnl_Code1 = nullptr;
  TLabel* lbl_Code1 = nullptr;
  TBitBtn* btn_Code1 = nullptr;
  TPanel* pnl_Code2 = nullptr;
  TLabel* lbl_Code2 = nullptr;
  TBitBtn* btn_Code2 = nullptr;
  TLabel* lbl_Question = nullptr;
  TBitBtn* btn_Yes = nullptr;
  TBitBtn* btn_No = nullptr;

  void Setup(TDataSet* dataSet, const QString& codeField, const QString& kindWord, const QString& code1,
             const QString& code2);
  void btn_Code1Click(TObject* Sender);
  void btn_Code2Click(TObject* Sender);

 private:
  void locateCode(const QString& code);
  TDataSet* dataSet_ = nullptr;
  QString codeField_, code1_, code2_;
};

TModalResult ShowRepeatedCodeDlg(TDataSet* dataSet, const QString& codeField, const QString& kindWord,
                                 const QString& code1, const QString& code2);
