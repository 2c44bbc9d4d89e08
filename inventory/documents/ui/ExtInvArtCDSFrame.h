// The issue sheet editor (TExtInvArtCDSFrame): the sheet editor over the
// issue module's definitions, with one button of its own that turns the
// sheet's returns of receipts into a cost return sheet. The cost module
// hands its importer in (RegisterCostRetArtImporter); until it does, the
// button stays hidden.
//
//   RegisterExtInvArtFrame();                 // the class table's class 1
//   NewInvArt(1, kindKey, false, 0);
#pragma once

#include "inventory/documents/ui/BaseInvArtCDSFrame.h"

#include <functional>
#include <vector>

inline constexpr char SConvertToCostRetArt[] = "تبديل به برگه برگشت هزينه";
inline constexpr char SCenterWithoutDet[] =
    "مرکز اين برگه فاقد تفصيلي است. در اين وضعيت، تفصيلي فروشنده برگه برگشت هزينه به صورت خودکار قابل تعيين "
    "نخواهد بود.\r\rآيا تاييد ميکنيد؟";
inline constexpr int FacConvertToCostRetArt = 1195;
// The quantity-only screen kinds of the issue editor, its sheet dialog and
// line dialog; otherwise the kinds the sheet kinds' designed forms name
// (TInvArtKindsDD_DM::DefinableFormKind).
inline constexpr int ExtInvArtNFFormKind = 390, ExtInvArtNFDlgFormKind = 391, ExtInvTransNFDlgFormKind = 392;

// The cost return importer: the lines to return, the centre's detail key,
// the sheet's department and date.
using TCostRetArtImporter =
    std::function<void(const std::vector<int>& lineKeys, int centreDetKey, int dept, TDateTime date)>;
void RegisterCostRetArtImporter(TCostRetArtImporter importer);

class TExtInvArtCDSFrame : public TBaseInvArtCDSFrame {
  VIVUR_CLASS(TExtInvArtCDSFrame)
 public:
  TExtInvArtCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  static TBaseInvArtCDSFrame* CreateByClass();
  // The sheet context of an issue sheet, with the settings' form numbers.
  static std::unique_ptr<TBaseInvArtParams> CreateParams();

  TToolButton* btn_ConvertToCostRetArt = nullptr;
  TMenuItem *mi_ImportInvPreArt = nullptr, *mi_ImportInvPreTranses = nullptr;

  void DoCreate() override;
  void UpdateEditButtons() override;
  void btn_ConvertToCostRetArtClick(TObject* Sender);
};

// Class 1 of the sheet editors' table.
void RegisterExtInvArtFrame();
