// The settings dialog of the e-mail export: subject, body, attachment
// name, one e-mail per subject or one recipient, and the PDF settings.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

class TBevel;
class TBitBtn;
class TCheckBox;
class TEdit;
class TLabel;
class TMemo;
class TZfdNumEdit;
class TZpdMailMaker;

// The first three texts are questions, and Yes accepts the empty field; the last is an error that
// keeps the dialog open. The bytes are read as UTF-8.
inline constexpr char SMailAskNoSubject[] = "\"موضوع\" تعيين نشده است. آيا تاييد ميکنيد؟";
inline constexpr char SMailAskNoBody[] = "متن Email تعيين نشده است. آيا تاييد ميکنيد؟";
inline constexpr char SMailAskNoFileName[] = "نام فايل تعيين نشده است. آيا تاييد ميکنيد؟";
inline constexpr char SMailNoRcptAddr[] = "آدرس گيرنده تعيين نشده است.";

class TMailInfoDlg : public TForm {
  VIVUR_CLASS(TMailInfoDlg)
 public:
  explicit TMailInfoDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  // Load, Store and UpdateEnabling use the controls without a null test, so the form must have
  // been loaded before they are called.
  TLabel *lbl_Subject = nullptr, *lbl_BodyText = nullptr, *lbl_FileName = nullptr, *lbl_RcptAddr = nullptr,
         *lbl_Author = nullptr, *lbl_Title = nullptr, *lbl_Keywords = nullptr, *lbl_JPG = nullptr;
  TEdit *edt_Subject = nullptr, *edt_FileName = nullptr, *edt_RcptAddr = nullptr, *edt_Author = nullptr,
        *edt_Title = nullptr, *edt_Keywords = nullptr;
  TMemo* mem_BodyText = nullptr;
  TCheckBox* cb_NewMailForced = nullptr;
  TBevel* Bevel1 = nullptr;
  TZfdNumEdit* edt_JPG = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Keeps the address of the filter, which therefore has to outlive the use of the dialog.
  void Load(TZpdMailMaker& filter, TDateTime now);
  void Store(TZpdMailMaker& filter) const;
  void UpdateEnabling();

  void cb_NewMailForcedClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  bool reportGivesAddresses() const;
  // Borrowed from the caller of Load and not freed here.
  TZpdMailMaker* filter_ = nullptr;
};

// Returns true after OK; on false the filter's settings are unchanged.
bool ExecuteMailInfoDlg(TZpdMailMaker& filter);
