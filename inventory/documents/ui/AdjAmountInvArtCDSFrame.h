// The amount adjustment sheet editor (TAdjAmountInvArtCDSFrame): the sheet
// editor over the adjustment module's definitions. A line's goods,
// warehouse, centre and batch come from its reference line, so their
// controls stay disabled; the price reference's kind is the line's own
// reference kind.
//
//   RegisterAdjAmountInvArtFrame();           // the class table's class 7
//   NewInvArt(7, kindKey, false, 0);
#pragma once

#include "inventory/documents/ui/BaseInvArtCDSFrame.h"

inline constexpr int AdjAmountInvArtClass = 7;
// The screen kinds of the editor, its sheet dialog and line dialog, and
// their quantity-only ones.
inline constexpr int AdjAmountInvArtFormKind = 358, AdjAmountInvArtDlgFormKind = 359,
                     AdjAmountInvTransDlgFormKind = 360;
inline constexpr int AdjAmountInvArtNFFormKind = 393, AdjAmountInvArtNFDlgFormKind = 394,
                     AdjAmountInvTransNFDlgFormKind = 395;

class TAdjAmountInvArtCDSFrame : public TBaseInvArtCDSFrame {
  VIVUR_CLASS(TAdjAmountInvArtCDSFrame)
 public:
  TAdjAmountInvArtCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  static TBaseInvArtCDSFrame* CreateByClass();
  static std::unique_ptr<TBaseInvArtParams> CreateParams();

  void DoCreate() override;
  int GetPriceRefTransKind(TDataSet* dataSet) override;
};

// Class 7 of the sheet editors' table.
void RegisterAdjAmountInvArtFrame();
