// The stock count sheet editor (TCountingInvArtCDSFrame): the sheet editor
// over the count module's definitions. The stock-taking module opens a new
// sheet for a fixed warehouse (PrepareNewCountSheet), which the header then
// keeps; the detail insert menu compares a file exported from the goods
// stock with the sheet through the importer the server side serves, hidden
// while none is registered.
//
//   RegisterCountingInvArtFrame();            // the class table's class 4
//   NewInvArt(4, kindKey, false, 0);
#pragma once

#include "inventory/documents/ui/BaseInvArtCDSFrame.h"

#include <functional>

inline constexpr int CountingInvArtClass = 4;
inline constexpr int CountingInvArtFormKind = 368, CountingInvArtDlgFormKind = 369, CountingInvTransDlgFormKind = 370;
inline constexpr int CountingInvArtNFFormKind = 403, CountingInvArtNFDlgFormKind = 404,
                     CountingInvTransNFDlgFormKind = 405;

class TCountingInvArtCDSFrame;
// The exported-file importer: compares the file with the saved sheet and
// fills it; true when the sheet changed.
using TCountingXMLImporter = std::function<bool(TCountingInvArtCDSFrame* editor)>;
void RegisterCountingXMLImporter(TCountingXMLImporter importer);

class TCountingInvArtCDSFrame : public TBaseInvArtCDSFrame {
  VIVUR_CLASS(TCountingInvArtCDSFrame)
 public:
  TCountingInvArtCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  static TBaseInvArtCDSFrame* CreateByClass();
  static std::unique_ptr<TBaseInvArtParams> CreateParams();

  TMenuItem* mi_ImportMatsAmntPrcExportedXML = nullptr;
  // The warehouse every new sheet of this editor takes; 0 for none.
  int FixedStock = 0;

  void DoCreate() override;
  void UpdateEditButtons() override;
  // A new sheet's header takes the fixed warehouse, read-only.
  void NewArt(TDateTime date) override;
  // A chosen form gives the header dialog; the stock-taking's editor, which
  // is never shown, has its header typed in the dialog on the shipped form
  // the settings preset names.
  bool HasArtDlg() const override;
  // The stock-taking module's new sheet of the kind for the warehouse at
  // the date.
  void PrepareNewCountSheet(int kindKey, int stockKey, TDateTime date);
  void mi_ImportMatsAmntPrcExportedXMLClick(TObject* Sender);
};

// Class 4 of the sheet editors' table.
void RegisterCountingInvArtFrame();
