// The dialog frames of the sheet editors: the header and one line of an
// inventory sheet, of a goods request and of a temporary receipt, and the
// sheet's free counterparty lines (voucher lines of no inventory line) with
// the dialog of one of them. They own no data: each shows the datasets of
// the editor that made it, laid out by a stored form whose number the
// editor gives (the free-line frames take theirs from the settings), and
// floats as a dialog over the main window. The editors make them through
// CreateInvDlgFrame once, in their creation step, and wire their buttons to
// their own handlers.
//
//   auto* header = static_cast<TBaseInvArtDlgFrame*>(
//       CreateInvDlgFrame(TInvDlgFrameKind::SheetHeader, editor, params.ArtDlgZfdNum));
//   header->ShowModalFrame();
#pragma once

#include "ui/framework/MasterCDSFrame.h"

class TBaseInvArtCDSFrame;
class TClientDataSet;
class TDataSet;
class TMenuItem;
class TPopupMenu;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SInvConfirmDelFreeMarked[] =
    "تاييد حذف %d سطر علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام سطرهاي "
    "علامتگذاري شده حذف خواهند شد.";
inline constexpr char SFreeLineDeleteOne[] = "حذف سطر تحت مكان نما";
inline constexpr char SFreeLineDeleteMarked[] = "حذف %d سطر علامتگذاري شده";
inline constexpr char SFreeLineDeleteKey[] = " (Ctrl+Del)";
// The settings' screen kinds of the free-lines frame and its dialog.
inline constexpr int FreeOppTransesFormKind = 340, FreeOppTransDlgFormKind = 341;

// The header of an inventory sheet; its view/edit button mirrors the
// editor's (the editor's own button found by name).
class TBaseInvArtDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TBaseInvArtDlgFrame)
 public:
  TBaseInvArtDlgFrame(TMasterCDSFrame* editor, int zfdNum);
  ~TBaseInvArtDlgFrame() override;
  // The designers' default form is made over an editor of its own, which
  // the frame frees with itself.
  TMasterCDSFrame* OwnedEditor = nullptr;
  QStringList DfmResources() const override;
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  TToolButton *btn_EditArt = nullptr, *btn_GenOpp = nullptr;
  TPopupMenu* GenOppMenu = nullptr;
  TMenuItem *mi_AutoGenOpp = nullptr, *mi_DelGenOpp = nullptr;

  // The editor's view/edit toggle, then this button takes the editor's
  // state (also when the toggle failed).
  void btn_EditArtClick(TObject* Sender);
  // This button down as the editor's.
  void MirrorEditButton();
};

// The temporary receipt's header: the sheet header without the general
// counterparty.
class TInvQrtArtDlgFrame : public TBaseInvArtDlgFrame {
  VIVUR_CLASS(TInvQrtArtDlgFrame)
 public:
  using TBaseInvArtDlgFrame::TBaseInvArtDlgFrame;
  void DoCreate() override;
};

// One line of an inventory sheet, with the dedicated counterparty of the
// current line (never of the marked lines).
class TBaseInvTransDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TBaseInvTransDlgFrame)
 public:
  TBaseInvTransDlgFrame(TBaseInvArtCDSFrame* editor, int zfdNum);
  ~TBaseInvTransDlgFrame() override;
  // As the header's.
  TMasterCDSFrame* OwnedEditor = nullptr;
  QStringList DfmResources() const override;
  void DoCreate() override;

  TToolButton* btn_DedOpp = nullptr;
  TPopupMenu* DedOppMenu = nullptr;
  TMenuItem *mi_AutoDedOpp = nullptr, *mi_DelDedOpp = nullptr;

  void btn_DedOppClick(TObject* Sender);
  void mi_DelDedOppClick(TObject* Sender);

 private:
  TBaseInvArtCDSFrame* editor_;
};

// The header of a goods request: its fields alone.
class TInvPreArtDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TInvPreArtDlgFrame)
 public:
  TInvPreArtDlgFrame(TMasterCDSFrame* editor, int zfdNum);
  ~TInvPreArtDlgFrame() override;
  // The designers' default form is made over an editor of its own, which
  // the frame frees with itself.
  TMasterCDSFrame* OwnedEditor = nullptr;
  void DoCreate() override;
};

