// The opening stock sheets' definition module (TOpenningInvArtsDD_DM,
// "برگه موجودي ابتداي دوره"): the sheet-kind pattern (InvArtKindDD_DM.h)
// for the stock of one warehouse at the start of a year. Every line is of
// kind 37 in the sheet's warehouse, without a centre, a request or a price
// reference; the warehouse cannot change while the sheet has lines.
#pragma once

#include "inventory/documents/ui/InvArtKindDD_DM.h"

class TField;

inline constexpr int OpenningInvArtsDDId = 208;
inline constexpr char SOpenningInvArtCaption[] = "برگه موجودي ابتداي دوره";
inline constexpr char SOpenningInvArtHeaderCaption[] = "اطلاعات عمومي برگه موجودي ابتداي دوره";

class TOpenningInvArtsDD_DM : public TInvArtKindDD_DM {
  VIVUR_CLASS(TOpenningInvArtsDD_DM)
 public:
  explicit TOpenningInvArtsDD_DM(TComponent* owner);
  ~TOpenningInvArtsDD_DM() override;
  void AfterConstruction() override;

  // The sheet's warehouse: refused while the sheet has lines, else the
  // sheets' common validator.
  void st_KeyValidate(TField* Sender);

 protected:
  void ShapeLines(TDataSetDef* lines) override;
  void LineBatchParams(TDataSet* line, TBatchParams& p) override;
};

extern TOpenningInvArtsDD_DM* OpenningInvArtsDD_DM;
// Raises when the module was not made.
TOpenningInvArtsDD_DM& RequireOpenningInvArtsDD();
// Registers the module with the program's definition modules (once).
void RegisterOpenningInvArtsDDModule();
