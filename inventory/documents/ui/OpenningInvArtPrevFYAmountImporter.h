// The opening sheet's fill with the goods amounts at the end of the
// previous fiscal year (the editor's command, after facility 497 and the
// first-year check): the dialog "فراخواني "مقدار" موجودي در انتهاي سال
// مالي قبل" gathers the goods choice, a question confirms, request 206 runs
// under the editor's wait, and the reply's counts make one message.
//
//   TOpenningInvArtPrevFYAmountImporter::Run(editor);   // true: reload
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <QString>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TDOMNode;
class TEdit;
class TLabel;
class TMemo;
class TOpenningInvArtCDSFrame;
class TRadioGroup;
class TZfdCodeEdit;

inline constexpr char SPrevFYAmountCaption[] = "فراخواني \"مقدار\" موجودي در انتهاي سال مالي قبل";
inline constexpr char SPrevFYAmountConfirm[] = "تاييد فراخواني مقدار موجودي كالاها از انتهاي سال مالي قبل.";
inline constexpr char SPrevFYAmountNoSet[] = "مجموعه کالا انتخاب نشده است.";
inline constexpr char SPrevFYAmountCodeOrder[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";

class TOpenningInvArtPrevFYAmountImporter {
 public:
  int ArtKey = 0, StockKey = 0;
  int MatCond = 0;  // 0 all goods, 1 the goods of a set, 2 a code range
  int SetKey = 0;
  QString TransDesc, StCode, EndCode, CodePat;
  bool ExcludeClosingInvArts = true;
  TDateTime StDate = 0, EndDate = 0;

  // Refused in the system's first fiscal year; true when request 206 ran.
  static bool Run(TOpenningInvArtCDSFrame* editor);
  // Request 206's attributes, in their order.
  void WriteRequest(const TDOMNode& root) const;
  static QString ReplyText(const TDOMNode& reply);
};

class TOpenningInvArtPrevFYAmountImportDlg : public TForm {
  VIVUR_CLASS(TOpenningInvArtPrevFYAmountImportDlg)
 public:
  explicit TOpenningInvArtPrevFYAmountImportDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TMemo* mem_Msg = nullptr;
  TRadioGroup* rg_MatCond = nullptr;
  TLabel *lbl_Set = nullptr, *lbl_MatStCode = nullptr, *lbl_MatEndCode = nullptr, *lbl_MatCodePat = nullptr,
         *lbl_TransDesc = nullptr;
  TComboBox* cb_Set = nullptr;
  TBitBtn *btn_Set = nullptr, *btn_OK = nullptr, *btn_Cancel = nullptr;
  TZfdCodeEdit *edt_MatStCode = nullptr, *edt_MatEndCode = nullptr, *edt_MatCodePat = nullptr;
  TEdit* edt_TransDesc = nullptr;
  TCheckBox* cb_ExcludeClosingInvArts = nullptr;

  void LoadFrom(const TOpenningInvArtPrevFYAmountImporter& im);
  // Raises the refusals; writes nothing then.
  void SaveTo(TOpenningInvArtPrevFYAmountImporter& im) const;
  // The importer's values in; on OK the choices back. Cancel changes none.
  static bool Execute(TOpenningInvArtPrevFYAmountImporter& im);

  void rg_MatCondClick(TObject* Sender);
  void btn_SetClick(TObject* Sender);
  void mat_CodeBtnClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  int chosenSet() const;
  TOpenningInvArtPrevFYAmountImporter* target_ = nullptr;
};

// The opening editor's fill with the previous year's amounts.
void RegisterOpenningInvArtPrevFYAmountImporter();
