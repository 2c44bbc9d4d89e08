// The dialog that asks for a run's two descriptions ("شرح" and the Latin
// "شرح (لاتين) ديگر"); OK with an empty description is refused and the
// dialog stays. TWMergeLogsDlg is the same dialog with the merge's notes
// above the fields, starting empty.
//
//   QString desc = old, odesc = oldOther;
//   if (TWEditLogDescDlg::EditLogDesc(caption, desc, odesc)) ...
//   if (TWMergeLogsDlg::EditMergeDesc(caption, word, 3, desc, odesc)) ...
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TEdit;
class TLabel;

inline constexpr char SWLogDescMissing[] = "شرح سابقه تعيين نشده است.";
inline constexpr char SWMergeLogsCount[] = "تعداد سوابق براي تلفيق: %d";
inline constexpr char SWMergeLogsSource[] =
    "توجه: %s ثبت شده در سوابق علامتگذاري شده که در شرايط بخش و سازمان صدق کنند، به يک سابقه تلفيق شده (جديد) "
    "منتقل خواهند شد. \rدر صورتي که اين عمل منجر به صفر شدن تعداد رکوردهاي مربوط به سوابق قبلي گردد، سوابق "
    "مزبور از سيستم حذف خواهند شد.";

class TWEditLogDescDlg : public TForm {
  VIVUR_CLASS(TWEditLogDescDlg)
 public:
  explicit TWEditLogDescDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Desc = nullptr, *lbl_ODesc = nullptr;
  TEdit *edt_Desc = nullptr, *edt_ODesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  static bool EditLogDesc(const QString& caption, QString& desc, QString& odesc);

 protected:
  // The fields' top: the merge's notes go above them.
  virtual int fieldsTop() const { return 14; }
};

class TWMergeLogsDlg : public TWEditLogDescDlg {
  VIVUR_CLASS(TWMergeLogsDlg)
 public:
  explicit TWMergeLogsDlg(TComponent* owner) : TWEditLogDescDlg(owner) {}
  void AfterConstruction() override;
  TLabel *msg_Count = nullptr, *msg_Source = nullptr;

  static bool EditMergeDesc(const QString& caption, const QString& word, int count, QString& desc, QString& odesc);

 protected:
  int fieldsTop() const override { return 100; }
};
