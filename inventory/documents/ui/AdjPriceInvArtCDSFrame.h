// The incoming price correction sheet editor (TAdjPriceInvArtCDSFrame): the
// sheet editor over the correction module's definitions. A line's goods,
// warehouse, centre and batch come from the line it corrects, so their
// controls stay disabled; its change is entered through the price dialog
// on the price columns. Below each line hangs its estimated-to-actual
// counterparty (EstToRealOppTransCDS), which the posting writes: it follows
// the editor's read-only flag, its pending changes count, and no row is
// added to it or deleted from it here.
//
//   RegisterAdjPriceInvArtFrame();           // the class table's class 6
//   NewInvArt(6, kindKey, false, 0);
#pragma once

#include "inventory/documents/ui/BaseInvArtCDSFrame.h"

inline constexpr int AdjPriceInvArtClass = 6;
// The screen kinds of the editor, its sheet dialog and line dialog, and
// their quantity-only ones.
inline constexpr int AdjPriceInvArtFormKind = 383, AdjPriceInvArtDlgFormKind = 384, AdjPriceInvTransDlgFormKind = 385;
inline constexpr int AdjPriceInvArtNFFormKind = 406, AdjPriceInvArtNFDlgFormKind = 407,
                     AdjPriceInvTransNFDlgFormKind = 408;

class TAdjPriceInvArtCDSFrame : public TBaseInvArtCDSFrame {
  VIVUR_CLASS(TAdjPriceInvArtCDSFrame)
 public:
  TAdjPriceInvArtCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  static TBaseInvArtCDSFrame* CreateByClass();
  static std::unique_ptr<TBaseInvArtParams> CreateParams();

  // The current line's estimated-to-actual counterparty, when read.
  TClientDataSet* EstToRealOppTransCDS() const;
  TDataSetDef* EstToRealOppTransDSD = nullptr;

  void DoCreate() override;
  void SetDataSetsReadOnly(bool readOnly) override;
  void CheckDataSetsBrowseMode() override;
  bool HasNoPendingChanges() override;
  void RefreshDisplayFields() override;

  // The counterparty is the posting's: both abort silently.
  void EstToRealOppTransCDSBeforeInsert(TDataSet* dataSet);
  void EstToRealOppTransCDSBeforeDelete(TDataSet* dataSet);

 protected:
  void HookClassDataSets() override;

 private:
  TClientDataSet* hookedEstToReal_ = nullptr;
};

// Class 6 of the sheet editors' table.
void RegisterAdjPriceInvArtFrame();