// One line of a goods request: the line bar without its grid-edit,
// edit-by-dialog and view buttons.
class TInvPreTransDlgFrame : public TDetDlgFrame {
  VIVUR_CLASS(TInvPreTransDlgFrame)
 public:
  TInvPreTransDlgFrame(TMasterCDSFrame* editor, int zfdNum);
  ~TInvPreTransDlgFrame() override;
  // As the header's.
  TMasterCDSFrame* OwnedEditor = nullptr;
  void DoCreate() override;
};

// One line of a temporary receipt, as a request line.
class TInvQrtTransDlgFrame : public TInvPreTransDlgFrame {
  VIVUR_CLASS(TInvQrtTransDlgFrame)
 public:
  using TInvPreTransDlgFrame::TInvPreTransDlgFrame;
};

// The sheet's free counterparty lines (the editor's FreeOppTransesCDS) in
// the grid its stored form gives (found by the editor's free-lines
// definition; there may be none).
class TFreeOppTransesCDSFrame : public TSlaveCDSFrame {
  VIVUR_CLASS(TFreeOppTransesCDSFrame)
 public:
  explicit TFreeOppTransesCDSFrame(TBaseInvArtCDSFrame* editor);
  ~TFreeOppTransesCDSFrame() override;
  // As the header's.
  TMasterCDSFrame* OwnedEditor = nullptr;
  QStringList DfmResources() const override;
  void DoCreate() override;
  TZfdDBGrid* GetMstGrid() override;
  void UpdateOnIdle() override;

  TToolButton *btn_MoveUp = nullptr, *btn_MoveDown = nullptr, *btn_Order = nullptr;
  TPopupMenu* OrderMenu = nullptr;
  TMenuItem *mi_OrderByIsCre = nullptr, *mi_OrderByAcc = nullptr, *mi_Order = nullptr, *mi_Reorder = nullptr;

  TBaseInvArtCDSFrame* Editor() const { return editor_; }
  TZfdDBGrid* FreeLinesGrid() { return GetMstGrid(); }
  int MarkedCount();
  void SetGridEditOn();
  void SetGridEditOff();
  // Insert needs an editable sheet and full use of inventory; the rest an
  // editable sheet.
  void UpdateFreeLineButtons();
  void btn_InsertClick(TObject* Sender) override;
  void btn_DeleteClick(TObject* Sender);
  void ClearFreeLineMarks();
  // The free-line dialog the insert opens while grid editing is off.
  std::function<void()> ShowLineDialog;

 private:
  TBaseInvArtCDSFrame* editor_;
  TZfdDBGrid* grid_ = nullptr;
  bool gridFound_ = false;
};

// The marked free lines of the grid after the question, or without marks
// the current one (the editor's delete).
void DeleteFreeLines(TBaseInvArtCDSFrame* editor, TZfdDBGrid* grid);

// One free counterparty line; a modal close with Cancel drops its edit
// (an insert too), any other posts it (a failed post keeps it open).
class TFreeOppTransDlgFrame : public TSlaveCDSFrame {
  VIVUR_CLASS(TFreeOppTransDlgFrame)
 public:
  explicit TFreeOppTransDlgFrame(TBaseInvArtCDSFrame* editor);
  ~TFreeOppTransDlgFrame() override;
  // As the header's.
  TMasterCDSFrame* OwnedEditor = nullptr;
  void DoCreate() override;
  bool CanClose() override;

 private:
  TBaseInvArtCDSFrame* editor_;
};

// A dialog of one row closing modally: Cancel drops the row's edit (an
// insert too), any other result posts it; false (the dialog stays open)
// when the post is refused, its message shown.
bool EndDialogRowEdit(const TChildFrame& dialog, TDataSet* ds);

// The designable kinds of the receipt, issue, closing and stock count
// sheets' header dialogs (343, 354, 440, 369, 404), of the receipt and
// issue sheets' line dialogs (344, 355) and of the free counterparty lines
// and their dialog (340, 341), for the form designer and the settings'
// choices: each frame made over a new editor of its sheet class, which it
// frees with itself.
void RegisterSheetDlgDefKinds();

// ---- the factory the editors make their dialogs through ----
enum class TInvDlgFrameKind { SheetHeader, SheetLine, RequestHeader, RequestLine, QrtHeader, QrtLine };
// The sheet kinds need the inventory sheet editor; the others any editor.
TSlaveCDSFrame* CreateInvDlgFrame(TInvDlgFrameKind kind, TMasterCDSFrame* editor, int zfdNum);
