// The bulk change of sheet lines: one attribute (kind, goods, warehouse,
// centre, batch, amount, unit price, descriptions, estimated-price state)
// set in the marked lines of a sheet editor, or in its current line when
// none is marked. The dialog asks for the attribute and its value (kept in
// the editor's TIAMultiEditParams); the editor changes the lines in the
// client dataset only, each passing the line rules on its post, and the
// user saves the sheet as usual.
//
//   TInvArtMultiTransEditor(editor, editor->MarkedLineCount()).Execute();
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <vector>

class TBaseInvArtCDSFrame;
class TBitBtn;
class TComboBox;
class TDDField;
class TEdit;
class TLabel;
class TPanel;
class TRadioGroup;
struct TIAMultiEditParams;

inline constexpr char SIAMultiEditCaption[] = "اصلاح سطر (هاي) برگه";
inline constexpr char SIAMultiEditCurrent[] = "اصلاح سطر تحت مکاننما ";
inline constexpr char SIAMultiEditMarked[] = "تعداد سطرهاي علامتگذاري شده: ";
inline constexpr char SIAMultiEditNoKind[] = "نوع رخداد تعيين نشده است.";
inline constexpr char SIAMultiEditNoStock[] = "انبار تعيين نشده است.";
inline constexpr char SIAMultiEditNoAmount[] = "مقدار تعيين نشده است.";
inline constexpr char SIAMultiEditNoPrice[] = "بهاي واحد تعيين نشده است.";
inline constexpr char SIAMultiEditNoBatch[] =
    "كد بچ تعيين نشده است. اين وضعيت منجر به حذف بچ از سطرهاي علامتگذاري شده خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SIAMultiEditNoDesc[] =
    "شرح تعيين نشده است. اين وضعيت منجر به حذف شرح از سطرهاي علامتگذاري شده خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SIAMultiEditNoOtherDesc[] =
    "شرح لاتين تعيين نشده است. اين وضعيت منجر به حذف شرح لاتين از سطرهاي علامتگذاري شده خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SIAMultiEditError[] =
    "اصلاح يكباره اطلاعات با خطا مواجه شد.\r\rپيغام خطا: %s\r\rعمليات براي ساير سطرها ادامه يابد؟";
inline constexpr char SIAMultiEditNoDescField[] = "اصلاح يكباره شرح عمليات ميسر نيست (شرح در فرم برگه تعريف نشده است)";
inline constexpr char SIAMultiEditNoOtherDescField[] =
    "اصلاح يكباره شرح ديگر (لاتين)عمليات ميسر نيست (شرح در فرم برگه تعريف نشده است)";
inline constexpr char SIAMultiEditMatNotInStock[] = "كالاي انتخاب شده با انبار درج شده در سطر برگه مرتبط نيست.";
inline constexpr char SIAMultiEditStockNotOfMat[] = "كالاي موجود در سطر برگه با انبار انتخاب شده مرتبط نيست.";

class TInvArtMultiEditDlg : public TForm {
  VIVUR_CLASS(TInvArtMultiEditDlg)
 public:
  explicit TInvArtMultiEditDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_Count = nullptr, *lbl_EditKind = nullptr;
  TComboBox *cmb_EditKind = nullptr, *cmb_TransKind = nullptr, *cmb_Stock = nullptr, *cmb_Estimated = nullptr;
  TEdit *edt_MatCode = nullptr, *edt_CenterCode = nullptr, *edt_BatchCode = nullptr, *edt_Amount = nullptr,
        *edt_UnitPrice = nullptr, *edt_Desc = nullptr, *edt_OtherDesc = nullptr;
  TRadioGroup *rg_UnitPriceKind = nullptr, *rg_DescKind = nullptr;
  TPanel *pnl_TransKind = nullptr, *pnl_Mat = nullptr, *pnl_Stock = nullptr, *pnl_Center = nullptr,
         *pnl_Batch = nullptr, *pnl_Amount = nullptr, *pnl_UnitPrice = nullptr, *pnl_Desc = nullptr,
         *pnl_OtherDesc = nullptr, *pnl_Estimated = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // True on OK, with the chosen attribute's values written back.
  static bool Execute(int markedCount, int cls, const TDDField* transKindDef, TIAMultiEditParams& params,
                      int defaultTransKind);

  // The edit kind of the list's current entry; -1 without one.
  int EditKind() const;
  void cmb_EditKindChange(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  void fill(int markedCount, int cls, const TDDField* transKindDef, const TIAMultiEditParams& params);
  void writeBack(TIAMultiEditParams& params) const;
  // The chosen value's check; false (or a refusal) keeps the dialog open.
  bool checkValue();
  std::vector<int> editKinds_, transKinds_, stocks_;
  int role_ = 0;  // the sheet kind's default line kind, whose side the centre takes
  // What the checks resolved.
  int matKey_ = 0, centerKey_ = 0, batchKey_ = 0, batchCode_ = 0;
  QString matCode_, centerCode_;
};

class TInvArtMultiTransEditor {
 public:
  TInvArtMultiTransEditor(TBaseInvArtCDSFrame* editor, int markedCount) : editor_(editor), marked_(markedCount) {}
  // The dialog, then the change; false when the user cancels.
  bool Execute();
  // The change of the lines by the editor's choices.
  void Run();

 private:
  void editLine();
  TBaseInvArtCDSFrame* editor_;
  int marked_;
};

// The sheet editor's bulk change of lines (mi_MultiEdit) is this one.
void RegisterInvArtMultiTransEditor();

// The unit price of a goods item by a price source of the bulk editors: 1
// the last incoming, 2 the highest incoming, 3 and 4 the same without the
// price parts, 5 the latest standard price up to `date` (of all for a date
// of 0), 6 the normal price. The opening stock counts as incoming, after
// every receipt. False for none.
bool InvMatUnitPrice(int source, int matKey, TDateTime date, Currency& price);
