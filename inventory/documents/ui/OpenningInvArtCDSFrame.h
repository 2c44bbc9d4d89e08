// The opening stock sheet editor (TOpenningInvArtCDSFrame): the sheet
// editor over the opening module's definitions, with three fills of the
// detail insert menu, each done by an importer the server side serves: the
// previous year's closing sheet, the amounts at the end of the previous
// year, and many goods at once. Each saves the sheet first; an importer
// that is not registered hides its item.
//
//   RegisterOpenningInvArtFrame();            // the class table's class 2
//   NewInvArt(2, kindKey, false, 0);
#pragma once

#include "inventory/documents/ui/BaseInvArtCDSFrame.h"

#include <functional>

inline constexpr int OpenningInvArtClass = 2;
inline constexpr int OpenningInvArtFormKind = 365, OpenningInvArtDlgFormKind = 366, OpenningInvTransDlgFormKind = 367;
inline constexpr int OpenningInvArtNFFormKind = 400, OpenningInvArtNFDlgFormKind = 401,
                     OpenningInvTransNFDlgFormKind = 402;
// The right to change goods amounts in sheets, which every fill needs.
inline constexpr int FacInvArtAmountImports = 497;
inline constexpr char SOpenningFirstFY[] =
    "برگه موجودي ابتداي دوره مربوط به نخستين سال مالي سيستم است. فراخواني موجودي سال مالي قبل ميسر نيست.";

class TOpenningInvArtCDSFrame;

enum class TOpenningImport { Closing, PrevFYAmounts, MultiMat };
// An importer fills the saved sheet on the server; true when the sheet
// changed.
using TOpenningImportRoutine = std::function<bool(TOpenningInvArtCDSFrame* editor)>;
void RegisterOpenningInvArtImporter(TOpenningImport kind, TOpenningImportRoutine importer);

class TOpenningInvArtCDSFrame : public TBaseInvArtCDSFrame {
  VIVUR_CLASS(TOpenningInvArtCDSFrame)
 public:
  TOpenningInvArtCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  static TBaseInvArtCDSFrame* CreateByClass();
  static std::unique_ptr<TBaseInvArtParams> CreateParams();

  TMenuItem *mi_ImportClosing = nullptr, *mi_ImportPrevFYAmounts = nullptr, *mi_ImportMultiMat = nullptr;

  void DoCreate() override;
  void UpdateEditButtons() override;
  void mi_ImportClosingClick(TObject* Sender);
  void mi_ImportPrevFYAmountsClick(TObject* Sender);
  void mi_ImportMultiMatClick(TObject* Sender);

 private:
  void runImport(TOpenningImport kind);
};

// Class 2 of the sheet editors' table.
void RegisterOpenningInvArtFrame();
