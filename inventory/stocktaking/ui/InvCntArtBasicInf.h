// The registration of a checked stock-taking sheet into stock-count sheets:
// the header of the sheets to make is read from a stock-count editor that
// is never shown (the first enabled kind of the class, the stock-taking
// sheet's warehouse fixed), the user confirms it with the line limit and
// the two line descriptions in TInvCntArtInsertConfirmDlg, and the server
// makes the sheets (request 182), which are then listed. Cancelling the
// header or the confirmation sends nothing.
//
//   if (editor->CheckCountErrors())
//     TInvCntArtBasicInf(editor).Execute();
#pragma once

#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "platform/ui/Forms.h"

#include <QString>

class TBaseInvArtCDSFrame;
class TBitBtn;
class TCheckBox;
class TDOMNode;
class TEdit;
class TInvCntArtCDSFrame;
class TLabel;
class TMemo;
class TSpinEdit;

inline constexpr char SInvCntInsertTitle[] = "تشكيل برگه انبارگرداني";
inline constexpr char SInvCntInsertConfirm[] = "تاييد تشكيل برگه انبارگرداني با مشخصات زير: ";

// The header read goes to request 182 as InvArtKind, ArtDate, ArtSeries,
// InvArtNum, ArtDesc, ArtODesc, ArtDept, ArtRefNum, InvArtRefNum,
// InvArtONum and the general counterparty's Opp attributes.
class TInvCntArtBasicInf : public TInvSheetHeaderInf {
 public:
  explicit TInvCntArtBasicInf(TInvCntArtCDSFrame* editor);

  int InvCntArtKey = 0;
  int LmtdTransCount = 0;
  QString InDesc, OutDesc;

  // The three steps; false when the user gave up in one of them.
  bool Execute();
  // The kind and the header of the new sheets; false when there is no
  // enabled kind or the header dialog was cancelled. An inventory sheet
  // date before the stock-taking sheet's raises.
  bool ReadNewSheetInf();
  // The new header's values and its general counterparty line; the
  // warehouse's caption as its code in parentheses, then its name.
  void TakeHeader(TBaseInvArtCDSFrame& frame);
  // The confirmation dialog; false on Cancel.
  bool ConfirmInsert();
  // Request 182 under the hourglass, then the sheets it made.
  void RequestInsertInvArts();
  void WriteRequest(const TDOMNode& req) const;

 private:
  TInvCntArtCDSFrame* editor_ = nullptr;
};

class TInvCntArtInsertConfirmDlg : public TForm {
  VIVUR_CLASS(TInvCntArtInsertConfirmDlg)
 public:
  explicit TInvCntArtInsertConfirmDlg(TComponent* owner);
  void AfterConstruction() override;

  TLabel* lbl_Msg = nullptr;
  TMemo* mm_Summary = nullptr;
  TCheckBox* cb_LimitedTransCount = nullptr;
  TLabel* lbl_TransCount = nullptr;
  TSpinEdit* edt_TransCount = nullptr;
  TLabel *lbl_OutTransDesc = nullptr, *lbl_InTransDesc = nullptr;
  TEdit *edt_OutTransDesc = nullptr, *edt_InTransDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void LoadFrom(const TInvCntArtBasicInf& inf);
  // The check of OK; the choices into inf. Raises with the refusal.
  void SaveTo(TInvCntArtBasicInf& inf) const;
  void cb_LimitedTransCountClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  TInvCntArtBasicInf* target_ = nullptr;
  friend class TInvCntArtBasicInf;
};
