// The transfer sheets' definition module (TXferInvArtsDD_DM, "برگه نقل و
// انتقال"): the sheet-kind pattern (InvArtKindDD_DM.h) without a centre and
// without consumption-rate deviations, whose goods lines (the transfer
// lines, kinds 44 and 45) take goods out of a warehouse; each carries its
// counter lines (kinds 46 and 47), goods lines of the same sheet that bring
// the goods in, with their own purchase deviations:
//
//   dsd_XOTranses      XOTransesDS      nv_InvTranses  a transfer line's counter lines
//   dsd_XOInDevTrans   XOInDevTransDS   _Transes       a counter line's purchase deviation (3)
#pragma once

#include "inventory/documents/ui/InvArtKindDD_DM.h"

class TClientDataSet;
class TDDField;

inline constexpr int XferInvArtsDDId = 211;
inline constexpr char SXferInvArtCaption[] = "برگه نقل و انتقال";
inline constexpr char SXferInvArtHeaderCaption[] = "اطلاعات عمومي برگه نقل و انتقال";
inline constexpr char SXferKindsMismatch[] =
    "نوع رخداد نقل و انتقال بايد با نوع رخداد طرف نقل و انتقال مطابقت داشته باشد.";
// The name of the counter lines' dataset field in a transfer line, and of
// a counter line's deviation in it.
inline constexpr char SXOTransesDS[] = "XOTransesDS";
inline constexpr char SXOInDevTransDS[] = "XOInDevTransDS";

// Whether the counter line's kind pairs with its transfer line's: 44 with
// 46, 45 with 47.
bool XferKindsPair(int transferKind, int counterKind);

class TXferInvArtsDD_DM : public TInvArtKindDD_DM {
  VIVUR_CLASS(TXferInvArtsDD_DM)
 public:
  explicit TXferInvArtsDD_DM(TComponent* owner);
  ~TXferInvArtsDD_DM() override;
  void AfterConstruction() override;

  TDataSetDef* dsd_XOTranses = nullptr;
  TDataSetDef* dsd_XOInDevTrans = nullptr;

  // ---- field events ----
  void itr_TransKindValidate(TField* Sender);
  void itr_XOTransKindValidate(TField* Sender);
  void itr_XOTransKindDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void itr_XOHasStdDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

 protected:
  void ShapeLines(TDataSetDef* lines) override;
  void LineBatchParams(TDataSet* line, TBatchParams& p) override;

 private:
  void buildCounterLines();
};

extern TXferInvArtsDD_DM* XferInvArtsDD_DM;
// Raises when the module was not made.
TXferInvArtsDD_DM& RequireXferInvArtsDD();
// Registers the module with the program's definition modules (once).
void RegisterXferInvArtsDDModule();
