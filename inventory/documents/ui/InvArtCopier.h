// The copier of sheet rows: fills rows of the sheet editor's datasets from
// the rows of a source dataset field by field, by the editor's own
// definition of the target, so that exactly the columns the editor shows
// and may write are copied. The editor fills a new line from an earlier
// one with it (CopyPrevLine), nested counterparty and deviation rows
// included.
//
//   TInvArtCopier::CopyRows(true, clone, nullptr, editor->DetDSD);
//
// Keys, orders and what the server computes are never copied; neither are
// the effect lines a sheet produces itself (kinds 43, 48, 51).
//
// The whole copy (mi_CopyArt) reads the sheet the user picks with the
// editor's own definition and choice of fields, then copies its lines and,
// as chosen, its descriptions, general counterparty, free lines and
// delivery address into the sheet being edited:
//
//   TInvArtCopier::CopyArt(editor);
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class TBaseInvArtCDSFrame;
class TBitBtn;
class TCheckBox;
class TDataSet;
class TDataSetDef;
class TDynamicCDS;
class TInvArtSelectParams;
class TLabel;
class TWaitForm;

inline constexpr char SInvCopyRowError[] = "خطا حين افزودن به %s\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SInvCopySelf[] = "امكان فراخواني برگه در خودش وجود ندارد.";
inline constexpr char SInvCopyReadingSource[] = "خواندن اطلاعات از سرور";
inline constexpr char SInvCopyFreeLines[] = "فراخواني سطرهاي آزاد برگه";
inline constexpr char SInvCopyLines[] = "فراخواني سطرهاي برگه";
inline constexpr char SInvCopyNoDelivAddr[] = "كپي نشاني محل تحويل ميسر نيست (نشاني مزبور در فرم برگه تعريف نشده است)";
inline constexpr char SConfirmInvArtCopyCaption[] = "تاييد فراخواني (كپي) برگه انبار";

class TInvArtCopier {
 public:
  explicit TInvArtCopier(TBaseInvArtCDSFrame* editor);
  ~TInvArtCopier();

  TBaseInvArtCDSFrame* Editor;  // not owned
  bool CopyFreeLines = false;
  bool CopyDescs = false;
  bool CopyGenOpp = false;
  bool CopyDelivAddr = true;
  // The sheet picker's parameters and its choice.
  std::unique_ptr<TInvArtSelectParams> SelectParams;
  std::unique_ptr<TDynamicCDS> SourceDS;
  TWaitForm* WaitForm = nullptr;

  // mi_CopyArt: pick, confirm, copy.
  static void CopyArt(TBaseInvArtCDSFrame* editor);
  // The picker on the editor's kind (and department; the warehouse for
  // opening stock and stock count); false when cancelled. Refuses the
  // sheet being edited.
  bool SelectSource();
  // Copies the picked sheet into the editor.
  void Copy();
  // The sheet picker; the sheet selection dialog unless replaced.
  static inline std::function<bool(TInvArtSelectParams& params)> PickSheet;

  // singleRow: only the source's current row into the target's row being
  // inserted (errors pass through); otherwise every source row is
  // appended, and a failing row asks whether to go on (No aborts, keeping
  // the rows copied). The wait form, when given, counts the rows and may
  // stop the copy. Nested definitions of the target that have a dataset
  // are copied from the source's nested dataset of the same name.
  static void CopyRows(bool singleRow, TDataSet* source, TWaitForm* wait, TDataSetDef* target);
};

// The confirmation of the whole copy: the picked sheet's number, date,
// description and line counts, and the copy's choices.
class TConfirmInvArtCopyDlg : public TForm {
  VIVUR_CLASS(TConfirmInvArtCopyDlg)
 public:
  explicit TConfirmInvArtCopyDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TLabel *lbl_InvArtNum = nullptr, *lbl_InvArtDate = nullptr, *lbl_InvArtDesc = nullptr, *lbl_TransCount = nullptr,
         *lbl_FreeTransCount = nullptr;
  TCheckBox *cb_CopyInvArtDesc = nullptr, *cb_CopyGenOpp = nullptr, *cb_CopyFreeOpp = nullptr,
            *cb_CopyDelivAddr = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  void LoadFrom(const TInvArtCopier& copier);
  // True on OK, the choices written back.
  static bool Execute(TInvArtCopier& copier);
};
