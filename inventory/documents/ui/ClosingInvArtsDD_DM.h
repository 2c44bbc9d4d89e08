// The closing stock sheets' definition module (TClosingInvArtsDD_DM,
// "برگه موجودي انتهاي دوره"): the sheet-kind pattern (InvArtKindDD_DM.h)
// for the stock of one warehouse at the end of a year, made by the server
// (the generator in ClosingInvArtGenerator.h). Every line is of kind 36
// with an actual price, against the sheet's one general counterparty; a
// batch is plain text, as the server wrote it.
#pragma once

#include "inventory/documents/ui/InvArtKindDD_DM.h"

inline constexpr int ClosingInvArtsDDId = 209;
inline constexpr char SClosingInvArtCaption[] = "برگه موجودي انتهاي دوره";
inline constexpr char SClosingInvArtHeaderCaption[] = "اطلاعات عمومي برگه موجودي انتهاي دوره";
// The line kind of end-of-period stock.
inline constexpr int ClosingInvTransKind = 36;

class TClosingInvArtsDD_DM : public TInvArtKindDD_DM {
  VIVUR_CLASS(TClosingInvArtsDD_DM)
 public:
  explicit TClosingInvArtsDD_DM(TComponent* owner);
  ~TClosingInvArtsDD_DM() override;
  void AfterConstruction() override;

 protected:
  void ShapeLines(TDataSetDef* lines) override;
};

extern TClosingInvArtsDD_DM* ClosingInvArtsDD_DM;
// Raises when the module was not made.
TClosingInvArtsDD_DM& RequireClosingInvArtsDD();
// Registers the module with the program's definition modules (once).
void RegisterClosingInvArtsDDModule();
