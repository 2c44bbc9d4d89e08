// The closing stock sheet editor (TClosingInvArtCDSFrame): the sheet editor
// over the closing module's definitions, in quantity-only mode with the
// general counterparty only. Closing sheets are made by the server (the
// generator); the editor shows them and deletes one through the server's
// request, and nothing in it is edited.
//
//   RegisterClosingInvArtFrame();            // the class table's class 3
//   f->PrepareNewClosingSheet();             // the generator's header
#pragma once

#include "inventory/documents/ui/BaseInvArtCDSFrame.h"

inline constexpr int ClosingInvArtClass = 3;
inline constexpr int ClosingInvArtFormKind = 439, ClosingInvArtDlgFormKind = 440, ClosingInvTransDlgFormKind = 441;
inline constexpr char SClosingCantEdit[] = "Cant edit ClosingArt!";
inline constexpr char SClosingNoGenOpp[] = "طرف حساب عمومي تعيين نشده است.";

class TClosingInvArtCDSFrame : public TBaseInvArtCDSFrame {
  VIVUR_CLASS(TClosingInvArtCDSFrame)
 public:
  TClosingInvArtCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  static TBaseInvArtCDSFrame* CreateByClass();
  static std::unique_ptr<TBaseInvArtParams> CreateParams();

  void DoCreate() override;
  // A closing sheet is never edited.
  void CheckSheetEditable() override;
  // The header dialog closes once the general counterparty has an account.
  bool ValidateNewHeader() override;
  // The header is typed in its dialog alone: the shipped form the settings
  // preset names counts as one given.
  bool HasArtDlg() const override;
  // The base editor's checks and question, then the server's request.
  void DeleteArtOnServer() override;
  // A new sheet of a closing kind the user picks, dated the last day of
  // the current fiscal year; false (nothing started) when the choice is
  // cancelled.
  bool PrepareNewClosingSheet();
};

// Class 3 of the sheet editors' table.
void RegisterClosingInvArtFrame();
