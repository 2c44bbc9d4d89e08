// The incoming price correction sheets' definition module
// (TAdjPriceInvArtsDD_DM, "برگه اصلاح بهاي وارده", class 6): the
// sheet-kind pattern (InvArtKindDD_DM.h) whose goods lines each change the
// price of an earlier incoming line, their reference (itr_DiffRefKey).
// The change is entered only through the price dialog (AdjPriceDlg.h); a
// positive itr_Price lowers the reference's price, a negative one raises
// it, and the lines show it split into an increase and a decrease column.
// A line of kind 42 (estimated to actual) has its own counterparty
// (dsd_EstToRealOppTrans, tr_InvKind 5).
#pragma once

#include "inventory/documents/ui/InvArtKindDD_DM.h"

class TClientDataSet;
class TDDField;
class TField;

inline constexpr int AdjPriceInvArtsDDId = 212;
inline constexpr char SAdjPriceInvArtCaption[] = "برگه اصلاح بهاي وارده";
inline constexpr char SAdjPriceInvArtHeaderCaption[] = "اطلاعات عمومي برگه اصلاح بهاي وارده";
inline constexpr char SAdjPriceBtnText[] = "تعيين تغييرات بها";

class TAdjPriceInvArtsDD_DM : public TInvArtKindDD_DM {
  VIVUR_CLASS(TAdjPriceInvArtsDD_DM)
 public:
  explicit TAdjPriceInvArtsDD_DM(TComponent* owner);
  ~TAdjPriceInvArtsDD_DM() override;
  void AfterConstruction() override;

  TDataSetDef* dsd_EstToRealOppTrans = nullptr;

  void itr_PriceEditBtnClick(TObject* Sender);
  // A typed price passes the sheets' own check, then splits into the
  // increase and decrease columns.
  void itr_PriceValidate(TField* Sender);
  void itr_TransKindDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

 protected:
  void ShapeLines(TDataSetDef* lines) override;
};

extern TAdjPriceInvArtsDD_DM* AdjPriceInvArtsDD_DM;
// Raises when the module was not made.
TAdjPriceInvArtsDD_DM& RequireAdjPriceInvArtsDD();
// Registers the module with the program's definition modules (once).
void RegisterAdjPriceInvArtsDDModule();
