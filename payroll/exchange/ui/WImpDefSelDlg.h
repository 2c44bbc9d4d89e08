// The dialog shown before a payroll import into a worksheet: the stored
// import definition of the kind, the file, and whether the run only shows
// its changes in the worksheet (a preview) or saves them.
//
//   if (TWImpDefSelDlg::Execute(kind, marked, preview, path, defKey)) run(...);
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;

inline constexpr char SWImpSelMsg[] =
    "فراخواني فايل منجر به اصلاح اطلاعات موجود در کاربرگ خواهد شد.\r\rرکوردهايي که شماره پرسنلي (يا شماره کارت حضور و "
    "غياب) آنها در فايل ورودي درج نشده باشد اصلاح نخواهند شد.\rرکوردهايي که تحت تاثير پارامترها (يا شرايط) کاربرگ "
    "بازنمايي نشده باشند اصلاح نخواهند شد.";
inline constexpr char SWImpSelMarkedNote[] =
    "\r\rتوجه: اصلاح رکوردها بدون توجه به سطرهاي \"انتخاب شده\" کاربرگ انجام خواهد شد.";
inline constexpr char SWImpSelNoPath[] = "مسير و نام فايل تعيين نشده است.";
inline constexpr char SWImpSelNoFile[] = "فايل \"%s\" يافت نشد.";
inline constexpr char SWImpSelNoDef[] = "روش فراخواني تعيين نشده است.";

class TWImpDefSelDlg : public TForm {
  VIVUR_CLASS(TWImpDefSelDlg)
 public:
  explicit TWImpDefSelDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_Msg = nullptr;
  TLabel* lbl_ImpDef = nullptr;
  TComboBox* cb_ImpDef = nullptr;
  TButton* btn_ImpDef = nullptr;
  TLabel* lbl_FilePath = nullptr;
  TEdit* edt_FilePath = nullptr;
  TButton* btn_Browse = nullptr;
  TLabel* msg_Preview = nullptr;
  TCheckBox* cb_Preview = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The definitions of the kind in their order, the given key chosen (else
  // the first).
  void Prepare(int kind, bool rowsMarked, bool preview, const QString& path, int defKey);
  int DefKey() const;
  // Reads the definitions again, on `key`.
  void LoadDefs(int key);
  void ChooseDef();
  void Browse();
  // Raises the refusal of an entry that cannot be run.
  void CheckInput() const;

  static bool Execute(int kind, bool rowsMarked, bool& preview, QString& path, int& defKey);

 private:
  void defChanged();
  int kind_ = 0;
  std::vector<int> keys_;
  // The path the last chosen definition offered.
  QString offered_;
};
