// The receipt sheets' definition module (TRcvInvArtsDD_DM, "برگه ورود كالا"):
// the sheet-kind pattern (InvArtKindDD_DM.h) with the centre and the
// delivery centre in the header, both deviation lines, and the price parts
// of a line nested in it:
//
//   dsd_InvTransPriceParts  InvTransPricePartsDS  _InvTransPriceParts  at most one row a line
//
// A line's price is its net goods price plus transport, clearance, customs
// and other costs less a discount. The net price (itrpp_FactorPrice) is read
// as that difference and never written: changing a part (or the net price)
// changes the line's price, changing the line's price changes the net
// price; while lines are copied or imported a part changes the net price
// instead.
#pragma once

#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/ui/InvArtKindDD_DM.h"
#include "platform/rtl/Currency.h"

class TClientDataSet;
class TDDField;
class TField;

inline constexpr int RcvInvArtsDDId = 206;
inline constexpr char SRcvInvArtCaption[] = "برگه ورود كالا";
inline constexpr char SRcvInvArtHeaderCaption[] = "اطلاعات عمومي برگه ورود كالا";
inline constexpr char SEstimatedPrice[] = "برآوردي";
inline constexpr const char* SNegativeFactorPrice = SInvPricePartsNegative;
// The name of the price parts' dataset field in a line.
inline constexpr char SPricePartsDS[] = "InvTransPricePartsDS";

// The net price of a parts row over the line's price.
Currency PricePartsNet(Currency price, TDataSet* parts);
// The five parts all zero (or no row).
bool PricePartsEmpty(TDataSet* parts);

class TRcvInvArtsDD_DM : public TInvArtKindDD_DM {
  VIVUR_CLASS(TRcvInvArtsDD_DM)
 public:
  explicit TRcvInvArtsDD_DM(TComponent* owner);
  ~TRcvInvArtsDD_DM() override;
  void AfterConstruction() override;

  TDataSetDef* dsd_InvTransPriceParts = nullptr;

  // ---- field events ----
  void itr_TransKindValidate(TField* Sender);
  void itr_TransKindDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void itrpp_PricePartValidate(TField* Sender);
  void itr_PriceValidate(TField* Sender);
  // Set while one price handler writes what starts the other (and while
  // the editor fills a new parts row).
  bool& PricingFlag() { return pricing_; }

 protected:
  void ShapeLines(TDataSetDef* lines) override;
  void LineBatchParams(TDataSet* line, TBatchParams& p) override;

 private:
  void buildPriceParts();
  bool pricing_ = false;
};

extern TRcvInvArtsDD_DM* RcvInvArtsDD_DM;
// Raises when the module was not made.
TRcvInvArtsDD_DM& RequireRcvInvArtsDD();
// Registers the module with the program's definition modules (once).
void RegisterRcvInvArtsDDModule();
