// The issue sheets' definition module (TExtInvArtsDD_DM, "برگه خروج كالا"):
// the sheet-kind pattern (InvArtKindDD_DM.h) with the centre and the
// delivery centre in the header, both deviation lines, and the batch
// events of the goods lines: a typed batch code is resolved among the
// batches with a remainder in the line's warehouse, the line's own request
// reservation not counted.
#pragma once

#include "inventory/documents/ui/InvArtKindDD_DM.h"

class TField;

inline constexpr int ExtInvArtsDDId = 207;
inline constexpr char SExtInvArtCaption[] = "برگه خروج كالا";
inline constexpr char SExtInvArtHeaderCaption[] = "اطلاعات عمومي برگه خروج كالا";
inline constexpr char SRealPrice[] = "واقعي";

class TExtInvArtsDD_DM : public TInvArtKindDD_DM {
  VIVUR_CLASS(TExtInvArtsDD_DM)
 public:
  explicit TExtInvArtsDD_DM(TComponent* owner);
  ~TExtInvArtsDD_DM() override;
  void AfterConstruction() override;

 protected:
  void ShapeLines(TDataSetDef* lines) override;
  void LineBatchParams(TDataSet* line, TBatchParams& p) override;
};

extern TExtInvArtsDD_DM* ExtInvArtsDD_DM;
// Raises when the module was not made.
TExtInvArtsDD_DM& RequireExtInvArtsDD();
// Registers the module with the program's definition modules (once).
void RegisterExtInvArtsDDModule();
