// The marked-line editors of a temporary receipt: confirm, reject or
// return the marked lines whole. The lines are visited in the order they
// were marked behind a stoppable wait form; a line the editor does not
// accept is left as it is, a line that fails its rules is offered for
// going on with the others. The changes stay in the editor's line dataset
// until the sheet is saved.
//
//   TInvQrtMultiInspector(editor, QrtStateConfirmed).Execute();
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <QString>

class TBitBtn;
class TClientDataSet;
class TEdit;
class TField;
class TInvQrtArtCDSFrame;
class TLabel;
class TMenuItem;
class TWaitForm;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SQrtMultiEditError[] =
    "اصلاح يكباره اطلاعات با خطا مواجه شد.\r\rپيغام خطا: %s\r\rعمليات براي ساير سطرها ادامه يابد؟";
inline constexpr char SQrtMultiInspectConfirm[] =
    "%s\r\rتوجه: فقط سطرهايي که وضعيت بازرسي آنها در انتظار تاييد باشند و \rبرگشت نشده يا به سال جديد منتقل "
    "نشده باشند %s خواهند شد. آيا تاييد ميکنيد؟";
inline constexpr char SQrtMultiInspectNone[] = "وضعيت بازرسي هيچيک از سطرها قابل اصلاح نبود.";
inline constexpr char SQrtMultiInspectDone[] = "وضعيت بازرسي %d سطر اصلاح شد.";
inline constexpr char SQrtMultiReturnConfirm[] =
    "%s\r\rتوجه: فقط سطرهايي که وضعيت بازرسي آنها در انتظار تاييد يا رد شده باشند و \rاز قبل برگشت نشده باشند و به "
    "سال جديد منتقل نشده باشند برگشت خواهند شد. آيا تاييد ميکنيد؟";
inline constexpr char SQrtMultiReturnNone[] = "هيچيک از سطرها قابل برگشت نبودند.";
inline constexpr char SQrtMultiReturnDone[] = "%d سطر برگشت داده شد.";

class TInvQrtArtBaseMultiEditor {
 public:
  explicit TInvQrtArtBaseMultiEditor(TInvQrtArtCDSFrame* editor);
  virtual ~TInvQrtArtBaseMultiEditor();

  // The run over the marked lines; nothing (and no message) without one.
  void Execute();

  virtual bool AcceptLine() { return true; }
  virtual QString GetCaption() = 0;
  virtual void BindFields();
  virtual void EditLine() = 0;
  virtual bool AskDetails() { return true; }
  virtual bool Confirm() { return true; }
  virtual void Finish() {}

 protected:
  // The menu item's caption without its accelerator mark.
  static QString ItemCaption(TMenuItem* item);
  bool Flag(TField* f) const;

  TInvQrtArtCDSFrame* Editor;  // not owned
  TClientDataSet* Lines = nullptr;
  int MarkedCount = 0;
  TField *iqtr_State = nullptr, *iqtr_Returned = nullptr, *iqtr_MovedToNFY = nullptr;
};

// The date, number and description that a marked-line inspection or
// return asks; the date is required.
class TInvQrtMSBaseDlg : public TForm {
  VIVUR_CLASS(TInvQrtMSBaseDlg)
 public:
  explicit TInvQrtMSBaseDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Date = nullptr, *lbl_Num = nullptr, *lbl_Desc = nullptr;
  TZfdDateEdit* edt_Date = nullptr;
  TZfdNumEdit* edt_Num = nullptr;
  TEdit* edt_Desc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void FormCloseQuery(TObject* Sender, bool& CanClose);

 protected:
  virtual const char* DateCaption() const = 0;
  virtual const char* NoDateMessage() const = 0;
};

class TInvQrtMSInspectDlg : public TInvQrtMSBaseDlg {
  VIVUR_CLASS(TInvQrtMSInspectDlg)
 public:
  using TInvQrtMSBaseDlg::TInvQrtMSBaseDlg;

 protected:
  const char* DateCaption() const override { return "تاريخ بازرسي: "; }
  const char* NoDateMessage() const override { return "تاريخ بازرسي تعيين نشده است."; }
};

class TInvQrtMSReturnDlg : public TInvQrtMSBaseDlg {
  VIVUR_CLASS(TInvQrtMSReturnDlg)
 public:
  using TInvQrtMSBaseDlg::TInvQrtMSBaseDlg;

 protected:
  const char* DateCaption() const override { return "تاريخ برگشت: "; }
  const char* NoDateMessage() const override { return "تاريخ برگشت تعيين نشده است."; }
};

// Confirms (result 1) or rejects (result 2) the marked pending lines that
// are neither returned nor carried over to the next year.
class TInvQrtMultiInspector : public TInvQrtArtBaseMultiEditor {
 public:
  TInvQrtMultiInspector(TInvQrtArtCDSFrame* editor, int result);

  int Result;
  TDateTime InspectDate = 0;
  int InspectNum = 0;
  QString InspectDesc;
  int ChangedCount = 0;

  bool AcceptLine() override;
  QString GetCaption() override;
  void BindFields() override;
  void EditLine() override;
  bool AskDetails() override;
  bool Confirm() override;
  void Finish() override;

 private:
  TField *iqtr_InspectDate = nullptr, *iqtr_InspectNum = nullptr, *iqtr_InspectDesc = nullptr;
};

// Returns the marked lines whole, unless confirmed, returned already or
// carried over.
class TInvQrtMultiReturner : public TInvQrtArtBaseMultiEditor {
 public:
  explicit TInvQrtMultiReturner(TInvQrtArtCDSFrame* editor) : TInvQrtArtBaseMultiEditor(editor) {}

  TDateTime ReturnDate = 0;
  int ReturnNum = 0;
  QString ReturnDesc;
  int ChangedCount = 0;

  bool AcceptLine() override;
  QString GetCaption() override;
  void BindFields() override;
  void EditLine() override;
  bool AskDetails() override;
  bool Confirm() override;
  void Finish() override;

 private:
  TField *iqtr_ReturnDate = nullptr, *iqtr_ReturnNum = nullptr, *iqtr_ReturnDesc = nullptr;
};
